/*
 * Recurses through a folder tree, telling a visitor what it meets, beside small functions that cut
 * and join path names. WalkFolder builds a Walker for one call; Walk and WalkEntries then call
 * each other, a level per folder, sharing the stack of ancestors that detects loops. A folder's
 * listing is read to its end and sorted before its first entry is reported. The visitor is called
 * on the walking thread, in the midst of the recursion.
 */
#include "folder_walk.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

namespace quorlin::check {
namespace {

namespace fs = std::filesystem;

class Walker {
public:
    Walker(bool follow, WalkVisitor& visitor, const std::atomic<bool>* stop)
        : m_follow(follow), m_visitor(visitor), m_stop(stop) {}

    // A folder already on the path from the start (the same device and
    // inode) is told, as find -L tells it, and not entered again.
    void Walk(const std::string& folder) {
        // Device and inode are compared because links give one folder many names. A failed stat is
        // not reported here: WalkEntries tells the visitor when the folder cannot be listed.
        struct stat info {};
        if (stat(folder.c_str(), &info) == 0) {
            for (const Ancestor& above : m_path) {
                if (above.device == info.st_dev && above.inode == info.st_ino) {
                    m_visitor.Loop(folder, above.name);
                    return;
                }
            }
        }
        m_path.push_back({info.st_dev, info.st_ino, folder});
        WalkEntries(folder);
        // Taken off again on leaving, so two sibling links to one folder are both walked when
        // links are followed; only a folder inside itself is a loop.
        m_path.pop_back();
    }

private:
    struct Ancestor {
        dev_t device;
        ino_t inode;
        std::string name;
    };

    bool Stopped() const { return m_stop != nullptr && m_stop->load(); }

    void WalkEntries(const std::string& folder) {
        // The kind of each entry comes with the folder's listing (d_type),
        // which spares a stat per file; a file system that does not give it
        // is asked by the iterator.
        struct Entry {
            std::string name;
            fs::file_type type;
        };
        std::error_code error;
        std::vector<Entry> entries;
        for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
            std::error_code typeError;
            const bool link = it->is_symlink(typeError);
            fs::file_type type = fs::file_type::unknown;
            if (link) type = fs::file_type::symlink;
            else if (it->is_directory(typeError)) type = fs::file_type::directory;
            else if (it->is_regular_file(typeError)) type = fs::file_type::regular;
            // A kind that could not be told becomes none and is asked again with lstat below;
            // FIFOs, sockets and devices stay unknown, which neither branch at the end takes.
            if (typeError) type = fs::file_type::none;
            entries.push_back({it->path().filename().string(), type});
        }
        // A listing that fails part-way drops the entries already gathered and reports the folder
        // alone.
        if (error) {
            m_visitor.Unreadable(folder, error.value());
            return;
        }
        std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
        for (const Entry& entry : entries) {
            // Tested at each level as the recursion unwinds, so a stop deep down ends the outer
            // loops too.
            if (Stopped()) return;
            // From "/" the entry "etc" becomes "/etc", not "//etc"; back() needs a non-empty
            // folder name.
            const std::string path = folder.back() == '/' ? folder + entry.name : folder + "/" + entry.name;
            fs::file_type type = entry.type;
            const bool link = type == fs::file_type::symlink;
            if (type == fs::file_type::none || link) {
                struct stat info {};
                // For a link, stat looks at its target, so a dangling one fails here and is told
                // as unreadable.
                const int found = type == fs::file_type::none ? lstat(path.c_str(), &info) : stat(path.c_str(), &info);
                if (found != 0) {
                    m_visitor.Unreadable(path, errno);
                    continue;
                }
                type = S_ISDIR(info.st_mode) ? fs::file_type::directory
                       : S_ISREG(info.st_mode) ? fs::file_type::regular
                                               : fs::file_type::unknown;
                if (link && type == fs::file_type::directory && !m_follow) continue;
            }
            if (type == fs::file_type::directory) Walk(path);
            else if (type == fs::file_type::regular) m_visitor.File(path);
        }
    }

    bool m_follow;
    WalkVisitor& m_visitor;
    const std::atomic<bool>* m_stop;
    std::vector<Ancestor> m_path;  // the folders from the start down to the one being walked
};

}  // namespace

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseName(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string PlainName(std::string name) {
    while (name.size() > 2 && name.compare(0, 2, "./") == 0) name.erase(0, 2);
    return name;
}

std::string Joined(const std::string& folder, const std::string& name) {
    if (folder.empty() || (!name.empty() && name.front() == '/')) return name;
    return folder == "." ? name : folder.back() == '/' ? folder + name : folder + "/" + name;
}

std::string RelativeName(const std::string& folder, const std::string& walkedPath) {
    if (folder == ".") return PlainName(walkedPath);
    // walkedPath must begin with folder, as the walk builds it: "out" and "out/a/b" cut 4
    // characters, leaving "a/b"; "/" already ends in the separator and cuts 1.
    return PlainName(walkedPath.substr(folder.size() + (folder.back() == '/' ? 0 : 1)));
}

std::string NameFrom(const std::string& folder, const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    // Both are taken from the current directory: in /d, "out" and "photos/a.jpg" become /d/out and
    // /d/photos/a.jpg, hence "../photos/a.jpg".
    const fs::path from = fs::absolute(folder.empty() ? "." : folder, error).lexically_normal();
    const fs::path to = fs::absolute(path, error).lexically_normal();
    if (error) return PlainName(path);
    const fs::path relative = to.lexically_relative(from);
    return relative.empty() ? PlainName(path) : relative.string();
}

void WalkFolder(const std::string& folder, bool follow, WalkVisitor& visitor, const std::atomic<bool>* stop) {
    Walker(follow, visitor, stop).Walk(folder);
}

}  // namespace quorlin::check
