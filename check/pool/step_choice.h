// Which row the next free worker hashes, as a pure function of a plain
// description of the rows: the parallel run's whole scheduling policy.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace quorlin::check {

// One row (one algorithm over one streamed input) as the scheduler sees it.
struct RowWork {
    std::uint64_t remaining = 0;  // bytes of its input it has still to hash, as far as known
    double cost = 0;              // its algorithm's measured microseconds per MiB
    bool busy = false;            // a worker is hashing it now
    bool pieceReady = false;      // the next piece it needs has been read
};

// The index of the row with the most work left, weighted by its cost, among
// those free and with a piece ready; the first of equals. So the slowest
// algorithm of a set is never left waiting while fast ones run, and fast ones
// fill the gaps. Nothing when no row can take a step. A row whose input's size
// is not known yet (a stream) counts one byte more than it has hashed.
std::optional<std::size_t> ChooseStep(std::span<const RowWork> rows);

}  // namespace quorlin::check
