// A folder's files, walked depth first with the entries of each folder in
// byte order of their names: what quorsum -r lists and what a list made for
// a folder holds. The walk finds; the caller hashes.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <string>
#include <vector>

namespace quorlin::check {

class WalkVisitor {
public:
    virtual ~WalkVisitor() = default;
    // A regular file (or a link to one), named from the walk's start.
    virtual void File(const std::string& path) = 0;
    // A folder that could not be listed, or a link that leads nowhere.
    virtual void Unreadable(const std::string& path, int error) = 0;
    // `folder` is `ancestor` again (a link back up, a bind mount): not
    // entered, or the walk would never end.
    virtual void Loop(const std::string& folder, const std::string& ancestor) = 0;
};

// The names a walk and a list deal in. A list's folder ("." for a bare
// name), a path's last component, a name with its leading "./" gone (a list
// written from "." and one written inside the folder name a file alike),
// a listed name as opened from its list's folder (an absolute name as it
// is), and a walked path's name relative to the walk's start.
std::string FolderOf(const std::string& path);
std::string BaseName(const std::string& path);
std::string PlainName(std::string name);
std::string Joined(const std::string& folder, const std::string& name);
std::string RelativeName(const std::string& folder, const std::string& walkedPath);
// `path` named from `folder`, by their names alone (no link is followed):
// "../photos/a.jpg" for a list kept in out/ beside photos/.
std::string NameFrom(const std::string& folder, const std::string& path);

// As rhash -r does, a symbolic link to a file is a file, a link to a folder
// is entered only when `follow`, a dangling link is unreadable; FIFOs,
// sockets and devices are left out, as a walk must not block on them.
// `stop`, when set, ends the walk at the next entry. The visitor is told on
// the calling thread; the folders are listed on a thread of the walk's own,
// up to a few thousand entries ahead of it.
void WalkFolder(const std::string& folder, bool follow, WalkVisitor& visitor,
                const std::atomic<bool>* stop = nullptr);

}  // namespace quorlin::check
