#include "file_input.h"

#include <sys/stat.h>
#include <sys/types.h>

#include <fcntl.h>
#include <unistd.h>

namespace quorlin {

StdioFileInput::~StdioFileInput() { Close(); }

bool StdioFileInput::Open(const std::string& name) {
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
    m_file = fdopen(fd, "rb");
    if (m_file == nullptr) {
        ::close(fd);
        return false;
    }
    // The algorithms see 1024-byte blocks; a larger stdio buffer just means
    // one read call per 64 KiB instead of per 4 KiB.
    std::setvbuf(m_file, nullptr, _IOFBF, kStdioBufferSize);
    posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    return true;
}

std::int64_t StdioFileInput::Length() {
    if (fseeko(m_file, 0, SEEK_END) != 0) {
        // Not seekable: the length is unknown, reading still covers every byte.
        clearerr(m_file);
        return 0;
    }
    const off_t length = ftello(m_file);
    fseeko(m_file, 0, SEEK_SET);
    return length < 0 ? 0 : static_cast<std::int64_t>(length);
}

std::size_t StdioFileInput::Read(unsigned char* buffer, std::size_t size) {
    return std::fread(buffer, 1, size, m_file);
}

bool StdioFileInput::Failed() { return m_file != nullptr && std::ferror(m_file) != 0; }

void StdioFileInput::Close() {
    if (m_file != nullptr) {
        std::fclose(m_file);
        m_file = nullptr;
    }
}

}  // namespace quorlin
