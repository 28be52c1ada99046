#include "hash_pool.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <thread>

#include <cryptopp/cryptlib.h>

#include "algorithm_catalogue.h"
#include "algorithm_costs.h"
#include "multi_hash.h"
#include "progress.h"
#include "ring_memory.h"

namespace quorlin::cli {
namespace {

struct Piece {
    unsigned char* data = nullptr;  // one slot of the ring's memory
    std::size_t size = 0;
    std::size_t pending = 0;  // rows that have still to hash it
};

enum class Kind { Action, Small, Streamed };

// What a thread that hashes small files keeps from one to the next.
struct SmallScratch {
    std::vector<unsigned char> buffer;
    std::unique_ptr<MultiHash> spare;
};

constexpr std::size_t kSmallBuffer = 128 * 1024;  // a small file is read in pieces of this size
constexpr std::size_t kWakeBatch = 16;            // small files queued per wake-up of a worker

struct Item {
    Kind kind = Kind::Action;
    std::string name;
    std::vector<std::size_t> rows;
    HashPool::Deliver deliver;
    std::function<void()> action;
    std::uint64_t expected = 0;  // size from stat, when the name is a regular file
    int fd = -1;                 // a file a worker opened and found large, for the reader to go on with
    bool handOn = false;         // a worker found it is no small file: the reader takes it

    std::unique_ptr<MultiHash> hashes;
    std::vector<std::string> digests;  // finished by the worker that hashed a small file
    bool complete = false;
    int error = 0;

    // Streamed inputs: the pieces read and not yet hashed by every row
    // (rows hash them in order, so they are freed from the front).
    std::deque<std::unique_ptr<Piece>> pieces;
    std::size_t firstPiece = 0;  // index of pieces.front() among all read
    std::size_t piecesRead = 0;
    std::uint64_t bytesRead = 0;
    bool readDone = false;
    std::vector<std::size_t> next;          // per row: index of the next piece to hash
    std::vector<std::uint64_t> hashed;      // per row: bytes hashed
    std::vector<char> busy;                 // per row: a worker is hashing it now
    std::vector<double> cost;               // per row: microseconds per MiB
};

int ReadFull(int fd, unsigned char* buffer, std::size_t size, std::size_t& got) {
    got = 0;
    while (got < size) {
        const ssize_t n = read(fd, buffer + got, size - got);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        got += static_cast<std::size_t>(n);
    }
    return 0;
}

}  // namespace

struct HashPool::State {
    // Threads start as inputs come, up to `jobs` workers: a run over one
    // small file starts one thread, not one per processor and a reader.
    State(unsigned jobs, bool upper, std::function<void()> wait, Progress* meter, PoolLimits l)
        : jobs(jobs), uppercase(upper), beforeWait(std::move(wait)), progress(meter), limits(l) {}

    ~State() {
        bool readerToJoin = false;
        {
            std::lock_guard lock(mutex);
            stopping = true;
            readerToJoin = readerStarted;
        }
        work.notify_all();
        readable.notify_all();
        if (readerToJoin) reader.join();
        for (auto& worker : workers) worker.join();
    }

    const unsigned jobs;
    const bool uppercase;
    const std::function<void()> beforeWait;
    Progress* const progress;
    const PoolLimits limits;

    std::mutex mutex;
    std::condition_variable work;      // workers: a step or a small file is ready
    std::condition_variable readable;  // reader: an input to read, or a free piece
    std::condition_variable finished;  // caller: an input is complete
    bool stopping = false;

    std::deque<std::unique_ptr<Item>> window;  // handed in, not yet delivered
    std::deque<Item*> toRead;                  // streamed inputs the reader has not started
    std::deque<Item*> smallWaiting;            // small files no worker has taken
    std::list<Item*> streaming;                // streamed inputs being hashed
    std::vector<std::unique_ptr<Piece>> freePieces;
    std::size_t piecesMade = 0;
    RingMemory ring{limits.pieceBytes, limits.pieces};  // touched by the reader only

    std::thread reader;
    bool readerStarted = false;
    std::vector<std::thread> workers;  // touched by the calling thread only
    SmallScratch callerScratch;  // small files hashed by the calling thread

    // --- the calling thread ---

    void Add(std::unique_ptr<Item> item) {
        std::unique_lock lock(mutex);
        while (window.size() >= limits.inFlight) DeliverReady(lock, true);
        Item* raw = item.get();
        window.push_back(std::move(item));
        if (raw->kind == Kind::Small) {
            // A lone small file is hashed by the calling thread when it comes
            // to wait; workers start once there are two to share.
            smallWaiting.push_back(raw);
            if (smallWaiting.size() > 1 || !workers.empty()) AddWorker();
            // Workers are woken for a batch, not for every file: a wake-up
            // costs more than hashing a small file. The calling thread wakes
            // them all before it waits.
            if (smallWaiting.size() % kWakeBatch == 0) work.notify_one();
        } else if (raw->kind == Kind::Streamed) {
            AddWorker();
            StartReader();
            toRead.push_back(raw);
            readable.notify_all();
        }
        DeliverReady(lock, false);
    }

    void AddWorker() {
        if (workers.size() < jobs) workers.emplace_back([this] { WorkLoop(); });
    }

    // The calling thread, about to wait, hashes the small files no worker
    // has taken yet.
    void HashWaitingHere(std::unique_lock<std::mutex>& lock) {
        while (!smallWaiting.empty() && !window.front()->complete) {
            Item* item = smallWaiting.front();
            smallWaiting.pop_front();
            lock.unlock();
            HashWhole(*item, callerScratch);
            lock.lock();
            SmallHashed(*item);
            if (item->kind == Kind::Streamed) AddWorker();
        }
    }

    // Delivers the complete inputs at the front of the window; with `wait`,
    // waits for at least one first.
    void DeliverReady(std::unique_lock<std::mutex>& lock, bool wait) {
        const auto frontComplete = [this] { return window.empty() || window.front()->complete; };
        // A short wait first, without flushing: when the results come quickly
        // one after another, many are written at once.
        if (wait && !frontComplete()) {
            if (!smallWaiting.empty()) work.notify_all();
            HashWaitingHere(lock);
        }
        if (wait && !finished.wait_for(lock, std::chrono::milliseconds(20), frontComplete)) {
            do {
                lock.unlock();
                if (beforeWait) beforeWait();
                if (progress) progress->Tick();
                lock.lock();
            } while (!finished.wait_for(lock, std::chrono::milliseconds(200), frontComplete));
        }
        while (!window.empty() && window.front()->complete) {
            std::vector<std::unique_ptr<Item>> ready;
            while (!window.empty() && window.front()->complete) {
                ready.push_back(std::move(window.front()));
                window.pop_front();
            }
            lock.unlock();
            for (auto& item : ready) Deliver(*item);
            ready.clear();  // freed outside the lock
            lock.lock();
        }
    }

    void Deliver(Item& item) {
        if (item.kind == Kind::Action) {
            item.action();
            return;
        }
        HashResult result;
        result.ok = item.error == 0;
        result.error = item.error;
        if (result.ok) result.digests = item.digests.empty() ? item.hashes->Finish(uppercase) : std::move(item.digests);
        item.hashes.reset();
        item.deliver(item.name, result);
    }

    void Drain() {
        std::unique_lock lock(mutex);
        while (!window.empty()) DeliverReady(lock, true);
    }

    // --- the reader ---

    // Called with the lock held, from the calling thread or a worker.
    void StartReader() {
        if (!readerStarted) reader = std::thread([this] { ReadLoop(); });
        readerStarted = true;
    }

    void ReadLoop() {
        std::unique_lock lock(mutex);
        for (;;) {
            readable.wait(lock, [this] { return stopping || !toRead.empty(); });
            if (toRead.empty()) return;
            Item* item = toRead.front();
            toRead.pop_front();
            lock.unlock();
            Read(*item, lock);
        }
    }

    // Called unlocked; returns with `lock` held.
    void Read(Item& item, std::unique_lock<std::mutex>& lock) {
        const bool isStdin = item.name == "-" && item.fd < 0;
        const int fd = item.fd >= 0 ? item.fd : isStdin ? STDIN_FILENO : open(item.name.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            const int error = errno;
            lock.lock();
            Fail(item, error);
            return;
        }
        struct stat info {};
        if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
        PrepareRows(item);
        lock.lock();
        streaming.push_back(&item);
        for (;;) {
            readable.wait(lock, [this] {
                return stopping || !freePieces.empty() || piecesMade < limits.pieces;
            });
            if (stopping) break;
            std::unique_ptr<Piece> piece;
            if (!freePieces.empty()) {
                piece = std::move(freePieces.back());
                freePieces.pop_back();
            } else {
                piece = std::make_unique<Piece>();
                piece->data = ring.Slot(piecesMade++);
            }
            lock.unlock();
            std::size_t got = 0;
            const int error = ReadFull(fd, piece->data, limits.pieceBytes, got);
            lock.lock();
            if (error == 0 && got > 0) {
                piece->size = got;
                piece->pending = item.rows.size();
                item.pieces.push_back(std::move(piece));
                ++item.piecesRead;
                item.bytesRead += got;
                work.notify_all();
            } else {
                freePieces.push_back(std::move(piece));
            }
            if (error != 0) item.error = error;
            if (error != 0 || got < limits.pieceBytes) break;
        }
        item.readDone = true;
        if (item.error != 0) SkipRest(item);
        CompleteIfDone(item);
        lock.unlock();
        if (!isStdin) close(fd);
        lock.lock();
    }

    void PrepareRows(Item& item) {
        // A file handed on by a worker has its first bytes hashed already.
        if (!item.hashes) item.hashes = std::make_unique<MultiHash>(item.rows);
        const std::size_t n = item.rows.size();
        item.next.assign(n, 0);
        item.hashed.assign(n, item.bytesRead);
        item.busy.assign(n, 0);
        item.cost.resize(n);
        for (std::size_t i = 0; i < n; ++i) item.cost[i] = CostPerMiB(item.rows[i]);
    }

    void Fail(Item& item, int error) {
        item.error = error;
        item.readDone = true;
        if (progress) progress->Done(0, 1);
        MarkComplete(item);
    }

    // --- the workers ---

    struct Step {
        Item* item = nullptr;
        std::size_t row = 0;
        Piece* piece = nullptr;
    };

    // The row with the most work left, weighted by its cost, among those with
    // a piece ready and no worker on them.
    Step NextStep() {
        Step best;
        double bestWeight = -1;
        for (Item* item : streaming) {
            const std::uint64_t size = std::max(item->expected, item->bytesRead);
            for (std::size_t r = 0; r < item->rows.size(); ++r) {
                if (item->busy[r] || item->next[r] >= item->piecesRead) continue;
                const double weight = item->cost[r] * static_cast<double>(size - item->hashed[r] + 1);
                if (weight > bestWeight) {
                    bestWeight = weight;
                    best = {item, r, item->pieces[item->next[r] - item->firstPiece].get()};
                }
            }
        }
        return best;
    }

    void WorkLoop() {
        SmallScratch scratch;
        std::vector<Item*> taken;
        std::unique_lock lock(mutex);
        for (;;) {
            if (Step step = NextStep(); step.item != nullptr) {
                step.item->busy[step.row] = 1;
                lock.unlock();
                step.item->hashes->UpdateOne(step.row, step.piece->data, step.piece->size);
                lock.lock();
                FinishStep(step);
                continue;
            }
            if (!smallWaiting.empty()) {
                // Several at a time when many wait, so that the lock is not
                // taken twice for every small file.
                const std::size_t share = smallWaiting.size() / (2 * jobs);
                taken.clear();
                for (std::size_t n = std::clamp<std::size_t>(share, 1, 32); n > 0; --n) {
                    taken.push_back(smallWaiting.front());
                    smallWaiting.pop_front();
                }
                lock.unlock();
                for (Item* item : taken) HashWhole(*item, scratch);
                lock.lock();
                for (Item* item : taken) SmallHashed(*item);
                continue;
            }
            if (stopping) return;
            work.wait(lock);
        }
    }

    // With the lock held, after HashWhole.
    void SmallHashed(Item& item) {
        if (item.handOn) {
            // Larger than it looked, or a stream: the reader goes on with it.
            if (progress) progress->Done(item.bytesRead, 0);
            item.kind = Kind::Streamed;
            StartReader();
            toRead.push_back(&item);
            readable.notify_all();
            return;
        }
        if (progress) progress->Done(item.bytesRead, 1);
        MarkComplete(item);
    }

    void FinishStep(const Step& step) {
        Item& item = *step.item;
        item.busy[step.row] = 0;
        ++item.next[step.row];
        item.hashed[step.row] += step.piece->size;
        if (--step.piece->pending == 0) ReleaseFront(item);
        if (item.error != 0) SkipRest(item);
        CompleteIfDone(item);
    }

    // Pieces every row has hashed go back to the ring.
    void ReleaseFront(Item& item) {
        while (!item.pieces.empty() && item.pieces.front()->pending == 0) {
            std::unique_ptr<Piece> piece = std::move(item.pieces.front());
            item.pieces.pop_front();
            ++item.firstPiece;
            if (progress && item.error == 0) progress->Done(piece->size, 0);
            freePieces.push_back(std::move(piece));
            readable.notify_one();
        }
    }

    // After a read error nothing more is hashed: the rows not being hashed
    // now give up their pieces at once.
    void SkipRest(Item& item) {
        for (std::size_t r = 0; r < item.rows.size(); ++r) {
            if (item.busy[r]) continue;
            for (; item.next[r] < item.piecesRead; ++item.next[r])
                --item.pieces[item.next[r] - item.firstPiece]->pending;
        }
        ReleaseFront(item);
    }

    void CompleteIfDone(Item& item) {
        if (!item.readDone || item.complete) return;
        for (std::size_t r = 0; r < item.rows.size(); ++r)
            if (item.busy[r] || item.next[r] < item.piecesRead) return;
        streaming.remove(&item);
        if (progress) progress->Done(0, 1);
        MarkComplete(item);
    }

    // The caller only ever waits for the oldest input: the others need no
    // wake-up.
    void MarkComplete(Item& item) {
        item.complete = true;
        if (!window.empty() && window.front().get() == &item) finished.notify_one();
    }

    // A small file, read and hashed by one worker, every row in turn. One
    // that proves larger than a small file is left open in `item.fd`.
    //
    // The name is opened without waiting (a FIFO would wait for a writer);
    // anything but a regular file or a folder goes to the reader, which
    // opens it again as a stream.
    void HashWhole(Item& item, SmallScratch& scratch) {
        std::vector<unsigned char>& buffer = scratch.buffer;
        if (buffer.empty()) buffer.resize(kSmallBuffer);
        const int fd = open(item.name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) {
            item.error = errno;
            return;
        }
        struct stat info {};
        if (fstat(fd, &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)) {
            close(fd);
            item.handOn = true;
            return;
        }
        // The hashes of the previous file, restarted by Finish, serve again.
        if (scratch.spare && scratch.spare->Rows() == item.rows) item.hashes = std::move(scratch.spare);
        else item.hashes = std::make_unique<MultiHash>(item.rows);
        for (;;) {
            if (item.bytesRead > limits.smallFile) {
                item.fd = fd;
                item.handOn = true;
                return;
            }
            // A regular file is read up to the size fstat gave, and no read
            // is spent on finding its end (files of /proc say 0 and are read
            // to their end).
            const bool sized = S_ISREG(info.st_mode) && info.st_size > 0 &&
                               item.bytesRead < static_cast<std::uint64_t>(info.st_size);
            const std::size_t want =
                sized ? std::min<std::uint64_t>(buffer.size(), static_cast<std::uint64_t>(info.st_size) - item.bytesRead)
                      : buffer.size();
            std::size_t got = 0;
            item.error = ReadFull(fd, buffer.data(), want, got);  // a folder gives EISDIR here
            if (item.error != 0) break;
            item.hashes->Update(buffer.data(), got);
            item.bytesRead += got;
            if (got < want) break;  // the end
            if (sized && item.bytesRead == static_cast<std::uint64_t>(info.st_size)) break;
        }
        close(fd);
        if (item.error == 0) item.digests = item.hashes->Finish(uppercase);
        else item.hashes->Restart();
        // Kept by the thread that made them: memory handed to another
        // thread's free() contends for the allocator's lock of this thread.
        scratch.spare = std::move(item.hashes);
    }
};

HashPool::HashPool(unsigned jobs, bool uppercase, std::function<void()> beforeWait, Progress* progress,
                   PoolLimits limits)
    : m_state(std::make_unique<State>(jobs, uppercase, std::move(beforeWait), progress, limits)) {}

HashPool::~HashPool() = default;

void HashPool::Submit(std::string name, std::vector<std::size_t> rows, Deliver deliver, Known known) {
    auto item = std::make_unique<Item>();
    item->name = std::move(name);
    item->rows = std::move(rows);
    item->deliver = std::move(deliver);
    bool small = false, sizeKnown = false;
    if (known == Known::RegularFile || (known == Known::Listed && !(m_state->progress && m_state->progress->Shown()))) {
        small = true;  // most are; the worker hands on one that is not
    } else if (item->name == "-") {
        // Standard input redirected from a file has a size: what is left of
        // it from where it stands.
        struct stat info {};
        const off_t at = lseek(STDIN_FILENO, 0, SEEK_CUR);
        if (fstat(STDIN_FILENO, &info) == 0 && S_ISREG(info.st_mode) && at >= 0 && at <= info.st_size) {
            item->expected = static_cast<std::uint64_t>(info.st_size - at);
            sizeKnown = true;
        }
    } else {
        // A name that cannot be looked at, or a folder, fails when a worker
        // opens or reads it; FIFOs and devices are streams.
        struct stat info {};
        if (stat(item->name.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) {
            small = sizeKnown = true;
        } else if (S_ISREG(info.st_mode)) {
            item->expected = static_cast<std::uint64_t>(info.st_size);
            small = item->expected <= m_state->limits.smallFile;
            sizeKnown = true;
        }
    }
    item->kind = small ? Kind::Small : Kind::Streamed;
    if (m_state->progress) m_state->progress->Expect(item->expected, sizeKnown);
    m_state->Add(std::move(item));
}

void HashPool::Then(std::function<void()> action) {
    auto item = std::make_unique<Item>();
    item->action = std::move(action);
    item->complete = true;
    m_state->Add(std::move(item));
}

void HashPool::DeliverAll() { m_state->Drain(); }

void HashPool::Drain() {
    if (m_state->progress) m_state->progress->AllExpected();
    m_state->Drain();
    if (m_state->progress) m_state->progress->Clear();
}

unsigned AvailableCores() {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        const int count = CPU_COUNT(&set);
        if (count > 0) return static_cast<unsigned>(count);
    }
    const unsigned n = std::thread::hardware_concurrency();
    return n > 0 ? n : 1;
}

}  // namespace quorlin::cli
