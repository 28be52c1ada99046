// Which library computes an algorithm on this machine: the facts and the
// rules, with no files and no clocks, so each rule is tested by a table.
//
// The candidates of an algorithm are weighed on the machine that runs them,
// once per processor and set of library files, and the result is kept in the
// user's cache folder (chosen_implementations.h does the weighing and the
// keeping). Until then, and whenever the kept result no longer describes
// this machine, each row keeps the library the catalogue names.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quorlin {

// One candidate's measurement: seconds per MiB, or nothing when its library
// could not be loaded or hashed.
struct Weighing {
    std::string library;
    std::optional<double> secondsPerMiB;
};

// A candidate must be this much faster than the catalogue's library to
// replace it: closer than this, two libraries are the same speed within the
// noise of a short weighing, and the catalogue's stays.
inline constexpr double kReplaceMargin = 0.03;

// The library to use among `weighings` (in the implementations table's order):
// the fastest that worked, unless the one named `preferred` worked and is
// within kReplaceMargin of it. When none worked, `preferred`.
std::string ChooseLibrary(std::span<const Weighing> weighings, const std::string& preferred);

// The order in which libraries are asked for a length (a library may not
// make every one): ChooseLibrary's, the others that worked from the fastest,
// then `preferred` and the rest of `tableOrder` (those not weighed, or that
// failed to load when they were). Unweighed: `preferred`, then `tableOrder`.
std::vector<std::string> RankLibraries(std::span<const Weighing> weighings, const std::string& preferred,
                                       std::span<const std::string> tableOrder);

// A file the chosen code came from, as it was when the weighing was made:
// when the program or a library is replaced, what was measured no longer
// holds.
struct FileStamp {
    std::string path;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// What the cache file holds.
struct ChoiceCache {
    std::string processor;
    std::vector<FileStamp> files;
    std::map<std::string, std::vector<Weighing>> weighings;  // by the algorithm's caption
};

// The cache's text and back; a cache whose fields hold a tab or a line end
// has no text (""), and is not kept. A text that is not a whole cache of this
// version reads as nothing: the defaults hold and the next weighing rewrites it.
std::string FormatChoiceCache(const ChoiceCache& cache);
std::optional<ChoiceCache> ParseChoiceCache(const std::string& text);

// Whether a cache read from disk describes this machine now: the same
// processor, and every file it names the same as `stampOf` finds it now
// (nothing when it is gone).
using StampOf = std::optional<FileStamp> (*)(const std::string& path);
bool CacheIsFresh(const ChoiceCache& cache, const std::string& processor, StampOf stampOf);

// Whether weighing an algorithm's `candidates` after a run that hashed
// `bytes` with it repays itself: the weighing hashes at most kWeighingBytes
// per candidate (slow algorithms less), at most a twentieth of what the run
// hashed. Runs smaller than that, and algorithms with one implementation,
// never weigh.
inline constexpr std::size_t kWeighingPiece = 256 << 10;  // hashed once to warm up, then three times timed
inline constexpr std::uint64_t kWeighingBytes = 4 * kWeighingPiece;
bool WeighingRepays(std::size_t candidates, std::uint64_t bytes);

}  // namespace quorlin
