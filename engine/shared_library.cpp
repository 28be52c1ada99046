#include "shared_library.h"

#include <dlfcn.h>

namespace quorlin {

SharedLibrary::SharedLibrary(const char* soname) : m_soname(soname), m_handle(dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {
    if (m_handle == nullptr) throw std::runtime_error(std::string("cannot load ") + soname + ": " + dlerror());
    // Kept open for the program's life: hash objects may live until exit.
}

void* SharedLibrary::Address(const char* name) const {
    void* address = dlsym(m_handle, name);
    if (address == nullptr) throw std::runtime_error(m_soname + " has no " + name);
    return address;
}

}  // namespace quorlin
