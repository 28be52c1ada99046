// The libraries Quorlin's implementations come from, one row each in
// hash_libraries.def: their names, the sonames opened and how each tells its
// version. The implementations (algorithm_catalogue.cpp), the choice among
// them (chosen_implementations.cpp) and the build (engine/CMakeLists.txt)
// take what they need from these rows.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace quorlin {

namespace library {
#define QUORLIN_DLOPENED(id, name, module, link, version) inline constexpr const char* id = name;
#define QUORLIN_LINKED(id, name, version) inline constexpr const char* id = name;
#include "hash_libraries.def"
#undef QUORLIN_DLOPENED
#undef QUORLIN_LINKED
}  // namespace library

struct HashLibrary {
    const char* name;
    const char* soname;  // the file opened; nullptr for a library linked in
};
std::span<const HashLibrary> HashLibraries();
// The row of a library by its name; nullptr for a name no row has.
const HashLibrary* HashLibraryNamed(std::string_view name);
// The soname a C library is opened by ("libgcrypt.so.20").
const char* SonameOf(std::string_view name);
// "OpenSSL 3.0.11 19 Sep 2023", "nettle (libnettle.so.8.6)": the library's
// version as it tells it, or the file its soname leads to.
std::string VersionOfLibrary(const HashLibrary& library);

}  // namespace quorlin
