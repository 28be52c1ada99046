// What the parallel pool tells of its work as it goes: the front end (a
// terminal's progress line, a window's bar) decides how to show it.
#pragma once

#include <cstdint>

namespace quorlin::check {

class ProgressSink {
public:
    virtual ~ProgressSink() = default;
    // The calling thread: an input of `bytes` handed in (`known`: its size
    // is known; a stream's is not).
    virtual void Expect(std::uint64_t bytes, bool known) = 0;
    // The calling thread: no more inputs will come.
    virtual void AllExpected() = 0;
    // Any thread: bytes hashed, inputs finished.
    virtual void Done(std::uint64_t bytes, std::uint64_t files) = 0;
    // The calling thread, while it waits for results: a moment to show them.
    virtual void Tick() = 0;
    // The calling thread: the work is over; whatever was shown goes.
    virtual void Clear() = 0;
    // Whether anything is shown at all: when not, the pool need not learn
    // sizes before it hands work out.
    virtual bool Shown() const = 0;
};

}  // namespace quorlin::check
