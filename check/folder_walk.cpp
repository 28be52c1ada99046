#include "folder_walk.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <exception>
#include <filesystem>
#include <mutex>
#include <thread>

namespace quorlin::check {
namespace {

class Walker {
public:
    // The walk ends at the next entry once `stop` or `alsoStop` is set.
    Walker(bool follow, WalkVisitor& visitor, const std::atomic<bool>* stop, const std::atomic<bool>* alsoStop)
        : m_follow(follow), m_visitor(visitor), m_stop(stop), m_alsoStop(alsoStop) {}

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

    bool Stopped() const {
        return (m_stop != nullptr && m_stop->load()) || (m_alsoStop != nullptr && m_alsoStop->load());
    }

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
    const std::atomic<bool>* m_alsoStop;
    std::vector<Ancestor> m_path;  // the folders from the start down to the one being walked
};

// What a walk found, in order, many at a time: the names in one buffer, so
// that a file costs the thread that lists it no allocation and the thread
// that takes it none either.
struct Found {
    enum class Kind : unsigned char { File, Unreadable, Loop };
    struct Entry {
        Kind kind;
        int error;
        std::size_t at, size;  // the path in `text`
        std::size_t ancestorSize;  // a Loop's ancestor, after the path
    };
    std::string text;
    std::vector<Entry> entries;
};

// The walk on a thread of its own, a few thousand entries ahead of the
// calling thread, which tells the visitor what it found in the same order.
// Listing a folder costs about as much as hashing the small files in it,
// and a run over many small files is bounded by the one thread that walks,
// hands the files in and writes their lines.
class WalkAhead final : public WalkVisitor {
public:
    WalkAhead(const std::string& folder, bool follow, const std::atomic<bool>* stop)
        : m_stop(stop), m_lister([this, folder, follow] { List(folder, follow); }) {}

    ~WalkAhead() override {
        {
            std::lock_guard lock(m_mutex);
            m_abandoned = true;
        }
        m_changed.notify_all();
        m_lister.join();
    }

    // Tells `visitor` everything found, on the calling thread.
    void TellTo(WalkVisitor& visitor) {
        std::string path, ancestor;
        for (;;) {
            Found found;
            {
                std::unique_lock lock(m_mutex);
                m_changed.wait(lock, [this] { return !m_ready.empty() || m_listed; });
                if (m_ready.empty()) {
                    if (m_failure) std::rethrow_exception(m_failure);
                    return;
                }
                found = std::move(m_ready.front());
                m_ready.pop_front();
            }
            m_changed.notify_all();
            for (const Found::Entry& e : found.entries) {
                if (m_stop != nullptr && m_stop->load()) return;
                path.assign(found.text, e.at, e.size);
                switch (e.kind) {
                    case Found::Kind::File: visitor.File(path); break;
                    case Found::Kind::Unreadable: visitor.Unreadable(path, e.error); break;
                    case Found::Kind::Loop:
                        ancestor.assign(found.text, e.at + e.size, e.ancestorSize);
                        visitor.Loop(path, ancestor);
                        break;
                }
            }
            found.text.clear();
            found.entries.clear();
            std::lock_guard lock(m_mutex);
            m_spare.push_back(std::move(found));
        }
    }

    // The lister's side: each find goes into the batch being filled.
    void File(const std::string& path) override { Add(Found::Kind::File, path, 0, {}); }
    void Unreadable(const std::string& path, int error) override { Add(Found::Kind::Unreadable, path, error, {}); }
    void Loop(const std::string& folder, const std::string& ancestor) override {
        Add(Found::Kind::Loop, folder, 0, ancestor);
    }

private:
    static constexpr std::size_t kBatch = 256;  // entries handed over at once
    static constexpr std::size_t kAhead = 16;   // batches listed and not yet told

    void List(const std::string& folder, bool follow) {
        std::exception_ptr failure;
        try {
            Walker(follow, *this, m_stop, &m_stopListing).Walk(folder);
            if (!m_filling.entries.empty()) HandOver();
        } catch (...) {
            failure = std::current_exception();
        }
        std::lock_guard lock(m_mutex);
        m_failure = failure;
        m_listed = true;
        m_changed.notify_all();
    }

    void Add(Found::Kind kind, const std::string& path, int error, const std::string& ancestor) {
        m_filling.entries.push_back({kind, error, m_filling.text.size(), path.size(), ancestor.size()});
        m_filling.text += path;
        m_filling.text += ancestor;
        if (m_filling.entries.size() >= kBatch) HandOver();
    }

    void HandOver() {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_ready.size() < kAhead || m_abandoned; });
        if (m_abandoned) {
            m_stopListing = true;  // the calling thread has gone: the walk ends
            m_filling.entries.clear();
            m_filling.text.clear();
            return;
        }
        m_ready.push_back(std::move(m_filling));
        m_filling = Found{};
        if (!m_spare.empty()) {
            m_filling = std::move(m_spare.back());
            m_spare.pop_back();
        }
        lock.unlock();
        m_changed.notify_all();
    }

    const std::atomic<bool>* const m_stop;
    // The lister stops at the caller's stop, or when the caller has gone.
    std::atomic<bool> m_stopListing{false};
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Found> m_ready;   // listed, not yet told
    std::vector<Found> m_spare;  // told, for the lister to fill again
    bool m_listed = false;
    bool m_abandoned = false;
    std::exception_ptr m_failure;
    Found m_filling;  // the lister's alone
    std::thread m_lister;  // last: it starts once the rest is made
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
    WalkAhead(folder, follow, stop).TellTo(visitor);
}

}  // namespace quorlin::check
