// What each catalogue row costs to compute, measured on the implementation the
// catalogue picks: the parallel run uses it to keep the slowest algorithms
// busy first, so that the fast ones fill the gaps around them.
#pragma once

#include <cstddef>

namespace quorlin::check {

// Microseconds per MiB on one core (bench/implementations_bench).
double CostPerMiB(std::size_t row);

}  // namespace quorlin::check
