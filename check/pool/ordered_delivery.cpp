// The calling thread's side of the pool: inputs are handed in, and their
// results delivered, in the order they came, whatever finishes first.
#include <algorithm>
#include <chrono>

#include "algorithm_table.h"
#include "pool_state.h"
#include "progress_sink.h"

namespace quorlin::check {

void HashPool::State::Add(std::unique_ptr<Item> item) {
    std::unique_lock lock(mutex);
    while (window.size() >= limits.inFlight) DeliverReady(lock, true);
    Item* raw = item.get();
    window.push_back(std::move(item));
    if (raw->kind == Kind::Small) {
        // A lone small file is hashed by the calling thread when it comes
        // to wait; workers start once there are two to share.
        smallWaiting.push_back(raw);
        // At most kSmallFileWorkers for small files: each is an open, a read
        // and a close, and threads of one process share its table of file
        // descriptors, whose lock the kernel takes for every open and close.
        if (smallWaiting.size() > 1 || !workers.empty())
            AddWorkers(std::min(workers.size() + 1, kSmallFileWorkers));
        // Workers are woken for a batch, not for every file: a wake-up
        // costs more than hashing a small file. The calling thread wakes
        // them all before it waits.
        if (smallWaiting.size() % kWakeBatch == 0) work.notify_one();
    } else if (raw->kind == Kind::Whole) {
        // Never the calling thread: it shows the progress while it waits.
        wholeWaiting.push_back(raw);
        AddWorkers(workers.size() + 1);
        work.notify_one();
    } else if (raw->kind == Kind::Streamed) {
        // Every row of a streamed input may run on a worker of its own, and
        // no more: one algorithm keeps one worker busy, whatever -j says.
        AddWorkers(workers.size() + raw->rows.size());
        StartReader();
        toRead.push_back(raw);
        readable.notify_all();
    }
    DeliverReady(lock, false);
}

void HashPool::State::AddWorkers(std::size_t count) {
    while (workers.size() < std::min<std::size_t>(count, jobs)) workers.emplace_back([this] { WorkLoop(); });
}

void HashPool::State::HashWaitingHere(std::unique_lock<std::mutex>& lock) {
    while (!smallWaiting.empty() && !window.front()->complete) {
        Item* item = smallWaiting.front();
        smallWaiting.pop_front();
        lock.unlock();
        HashWhole(*item, callerScratch);
        lock.lock();
        SmallHashed(*item);
        if (item->kind == Kind::Streamed) AddWorkers(workers.size() + item->rows.size());
        if (item->kind == Kind::Whole) AddWorkers(workers.size() + 1);  // found large here: a worker goes on
    }
}

void HashPool::State::DeliverReady(std::unique_lock<std::mutex>& lock, bool wait) {
    const auto frontComplete = [this] { return window.empty() || window.front()->complete; };
    // A short wait first, without flushing: when the results come quickly
    // one after another, many are written at once.
    if (wait && !frontComplete()) {
        if (!smallWaiting.empty()) work.notify_all();
        // With every worker started, the processors are busy: the calling
        // thread would only take turns with them.
        if (workers.size() < jobs) HashWaitingHere(lock);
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

void HashPool::State::Deliver(Item& item) {
    if (item.kind == Kind::Action) {
        item.action();
        return;
    }
    HashResult result;
    result.ok = item.error == 0;
    result.error = item.error;
    result.bytes = item.bytesRead;
    if (result.ok) result.digests = item.digests.empty() ? item.hashes->Finish(uppercase) : std::move(item.digests);
    if (result.ok)
        for (std::size_t row : item.rows) bytesByRow[FamilyOf(row)] += item.bytesRead;
    item.hashes.reset();
    item.deliver(item.name, result);
}

bool HashPool::State::DeliverFor(std::chrono::milliseconds wait) {
    std::unique_lock lock(mutex);
    // A lone small file waits for the calling thread (Add); this one does
    // not hash, so a worker takes it.
    if (!smallWaiting.empty()) {
        AddWorkers(std::max<std::size_t>(workers.size(), 1));
        work.notify_all();
    }
    if (!window.empty() && !window.front()->complete)
        finished.wait_for(lock, wait, [this] { return window.empty() || window.front()->complete; });
    DeliverReady(lock, false);
    return window.empty();
}

void HashPool::State::Drain() {
    std::unique_lock lock(mutex);
    while (!window.empty()) DeliverReady(lock, true);
}

}  // namespace quorlin::check
