// Large regular files whose algorithms hash faster than the file is read
// (xxHash, the CRCs): one worker reads and hashes each, as cksum and xxhsum
// do, in pieces small enough to stay in its cache between read() and the
// hash. Several such files are read side by side, one per worker.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <vector>

#include "algorithm_table.h"
#include "blake3_parallel.h"
#include "digest_text.h"
#include "input_reader.h"
#include "mapped_file.h"
#include "pool_state.h"
#include "progress_sink.h"

namespace quorlin::check {

void HashPool::State::HashFast(Item& item, SmallScratch& scratch) {
    if (cancelled) {
        if (item.fd >= 0) close(item.fd);
        item.fd = -1;
        item.error = ECANCELED;
        return;
    }
    int fd = item.fd;
    item.fd = -1;
    if (fd < 0) {
        // Looked at as a regular file when handed in; opened without waiting
        // all the same, in case the name has become a FIFO since.
        fd = open(item.name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) {
            item.error = errno;
            return;
        }
        struct stat info {};
        if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
            close(fd);
            item.handOn = true;  // FastHashed gives it to the reader
            return;
        }
    }
    if (item.blake3) {
        struct stat info {};
        if (fstat(fd, &info) == 0 && static_cast<std::uint64_t>(info.st_size) >= limits.mappedBlake3 &&
            HashMapped(item, fd, static_cast<std::uint64_t>(info.st_size))) {
            close(fd);
            return;
        }
    }
    posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    if (!item.hashes) {
        item.hashes = std::make_unique<MultiHash>(item.rows);
        struct stat info {};
        item.hashes->SetInput(item.name, fstat(fd, &info) == 0 ? static_cast<std::uint64_t>(info.st_size) : 0);
    }
    if (!scratch.wholeBuffer) scratch.wholeBuffer = MakeReadBuffer(kWholePiece);
    unsigned char* const buffer = scratch.wholeBuffer.get();
    // To the end, as the reader reads a large file: a file that grows while
    // it is read is hashed as far as it has grown.
    for (;;) {
        if (cancelled) {
            item.error = ECANCELED;
            break;
        }
        std::size_t got = 0;
        item.error = ReadFull(fd, buffer, kWholePiece, got);
        if (item.error != 0) break;
        item.hashes->Update(buffer, got);
        item.bytesRead += got;
        if (progress) progress->Done(got, 0);
        if (got < kWholePiece) break;
    }
    close(fd);
    if (item.error == 0) {
        item.hashes->Finish(uppercase, item.digests);
        item.digestsReady = true;
    }
}

bool HashPool::State::HashMapped(Item& item, int fd, std::uint64_t size) {
    const MappedFile mapped(fd, static_cast<std::size_t>(size));
    if (mapped.Data() == nullptr) return false;
    // BLAKE3's shorter outputs begin its longer ones: one hash gives every
    // length asked for.
    std::size_t longest = 0;
    for (std::size_t row : item.rows) longest = std::max(longest, DigestBytes(row));
    std::vector<unsigned char> output(longest);
    if (!Blake3Parallel(mapped.Data(), mapped.Size(), jobs, output.data(), output.size())) return false;
    // Bytes a worker hashed before it handed the file on are counted once.
    if (progress) progress->Done(size - std::min(size, item.bytesRead), 0);
    item.bytesRead = size;
    // A file cut short while it was hashed was not read: the bytes hashed
    // are not all its own.
    struct stat after {};
    if (mapped.Truncated() || fstat(fd, &after) != 0 || static_cast<std::uint64_t>(after.st_size) < size) {
        item.error = EIO;
        return true;
    }
    item.digests.resize(item.rows.size());
    for (std::size_t r = 0; r < item.rows.size(); ++r)
        item.digests[r].assign(
            ShownText(item.rows[r], BytesToHex(output.data(), DigestBytes(item.rows[r]), uppercase), uppercase));
    item.digestsReady = true;
    return true;
}

void HashPool::State::FastHashed(Item& item) {
    if (item.handOn) {
        item.handOn = false;
        item.kind = Kind::Streamed;
        StartReader();
        toRead.push_back(&item);
        readable.notify_all();
        return;
    }
    if (progress) progress->Done(0, 1);
    MarkComplete(item);
}

}  // namespace quorlin::check
