// The chosen algorithms over one input: every piece read is handed to each of
// them (all at once, or one row at a time by the parallel run), and the
// finished digests come back in catalogue order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "algorithm_catalogue.h"

namespace quorlin::check {

// Makes one hash object of each row on the calling thread, as for a small
// input, so that the libraries a small input needs are opened here and not
// on a worker. Empty when all could be made; else the reason one could not
// (a library missing that the program has no implementation in place of).
std::optional<std::string> LoadRows(const std::vector<std::size_t>& rows);

class MultiHash {
public:
    explicit MultiHash(const std::vector<std::size_t>& rows);
    // For one input known to be small, of `bytes` (CreateHashForSmallInput).
    MultiHash(const std::vector<std::size_t>& rows, std::uint64_t smallInputBytes);
    ~MultiHash();
    void Update(const unsigned char* data, std::size_t size);
    // Only the `index`th of the rows. Different indexes may be updated on
    // different threads at once.
    void UpdateOne(std::size_t index, const unsigned char* data, std::size_t size);
    // The digests as the window shows them (CRC32 most significant byte
    // first), in lowercase unless `uppercase`; the same order as the rows.
    // Any thread may finish its own MultiHash.
    std::vector<std::string> Finish(bool uppercase);
    // The same into `texts`, resized to the rows, each text written over.
    void Finish(bool uppercase, std::vector<std::string>& texts);
    // Back to the start, without a digest.
    void Restart();
    // Tells the rows whose digest depends on the input's name and size
    // (BTIH) which file is read next: before its first byte, after Restart
    // or Finish. `name` "-" is standard input, of unknown size.
    void SetInput(const std::string& name, std::uint64_t size);
    const std::vector<std::size_t>& Rows() const { return m_rows; }
    // Made for a small input: its objects may not be the chosen ones.
    bool ForSmallInput() const { return m_forSmallInput; }

private:
    std::vector<std::size_t> m_rows;
    std::vector<std::unique_ptr<CryptoPP::HashTransformation>> m_hashes;
    bool m_forSmallInput = false;
};

}  // namespace quorlin::check
