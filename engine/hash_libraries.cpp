#include "hash_libraries.h"

#include <blake3.h>
#include <cryptopp/cryptlib.h>
#include <stdlib.h>

#include <array>
#include <string_view>

#include "hash_adapters.h"
#include "quorlin_version.h"
#include "shared_library.h"

namespace quorlin {
namespace {

// How each library tells its version; the row names the function.
std::string OpenSslTold(const HashLibrary&) { return OpenSslVersion(); }
std::string GcryptVersionTold(const HashLibrary& library) { return std::string(library.name) + " " + GcryptVersion(); }
std::string CryptoPlusPlusVersion(const HashLibrary& library) {
    const int v = CryptoPP::LibraryVersion();
    return std::string(library.name) + " " + std::to_string(v / 100) + "." + std::to_string(v / 10 % 10) + "." +
           std::to_string(v % 10);
}
std::string Blake3Version(const HashLibrary& library) { return std::string(library.name) + " " + blake3_version(); }
std::string QuorlinVersion(const HashLibrary& library) { return std::string(library.name) + " " QUORLIN_VERSION; }
// The file the soname leads to names the library's full version
// ("libnettle.so.8.6"); the library must have been loaded.
std::string FileVersion(const HashLibrary& library) {
    for (const LoadedLibrary& loaded : LoadedLibraries()) {
        if (library.soname == nullptr || loaded.soname != library.soname) continue;
        std::array<char, 4096> resolved;
        if (realpath(loaded.path.c_str(), resolved.data()) == nullptr) return library.name + (" (" + loaded.soname + ")");
        const std::string_view path = resolved.data();
        return library.name + (" (" + std::string(path.substr(path.rfind('/') + 1)) + ")");
    }
    return library.name;
}

using VersionTeller = std::string (*)(const HashLibrary&);
struct Row {
    HashLibrary library;
    VersionTeller version;
};

constexpr Row kRows[] = {
// The sonames are read by the build from the libraries it finds.
#define QUORLIN_DLOPENED(id, name, module, link, version) {{name, QUORLIN_SONAME_##link}, &version},
#define QUORLIN_LINKED(id, name, version) {{name, nullptr}, &version},
#include "hash_libraries.def"
#undef QUORLIN_DLOPENED
#undef QUORLIN_LINKED
};

constexpr std::array<HashLibrary, std::size(kRows)> Libraries() {
    std::array<HashLibrary, std::size(kRows)> libraries{};
    for (std::size_t i = 0; i < std::size(kRows); ++i) libraries[i] = kRows[i].library;
    return libraries;
}
constexpr std::array<HashLibrary, std::size(kRows)> kLibraries = Libraries();

}  // namespace

std::span<const HashLibrary> HashLibraries() { return kLibraries; }

const HashLibrary* HashLibraryNamed(std::string_view name) {
    for (const HashLibrary& library : kLibraries)
        if (library.name == name) return &library;
    return nullptr;
}

const char* SonameOf(std::string_view name) {
    const HashLibrary* library = HashLibraryNamed(name);
    return library != nullptr && library->soname != nullptr ? library->soname : "";
}

std::string VersionOfLibrary(const HashLibrary& library) {
    for (const Row& row : kRows)
        if (std::string_view(row.library.name) == library.name) return row.version(row.library);
    return library.name;
}

}  // namespace quorlin
