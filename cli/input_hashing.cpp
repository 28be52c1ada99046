/*
 * Hashes bytes already in memory with a single update, so the result is always ok with errno 0.
 */
#include "input_hashing.h"

#include "multi_hash.h"

namespace quorlin::cli {

HashResult HashBytes(const std::string& bytes, const std::vector<std::size_t>& rows, bool uppercase) {
    MultiHash hashes(rows);
    hashes.Update(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    return {true, 0, hashes.Finish(uppercase)};
}

}  // namespace quorlin::cli
