/*
 * Looks up an algorithm's cost per MiB in the shared table, measuring nothing.
 */
#include "algorithm_costs.h"


#include "algorithm_table.h"

namespace quorlin::check {

double CostPerMiB(std::size_t row) { return RowOf(row).costPerMiB; }

}  // namespace quorlin::check
