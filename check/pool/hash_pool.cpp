// The pool's workers: each takes the step ChooseStep picks (a row over the
// next piece of a streamed input) or a batch of small files (small_files.cpp).
// Also the pool's public face and the count of processors.
#include "hash_pool.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

#include "algorithm_names.h"
#include "algorithm_table.h"
#include "chosen_implementations.h"
#include "pool_state.h"
#include "progress_sink.h"

namespace quorlin::check {

HashPool::State::State(unsigned jobs, bool upper, std::function<void()> wait, ProgressSink* meter, PoolLimits l)
    : jobs(jobs), uppercase(upper), beforeWait(std::move(wait)), progress(meter), limits(l) {}

HashPool::State::~State() {
    bool readerToJoin = false;
    {
        std::lock_guard lock(mutex);
        stopping = true;
        readerToJoin = readerStarted;
    }
    work.notify_all();
    readable.notify_all();
    {
        // A worker adding another waits for this, or sees it and adds none.
        std::lock_guard lock(workersMutex);
        noMoreWorkers = true;
    }
    if (readerToJoin) reader.join();
    for (auto& worker : workers) worker.join();
}

// The rows of every input being streamed, described for ChooseStep.
HashPool::State::Step HashPool::State::NextStep() {
    candidates.clear();
    candidateRows.clear();
    for (Item* item : streaming) {
        const std::uint64_t size = std::max(item->expected, item->bytesRead);
        for (std::size_t r = 0; r < item->rows.size(); ++r) {
            candidates.push_back({size - item->hashed[r], item->cost[r], item->busy[r] != 0,
                                  item->next[r] < item->piecesRead});
            candidateRows.emplace_back(item, r);
        }
    }
    const auto chosen = ChooseStep(candidates);
    if (!chosen) return {};
    const auto [item, r] = candidateRows[*chosen];
    return {item, r, item->pieces[item->next[r] - item->firstPiece].get()};
}

void HashPool::State::OwnFileTable() const {
#if defined(__SANITIZE_THREAD__)
    // ThreadSanitizer takes a descriptor's number for one file throughout
    // the process: two workers' own descriptors of one number would be
    // told as a race. Its build shares the table; every path the pool
    // takes is the same, since no descriptor passes between threads.
    return;
#else
    // Only once the copy is the worker's own are the descriptors it holds
    // closed: were the table still shared, they would be the program's.
    // Standard input, output and error stay, for what reports through them.
    if (unshare(CLONE_FILES) == 0) close_range(3, ~0U, 0);
#endif
}

void HashPool::State::WorkLoop() {
    if (limits.ownFileTables) OwnFileTable();
    SmallScratch scratch;
    std::vector<Item*> taken;
    std::unique_lock lock(mutex);
    --startingWorkers;
    for (;;) {
        if (Step step = NextStep(); step.item != nullptr) {
            step.item->busy[step.row] = 1;
            lock.unlock();
            step.item->hashes->UpdateOne(step.row, step.piece->data, step.piece->size);
            lock.lock();
            FinishStep(step);
            continue;
        }
        if (!wholeWaiting.empty()) {
            Item* item = wholeWaiting.front();
            wholeWaiting.pop_front();
            lock.unlock();
            HashFast(*item, scratch);
            lock.lock();
            // Read before FastHashed: once complete, the input is the
            // calling thread's again.
            const bool handedOn = item->handOn;
            const std::size_t rows = item->rows.size();
            FastHashed(*item);
            if (handedOn) {
                // No regular file after all: a worker for each of its rows.
                lock.unlock();
                AddWorkers(workerCount + rows);
                lock.lock();
            }
            continue;
        }
        if (smallCount > 0) {
            lock.unlock();
            HashSmallFiles(taken, scratch);
            lock.lock();
            continue;
        }
        if (stopping) return;
        // Counted idle before smallCount is looked at again: the calling
        // thread raises smallCount before it reads idleWorkers (Publish).
        ++idleWorkers;
        if (smallCount == 0) work.wait(lock);
        --idleWorkers;
    }
}

std::size_t HashPool::State::SmallTake() const {
    const std::uint64_t files = smallFilesHashed.load(std::memory_order_relaxed);
    const std::uint64_t bytes = smallBytesHashed.load(std::memory_order_relaxed);
    if (files == 0) return 1;  // nothing known yet
    if (bytes == 0) return kSmallBatch;
    return static_cast<std::size_t>(std::clamp<std::uint64_t>(kSmallBatchBytes * files / bytes, 1, kSmallBatch));
}

void HashPool::State::HashSmallFiles(std::vector<Item*>& taken, SmallScratch& scratch) {
    taken.clear();
    bool more = false;
    {
        std::lock_guard lock(smallMutex);
        const std::size_t share = std::min(SmallTake(), smallWaiting.size());
        taken.assign(smallWaiting.begin(), smallWaiting.begin() + static_cast<std::ptrdiff_t>(share));
        smallWaiting.erase(smallWaiting.begin(), smallWaiting.begin() + static_cast<std::ptrdiff_t>(share));
        smallCount = smallWaiting.size();
        if (!taken.empty()) ++smallHashers;
        more = smallWaiting.size() > SmallTake() * smallHashers;
    }
    if (taken.empty()) return;
    // More left than the workers hashing small files come back for wakes
    // a worker asleep, as the calling thread does (Publish), or, with none
    // asleep or starting, starts one: the calling thread may have handed
    // in every file before the first worker was up.
    if (more) {
        if (idleWorkers > 0) WakeIdleWorker();
        else if (startingWorkers == 0) AddWorkers(workerCount + 1);
    }
    std::uint64_t bytes = 0;
    for (Item* item : taken) {
        HashWhole(*item, scratch);
        bytes += item->bytesRead;
    }
    smallBytesHashed.fetch_add(bytes, std::memory_order_relaxed);
    smallFilesHashed.fetch_add(taken.size(), std::memory_order_relaxed);
    --smallHashers;
    for (Item* item : taken) {
        if (!item->handOn) {
            SmallHashed(*item);
            continue;
        }
        // Found large: workers go on with it, one for each row of a
        // streamed file (counted first: the thread that goes on with it
        // may complete it before this one looks again).
        const std::size_t needed = (item->fastRows || item->blake3) && item->large ? 1 : item->rows.size();
        {
            std::lock_guard lock(mutex);
            SmallHashed(*item);
        }
        AddWorkers(workerCount + needed);
    }
}

void HashPool::State::SmallHashed(Item& item) {
    if (item.handOn) {
        // Larger than it looked, or a stream: the reader goes on with it,
        // or, for a regular file of fast rows, a worker on its own.
        item.handOn = false;
        if (progress) progress->Done(item.bytesRead, 0);
        if ((item.fastRows || item.blake3) && item.large) {
            item.kind = Kind::Whole;
            wholeWaiting.push_back(&item);  // whoever found it adds a worker
            work.notify_one();
            return;
        }
        item.kind = Kind::Streamed;
        StartReader();
        toRead.push_back(&item);
        readable.notify_all();
        return;
    }
    if (progress) progress->Done(item.bytesRead, 1);
    MarkCompleteUnlocked(item);
}

void HashPool::State::FinishStep(const Step& step) {
    Item& item = *step.item;
    item.busy[step.row] = 0;
    ++item.next[step.row];
    item.hashed[step.row] += step.piece->size;
    if (--step.piece->pending == 0) ReleaseFront(item);
    if (item.error != 0) SkipRest(item);
    CompleteIfDone(item);
}

void HashPool::State::ReleaseFront(Item& item) {
    while (!item.pieces.empty() && item.pieces.front()->pending == 0) {
        std::unique_ptr<Piece> piece = std::move(item.pieces.front());
        item.pieces.erase(item.pieces.begin());
        ++item.firstPiece;
        if (progress && item.error == 0) progress->Done(piece->size, 0);
        freePieces.push_back(std::move(piece));
        readable.notify_one();
    }
}

void HashPool::State::SkipRest(Item& item) {
    for (std::size_t r = 0; r < item.rows.size(); ++r) {
        if (item.busy[r]) continue;
        for (; item.next[r] < item.piecesRead; ++item.next[r])
            --item.pieces[item.next[r] - item.firstPiece]->pending;
    }
    ReleaseFront(item);
}

void HashPool::State::CompleteIfDone(Item& item) {
    if (!item.readDone || item.complete) return;
    for (std::size_t r = 0; r < item.rows.size(); ++r)
        if (item.busy[r] || item.next[r] < item.piecesRead) return;
    streaming.remove(&item);
    if (progress) progress->Done(0, 1);
    MarkComplete(item);
}

void HashPool::State::MarkComplete(Item& item) {
    item.complete = true;
    if (awaited == &item) finished.notify_one();
}

void HashPool::State::MarkCompleteUnlocked(Item& item) {
    // The calling thread sets awaited, under `mutex`, before it looks at
    // the flag: if it saw the flag unset, awaited is seen here, and taking
    // `mutex` waits until it sleeps.
    item.complete = true;
    if (awaited != &item) return;
    std::lock_guard lock(mutex);
    finished.notify_one();
}

HashPool::HashPool(unsigned jobs, bool uppercase, std::function<void()> beforeWait, ProgressSink* progress,
                   PoolLimits limits)
    : m_state(std::make_unique<State>(jobs, uppercase, std::move(beforeWait), progress, limits)) {}

HashPool::~HashPool() = default;

// An input handed in, with what its rows tell of how it is best read.
// One delivered before is used again when there is one (Recycle).
std::unique_ptr<HashPool::State::Item> HashPool::State::NewItem(const std::string& name,
                                                                const std::vector<std::size_t>& rows,
                                                                HashPool::Deliver deliver) {
    std::unique_ptr<Item> item;
    if (spareItems.empty()) {
        item = std::make_unique<Item>();
    } else {
        item = std::move(spareItems.back());
        spareItems.pop_back();
    }
    item->name.assign(name);
    item->rows.assign(rows.begin(), rows.end());
    item->deliver = std::move(deliver);
    double cost = 0;
    for (std::size_t row : item->rows) cost += RowOf(row).costPerMiB;
    item->fastRows = cost <= limits.oneThreadCost;
    static const std::size_t blake3 = *RowByName("blake3");
    item->blake3 = !item->rows.empty() && std::all_of(item->rows.begin(), item->rows.end(),
                                                      [](std::size_t row) { return FamilyOf(row) == blake3; });
    return item;
}

HashPool::State::Kind HashPool::State::KindOfRegular(const Item& item) const {
    if (item.expected <= limits.smallFile) return Kind::Small;
    if (item.fastRows || (item.blake3 && item.expected >= limits.mappedBlake3)) return Kind::Whole;
    return Kind::Streamed;
}

void HashPool::Submit(const std::string& name, const std::vector<std::size_t>& rows, Deliver deliver, Known known) {
    auto item = m_state->NewItem(name, rows, std::move(deliver));
    bool sizeKnown = false;
    State::Kind kind = State::Kind::Streamed;
    if (known == Known::RegularFile || (known == Known::Listed && !(m_state->progress && m_state->progress->Shown()))) {
        item->lookFirst = known == Known::Listed;
        kind = State::Kind::Small;  // most are; the worker hands on one that is not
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
            kind = State::Kind::Small;
            sizeKnown = true;
        } else if (S_ISREG(info.st_mode)) {
            item->expected = static_cast<std::uint64_t>(info.st_size);
            kind = m_state->KindOfRegular(*item);
            sizeKnown = true;
        }
    }
    item->kind = kind;
    if (m_state->progress) m_state->progress->Expect(item->expected, sizeKnown);
    m_state->Add(std::move(item));
}

void HashPool::SubmitOpen(const std::string& name, int fd, const std::vector<std::size_t>& rows, Deliver deliver) {
    if (m_state->limits.ownFileTables) {
        close(fd);
        throw std::logic_error("HashPool::SubmitOpen needs a pool whose workers share the file table");
    }
    auto item = m_state->NewItem(name, rows, std::move(deliver));
    item->fd = fd;
    struct stat info {};
    const bool regular = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    bool sizeKnown = regular;
    if (regular) {
        item->expected = static_cast<std::uint64_t>(info.st_size);
    } else if (const off_t end = lseek(fd, 0, SEEK_END); end >= 0) {
        // A block device: its size is where its end is.
        item->expected = static_cast<std::uint64_t>(end);
        sizeKnown = lseek(fd, 0, SEEK_SET) == 0;
    }
    item->kind = regular ? m_state->KindOfRegular(*item) : State::Kind::Streamed;
    if (m_state->progress) m_state->progress->Expect(item->expected, sizeKnown);
    m_state->Add(std::move(item));
}

void HashPool::Then(std::function<void()> action) {
    auto item = std::make_unique<State::Item>();
    item->action = std::move(action);
    item->complete = true;
    m_state->Add(std::move(item));
}

void HashPool::DeliverAll() { m_state->Drain(); }

bool HashPool::DeliverFor(std::chrono::milliseconds wait) { return m_state->DeliverFor(wait); }

void HashPool::Cancel() {
    m_state->cancelled = true;
    std::lock_guard lock(m_state->mutex);
    m_state->readable.notify_all();
    m_state->work.notify_all();
}

void HashPool::Drain() {
    if (m_state->progress) m_state->progress->AllExpected();
    m_state->Drain();
    if (m_state->progress) m_state->progress->Clear();
}

void HashPool::WeighWhatWasHashed() {
    // Every result is out and no worker hashes: the weighing is timed on
    // an idle pool.
    m_state->Drain();
    if (!m_state->cancelled) WeighAfterRun(m_state->bytesByRow, m_state->limits.pieceBytes);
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

}  // namespace quorlin::check
