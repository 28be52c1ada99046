// The names a list holds, kept for asking whether a walked file is listed:
// every name's bytes in one block, and a sorted index into it. A million
// names of 30 bytes take about 38 MB, where a std::set of strings takes
// more than twice that.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorlin::check {

class NameSet {
public:
    void Add(std::string_view name);
    // Whether `name` was added; Add after Contains is allowed.
    bool Contains(std::string_view name) const;
    std::size_t Size() const { return m_index.size(); }

private:
    void Sort() const;
    std::string_view At(std::uint64_t entry) const;

    std::string m_bytes;  // the names, one after another
    // Per name: its offset in m_bytes (40 bits) and length (24 bits).
    mutable std::vector<std::uint64_t> m_index;
    mutable std::size_t m_sorted = 0;  // m_index[0, m_sorted) is in order
};

}  // namespace quorlin::check
