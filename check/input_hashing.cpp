#include "input_hashing.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "multi_hash.h"

namespace quorlin::check {

HashResult HashBytes(const std::string& bytes, const std::vector<std::size_t>& rows, bool uppercase,
                     const std::string& name) {
    MultiHash hashes(rows, bytes.size());
    hashes.SetInput(name, bytes.size());
    hashes.Update(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    return {true, 0, hashes.Finish(uppercase), bytes.size()};
}

HashResult HashFileNow(const std::string& name, const std::vector<std::size_t>& rows) {
    const int fd = open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return {false, errno, {}};
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {  // a stream was read once already
        close(fd);
        return {false, EINVAL, {}};
    }
    MultiHash hashes(rows);
    hashes.SetInput(name, static_cast<std::uint64_t>(info.st_size));
    std::vector<unsigned char> buffer(128 * 1024);
    for (;;) {
        const ssize_t n = read(fd, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int error = errno;
            close(fd);
            return {false, error, {}};
        }
        if (n == 0) break;
        hashes.Update(buffer.data(), static_cast<std::size_t>(n));
    }
    close(fd);
    return {true, 0, hashes.Finish(false)};
}

}  // namespace quorlin::check
