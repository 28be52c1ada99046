// The digest engine: the algorithm catalogue, the implementation each
// algorithm runs on here, digest text and what a calculation run sees of the window. Nothing here
// knows about widgets.
#pragma once

#include "algorithm_catalogue.h"
#include "calculation_window.h"
#include "chosen_implementations.h"
#include "digest_text.h"
#include "progress_plan.h"
