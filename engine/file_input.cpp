#include "file_input.h"

#include <sys/stat.h>
#include <sys/types.h>

#include <fcntl.h>

namespace quorlin {

StdioFileInput::~StdioFileInput() { Close(); }

bool StdioFileInput::Open(const std::string& name) {
    Close();
    m_file = std::fopen(name.c_str(), "rb");
    if (m_file == nullptr) return false;
    // fopen succeeds on a directory on Linux and only the first read fails,
    // which would pass off the digests of zero bytes as the directory's.
    struct stat info {};
    if (fstat(fileno(m_file), &info) != 0 || S_ISDIR(info.st_mode)) {
        Close();
        return false;
    }
    // The algorithms see 1024-byte blocks; a larger stdio buffer just means
    // one read call per 64 KiB instead of per 4 KiB.
    std::setvbuf(m_file, nullptr, _IOFBF, kStdioBufferSize);
    posix_fadvise(fileno(m_file), 0, 0, POSIX_FADV_SEQUENTIAL);
    return true;
}

std::int64_t StdioFileInput::Length() {
    if (fseeko(m_file, 0, SEEK_END) != 0) {
        // Not seekable (a pipe or a character device): the length is unknown,
        // reading still covers every byte.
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
