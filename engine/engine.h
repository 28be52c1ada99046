// The digest engine: the algorithm catalogue, digest text and the calculation
// run. Standard C++ and Crypto++ only; nothing here knows about widgets.
#pragma once

#include "algorithm_catalogue.h"
#include "calculation_run.h"
#include "calculation_window.h"
#include "digest_text.h"
#include "file_input.h"
#include "progress_plan.h"
