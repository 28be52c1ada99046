#include "chosen_implementations.h"
#include "file_writing.h"
#include "hash_libraries.h"

#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cryptopp/cryptlib.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>
#include <utility>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

#include "hash_adapters.h"
#include "implementation_choice.h"
#include "quorlin_version.h"
#include "shared_library.h"

namespace quorlin {

std::string ProgramPath() {
    std::array<char, 4096> path;
    const ssize_t n = readlink("/proc/self/exe", path.data(), path.size() - 1);
    return n > 0 ? std::string(path.data(), static_cast<std::size_t>(n)) : std::string();
}

namespace {

constexpr unsigned kLongest = 64;  // the longest digest of a row of any length

std::vector<const Implementation*> CandidatesOf(const char* caption) {
    std::vector<const Implementation*> found;
    for (const Implementation& impl : Implementations())
        if (std::strcmp(impl.caption, caption) == 0) found.push_back(&impl);
    return found;
}

const Implementation* ByLibrary(const std::vector<const Implementation*>& candidates, const std::string& library) {
    for (const Implementation* impl : candidates)
        if (library == impl->library) return impl;
    return nullptr;
}

// ---- the processor -------------------------------------------------------

std::string OneLine(std::string text) {
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// The first processor's lines of /proc/cpuinfo that name it, where cpuid
// cannot be asked.
std::string CpuinfoField(const char* field) {
    std::ifstream in("/proc/cpuinfo");
    std::string line;
    while (std::getline(in, line) && !line.empty()) {
        const auto colon = line.find(':');
        if (colon != std::string::npos && OneLine(line.substr(0, colon)) == field) return OneLine(line.substr(colon + 1));
    }
    return {};
}

// ---- the files the code came from -----------------------------------------

std::optional<FileStamp> StampNow(const std::string& path) {
    struct stat info;
    if (stat(path.c_str(), &info) != 0) return std::nullopt;
    return FileStamp{path, static_cast<std::uint64_t>(info.st_ino), static_cast<std::uint64_t>(info.st_size),
                     static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

// The program (whose own code and any library linked into it are measured
// too), every hash library opened, and Crypto++ when it is a shared library.
std::vector<FileStamp> StampsNow() {
    std::vector<std::string> paths{ProgramPath()};
    for (const LoadedLibrary& library : LoadedLibraries()) paths.push_back(library.path);
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            const char* name = info->dlpi_name;
            if (name != nullptr && (std::strstr(name, "libcrypto++") || std::strstr(name, "libcryptopp")))
                static_cast<std::vector<std::string>*>(data)->push_back(name);
            return 0;
        },
        &paths);
    std::vector<FileStamp> stamps;
    for (const std::string& path : paths)
        if (!path.empty() && path[0] == '/')
            if (auto stamp = StampNow(path)) stamps.push_back(std::move(*stamp));
    return stamps;
}

// ---- the cache file ---------------------------------------------------------

std::optional<ChoiceCache> ReadCache(const std::string& path) {
    if (path.empty()) return std::nullopt;
    // Without blocking, and a regular file only: a FIFO or a device put in
    // its place must not hold up every run.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return std::nullopt;
    }
    std::string text;
    std::array<char, 8192> buffer;
    ssize_t n;
    while ((n = read(fd, buffer.data(), buffer.size())) > 0 && text.size() < (1u << 20))
        text.append(buffer.data(), static_cast<std::size_t>(n));
    close(fd);
    return ParseChoiceCache(text);
}

// Written whole to a temporary file beside it and renamed over it, so a
// reader never sees half a cache; a cache that cannot be written is only
// not kept.
void WriteCache(const std::string& path, const ChoiceCache& cache) {
    const std::string text = FormatChoiceCache(cache);
    if (path.empty() || text.empty()) return;
    const std::string folder = path.substr(0, path.rfind('/'));
    const std::string parent = folder.substr(0, folder.rfind('/'));
    mkdir(parent.c_str(), 0700);  // ~/.cache may not be there yet
    mkdir(folder.c_str(), 0700);
    ReplaceFile(path, text);
}

// ---- the choices of this process -------------------------------------------

// Each row's choice is worked out when a run first needs it: a run with one
// algorithm pays for one row.
struct ChoiceState {
    std::mutex mutex;
    ChoiceCache cache;  // what holds for this machine; empty until weighed
    // nullptr until worked out; each is worked out under the mutex.
    std::array<std::atomic<const Implementation*>, kRowCount> chosen{};
    std::array<ChoiceReason, kRowCount> reasons{};
    // Per row: its chosen implementation's library is known to be open; and
    // the bytes of the small inputs made with its linked implementation.
    std::array<std::atomic<bool>, kRowCount> chosenOpen{};
    std::array<std::atomic<std::uint64_t>, kRowCount> smallBytes{};
    // The rows of any length, by digest length.
    std::array<std::array<std::atomic<const Implementation*>, kLongest + 1>, kAnyLengthRows> byLength{};

    static std::size_t LengthFamily(std::size_t row) {
        std::size_t family = 0;
        for (std::size_t r = 0; r < row; ++r) family += kAlgorithms[r].anyLength;
        if (!kAlgorithms.at(row).anyLength) throw std::invalid_argument("not a row of any length");
        return family;
    }

    ChoiceState() {
        // The processor is only asked when there is a cache to hold it to;
        // a weighing asks it when it writes one.
        if (auto read = ReadCache(ChoiceCachePath()); read && CacheIsFresh(*read, ProcessorIdentity(), &StampNow))
            cache = std::move(*read);
    }

    // The kept weighings of the row's own candidates: a library the table
    // no longer has for it is not chosen, whatever the cache says.
    std::vector<Weighing> WeighingsOf(const AlgorithmRow& row,
                                      const std::vector<const Implementation*>& candidates) const {
        std::vector<Weighing> weighings;
        const auto found = cache.weighings.find(row.caption);
        if (found == cache.weighings.end()) return weighings;
        for (const Weighing& w : found->second)
            if (ByLibrary(candidates, w.library) != nullptr) weighings.push_back(w);
        return weighings;
    }

    std::vector<std::string> Ranking(const AlgorithmRow& row) const {
        const auto candidates = CandidatesOf(row.caption);
        std::vector<std::string> table;
        for (const Implementation* impl : candidates) table.emplace_back(impl->library);
        return RankLibraries(WeighingsOf(row, candidates), row.library, table);
    }

    const Implementation* Chosen(std::size_t r) {
        if (const Implementation* known = chosen.at(r).load(std::memory_order_acquire)) return known;
        const std::lock_guard lock(mutex);
        if (const Implementation* known = chosen[r].load(std::memory_order_relaxed)) return known;
        const AlgorithmRow& row = kAlgorithms[r];
        const auto candidates = CandidatesOf(row.caption);
        const auto weighings = WeighingsOf(row, candidates);
        const Implementation* impl =
            ByLibrary(candidates, weighings.empty() ? row.library : ChooseLibrary(weighings, row.library));
        if (impl == nullptr) impl = ByLibrary(candidates, row.library);
        reasons[r] = candidates.size() < 2 ? ChoiceReason::OnlyOne
                     : weighings.empty()   ? ChoiceReason::Default
                                           : ChoiceReason::Weighed;
        chosen[r].store(impl, std::memory_order_release);
        return impl;
    }

    // After a weighing, with the mutex held: every row is worked out again.
    void Forget() {
        for (std::size_t r = 0; r < kRowCount; ++r) {
            chosen[r].store(nullptr);
            chosenOpen[r].store(false);
        }
        for (auto& family : byLength)
            for (auto& length : family) length.store(nullptr);
    }
};

ChoiceState& State() {
    static ChoiceState state;
    return state;
}

std::vector<Weighing> Weigh(const AlgorithmRow& row, std::size_t pieceBytes) {
    const char* caption = row.caption;
    // The same bytes for every candidate; their values do not matter to a
    // hash's speed, only that no page of them is shared zero.
    static const std::vector<unsigned char> data = [] {
        std::vector<unsigned char> bytes(kWeighingPiece);
        std::uint64_t x = 0x9E3779B97F4A7C15u;
        for (auto& b : bytes) {
            x ^= x << 13, x ^= x >> 7, x ^= x << 17;
            b = static_cast<unsigned char>(x);
        }
        return bytes;
    }();
    // The slow algorithms (MD2 hashes 10 MB/s, WHIRLPOOL 250) are weighed on
    // fewer bytes, so that weighing any one takes a few milliseconds: SHA-256
    // gets the whole 256 KiB, MD2 16 KiB.
    const double share = 700.0 / std::max(row.costPerMiB, 1.0);
    const std::size_t bytes = std::clamp<std::size_t>(static_cast<std::size_t>(share * kWeighingPiece) & ~std::size_t{1023},
                                                      16 << 10, kWeighingPiece);
    const std::size_t piece = std::clamp<std::size_t>(pieceBytes, 1, bytes);
    const auto candidates = CandidatesOf(caption);
    std::vector<std::unique_ptr<CryptoPP::HashTransformation>> hashes(candidates.size());
    std::vector<Weighing> weighings;
    std::array<CryptoPP::byte, 128> digest;
    const auto hashAll = [&](CryptoPP::HashTransformation& hash) {
        for (std::size_t at = 0; at < bytes; at += piece) hash.Update(data.data() + at, std::min(piece, bytes - at));
        hash.Final(digest.data());
    };
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        weighings.push_back({candidates[i]->library, std::nullopt});
        try {
            hashes[i] = candidates[i]->create();
            if (hashes[i]->DigestSize() > digest.size()) throw std::logic_error("digest too long");
            hashAll(*hashes[i]);  // loads the library, warms its code and tables
        } catch (const std::exception&) {
            hashes[i].reset();
        }
    }
    // Turn by turn, so a slow spell of the machine does not fall on one alone.
    std::vector<double> best(candidates.size(), 1e30);
    for (int round = 0; round < 3; ++round)
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            if (!hashes[i]) continue;
            const auto start = std::chrono::steady_clock::now();
            hashAll(*hashes[i]);
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            best[i] = std::min(best[i], took.count());
        }
    const double mib = static_cast<double>(bytes) / (1 << 20);
    for (std::size_t i = 0; i < candidates.size(); ++i)
        if (hashes[i]) weighings[i].secondsPerMiB = std::max(best[i], 1e-9) / mib;
    return weighings;
}

// The version of the library an implementation comes from, loading it.
std::string VersionOf(const Implementation& impl) {
    try {
        // Some adapters open their library at the first byte, not before.
        const auto hash = impl.create();
        std::array<CryptoPP::byte, 128> digest;
        hash->Update(digest.data(), 1);
        if (hash->DigestSize() <= digest.size()) hash->Final(digest.data());
    } catch (const std::exception& e) {
        return std::string("cannot be used: ") + e.what();
    }
    const HashLibrary* library = HashLibraryNamed(impl.library);
    return library != nullptr ? VersionOfLibrary(*library) : impl.library;
}

}  // namespace

RowChoice ChosenFor(std::size_t row) {
    ChoiceState& state = State();
    const Implementation* impl = state.Chosen(row);
    const std::lock_guard lock(state.mutex);
    return {impl, state.reasons[row]};
}

namespace {

// The row's implementation linked into the program (Crypto++'s, Quorlin's
// own), or nullptr.
const Implementation* LinkedImplementation(std::size_t row) {
    static const auto linked = [] {
        std::array<const Implementation*, kRowCount> found{};
        for (std::size_t r = 0; r < kRowCount; ++r)
            for (const Implementation* impl : CandidatesOf(kAlgorithms[r].caption))
                if (const HashLibrary* library = HashLibraryNamed(impl->library);
                    library != nullptr && library->soname == nullptr && found[r] == nullptr)
                    found[r] = impl;
        return found;
    }();
    return linked.at(row);
}

}  // namespace

std::unique_ptr<CryptoPP::HashTransformation> CreateChosen(std::size_t row) {
    const Implementation* impl = State().Chosen(row);
    if (impl == nullptr) return kAlgorithms.at(row).create();
    try {
        return impl->create();
    } catch (const std::exception&) {
        // Its library cannot be opened (a worker may be the first to try,
        // since small inputs do not open it): the linked implementation
        // gives the same digest.
        const Implementation* linked = LinkedImplementation(row);
        if (linked == nullptr || linked == impl) throw;
        return linked->create();
    }
}

std::unique_ptr<CryptoPP::HashTransformation> CreateChosenForSmallInput(std::size_t row, std::uint64_t bytes) {
    ChoiceState& state = State();
    const Implementation* impl = state.Chosen(row);
    const Implementation* linked = LinkedImplementation(row);
    if (impl == nullptr || linked == nullptr || impl == linked || state.chosenOpen[row].load(std::memory_order_relaxed))
        return CreateChosen(row);
    const HashLibrary* library = HashLibraryNamed(impl->library);
    if (library == nullptr || library->soname == nullptr || IsOpen(library->soname)) {
        state.chosenOpen[row].store(true, std::memory_order_relaxed);
        return CreateChosen(row);
    }
    if (state.smallBytes[row].fetch_add(bytes, std::memory_order_relaxed) + bytes >= kOpeningRepays)
        return CreateChosen(row);
    return linked->create();
}

std::unique_ptr<CryptoPP::HashTransformation> CreateChosenLength(std::size_t row, unsigned bytes) {
    if (bytes == 0 || bytes > kLongestBlake3Bytes) throw std::invalid_argument("no digest of that length");
    ChoiceState& state = State();
    auto& byLength = state.byLength[ChoiceState::LengthFamily(row)];
    // Lengths past 64 bytes (BLAKE3's alone) are rare: looked up each time.
    const bool kept = bytes <= kLongest;
    if (const Implementation* known = kept ? byLength[bytes].load() : nullptr) return known->createLength(bytes);
    const std::lock_guard lock(state.mutex);
    const AlgorithmRow& algorithm = kAlgorithms.at(row);
    const auto candidates = CandidatesOf(algorithm.caption);
    std::string failure = "no implementation makes that length";
    for (const std::string& library : state.Ranking(algorithm)) {
        const Implementation* impl = ByLibrary(candidates, library);
        if (impl == nullptr || impl->createLength == nullptr) continue;
        try {
            if (auto hash = impl->createLength(bytes)) {
                if (kept) byLength[bytes].store(impl);
                return hash;
            }
        } catch (const std::exception& e) {
            failure = e.what();  // its library cannot be loaded: the next one
        }
    }
    throw std::runtime_error(failure);
}

void WeighAfterRun(std::span<const std::uint64_t, kRowCount> bytesByRow, std::size_t pieceBytes) {
    ChoiceState& state = State();
    const std::lock_guard lock(state.mutex);
    bool weighed = false;
    for (std::size_t r = 0; r < kRowCount; ++r) {
        // Most runs end here, having hashed too little to weigh anything.
        if (!WeighingRepays(2, bytesByRow[r])) continue;
        const AlgorithmRow& row = kAlgorithms[r];
        if (state.cache.weighings.count(row.caption) != 0) continue;
        if (!WeighingRepays(CandidatesOf(row.caption).size(), bytesByRow[r])) continue;
        state.cache.weighings[row.caption] = Weigh(row, pieceBytes);
        weighed = true;
    }
    if (!weighed) return;
    state.cache.processor = ProcessorIdentity();
    // The files of what was weighed now, with those the kept weighings
    // were made on (found unchanged when the cache was read).
    for (FileStamp& stamp : StampsNow()) {
        auto same = std::find_if(state.cache.files.begin(), state.cache.files.end(),
                                 [&](const FileStamp& f) { return f.path == stamp.path; });
        if (same == state.cache.files.end()) state.cache.files.push_back(std::move(stamp));
        else *same = std::move(stamp);
    }
    WriteCache(ChoiceCachePath(), state.cache);
    state.Forget();
}

std::string ChoiceCachePath() {
    std::string folder;
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg != nullptr && xdg[0] == '/') folder = xdg;
    else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') folder = std::string(home) + "/.cache";
    else return {};
    // The name the program was started by, as glibc keeps it: no system call.
    std::string program = program_invocation_short_name != nullptr ? program_invocation_short_name : "";
    if (program.empty() || program.find('/') != std::string::npos) program = "quorlin";
    return folder + "/quorlin/implementations-" + program;
}

namespace {

// The brand string the processor gives through cpuid; "" where there is none.
std::string CpuidBrand() {
#if defined(__x86_64__) || defined(__i386__)
    if (__get_cpuid_max(0x80000000, nullptr) >= 0x80000004) {
        std::array<unsigned int, 12> brand{};
        for (unsigned int leaf = 0; leaf < 3; ++leaf)
            __get_cpuid(0x80000002 + leaf, &brand[4 * leaf], &brand[4 * leaf + 1], &brand[4 * leaf + 2],
                        &brand[4 * leaf + 3]);
        char text[49] = {};
        std::memcpy(text, brand.data(), 48);
        return OneLine(text);
    }
#endif
    return {};
}

}  // namespace

// The name lscpu shows, from /proc/cpuinfo: only for people, since reading
// that file can take milliseconds (the kernel samples each processor's clock).
std::string ProcessorName() {
    for (const char* field : {"model name", "Processor", "cpu model", "cpu"})
        if (std::string name = CpuinfoField(field); !name.empty()) return name;
    if (std::string brand = CpuidBrand(); !brand.empty()) return brand;
    return "unknown processor";
}

std::string ProcessorIdentity() {
#if defined(__x86_64__) || defined(__i386__)
    // The maker, family, model and stepping, the instruction sets the
    // processor has and those the system has enabled (a hypervisor may hide
    // AVX-512). Three cpuid leaves: in a virtual machine each one traps to
    // the hypervisor, and this runs at every start.
    unsigned int max = 0, vendor[3] = {}, a1 = 0, b1 = 0, c1 = 0, d1 = 0, b7 = 0, c7 = 0, d7 = 0, a = 0;
    __get_cpuid(0, &max, &vendor[0], &vendor[2], &vendor[1]);
    __get_cpuid(1, &a1, &b1, &c1, &d1);
    if (max >= 7) __cpuid_count(7, 0, a, b7, c7, d7);
    unsigned int xcr0 = 0, high = 0;
    if ((c1 & bit_OSXSAVE) != 0) __asm__("xgetbv" : "=a"(xcr0), "=d"(high) : "c"(0));
    char name[13] = {};
    std::memcpy(name, vendor, 12);
    char text[160];
    std::snprintf(text, sizeof text, "%s %x %x %x %x %x %x xcr0 %x", name, a1, c1, d1, b7, c7, d7, xcr0);
    return OneLine(text);
#else
    return OneLine(ProcessorName() + " " + CpuinfoField("Features") + CpuinfoField("flags"));
#endif
}

std::string ImplementationReport() {
    std::ostringstream out;
    out << "Implementations on this processor (" << ProcessorName() << "):\n";
    std::size_t width = 0;
    for (const AlgorithmRow& row : kAlgorithms) width = std::max(width, std::strlen(row.caption));
    for (std::size_t r = 0; r < kRowCount; ++r) {
        const RowChoice choice = ChosenFor(r);
        const char* caption = kAlgorithms[r].caption;
        out << "  " << caption << std::string(width + 2 - std::strlen(caption), ' ') << VersionOf(*choice.implementation);
        if (choice.reason == ChoiceReason::Weighed) out << ", the fastest here";
        else if (choice.reason == ChoiceReason::Default) out << ", not yet weighed here";
        out << '\n';
    }
    const std::string cache = ChoiceCachePath();
    if (!cache.empty()) out << "Weighings are kept in " << cache << '\n';
    return out.str();
}

}  // namespace quorlin
