// The implementation each algorithm runs on in this process: the fastest on
// this processor with these library files, weighed once and kept in the
// user's cache folder ($XDG_CACHE_HOME/quorlin, else ~/.cache/quorlin), one
// file per program. Until an algorithm has been weighed here, its row's
// library.
//
// Weighing happens after a run that hashed enough bytes with an algorithm to
// repay it (implementation_choice.h), never before or during one: start-up
// and small runs read one small file and pay nothing else, and the run that
// weighs is timed on an idle machine, its own workers finished.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "algorithm_catalogue.h"

namespace quorlin {

// How a row came to its implementation.
enum class ChoiceReason {
    OnlyOne,  // no other library has it
    Default,  // the row's library: not yet weighed on this machine
    Weighed,  // the fastest when weighed on this machine
};

struct RowChoice {
    const Implementation* implementation;
    ChoiceReason reason;
};

// The implementation of catalogue row `row` (< kRowCount) in this process.
RowChoice ChosenFor(std::size_t row);
// When the chosen implementation's library cannot be opened, the row's
// implementation linked into the program, if it has one.
std::unique_ptr<CryptoPP::HashTransformation> CreateChosen(std::size_t row);
// For one input known to be small, of `bytes`: the row's implementation
// linked into the program while the chosen one's library is not open yet and
// the small inputs so made add up to less than kOpeningRepays; else
// CreateChosen. Opening a library costs a short run more than its speed
// gives back: libcrypto takes 1.2 ms to open, what MD5 takes for 0.8 MB.
std::unique_ptr<CryptoPP::HashTransformation> CreateChosenForSmallInput(std::size_t row, std::uint64_t bytes);
// Past this many bytes of small inputs, opening the library repays itself
// even for a candidate a fifth faster than the linked one.
inline constexpr std::uint64_t kOpeningRepays = std::uint64_t{4} << 20;
// A row of any length (BLAKE2b, BLAKE3) with a digest of `bytes`: the best
// ranked implementation that makes that length.
std::unique_ptr<CryptoPP::HashTransformation> CreateChosenLength(std::size_t row, unsigned bytes);

// After a run that hashed bytesByRow[r] bytes with catalogue row r: weighs
// each algorithm not yet weighed here whose bytes repay it, hashing pieces
// of `pieceBytes` as the run did, keeps the result and uses it from now on.
// Call it with no run under way in this process.
void WeighAfterRun(std::span<const std::uint64_t, kRowCount> bytesByRow, std::size_t pieceBytes);

// The running program's file, from /proc/self/exe; "" when unknown. Its
// code is weighed with the libraries, and its folder leads to the data
// installed beside it (translations).
std::string ProgramPath();
// The cache file of this program; "" when no cache folder is known.
std::string ChoiceCachePath();
// The processor as lscpu names it ("AMD EPYC 7B13"), for people.
std::string ProcessorName();
// The processor, its model and the instruction sets the system lets programs
// use: what the weighings are kept for.
std::string ProcessorIdentity();

// The lines quorsum --version adds: each algorithm's library, that
// library's version, and whether it was weighed here.
std::string ImplementationReport();

}  // namespace quorlin
