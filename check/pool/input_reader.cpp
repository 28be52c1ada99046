// The reader thread: large files and streams, one after another, read into
// the ring's pieces for the workers to hash.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "algorithm_table.h"
#include "input_reader.h"
#include "pool_state.h"
#include "progress_sink.h"

namespace quorlin::check {

// Reads inputs piece by piece and publishes each piece to the workers under the pool's mutex,
// which is released around opening, reading and closing. ReadFull keeps reading until the buffer
// is full, so a short count without an error means the end of the input, even on a pipe that gives
// a few bytes at a time. Read relies on that to know when to stop, and the last of reader and
// workers to finish completes the item.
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


// Starts the thread on first need. Callers hold the mutex, which guards readerStarted against a
// second start.
void HashPool::State::StartReader() {
    if (!readerStarted) reader = std::thread([this] { ReadLoop(); });
    readerStarted = true;
}

void HashPool::State::ReadLoop() {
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

void HashPool::State::Read(Item& item, std::unique_lock<std::mutex>& lock) {
    const bool isStdin = item.name == "-" && item.fd < 0;
    if (cancelled) {
        if (item.fd >= 0) close(item.fd);
        lock.lock();
        Fail(item, ECANCELED);
        return;
    }
    const int fd = item.fd >= 0 ? item.fd : isStdin ? STDIN_FILENO : open(item.name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        lock.lock();
        Fail(item, error);
        return;
    }
    struct stat info {};
    const bool regular = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (regular) posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    // The size of what was opened (a walk's file was never looked at);
    // standard input's, and a stream's, is what the submitter found.
    PrepareRows(item, regular && !isStdin ? static_cast<std::uint64_t>(info.st_size) : item.expected);
    lock.lock();
    streaming.push_back(&item);
    for (;;) {
        readable.wait(lock, [this] {
            return stopping || cancelled || !freePieces.empty() || piecesMade < limits.pieces;
        });
        if (stopping) break;
        if (cancelled) {
            item.error = ECANCELED;
            break;
        }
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
            // Only a row that stands idle waiting for this very piece has
            // work no worker is about to take: a busy row's worker takes
            // the piece itself when it is done with the one before. One
            // worker is woken for each such row, none for the others.
            for (std::size_t r = 0; r < item.rows.size(); ++r)
                if (item.busy[r] == 0 && item.next[r] + 1 == item.piecesRead) work.notify_one();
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

void HashPool::State::PrepareRows(Item& item, std::uint64_t size) {
    // A file handed on open by a worker has its first bytes hashed already.
    if (!item.hashes) {
        item.hashes = std::make_unique<MultiHash>(item.rows);
        item.hashes->SetInput(item.name, size);
    }
    const std::size_t n = item.rows.size();
    item.next.assign(n, 0);
    item.hashed.assign(n, item.bytesRead);
    item.busy.assign(n, 0);
    item.cost.resize(n);
    for (std::size_t i = 0; i < n; ++i) item.cost[i] = RowOf(item.rows[i]).costPerMiB;
}

void HashPool::State::Fail(Item& item, int error) {
    item.error = error;
    item.readDone = true;
    if (progress) progress->Done(0, 1);
    MarkComplete(item);
}

}  // namespace quorlin::check
