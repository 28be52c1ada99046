// A hash library opened when an algorithm first needs it, not when the
// program starts. Loading every library a row might use costs each run the
// relocation and start-up work of all of them (a few milliseconds, more than
// hashing a small file); most runs need one or two.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace quorlin {

class SharedLibrary {
public:
    // Opens the library by its soname (e.g. "libz.so.1"); throws
    // std::runtime_error, with the loader's reason, when it cannot be opened.
    explicit SharedLibrary(const char* soname);

    // The address of `name`, as the type `T` (a function pointer, or a
    // pointer to an exported object). Throws when the library lacks it.
    template <class T>
    T Get(const char* name) const {
        return reinterpret_cast<T>(Address(name));
    }

    // The same, or nullptr when the library lacks it.
    template <class T>
    T Find(const char* name) const {
        return reinterpret_cast<T>(AddressIfAny(name));
    }

private:
    void* Address(const char* name) const;
    void* AddressIfAny(const char* name) const;
    std::string m_soname;
    void* m_handle;
};

// Every library opened so far, by soname with the file it was loaded from:
// what the choice of implementations was measured on, and what --version names.
struct LoadedLibrary {
    std::string soname;
    std::string path;
};
std::vector<LoadedLibrary> LoadedLibraries();
// Whether the library of `soname` has been opened in this process.
bool IsOpen(const char* soname);

// Binds `pointer`, declared as decltype(&function), to the library's symbol
// of the function's own name: the compiler checks every call's signature
// against the library's header.
#define QUORLIN_BIND(library, pointer, function) (pointer) = (library).Get<decltype(&function)>(#function)

}  // namespace quorlin
