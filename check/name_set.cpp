/*
 * Appends names to one byte block and finds them by binary search over packed index entries.
 * Adding leaves the new entries unsorted; the next lookup sorts that tail and merges it in, so a
 * lookup can reorder the index although it is const.
 */
#include "name_set.h"

#include <algorithm>
#include <stdexcept>

namespace quorlin::check {

namespace {
constexpr unsigned kLengthBits = 24;
constexpr std::uint64_t kLengthMask = (std::uint64_t{1} << kLengthBits) - 1;
}  // namespace

std::string_view NameSet::At(std::uint64_t entry) const {
    return std::string_view(m_bytes).substr(entry >> kLengthBits, entry & kLengthMask);
}

void NameSet::Add(std::string_view name) {
    // A path is at most PATH_MAX bytes; a longer "name" is no file's.
    if (name.size() > kLengthMask) throw std::length_error("a name longer than any path");
    // The offset is taken before the bytes are appended. A 3-byte name at offset 5 gives (5 << 24)
    // | 3 = 83886083.
    m_index.push_back((static_cast<std::uint64_t>(m_bytes.size()) << kLengthBits) | name.size());
    m_bytes.append(name);
}

void NameSet::Sort() const {
    if (m_sorted == m_index.size()) return;
    const auto less = [this](std::uint64_t a, std::uint64_t b) { return At(a) < At(b); };
    std::sort(m_index.begin() + static_cast<std::ptrdiff_t>(m_sorted), m_index.end(), less);
    // Both runs are in order by now, so one merge suffices. Duplicates stay, and Size counts them.
    std::inplace_merge(m_index.begin(), m_index.begin() + static_cast<std::ptrdiff_t>(m_sorted), m_index.end(), less);
    m_sorted = m_index.size();
}

bool NameSet::Contains(std::string_view name) const {
    Sort();
    const auto found = std::lower_bound(m_index.begin(), m_index.end(), name,
                                        [this](std::uint64_t entry, std::string_view n) { return At(entry) < n; });
    return found != m_index.end() && At(*found) == name;
}

}  // namespace quorlin::check
