#include "file_input.h"

#include <sys/stat.h>
#include <sys/types.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace quorlin {

BufferedFileInput::BufferedFileInput() : m_buffer(new unsigned char[kReadBufferSize]) {}

BufferedFileInput::~BufferedFileInput() { Close(); }

bool BufferedFileInput::Open(const std::string& name) {
    Close();
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer
    // and freeze the window. The descriptor is made blocking again before any
    // byte is read.
    const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    // Only what has a known end can be hashed: a regular file, or a block
    // device (read whole, its size known by seeking). A directory would pass
    // off the digests of zero bytes as its own; a FIFO, socket or character
    // device (/dev/zero) may never end.
    struct stat info {};
    if (fstat(fd, &info) != 0 || !(S_ISREG(info.st_mode) || S_ISBLK(info.st_mode)) ||
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return false;
    }
    posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    m_fd = fd;
    m_failed = false;
    m_error = 0;
    m_start = m_end = 0;
    return true;
}

std::int64_t BufferedFileInput::Length() {
    const off_t end = lseek(m_fd, 0, SEEK_END);
    // Not seekable: the length is unknown, reading still covers every byte.
    if (end < 0) return 0;
    lseek(m_fd, 0, SEEK_SET);
    m_start = m_end = 0;
    return static_cast<std::int64_t>(end);
}

std::size_t BufferedFileInput::Read(unsigned char* buffer, std::size_t size) {
    std::size_t copied = 0;
    while (copied < size && !m_failed) {
        if (m_start == m_end) {
            const ssize_t n = ::read(m_fd, m_buffer.get(), kReadBufferSize);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                m_failed = true;
                m_error = errno;
            }
            if (n <= 0) break;
            m_start = 0;
            m_end = static_cast<std::size_t>(n);
        }
        const std::size_t take = std::min(size - copied, m_end - m_start);
        std::memcpy(buffer + copied, m_buffer.get() + m_start, take);
        m_start += take;
        copied += take;
    }
    return copied;
}

void BufferedFileInput::Close() {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

}  // namespace quorlin
