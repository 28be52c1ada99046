// The only code that writes a file the user keeps: a checksum list made or
// replaced, a list kept up to date, the implementations cache. A file is
// never left cut short, half written or stale behind a link: either the
// write is whole and on disk, or the file is as it was.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace quorlin {

// Replaces the file at `path` with `text`, or makes it. A symbolic link is
// followed to the file it names (a dangling one too), which is replaced in
// its own folder: a temporary file there (O_EXCL, O_CLOEXEC), every byte
// written, the replaced file's owner, group and mode kept where the user
// may set them (a new file gets 0666 less the umask), fsync, renamed over
// the target, the folder fsynced. On any failure the temporary file is
// removed and the target is untouched. Returns 0 or the errno.
int ReplaceFile(const std::string& path, std::string_view text);

// What a file was when it was read, to know it has not changed since.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::int64_t modifiedNs = 0;
};

// The identity of the file `fd` is open on.
bool IdentityOf(int fd, FileIdentity& identity);

// Adds `text` to the end of the file at `path` (through a symbolic link), in
// place: its inode, owner, mode, hard links and extended attributes stay.
// Only when it is still the file `before` describes (same inode, size and
// modification time), else ESTALE and nothing is written. The bytes go in one
// write loop, then fsync; on any failure (a full disk, a short write, a file
// size limit) the file is cut back to its old length, so no part of `text`
// is left in it. Returns 0 or the errno.
int AppendToFile(const std::string& path, const FileIdentity& before, std::string_view text);

// The process's umask, read without changing it.
mode_t ProcessUmask();

}  // namespace quorlin
