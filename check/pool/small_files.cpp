// Small files, each read whole and hashed by one thread, every row in turn:
// most files of a folder or a list are small, and for them handing pieces
// between threads would cost more than hashing.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <new>
#include <utility>

#include "input_reader.h"
#include "pool_state.h"

namespace quorlin::check {

HashPool::State::ReadBuffer HashPool::State::MakeReadBuffer(std::size_t bytes) {
    constexpr std::size_t kCacheLine = 64;
    void* memory = std::aligned_alloc(kCacheLine, (bytes + kCacheLine - 1) / kCacheLine * kCacheLine);
    if (memory == nullptr) throw std::bad_alloc();
    return ReadBuffer(static_cast<unsigned char*>(memory));
}

void HashPool::State::HashWhole(Item& item, SmallScratch& scratch) {
    if (cancelled) {
        if (item.fd >= 0) close(std::exchange(item.fd, -1));
        item.error = ECANCELED;
        return;
    }
    if (!scratch.buffer) scratch.buffer = MakeReadBuffer(kSmallBuffer);
    unsigned char* const buffer = scratch.buffer.get();
    // A listed name may be anything: a FIFO must go to the reader unopened,
    // since even a probe would take the data of a writer already waiting.
    if (item.lookFirst) {
        struct stat info {};
        if (stat(item.name.c_str(), &info) != 0) {
            item.error = errno;
            return;
        }
        if (!S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)) {
            item.handOn = true;
            return;
        }
    }
    // A file its submitter opened is read as it was opened.
    const int fd = item.fd >= 0 ? std::exchange(item.fd, -1) : open(item.name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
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
    // The hashes of the previous file, restarted by Finish, serve again,
    // unless they were made for a small input: the next one is made anew,
    // so that the small inputs are counted until opening a library repays.
    // A file larger than it was when looked at is hashed by what was made
    // for it all the same: the same digest, a little slower.
    const bool small = S_ISREG(info.st_mode) && static_cast<std::uint64_t>(info.st_size) <= limits.smallFile;
    if (scratch.spare && scratch.spare->Rows() == item.rows && !scratch.spare->ForSmallInput())
        item.hashes = std::move(scratch.spare);
    else if (small) item.hashes = std::make_unique<MultiHash>(item.rows, static_cast<std::uint64_t>(info.st_size));
    else item.hashes = std::make_unique<MultiHash>(item.rows);
    item.hashes->SetInput(item.name, static_cast<std::uint64_t>(info.st_size));
    for (;;) {
        if (cancelled) {
            item.error = ECANCELED;
            break;
        }
        if (item.bytesRead > limits.smallFile) {
            item.large = true;
            item.handOn = true;
            if (!limits.ownFileTables) {
                item.fd = fd;  // the reader, or a worker, goes on from here
                return;
            }
            // Another thread's table may not hold this descriptor: the one
            // that goes on opens the name again and hashes it from its
            // start, with hashes of its own.
            close(fd);
            item.bytesRead = 0;
            item.hashes->Restart();
            scratch.spare = std::move(item.hashes);
            return;
        }
        // A regular file is read up to the size fstat gave, and no read
        // is spent on finding its end (files of /proc say 0 and are read
        // to their end).
        const bool sized = S_ISREG(info.st_mode) && info.st_size > 0 &&
                           item.bytesRead < static_cast<std::uint64_t>(info.st_size);
        const std::size_t want =
            sized ? std::min<std::uint64_t>(kSmallBuffer, static_cast<std::uint64_t>(info.st_size) - item.bytesRead)
                  : kSmallBuffer;
        std::size_t got = 0;
        item.error = ReadFull(fd, buffer, want, got);  // a folder gives EISDIR here
        if (item.error != 0) break;
        item.hashes->Update(buffer, got);
        item.bytesRead += got;
        if (got < want) break;  // the end
        if (sized && item.bytesRead == static_cast<std::uint64_t>(info.st_size)) break;
    }
    close(fd);
    if (item.error == 0) {
        item.hashes->Finish(uppercase, item.digests);
        item.digestsReady = true;
    }
    else item.hashes->Restart();
    // Kept by the thread that made them: memory handed to another
    // thread's free() contends for the allocator's lock of this thread.
    scratch.spare = std::move(item.hashes);
}

}  // namespace quorlin::check
