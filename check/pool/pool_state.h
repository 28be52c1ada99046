// The parts of quorsum's hash pool, shared by the files that hold them:
// ordered_delivery.cpp (the calling thread hands inputs in and gets results
// back in order), input_reader.cpp (one thread fills the ring from large files
// and streams), hash_pool.cpp (the workers: steps chosen by step_choice.h),
// small_files.cpp (small files read whole), fast_files.cpp (large files of
// fast algorithms, read whole by one worker). One mutex guards all of it.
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
    static constexpr std::size_t kWakeBatch = 16;            // small files queued per wake-up of a worker
    // Workers started for small files alone. 20,000 files of 0-2 KB, -r, on
    // 15 cores: 0.040 s with 3 workers, 0.041 with 4, 0.051 with 6, 0.057
    // with 8 and 0.068 with 15, the kernel's lock of the file descriptor
    // table (open and close) taking a third of the time at 15.
    static constexpr std::size_t kSmallFileWorkers = 4;

    struct Item {
        Kind kind = Kind::Action;
        std::string name;
        std::vector<std::size_t> rows;
        HashPool::Deliver deliver;
        std::function<void()> action;
        std::uint64_t expected = 0;  // size from stat, when the name is a regular file
        int fd = -1;                 // a file opened already: by its submitter, or by a worker that found it large
        bool handOn = false;         // a worker found it is no small file: the reader takes it
        bool lookFirst = false;      // a listed name, not looked at yet: the worker stats it before opening
        bool fastRows = false;       // its rows cost at most limits.oneThreadCost: Whole when large
        bool blake3 = false;         // its rows are BLAKE3's alone: Whole when large, mapped

        std::unique_ptr<MultiHash> hashes;
        std::vector<std::string> digests;  // finished by the worker that hashed a small file
        bool complete = false;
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
    std::condition_variable finished;  // caller: an input is complete
    bool stopping = false;
    // Cancel(): what is not read yet fails with ECANCELED, at once.
    std::atomic<bool> cancelled{false};

    std::deque<std::unique_ptr<Item>> window;  // handed in, not yet delivered
    std::deque<Item*> toRead;                  // streamed inputs the reader has not started
    std::deque<Item*> smallWaiting;            // small files no worker has taken
    std::deque<Item*> wholeWaiting;            // Whole files no worker has taken
    std::list<Item*> streaming;                // streamed inputs being hashed
    std::vector<std::unique_ptr<Piece>> freePieces;
    std::size_t piecesMade = 0;
    RingMemory ring{limits.pieceBytes, limits.pieces};  // touched by the reader only

    std::thread reader;
    bool readerStarted = false;
    std::vector<std::thread> workers;  // touched by the calling thread only
    SmallScratch callerScratch;  // small files hashed by the calling thread
    // Bytes hashed by each catalogue row (a length's by its family's),
    // counted as results are delivered: what the run tells the choice of
    // implementations at its end.
    std::array<std::uint64_t, kRowCount> bytesByRow{};

    // --- the calling thread: handing in and delivering in order (ordered_delivery.cpp) ---

    // An input of `rows`, its fastRows and blake3 known (hash_pool.cpp).
    std::unique_ptr<Item> NewItem(std::string name, std::vector<std::size_t> rows, HashPool::Deliver deliver) const;
    // How a regular file of item.expected bytes is read.
    Kind KindOfRegular(const Item& item) const;

    void Add(std::unique_ptr<Item> item);
    // Starts workers until there are `count` (at most `jobs`).
    void AddWorkers(std::size_t count);
    // The calling thread, about to wait, hashes the small files no worker
    // has taken yet.
    void HashWaitingHere(std::unique_lock<std::mutex>& lock);
    // Delivers the complete inputs at the front of the window; with `wait`,
    // waits for at least one first.
    void DeliverReady(std::unique_lock<std::mutex>& lock, bool wait);
    void Deliver(Item& item);
    void Drain();
    bool DeliverFor(std::chrono::milliseconds wait);

    // --- the reader thread (input_reader.cpp) ---

    // Called with the lock held, from the calling thread or a worker.
    void StartReader();
    void ReadLoop();
    // Called unlocked; returns with `lock` held.
    void Read(Item& item, std::unique_lock<std::mutex>& lock);
    void PrepareRows(Item& item);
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
    // With the lock held, after HashWhole.
    void SmallHashed(Item& item);
    void FinishStep(const Step& step);
    // Pieces every row has hashed go back to the ring.
    void ReleaseFront(Item& item);
    // After a read error nothing more is hashed: the rows not being hashed
    // now give up their pieces at once.
    void SkipRest(Item& item);
    void CompleteIfDone(Item& item);
    // The caller only ever waits for the oldest input: the others need no
    // wake-up.
    void MarkComplete(Item& item);
    // A small file, read and hashed by one worker, every row in turn. One
    // that proves larger than a small file is left open in `item.fd`.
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
