#pragma once
// Readable names for the cases of parameterised tests. gtest prints a case struct it knows
// nothing of as "24-byte object <…>" and numbers its tests /0, /1, …; give the struct a PrintTo
// beside it and pass CaseName to INSTANTIATE_TEST_SUITE_P, and each test is named after its case:
// the case's `name` (or `what`) when it has one, else what its PrintTo prints.
#include <cctype>
#include <string>

#include <gtest/gtest.h>

namespace testing_support {

// TEXT as a test name may be written: letters and digits, everything else one '_' between them.
inline std::string TestNameOf(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (std::isalnum(static_cast<unsigned char>(c))) out += c;
    else if (!out.empty() && out.back() != '_') out += '_';
  }
  while (!out.empty() && out.back() == '_') out.pop_back();
  return out.empty() ? "Unnamed" : out;
}

struct CaseName {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    if constexpr (requires { std::string(info.param.name); }) return TestNameOf(info.param.name);
    else if constexpr (requires { std::string(info.param.what); }) return TestNameOf(info.param.what);
    else return TestNameOf(::testing::PrintToString(info.param));
  }
};

}  // namespace testing_support
