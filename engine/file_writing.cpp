#include "file_writing.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace quorlin {
namespace {

// Every byte of `text` at the descriptor's offset; a write that makes no
// progress is an error, never a loop.
int WriteAll(int fd, std::string_view text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return EIO;
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

// The file a path ends at after its symbolic links, even when the last one
// leads nowhere yet (the file is then made there). Relative link targets are
// taken from the link's folder.
std::string FollowLinks(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info {};
        if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
        char target[PATH_MAX];
        const ssize_t n = readlink(path.c_str(), target, sizeof target - 1);
        if (n < 0) return path;
        target[n] = '\0';
        if (target[0] == '/') {
            path = target;
        } else {
            const std::size_t slash = path.rfind('/');
            path = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + target;
        }
    }
    return path;  // a loop: opening it gives ELOOP
}

std::string FolderOfPath(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A signal that a write past the file size limit raises is an error of
// that write (EFBIG), not the end of the program with the file cut.
class NoFileSizeSignal {
public:
    NoFileSizeSignal() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(SIGXFSZ, &ignore, &m_old);
    }
    ~NoFileSizeSignal() { sigaction(SIGXFSZ, &m_old, nullptr); }
    NoFileSizeSignal(const NoFileSizeSignal&) = delete;
    NoFileSizeSignal& operator=(const NoFileSizeSignal&) = delete;

private:
    struct sigaction m_old {};
};

}  // namespace

mode_t ProcessUmask() {
    std::FILE* status = std::fopen("/proc/self/status", "re");
    unsigned mask = 022;
    if (status != nullptr) {
        char line[256];
        while (std::fgets(line, sizeof line, status) != nullptr)
            if (std::sscanf(line, "Umask: %o", &mask) == 1) break;
        std::fclose(status);
    }
    return static_cast<mode_t>(mask);
}

int ReplaceFile(const std::string& path, std::string_view text) {
    const std::string target = FollowLinks(path);
    const std::string folder = FolderOfPath(target);
    std::string temporary = (folder == "/" ? folder : folder + "/") + ".quorlin-XXXXXX";
    const NoFileSizeSignal noSignal;
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);  // O_EXCL, mode 0600
    if (fd < 0) return errno;
    struct stat old {};
    const bool replacing = stat(target.c_str(), &old) == 0;
    const mode_t mode = replacing ? old.st_mode & 07777 : 0666 & ~ProcessUmask();
    int error = WriteAll(fd, text);
    if (error == 0 && replacing) {
        // Another user's list stays theirs when root writes it; a user who
        // may only keep the group keeps it. Failing that, the new file is
        // the writer's, as any editor's would be.
        if (fchown(fd, old.st_uid, old.st_gid) != 0) (void)fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    }
    if (error == 0 && fchmod(fd, mode) != 0) error = errno;
    if (error == 0 && fsync(fd) != 0) error = errno;
    if (close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && rename(temporary.c_str(), target.c_str()) != 0) error = errno;
    if (error != 0) {
        unlink(temporary.c_str());
        return error;
    }
    // The rename itself is on disk only once its folder is.
    const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
    return 0;
}

bool IdentityOf(int fd, FileIdentity& identity) {
    struct stat info {};
    if (fstat(fd, &info) != 0) return false;
    identity.device = info.st_dev;
    identity.inode = info.st_ino;
    identity.size = info.st_size;
    identity.modifiedNs = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    return true;
}

int AppendToFile(const std::string& path, const FileIdentity& before, std::string_view text) {
    const NoFileSizeSignal noSignal;
    const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return errno;
    FileIdentity now;
    if (!IdentityOf(fd, now)) {
        const int error = errno;
        close(fd);
        return error;
    }
    if (now.device != before.device || now.inode != before.inode || now.size != before.size ||
        now.modifiedNs != before.modifiedNs) {
        close(fd);
        return ESTALE;
    }
    int error = lseek(fd, before.size, SEEK_SET) < 0 ? errno : 0;
    if (error == 0) error = WriteAll(fd, text);
    if (error == 0 && fsync(fd) != 0) error = errno;
    if (error != 0) {
        // No partial line is left: the list is cut back to what it held.
        if (ftruncate(fd, before.size) == 0) fsync(fd);
    }
    if (close(fd) != 0 && error == 0) error = errno;
    return error;
}

}  // namespace quorlin
