// The result of hashing one input with the chosen algorithms.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quorlin::check {

struct HashResult {
    bool ok = false;
    int error = 0;  // errno of the failure when not ok; a read that fails part-way gives no digests
    std::vector<std::string> digests;  // in the order of the rows
    std::uint64_t bytes = 0;           // the input's length, when read whole
};

// The bytes of -m, hashed in memory; `name` is what BTIH takes them for
// ("(message)", as rhash -m names them).
HashResult HashBytes(const std::string& bytes, const std::vector<std::size_t>& rows, bool uppercase,
                     const std::string& name);

// A regular file hashed at once on the calling thread, for the rare second
// look at a listed file (its digest tried under other algorithms).
HashResult HashFileNow(const std::string& name, const std::vector<std::size_t>& rows);

}  // namespace quorlin::check
