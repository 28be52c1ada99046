// The calling thread's side of the pool: inputs are handed in, and their
// results delivered, in the order they came, whatever finishes first.
#include <algorithm>
#include <chrono>
#include <iterator>
#include <memory>

#include "algorithm_table.h"
#include "pool_state.h"
#include "progress_sink.h"

namespace quorlin::check {

void HashPool::State::Add(std::unique_ptr<Item> item) {
    // Every input is staged, and small files are handed to the workers in
    // batches: taking the lock the workers take, and waking one of them,
    // costs the calling thread more than a small file costs a worker to
    // hash.
    const bool small = item->kind == Kind::Small;
    staged.push_back(std::move(item));
    if (!small || staged.size() >= kSmallBatch) Publish();
    DeliverReady(false);
}

void HashPool::State::Publish() {
    // A result delivered while the window is full may hand in more: it is
    // staged behind these, and published by this loop, in its turn.
    if (publishing) return;
    publishing = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{publishing};
    while (!staged.empty()) {
        while (window.size() >= limits.inFlight) MakeRoom();
        if (staged.front()->kind != Kind::Small) {
            std::unique_ptr<Item> item = std::move(staged.front());
            staged.erase(staged.begin());
            Route(std::move(item));
            continue;
        }
        const std::size_t room = limits.inFlight - window.size();
        std::size_t count = 0;
        while (count < staged.size() && count < room && staged[count]->kind == Kind::Small) ++count;
        bool behind = false;
        {
            std::lock_guard lock(smallMutex);
            // More waiting than the workers hashing small files come back
            // for, and none idle: they do not keep up with this thread.
            behind = smallWaiting.size() > SmallTake() * smallHashers && idleWorkers == 0 && startingWorkers == 0;
            for (std::size_t i = 0; i < count; ++i) {
                smallWaiting.push_back(staged[i].get());
                window.push_back(std::move(staged[i]));
            }
            smallCount = smallWaiting.size();
        }
        staged.erase(staged.begin(), staged.begin() + static_cast<std::ptrdiff_t>(count));
        StartSmallFileWorkers(behind);
        // A worker hashing small files comes back for these, and wakes
        // others for what it leaves: waking a worker costs the calling
        // thread more than a batch of small files costs a worker.
        if (smallHashers == 0) WakeIdleWorker();
    }
}

void HashPool::State::Route(std::unique_ptr<Item> item) {
    Item* raw = item.get();
    window.push_back(std::move(item));
    if (raw->kind == Kind::Whole) {
        // Never the calling thread: it shows the progress while it waits.
        AddWorkers(workerCount + 1);
        std::lock_guard lock(mutex);
        wholeWaiting.push_back(raw);
        work.notify_one();
    } else if (raw->kind == Kind::Streamed) {
        // Every row of a streamed input may run on a worker of its own, and
        // no more: one algorithm keeps one worker busy, whatever -j says.
        AddWorkers(workerCount + raw->rows.size());
        std::lock_guard lock(mutex);
        StartReader();
        toRead.push_back(raw);
        readable.notify_all();
    }
}

void HashPool::State::StartSmallFileWorkers(bool behind) {
    // A lone small file is hashed by the calling thread when it comes to
    // wait; workers start once there are two to share.
    if (workerCount == 0 && smallCount <= 1) return;
    // One worker more each time they fall behind, up to `jobs`: files of
    // a few kilobytes are hashed faster than the calling thread finds and
    // delivers them, and workers it cannot keep busy only cost it the
    // waking of them. Larger files keep every worker busy.
    if (workerCount == 0 || behind) AddWorkers(workerCount + 1);
}

void HashPool::State::AddWorkers(std::size_t count) {
    std::lock_guard lock(workersMutex);
    if (noMoreWorkers) return;
    while (workers.size() < std::min<std::size_t>(count, jobs)) {
        ++startingWorkers;
        workers.emplace_back([this] { WorkLoop(); });
        workerCount = workers.size();
    }
}

void HashPool::State::WakeIdleWorker() {
    // A worker counts itself idle under `mutex` and then looks at
    // smallCount once more before it sleeps; whoever raised smallCount
    // before reading idleWorkers wakes it, or it sees the files itself.
    if (idleWorkers == 0) return;
    std::lock_guard lock(mutex);
    work.notify_one();
}

void HashPool::State::HashWaitingHere(const Item& until) {
    while (!until.complete) {
        Item* item = nullptr;
        {
            std::lock_guard lock(smallMutex);
            if (smallWaiting.empty()) return;
            item = smallWaiting.front();
            smallWaiting.pop_front();
            smallCount = smallWaiting.size();
        }
        HashWhole(*item, callerScratch);
        if (!item->handOn) {
            SmallHashed(*item);
            continue;
        }
        {
            std::lock_guard lock(mutex);
            SmallHashed(*item);
        }
        // Found large here: workers go on with it.
        AddWorkers(workerCount + (item->kind == Kind::Streamed ? item->rows.size() : 1));
    }
}

bool HashPool::State::WaitFor(Item& item, std::chrono::milliseconds wait) {
    if (item.complete) return true;
    std::unique_lock lock(mutex);
    awaited = &item;
    const bool done = finished.wait_for(lock, wait, [&item] { return item.complete.load(); });
    awaited = nullptr;
    return done;
}

void HashPool::State::WaitUntilComplete(Item& item) {
    if (item.complete) return;
    if (smallCount > 0) {
        std::lock_guard lock(mutex);
        work.notify_all();
    }
    // With workers started, the calling thread would only slow them: it
    // finds and delivers what they hash.
    if (workerCount == 0) HashWaitingHere(item);
    // A short wait first, without flushing: when the results come quickly
    // one after another, many are written at once.
    if (!WaitFor(item, std::chrono::milliseconds(20))) {
        do {
            if (beforeWait) beforeWait();
            if (progress) progress->Tick();
        } while (!WaitFor(item, std::chrono::milliseconds(200)));
    }
}

void HashPool::State::MakeRoom() {
    // An input an eighth of the way in is waited for first, not the oldest
    // alone: the worker that completes it wakes this thread once for many
    // (once for every batch, with a full window of small files, cost the
    // one worker of -j 1 a tenth of its time).
    WaitUntilComplete(*window[window.size() / 8]);
    DeliverReady(true);
}

void HashPool::State::DeliverReady(bool wait) {
    if (wait && !window.empty()) WaitUntilComplete(*window.front());
    while (!window.empty() && window.front()->complete) {
        std::unique_ptr<Item> item = std::move(window.front());
        window.pop_front();
        Deliver(*item);
        Recycle(std::move(item));
    }
}

void HashPool::State::Deliver(Item& item) {
    if (item.kind == Kind::Action) {
        item.action();
        return;
    }
    HashResult result;
    result.ok = item.error == 0;
    result.error = item.error;
    result.bytes = item.bytesRead;
    if (result.ok) {
        if (!item.digestsReady) item.hashes->Finish(uppercase, item.digests);
        result.digests = std::move(item.digests);
    }
    if (result.ok)
        for (std::size_t row : item.rows) bytesByRow[FamilyOf(row)] += item.bytesRead;
    item.hashes.reset();
    item.deliver(item.name, result);
    item.digests = std::move(result.digests);  // their strings serve the next input
}

void HashPool::State::Recycle(std::unique_ptr<Item> item) {
    if (spareItems.size() >= limits.inFlight) return;
    // Everything as a new one has it, but for the memory of the name, the
    // rows and the digests' texts, which the next input writes over.
    std::string name = std::move(item->name);
    std::vector<std::size_t> rows = std::move(item->rows);
    std::vector<std::string> digests = std::move(item->digests);
    std::destroy_at(item.get());
    std::construct_at(item.get());
    name.clear();
    rows.clear();
    item->name = std::move(name);
    item->rows = std::move(rows);
    item->digests = std::move(digests);
    spareItems.push_back(std::move(item));
}

bool HashPool::State::DeliverFor(std::chrono::milliseconds wait) {
    Publish();
    // A lone small file waits for the calling thread (Add); this one does
    // not hash, so a worker takes it.
    if (smallCount > 0) {
        AddWorkers(std::max<std::size_t>(workerCount, 1));
        std::lock_guard lock(mutex);
        work.notify_all();
    }
    if (!window.empty()) WaitFor(*window.front(), wait);
    DeliverReady(false);
    return window.empty();
}

void HashPool::State::Drain() {
    Publish();
    while (!window.empty()) DeliverReady(true);
}

}  // namespace quorlin::check
