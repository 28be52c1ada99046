#include "shared_library.h"

#include <dlfcn.h>
#include <link.h>

#include <mutex>

namespace quorlin {
namespace {

std::mutex& RegistryMutex() {
    static std::mutex mutex;
    return mutex;
}
std::vector<LoadedLibrary>& Registry() {
    static std::vector<LoadedLibrary> loaded;
    return loaded;
}

}  // namespace

SharedLibrary::SharedLibrary(const char* soname) : m_soname(soname), m_handle(dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {
    if (m_handle == nullptr) throw std::runtime_error(std::string("cannot load ") + soname + ": " + dlerror());
    // Kept open for the program's life: hash objects may live until exit.
    link_map* map = nullptr;
    const std::string path = dlinfo(m_handle, RTLD_DI_LINKMAP, &map) == 0 && map != nullptr ? map->l_name : "";
    const std::lock_guard lock(RegistryMutex());
    for (const LoadedLibrary& l : Registry())
        if (l.soname == m_soname) return;
    Registry().push_back({m_soname, path});
}

std::vector<LoadedLibrary> LoadedLibraries() {
    const std::lock_guard lock(RegistryMutex());
    return Registry();
}

bool IsOpen(const char* soname) {
    const std::lock_guard lock(RegistryMutex());
    for (const LoadedLibrary& library : Registry())
        if (library.soname == soname) return true;
    return false;
}

void* SharedLibrary::AddressIfAny(const char* name) const { return dlsym(m_handle, name); }

void* SharedLibrary::Address(const char* name) const {
    void* address = dlsym(m_handle, name);
    if (address == nullptr) throw std::runtime_error(m_soname + " has no " + name);
    return address;
}

}  // namespace quorlin
