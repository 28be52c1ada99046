#include "file_reading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

namespace quorlin::check {

int ReadWholeFile(const std::string& path, std::string& out) { return ReadFileStart(path, out, SIZE_MAX); }

int ReadFileStart(const std::string& path, std::string& out, std::size_t limit) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return errno;
    struct stat info {};
    if (fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        close(fd);
        return EISDIR;
    }
    out.clear();
    char buffer[1 << 16];
    while (out.size() < limit) {
        const ssize_t got = read(fd, buffer, std::min(sizeof buffer, limit - out.size()));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            const int error = errno;
            close(fd);
            return error;
        }
        if (got == 0) break;
        out.append(buffer, static_cast<std::size_t>(got));
    }
    close(fd);
    return 0;
}

}  // namespace quorlin::check
