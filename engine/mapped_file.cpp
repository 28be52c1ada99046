#include "mapped_file.h"

#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <mutex>

namespace quorlin {
namespace {

// The mappings the SIGBUS handler may mend: a fixed table, so that the
// handler reads it without a lock or an allocation.
struct Guarded {
    std::atomic<std::uintptr_t> begin{0}, end{0};  // end 0: a free slot
    std::atomic<bool> truncated{false};
};
constexpr int kSlots = 64;
Guarded g_slots[kSlots];
struct sigaction g_previous;
std::uintptr_t g_pageSize = 4096;

void OnSigbus(int signal, siginfo_t* info, void* context) {
    const auto address = reinterpret_cast<std::uintptr_t>(info->si_addr);
    for (Guarded& slot : g_slots) {
        const std::uintptr_t begin = slot.begin.load(), end = slot.end.load();
        if (end == 0 || address < begin || address >= end) continue;
        // The faulting page and the rest of the mapping become zeros; the
        // read that faulted is done again and goes on.
        const std::uintptr_t page = address & ~(g_pageSize - 1);
        if (mmap(reinterpret_cast<void*>(page), end - page, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) ==
            MAP_FAILED)
            break;
        slot.truncated.store(true);
        return;
    }
    // Not a mapping of ours: what SIGBUS did before.
    if ((g_previous.sa_flags & SA_SIGINFO) != 0 && g_previous.sa_sigaction != nullptr) {
        g_previous.sa_sigaction(signal, info, context);
        return;
    }
    if (g_previous.sa_handler == SIG_IGN) return;
    if (g_previous.sa_handler != SIG_DFL && g_previous.sa_handler != nullptr) {
        g_previous.sa_handler(signal);
        return;
    }
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigaction(SIGBUS, &fallback, nullptr);
    raise(SIGBUS);
}

void InstallHandler() {
    static std::once_flag once;
    std::call_once(once, [] {
        const long page = sysconf(_SC_PAGESIZE);
        if (page > 0) g_pageSize = static_cast<std::uintptr_t>(page);
        struct sigaction action {};
        action.sa_sigaction = &OnSigbus;
        action.sa_flags = SA_SIGINFO | SA_RESTART;
        sigemptyset(&action.sa_mask);
        sigaction(SIGBUS, &action, &g_previous);
    });
}

std::mutex g_slotsTaken;  // taking and freeing slots; the handler only reads them

}  // namespace

MappedFile::MappedFile(int fd, std::size_t size) : m_size(size) {
    if (size == 0) {
        static const unsigned char kNothing = 0;
        m_data = &kNothing;
        return;
    }
    InstallHandler();
    {
        const std::lock_guard lock(g_slotsTaken);
        for (int i = 0; i < kSlots && m_slot < 0; ++i)
            if (g_slots[i].end.load() == 0) m_slot = i;
        // Taken, and matching no address until it is mapped.
        if (m_slot >= 0) {
            g_slots[m_slot].begin.store(UINTPTR_MAX);
            g_slots[m_slot].end.store(1);
        }
    }
    if (m_slot < 0) {
        m_error = EBUSY;  // as many mappings guarded as there are slots: the caller reads instead
        return;
    }
    void* mapped = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    if (mapped == MAP_FAILED) {
        m_error = errno;
        const std::lock_guard lock(g_slotsTaken);
        g_slots[m_slot].end.store(0);
        m_slot = -1;
        return;
    }
    m_data = static_cast<const unsigned char*>(mapped);
    Guarded& slot = g_slots[m_slot];
    slot.truncated.store(false);
    slot.end.store(reinterpret_cast<std::uintptr_t>(mapped) + size);
    slot.begin.store(reinterpret_cast<std::uintptr_t>(mapped));
}

MappedFile::~MappedFile() {
    if (m_slot < 0) return;
    munmap(const_cast<unsigned char*>(m_data), m_size);
    const std::lock_guard lock(g_slotsTaken);
    g_slots[m_slot].end.store(0);
    g_slots[m_slot].begin.store(0);
}

bool MappedFile::Truncated() const { return m_slot >= 0 && g_slots[m_slot].truncated.load(); }

}  // namespace quorlin
