/*
 * Reserves the ring's memory with a single mmap on the first Slot call, then finds each slot by
 * plain offset from an aligned start. The destructor unmaps the whole range, so slot pointers end
 * with the object.
 */
#include "ring_memory.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>
#include <stdexcept>

namespace quorlin::check {
namespace {
constexpr std::size_t kHugePage = std::size_t{2} << 20;
}

RingMemory::RingMemory(std::size_t slotBytes, std::size_t slots) : m_slotBytes(slotBytes), m_bytes(slotBytes * slots) {}

RingMemory::~RingMemory() {
    if (m_base != nullptr) munmap(m_base, m_mapped);
}

unsigned char* RingMemory::Slot(std::size_t index) {
    if (m_slotBytes * (index + 1) > m_bytes) throw std::out_of_range("no such slot in the ring");
    if (m_base == nullptr) Map();
    return m_aligned + index * m_slotBytes;
}

void RingMemory::Map() {
    m_mapped = m_bytes + kHugePage;  // room to start on a huge-page boundary
    void* base = mmap(nullptr, m_mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (base == MAP_FAILED) throw std::bad_alloc();
    m_base = static_cast<unsigned char*>(base);
    const auto address = reinterpret_cast<std::uintptr_t>(m_base);
    // The outer remainder turns a full 2 MiB skip into 0 when the base is already aligned; a base
    // at 3 MiB skips 1 MiB.
    m_aligned = m_base + (kHugePage - address % kHugePage) % kHugePage;
    madvise(m_aligned, m_bytes, MADV_HUGEPAGE);  // a hint: without huge pages all works the same
}

}  // namespace quorlin::check
