// The memory of quorsum's ring of pieces: one anonymous mapping, made on
// first use, in huge pages where the kernel offers them. Touching 16 MiB of
// fresh small pages costs 4096 page faults, which on a virtual machine was a
// tenth of the time to hash 256 MiB.
#pragma once

#include <cstddef>

namespace quorlin::check {

class RingMemory {
public:
    RingMemory(std::size_t slotBytes, std::size_t slots);
    ~RingMemory();
    RingMemory(const RingMemory&) = delete;
    RingMemory& operator=(const RingMemory&) = delete;

    // The start of slot `index` (below `slots`), each `slotBytes` long.
    unsigned char* Slot(std::size_t index);

private:
    void Map();

    const std::size_t m_slotBytes;
    const std::size_t m_bytes;
    std::size_t m_mapped = 0;
    unsigned char* m_base = nullptr;
    unsigned char* m_aligned = nullptr;
};

}  // namespace quorlin::check
