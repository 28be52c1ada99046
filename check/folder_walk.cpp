#include "folder_walk.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

namespace quorlin::check {
namespace {

class Walker {
public:
    Walker(bool follow, WalkVisitor& visitor, const std::atomic<bool>* stop)
        : m_follow(follow), m_visitor(visitor), m_stop(stop) {}

    // A folder already on the path from the start (the same device and
    // inode) is told, as find -L tells it, and not entered again.
    void Walk(const std::string& folder) {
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
        m_path.pop_back();
    }

private:
    struct Ancestor {
        dev_t device;
        ino_t inode;
        std::string name;
    };

    bool Stopped() const { return m_stop != nullptr && m_stop->load(); }

    // What an entry's listing tells of it: enough for most, or to be asked
    // (a link, or a file system that gives no kind).
    enum class Type { Regular, Directory, Link, Other, Unknown };

    static Type TypeOf(unsigned char listed) {
        switch (listed) {
            case DT_REG: return Type::Regular;
            case DT_DIR: return Type::Directory;
            case DT_LNK: return Type::Link;
            case DT_UNKNOWN: return Type::Unknown;
            default: return Type::Other;
        }
    }

    void WalkEntries(const std::string& folder) {
        // The kind of each entry comes with the folder's listing (d_type),
        // which spares a stat per file; read with readdir, since the
        // library's iterator makes a whole path of every name it lists
        // (a third of a walk over many small files).
        struct Entry {
            std::string name;
            Type type;
        };
        std::vector<Entry> entries;
        {
            DIR* listing = opendir(folder.c_str());
            if (listing == nullptr) {
                m_visitor.Unreadable(folder, errno);
                return;
            }
            int error = 0;
            for (;;) {
                errno = 0;
                const dirent* entry = readdir(listing);
                if (entry == nullptr) {
                    error = errno;
                    break;
                }
                const char* name = entry->d_name;
                if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) continue;
                entries.push_back({name, TypeOf(entry->d_type)});
            }
            closedir(listing);
            if (error != 0) {
                m_visitor.Unreadable(folder, error);
                return;
            }
        }
        std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
        std::string path = folder.back() == '/' ? folder : folder + "/";
        const std::size_t stem = path.size();
        for (const Entry& entry : entries) {
            if (Stopped()) return;
            path.resize(stem);
            path += entry.name;
            Type type = entry.type;
            const bool link = type == Type::Link;
            if (type == Type::Unknown || link) {
                struct stat info {};
                const int found = link ? stat(path.c_str(), &info) : lstat(path.c_str(), &info);
                if (found != 0) {
                    m_visitor.Unreadable(path, errno);
                    continue;
                }
                type = S_ISDIR(info.st_mode) ? Type::Directory : S_ISREG(info.st_mode) ? Type::Regular : Type::Other;
                if (link && type == Type::Directory && !m_follow) continue;
            }
            if (type == Type::Directory) Walk(path);
            else if (type == Type::Regular) m_visitor.File(path);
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
    return PlainName(walkedPath.substr(folder.size() + (folder.back() == '/' ? 0 : 1)));
}

std::string NameFrom(const std::string& folder, const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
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
