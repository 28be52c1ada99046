#include "input_hashing.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "multi_hash.h"

namespace quorlin::cli {
namespace {

constexpr std::size_t kReadSize = 128 * 1024;

HashResult HashDescriptor(int fd, const std::vector<std::size_t>& rows, bool uppercase) {
    HashResult result;
    struct stat info {};
    if (fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        result.error = EISDIR;
        return result;
    }
    if (S_ISREG(info.st_mode)) posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    MultiHash hashes(rows);
    std::vector<unsigned char> buffer(kReadSize);
    for (;;) {
        const ssize_t n = read(fd, buffer.data(), buffer.size());
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            result.error = errno;
            return result;
        }
        hashes.Update(buffer.data(), static_cast<std::size_t>(n));
    }
    result.digests = hashes.Finish(uppercase);
    result.ok = true;
    return result;
}

}  // namespace

HashResult HashInput(const std::string& name, const std::vector<std::size_t>& rows, bool uppercase) {
    if (name == "-") return HashDescriptor(STDIN_FILENO, rows, uppercase);
    const int fd = open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        HashResult failed;
        failed.error = errno;
        return failed;
    }
    HashResult result = HashDescriptor(fd, rows, uppercase);
    close(fd);
    return result;
}

HashResult HashBytes(const std::string& bytes, const std::vector<std::size_t>& rows, bool uppercase) {
    MultiHash hashes(rows);
    hashes.Update(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    return {true, 0, hashes.Finish(uppercase)};
}

}  // namespace quorlin::cli
