// The parts of quorsum's hash pool, shared by the files that hold them:
// ordered_delivery.cpp (the calling thread hands inputs in and gets results
// back in order), input_reader.cpp (one thread fills the ring from large files
// and streams), hash_pool.cpp (the workers: steps chosen by step_choice.h),
// small_files.cpp (small files read whole), fast_files.cpp (large files of
// fast algorithms, read whole by one worker). One mutex guards all of it but
// what small files pass through, which is kept apart so that the calling
// thread, which bounds a run over many small files, seldom waits for a
// worker: the queue of small files has a mutex of its own, an input's
// completion is an atomic flag, and the window of inputs in flight is the
// calling thread's alone.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "hash_pool.h"
#include "multi_hash.h"
#include "ring_memory.h"
#include "step_choice.h"

namespace quorlin::check {

struct HashPool::State {
    // The pool's own types: a piece of the ring, an input handed in, what a
    // thread that hashes small files keeps.
    struct Piece {
        unsigned char* data = nullptr;  // one slot of the ring's memory
        std::size_t size = 0;
        std::size_t pending = 0;  // rows that have still to hash it
    };

    // Small: read whole by whichever thread takes it; Whole: a large file of
    // fast rows, read whole by a worker; Streamed: read by the reader.
    enum class Kind { Action, Small, Whole, Streamed };

    // A buffer read() fills, on a cache line's boundary: the kernel copies
    // into one that is not a third slower (XXH3 of a cached file, read in
    // 256 KiB pieces: 26 ms against 19 for 256 MiB). Not zeroed: read()
    // fills what is hashed, and a small file touches only the pages it needs.
    struct FreeBuffer {
        void operator()(unsigned char* p) const { std::free(p); }
    };
    using ReadBuffer = std::unique_ptr<unsigned char[], FreeBuffer>;
    static ReadBuffer MakeReadBuffer(std::size_t bytes);

    // What a thread that hashes small files keeps from one to the next.
    struct SmallScratch {
        ReadBuffer buffer;       // kSmallBuffer
        ReadBuffer wholeBuffer;  // kWholePiece, for Whole files
        std::unique_ptr<MultiHash> spare;
    };

    static constexpr std::size_t kSmallBuffer = 128 * 1024;  // a small file is read in pieces of this size
    // A Whole file's piece: read() copies it into the worker's own cache,
    // where its rows then find it (XXH3 of a cached 256 MiB file in a plain
    // loop: 18 ms in 256 KiB pieces, 20 in 128 KiB, 21 in 1 MiB).
    static constexpr std::size_t kWholePiece = 256 * 1024;
    // Small files handed to the workers at once, and the most a worker
    // takes at a time.
    static constexpr std::size_t kSmallBatch = 16;
    // A worker takes as many small files as make about this many bytes,
    // as far as the ones hashed so far tell: many of a few kilobytes, so
    // that the queue's lock is taken once for them, one at a time of
    // hundreds, so that the last of them are shared out.
    static constexpr std::uint64_t kSmallBatchBytes = 64 * 1024;

    struct Item {
        Kind kind = Kind::Action;
        std::string name;
        std::vector<std::size_t> rows;
        HashPool::Deliver deliver;
        std::function<void()> action;
        std::uint64_t expected = 0;  // size from stat, when the name is a regular file
        int fd = -1;                 // a file opened already: by its submitter, or by a worker that found it large
        bool handOn = false;         // a worker found it is no small file: the reader takes it
        bool large = false;          // a regular file found larger than a small one (with fd, or to open again)
        bool lookFirst = false;      // a listed name, not looked at yet: the worker stats it before opening
        bool fastRows = false;       // its rows cost at most limits.oneThreadCost: Whole when large
        bool blake3 = false;         // its rows are BLAKE3's alone: Whole when large, mapped

        std::unique_ptr<MultiHash> hashes;
        // Finished by the worker that hashed a small or Whole file
        // (digestsReady), else by the calling thread. A recycled input
        // keeps the texts of the one before, to write over.
        std::vector<std::string> digests;
        bool digestsReady = false;
        // Stored last by the thread that finishes the input: what it wrote
        // before is seen by the calling thread once it sees this.
        std::atomic<bool> complete{false};
        int error = 0;

        // Streamed inputs: the pieces read and not yet hashed by every row
        // (rows hash them in order, so they are freed from the front). At
        // most limits.pieces of them: a vector, which unlike a deque
        // allocates nothing for the small files that never use it.
        std::vector<std::unique_ptr<Piece>> pieces;
        std::size_t firstPiece = 0;  // index of pieces.front() among all read
        std::size_t piecesRead = 0;
        std::uint64_t bytesRead = 0;
        bool readDone = false;
        std::vector<std::size_t> next;          // per row: index of the next piece to hash
        std::vector<std::uint64_t> hashed;      // per row: bytes hashed
        std::vector<char> busy;                 // per row: a worker is hashing it now
        std::vector<double> cost;               // per row: microseconds per MiB
    };

    // Threads start as inputs come, up to `jobs` workers: a run over one
    // small file starts one thread, not one per processor and a reader.
    State(unsigned jobs, bool upper, std::function<void()> wait, ProgressSink* meter, PoolLimits l);
    ~State();

    const unsigned jobs;
    const bool uppercase;
    const std::function<void()> beforeWait;
    ProgressSink* const progress;
    const PoolLimits limits;

    std::mutex mutex;
    std::condition_variable work;      // workers: a step or a small file is ready
    std::condition_variable readable;  // reader: an input to read, or a free piece
    std::condition_variable finished;  // caller: the input it awaits is complete
    bool stopping = false;
    // Cancel(): what is not read yet fails with ECANCELED, at once.
    std::atomic<bool> cancelled{false};
    // The input the calling thread waits for, set (under `mutex`) before it
    // looks at the input's flag: whoever completes that input wakes it.
    std::atomic<Item*> awaited{nullptr};

    // The workers, counted where the calling thread can read them without
    // `mutex`: waiting for work (changed under `mutex`), started and not
    // yet looking for it, and hashing small files.
    std::atomic<std::size_t> idleWorkers{0};
    std::atomic<std::size_t> startingWorkers{0};
    std::atomic<std::size_t> smallHashers{0};

    // Small files no worker has taken, under `smallMutex`; smallCount is
    // their number, read without it.
    std::mutex smallMutex;
    std::deque<Item*> smallWaiting;
    std::atomic<std::size_t> smallCount{0};
    // Small files hashed and their bytes, for the size of a worker's take.
    std::atomic<std::uint64_t> smallFilesHashed{0}, smallBytesHashed{0};

    // The calling thread's alone: the inputs handed in and not yet
    // delivered, in order; inputs handed in and not yet in the window
    // (small files wait there for a batch); delivered inputs kept for the
    // next ones (NewItem).
    std::deque<std::unique_ptr<Item>> window;
    std::vector<std::unique_ptr<Item>> staged;
    std::vector<std::unique_ptr<Item>> spareItems;
    bool publishing = false;

    std::deque<Item*> toRead;                  // streamed inputs the reader has not started
    std::deque<Item*> wholeWaiting;            // Whole files no worker has taken
    std::list<Item*> streaming;                // streamed inputs being hashed
    std::vector<std::unique_ptr<Piece>> freePieces;
    std::size_t piecesMade = 0;
    RingMemory ring{limits.pieceBytes, limits.pieces};  // touched by the reader only

    std::thread reader;
    bool readerStarted = false;
    // Started by the calling thread, or by a worker that finds more work
    // than the workers there are (AddWorkers); workerCount is their number.
    std::mutex workersMutex;
    std::vector<std::thread> workers;
    std::atomic<std::size_t> workerCount{0};
    bool noMoreWorkers = false;  // the pool is being destroyed
    SmallScratch callerScratch;  // small files hashed by the calling thread
    // Bytes hashed by each catalogue row (a length's by its family's),
    // counted as results are delivered: what the run tells the choice of
    // implementations at its end.
    std::array<std::uint64_t, kRowCount> bytesByRow{};

    // --- the calling thread: handing in and delivering in order (ordered_delivery.cpp) ---

    // An input of `rows`, its fastRows and blake3 known (hash_pool.cpp).
    std::unique_ptr<Item> NewItem(const std::string& name, const std::vector<std::size_t>& rows,
                                  HashPool::Deliver deliver);
    // A delivered input, emptied and kept for the next one: a small file
    // costs the calling thread less than the allocator does for a new one
    // (and the freeing of digests a worker allocated).
    void Recycle(std::unique_ptr<Item> item);
    // How a regular file of item.expected bytes is read.
    Kind KindOfRegular(const Item& item) const;

    // Each of these the calling thread's, called without `mutex`.
    void Add(std::unique_ptr<Item> item);
    // Moves the staged inputs into the window, in order, and hands them
    // to the workers: small files to their queue, the others by Route.
    void Publish();
    void Route(std::unique_ptr<Item> item);
    // One worker more when they do not keep up.
    void StartSmallFileWorkers(bool behind);
    // Starts workers until there are `count` (at most `jobs`). Any thread,
    // without `mutex`.
    void AddWorkers(std::size_t count);
    // Wakes a worker that waits, if one does.
    void WakeIdleWorker();
    // The calling thread, about to wait for `until`, hashes the small files
    // no worker has taken yet.
    void HashWaitingHere(const Item& until);
    // Waits, at most `wait`, for `item` of the window to be complete.
    bool WaitFor(Item& item, std::chrono::milliseconds wait);
    // Waits as long as it takes, flushing what is written and showing the
    // progress between waits.
    void WaitUntilComplete(Item& item);
    // Delivers what it can once a part of the full window is complete.
    void MakeRoom();
    // Delivers the complete inputs at the front of the window; with `wait`,
    // waits for at least one first.
    void DeliverReady(bool wait);
    void Deliver(Item& item);
    void Drain();
    bool DeliverFor(std::chrono::milliseconds wait);

    // --- the reader thread (input_reader.cpp) ---

    // Called with the lock held, from the calling thread or a worker.
    void StartReader();
    void ReadLoop();
    // Called unlocked; returns with `lock` held.
    void Read(Item& item, std::unique_lock<std::mutex>& lock);
    // `size`: the input's, as far as it is known, for the rows that
    // depend on it (BTIH).
    void PrepareRows(Item& item, std::uint64_t size);
    void Fail(Item& item, int error);

    // --- the workers (hash_pool.cpp; small files: small_files.cpp) ---

    struct Step {
        Item* item = nullptr;
        std::size_t row = 0;
        Piece* piece = nullptr;
    };
    std::vector<RowWork> candidates;          // NextStep's scratch, under the lock
    std::vector<std::pair<Item*, std::size_t>> candidateRows;

    // The step ChooseStep picks among the rows of every streamed input.
    Step NextStep();
    void WorkLoop();
    // A worker's share of the small files waiting (kSmallBatchBytes).
    std::size_t SmallTake() const;
    // Takes small files, hashes them and completes them, without `mutex`
    // unless one of them must be handed on.
    void HashSmallFiles(std::vector<Item*>& taken, SmallScratch& scratch);
    // After HashWhole, with `mutex` held when item.handOn.
    void SmallHashed(Item& item);
    void FinishStep(const Step& step);
    // Pieces every row has hashed go back to the ring.
    void ReleaseFront(Item& item);
    // After a read error nothing more is hashed: the rows not being hashed
    // now give up their pieces at once.
    void SkipRest(Item& item);
    void CompleteIfDone(Item& item);
    // The caller waits for one input at a time (awaited): the others need
    // no wake-up. With `mutex` held, and without it.
    void MarkComplete(Item& item);
    void MarkCompleteUnlocked(Item& item);
    // A worker of a pool with limits.ownFileTables: its own table of file
    // descriptors, so that opening and closing do not take the lock of the
    // one every thread of the process shares.
    void OwnFileTable() const;
    // A small file, read and hashed by one worker, every row in turn. One
    // that proves larger than a small file is left open in `item.fd`, or,
    // with limits.ownFileTables, closed to be opened again from its start.
    //
    // The name is opened without waiting (a FIFO would wait for a writer);
    // anything but a regular file or a folder goes to the reader, which
    // opens it again as a stream.
    void HashWhole(Item& item, SmallScratch& scratch);
    // A Whole file, opened here or handed on open by HashWhole, read to its
    // end and hashed by this worker alone (fast_files.cpp).
    void HashFast(Item& item, SmallScratch& scratch);
    // A Whole file of BLAKE3 rows, mapped and hashed on every core; false
    // when it cannot be mapped (HashFast reads it then).
    bool HashMapped(Item& item, int fd, std::uint64_t size);
    // With the lock held, after HashFast.
    void FastHashed(Item& item);
};

}  // namespace quorlin::check
