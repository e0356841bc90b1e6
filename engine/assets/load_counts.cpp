/*
 * Holds one process-wide set of counters, created on first use.
 */
#include "engine/assets/load_counts.h"

namespace eng {

LoadCounts& Loads() {
  static LoadCounts counts;
  return counts;
}

}  // namespace eng
