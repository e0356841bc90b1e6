/*
 * Searches the log for whole lines, so the text sought must include the arguments written after
 * the call's name.
 */
#include "tests/game/support/fake_services.h"

#include <algorithm>

namespace testing_support {

bool CallLog::Has(const std::string& c) const { return std::find(calls.begin(), calls.end(), c) != calls.end(); }

int CallLog::Count(const std::string& c) const {
  return static_cast<int>(std::count(calls.begin(), calls.end(), c));
}

}  // namespace testing_support
