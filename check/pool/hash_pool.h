// quorsum's parallel hashing. The calling thread hands in inputs in order and
// gets each one's result back in that same order, whatever finishes first.
//
// Inside: one reader thread fills a bounded ring of 1 MiB pieces from large
// files and streams, one input after another; worker threads take steps "row
// r over the next piece of input i", the most costly remaining row first, so
// the slowest algorithm is never left waiting while fast ones run. Small
// files, and large ones whose algorithms hash faster than a file is read,
// are taken whole by a worker each, side by side. Results are delivered
// on the calling thread, never on a worker.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "input_hashing.h"

namespace quorlin::check {

class ProgressSink;

struct PoolLimits {
    std::size_t pieceBytes = std::size_t{1} << 20;
    std::size_t pieces = 16;        // ring size: at most this many pieces read ahead
    std::size_t inFlight = 4096;    // inputs handed in and not yet delivered
    // Files are taken whole by one worker up to this size; a file found to be
    // larger goes on to the reader, with what was hashed so far.
    std::uint64_t smallFile = std::uint64_t{1} << 20;
    // A larger regular file whose rows cost at most this together
    // (microseconds per MiB, as the rows' costs are: XXH3, XXH128, CRC32,
    // CRC32C and cksum's CRC each do) is read and hashed by one worker, in pieces that stay
    // in its cache: hashing it costs less than reading it, so handing pieces
    // from a reader thread to a worker costs more than it saves. Measured on
    // a cached 256 MiB file: XXH3 24 ms on one thread against 34 through the
    // ring (medians of 80 runs); XXH64 (63) and Adler-32 (103), slower,
    // already lose on one thread.
    double oneThreadCost = 50;
    // A regular file of BLAKE3 rows alone, from this size, is mapped and
    // hashed on `jobs` threads by BLAKE3's own tree (blake3_parallel.h):
    // smaller ones are read, where starting threads costs more than it saves.
    std::uint64_t mappedBlake3 = std::uint64_t{1} << 20;
    // Each worker opens and closes files in a table of descriptors of its
    // own, copied when it starts with all but standard input, output and
    // error closed: the kernel takes the lock of the table the threads of a
    // process share for every open and close, and past a few workers that
    // lock, not hashing, bounds a run over many small files (20,000 files
    // of 0-2 KB on 15 cores: half the time in it). No descriptor then
    // passes from one thread to another: a file a worker finds larger than
    // a small one is opened again by its name, and hashed from its start,
    // by the thread that goes on with it. SubmitOpen needs it off.
    bool ownFileTables = true;
};

class HashPool {
public:
    // Told the name as handed in, and its result.
    using Deliver = std::function<void(const std::string& name, const HashResult&)>;

    // `jobs` worker threads. `beforeWait` runs on the calling thread each time
    // it is about to wait for results (to flush what is already printed);
    // `progress`, if given, is told the sizes and the bytes done.
    HashPool(unsigned jobs, bool uppercase, std::function<void()> beforeWait, ProgressSink* progress,
             PoolLimits limits = {});
    ~HashPool();
    HashPool(const HashPool&) = delete;
    HashPool& operator=(const HashPool&) = delete;

    // What the caller knows of a name: nothing (the pool looks at it: a FIFO
    // must be opened by the reader, which may wait for its writer), that it
    // is a regular file (a folder walk's listing says so), or that it comes
    // from a checksum list, where most names are small regular files: unless
    // progress needs its size now, the worker that takes it looks at it, so
    // the calling thread, which reads the list, spends no system call on it.
    enum class Known { Nothing, RegularFile, Listed };

    // Hashes `name` ("-" is standard input) with `rows`. `deliver` runs on
    // this thread, after everything handed in before it. May deliver earlier
    // results while it waits for room.
    void Submit(const std::string& name, const std::vector<std::size_t>& rows, Deliver deliver,
                Known known = Known::Nothing);
    // The same for a file the caller has opened and found to be a regular
    // file or a block device: the pool reads `fd` (and closes it), so what
    // is hashed is what the caller looked at, even if the name is replaced
    // meanwhile. `name` is what the result is told under. Only for a pool
    // whose limits have ownFileTables off (std::logic_error otherwise): a
    // worker with a table of its own could not read the descriptor.
    void SubmitOpen(const std::string& name, int fd, const std::vector<std::size_t>& rows, Deliver deliver);
    // Runs `action` on this thread once everything handed in before it has
    // been delivered: messages that must appear in order among the results.
    void Then(std::function<void()> action);
    // Delivers everything handed in so far.
    void DeliverAll();
    // Delivers what is complete, waiting at most `wait` for the oldest
    // input; true once everything handed in is delivered. The calling
    // thread never hashes here: a window's thread waits this way between
    // the moments it lets its toolkit answer.
    bool DeliverFor(std::chrono::milliseconds wait);
    // Any thread: ends the work early. What is being read stops at its next
    // piece, what was not started is not read; each is delivered, in order,
    // failed with ECANCELED. The pool stays cancelled.
    void Cancel();
    // Delivers everything, at the end of the work: the progress line learns
    // there is no more to come, and is erased.
    void Drain();
    // After the last Drain, when the program's work is done: the algorithms
    // this pool hashed enough bytes with to repay it have their candidate
    // implementations weighed, once per machine (chosen_implementations.h).
    // Asked for by the front end, whose user waits for it; nothing after a
    // Cancel.
    void WeighWhatWasHashed();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// The number of processors this process may run on.
unsigned AvailableCores();

}  // namespace quorlin::check
