#include "list_audit.h"

#include <sys/stat.h>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "folder_walk.h"
#include "hash_pool.h"
#include "list_check.h"
#include "multi_hash.h"

namespace quorlin::check {

namespace {

class Auditor : public PooledWalk {
public:
    Auditor(HashPool& pool, const std::string& folder, const std::string& list, const NameSet& listed,
            const std::vector<MissingEntry>& missing, const std::vector<MissingEntry>& present,
            const std::vector<std::size_t>& rows, FolderAudit& audit)
        : PooledWalk(pool, audit.problems, folder), m_folder(folder), m_list(list), m_listed(listed), m_missing(missing),
          m_audit(audit), m_rows(rows) {
        for (const MissingEntry& entry : present) m_present.insert(Key(entry.row, entry.digest));
        m_audit.moved.assign(missing.size(), false);
        // The missing entries by algorithm and digest, each bucket in the
        // list's order: a file is matched in constant time, not against
        // every missing entry.
        for (std::size_t i = 0; i < missing.size(); ++i) m_byDigest[Key(missing[i].row, missing[i].digest)].entries.push_back(i);
    }

    void File(const std::string& path) override {
        const std::string name = RelativeName(m_folder, path);
        if (m_listed.Contains(name)) return;
        if (m_list.Is(path)) return;
        if (m_rows.empty()) {
            // No algorithm to say its digest in, and nothing missing it
            // may be: it is new.
            m_pool.Then([this, name] { m_audit.findings.push_back({AuditFinding::Kind::New, name, {}, {}, {}}); });
            return;
        }
        m_pool.Submit(path, m_rows, [this, name](const std::string&, const HashResult& result) {
            if (!result.ok) {
                m_audit.problems.push_back({name, result.error, {}});
                return;
            }
            // A copy of a listed file that is still there moved from nowhere.
            for (std::size_t r = 0; r < m_rows.size(); ++r)
                if (m_present.count(Key(m_rows[r], result.digests[r])) != 0) {
                    m_audit.findings.push_back({AuditFinding::Kind::New, name, {}, m_rows.front(), result.digests[0]});
                    return;
                }
            // The first missing entry, in the list's order, of this file's
            // digest under its own algorithm, not yet claimed.
            Bucket* claimed = nullptr;
            std::size_t first = m_missing.size(), at = 0;
            for (std::size_t r = 0; r < m_rows.size(); ++r) {
                const auto found = m_byDigest.find(Key(m_rows[r], result.digests[r]));
                if (found == m_byDigest.end()) continue;
                Bucket& bucket = found->second;
                if (bucket.next < bucket.entries.size() && bucket.entries[bucket.next] < first) {
                    first = bucket.entries[bucket.next];
                    claimed = &bucket;
                    at = r;
                }
            }
            if (claimed != nullptr) {
                ++claimed->next;
                m_audit.moved[first] = true;
                m_audit.findings.push_back(
                    {AuditFinding::Kind::Moved, name, m_missing[first].name, m_missing[first].row, result.digests[at]});
                return;
            }
            // The list's algorithm is the first of the rows.
            m_audit.findings.push_back({AuditFinding::Kind::New, name, {}, m_rows.front(), result.digests[0]});
        }, HashPool::Known::RegularFile);
    }
private:
    struct Bucket {
        std::vector<std::size_t> entries;  // indices into the missing entries, ascending
        std::size_t next = 0;              // the first not yet claimed
    };
    // An algorithm and a digest as one key, its hex digits in lowercase.
    static std::string Key(std::size_t row, const std::string& digest) {
        std::string key = std::to_string(row) + ':' + digest;
        for (char& c : key) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        return key;
    }

    const std::string& m_folder;
    const ListItself m_list;
    const NameSet& m_listed;
    const std::vector<MissingEntry>& m_missing;
    FolderAudit& m_audit;
    std::vector<std::size_t> m_rows;  // the list's algorithm, then the missing entries' others
    std::unordered_map<std::string, Bucket> m_byDigest;
    std::unordered_set<std::string> m_present;  // the digests of listed files that are there
};

}  // namespace

std::vector<std::size_t> StillMissing(const FolderAudit& audit, bool ignoreMissing) {
    std::vector<std::size_t> missing;
    if (ignoreMissing) return missing;
    for (std::size_t i = 0; i < audit.moved.size(); ++i)
        if (!audit.moved[i]) missing.push_back(i);
    return missing;
}

AuditTally CountAudit(const FolderAudit& audit, bool ignoreMissing) {
    AuditTally tally;
    for (const AuditFinding& finding : audit.findings) ++(finding.kind == AuditFinding::Kind::Moved ? tally.moved : tally.added);
    tally.missing = StillMissing(audit, ignoreMissing).size();
    tally.unreadable = audit.problems.size();
    return tally;
}

bool AuditTally::Passed(const ListTally& c, bool strict) const {
    return c.openError == 0 && !c.readError && !c.stopped && c.failed == 0 && c.unreadable == 0 && c.unchecked == 0 &&
           unreadable == 0 && moved == 0 && added == 0 && missing == 0 && (!strict || c.misformatted == 0);
}

FolderAudit AuditFolder(const std::string& listPath, const NameSet& listed,
                        const std::vector<MissingEntry>& missing, std::optional<std::size_t> listRow,
                        HashPool& pool, const std::vector<MissingEntry>& present) {
    FolderAudit audit;
    const std::string folder = FolderOf(listPath);
    std::vector<std::size_t> rows;
    if (listRow) rows.push_back(*listRow);
    for (const auto* entries : {&missing, &present})
        for (const MissingEntry& entry : *entries)
            if (std::find(rows.begin(), rows.end(), entry.row) == rows.end()) rows.push_back(entry.row);
    if (const auto failure = LoadRows(rows)) {
        audit.problems.push_back({listPath, 0, *failure});
        return audit;
    }
    Auditor auditor(pool, folder, listPath, listed, missing, present, rows, audit);
    WalkFolder(folder, false, auditor);
    pool.Drain();
    return audit;
}

}  // namespace quorlin::check
