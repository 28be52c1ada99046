/*
 * Picks a library from measured speeds and turns those measurements into tab-separated text and
 * back. RankLibraries puts the pick of ChooseLibrary first, and both pass over measurements that
 * Worked refuses. FormatChoiceCache and ParseChoiceCache share one line layout, so a change to a
 * field or its position has to be made in both. CacheIsFresh then compares a cache with the
 * present processor and files. No state is kept between calls.
 */
#include "implementation_choice.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace quorlin {

namespace {

// Keeps NaN out of the comparisons below; std::stable_sort needs a consistent order, which NaN
// would break.
bool Worked(const Weighing& w) { return w.secondsPerMiB && std::isfinite(*w.secondsPerMiB) && *w.secondsPerMiB > 0; }

}  // namespace

std::string ChooseLibrary(std::span<const Weighing> weighings, const std::string& preferred) {
    const Weighing* fastest = nullptr;
    const Weighing* own = nullptr;
    for (const Weighing& w : weighings) {
        if (!Worked(w)) continue;
        if (w.library == preferred) own = &w;
        // Strictly less, so of two equal times the earlier weighing stays.
        if (fastest == nullptr || *w.secondsPerMiB < *fastest->secondsPerMiB) fastest = &w;
    }
    if (fastest == nullptr) return preferred;
    // With the fastest at 1.00 the limit is 1.03: a preferred library at 1.02 stays, one at 1.05
    // gives way.
    if (own != nullptr && *own->secondsPerMiB <= *fastest->secondsPerMiB * (1 + kReplaceMargin)) return own->library;
    return fastest->library;
}

std::vector<std::string> RankLibraries(std::span<const Weighing> weighings, const std::string& preferred,
                                       std::span<const std::string> tableOrder) {
    std::vector<std::string> ranked;
    const auto add = [&](const std::string& library) {
        // The first position a name gets is the one that counts, so the calls below may repeat
        // names freely.
        if (std::find(ranked.begin(), ranked.end(), library) == ranked.end()) ranked.push_back(library);
    };
    std::vector<const Weighing*> worked;
    for (const Weighing& w : weighings)
        if (Worked(w)) worked.push_back(&w);
    std::stable_sort(worked.begin(), worked.end(),
                     [](const Weighing* a, const Weighing* b) { return *a->secondsPerMiB < *b->secondsPerMiB; });
    // Goes in before the sorted ones because it need not be the fastest: with preferred A at 1.02,
    // B at 1.00 and C at 1.50 the order is A, B, C.
    add(ChooseLibrary(weighings, preferred));
    for (const Weighing* w : worked) add(w->library);
    // Then the rest in the table's order: one that was not weighed, or failed
    // to load then, may be the only one that makes a length.
    add(preferred);
    for (const std::string& library : tableOrder) add(library);
    return ranked;
}

namespace {

constexpr const char* kHeader = "quorlin-implementations 1";

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        // Without a further tab the count is huge and substr stops at the line's end. An empty
        // line still gives one empty field, so the caller may read f[0] unchecked.
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos) return fields;
        start = tab + 1;
    }
}

template <class Number>
bool ReadNumber(const std::string& text, Number& value) {
    // The whole field must be the number: "12x", an empty field and "-1" for an unsigned value are
    // all refused.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

bool HasControl(const std::string& text) {
    // Unsigned, or UTF-8 bytes from 0x80 up could count as negative and be taken for control
    // characters.
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7f) return true;
    return false;
}

}  // namespace

std::string FormatChoiceCache(const ChoiceCache& cache) {
    // A tab or a line end inside a field would change what the text says.
    if (HasControl(cache.processor)) return {};
    for (const FileStamp& f : cache.files)
        if (HasControl(f.path)) return {};
    for (const auto& [caption, weighings] : cache.weighings) {
        if (HasControl(caption)) return {};
        for (const Weighing& w : weighings)
            if (HasControl(w.library) || w.library.find('=') != std::string::npos) return {};
    }
    std::ostringstream out;
    // 17 significant digits bring a double back exactly, so a reread cache leads to the same
    // choice.
    out.precision(17);
    out << kHeader << '\n' << "processor\t" << cache.processor << '\n';
    for (const FileStamp& f : cache.files)
        out << "file\t" << f.inode << '\t' << f.size << '\t' << f.modifiedNs << '\t' << f.path << '\n';
    for (const auto& [caption, weighings] : cache.weighings) {
        out << "weighing\t" << caption;
        for (const Weighing& w : weighings) {
            out << '\t' << w.library << '=';
            if (w.secondsPerMiB) out << *w.secondsPerMiB;
            else out << "failed";
        }
        out << '\n';
    }
    return out.str();
}

std::optional<ChoiceCache> ParseChoiceCache(const std::string& text) {
    // Read at every start of the programs: split by hand, no stream.
    std::size_t at = 0;
    const auto nextLine = [&](std::string& line) {
        // After a last line without a line end, `at` is one past the size, hence >=. A final line
        // end adds no empty line.
        if (at >= text.size()) return false;
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        line.assign(text, at, end - at);
        at = end + 1;
        return true;
    };
    std::string line;
    if (!nextLine(line) || line != kHeader) return std::nullopt;
    ChoiceCache cache;
    bool processor = false;
    while (nextLine(line)) {
        const std::vector<std::string> f = Fields(line);
        if (f[0] == "processor" && f.size() == 2) {
            cache.processor = f[1];
            processor = true;
        } else if (f[0] == "file" && f.size() == 5) {
            FileStamp stamp;
            if (!ReadNumber(f[1], stamp.inode) || !ReadNumber(f[2], stamp.size) || !ReadNumber(f[3], stamp.modifiedNs) ||
                f[4].empty() || f[4][0] != '/')
                return std::nullopt;
            stamp.path = f[4];
            cache.files.push_back(std::move(stamp));
        } else if (f[0] == "weighing" && f.size() >= 3 && !f[1].empty()) {
            std::vector<Weighing>& weighings = cache.weighings[f[1]];
            // Each accepted line stores at least one weighing, so a non-empty list means the
            // caption came before.
            if (!weighings.empty()) return std::nullopt;  // one line per algorithm
            for (std::size_t i = 2; i < f.size(); ++i) {
                const std::size_t equals = f[i].rfind('=');
                if (equals == std::string::npos || equals == 0) return std::nullopt;
                Weighing w{f[i].substr(0, equals), std::nullopt};
                const std::string value = f[i].substr(equals + 1);
                if (value != "failed") {
                    double seconds = 0;
                    // from_chars also accepts "inf" and "nan", so those are refused here.
                    if (!ReadNumber(value, seconds) || !std::isfinite(seconds) || seconds <= 0) return std::nullopt;
                    w.secondsPerMiB = seconds;
                }
                weighings.push_back(std::move(w));
            }
        } else {
            return std::nullopt;
        }
    }
    if (!processor) return std::nullopt;
    return cache;
}

bool CacheIsFresh(const ChoiceCache& cache, const std::string& processor, StampOf stampOf) {
    if (cache.processor != processor) return false;
    for (const FileStamp& recorded : cache.files) {
        const std::optional<FileStamp> now = stampOf(recorded.path);
        // The comparison includes the path, so `stampOf` has to return it as recorded.
        if (!now || !(*now == recorded)) return false;
    }
    return true;
}

bool WeighingRepays(std::size_t candidates, std::uint64_t bytes) {
    if (candidates < 2) return false;
    // kWeighingBytes is 1 MiB, so three candidates need a run of at least 60 MiB.
    return bytes >= 20 * kWeighingBytes * candidates;
}

}  // namespace quorlin
