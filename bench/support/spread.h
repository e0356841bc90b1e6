#pragma once
// The median and spread of a set of measurements, reported as benchmark counters.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace bench {

struct Spread {
  double median = 0, p25 = 0, p75 = 0, min = 0, max = 0;
  size_t count = 0;
};

// Quantiles by linear interpolation between the nearest ranks.
inline Spread Summarise(std::vector<double> values) {
  Spread s;
  s.count = values.size();
  if (values.empty()) return s;
  std::sort(values.begin(), values.end());
  auto quantile = [&](double q) {
    const double at = q * static_cast<double>(values.size() - 1);
    const size_t below = static_cast<size_t>(at);
    const size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (at - static_cast<double>(below));
  };
  s.median = quantile(0.5);
  s.p25 = quantile(0.25);
  s.p75 = quantile(0.75);
  s.min = values.front();
  s.max = values.back();
  return s;
}

// Counters NAME (the median), NAME_p25, NAME_p75 and NAME_max.
inline void Report(benchmark::State& state, const std::string& name, const Spread& s) {
  state.counters[name] = s.median;
  state.counters[name + "_p25"] = s.p25;
  state.counters[name + "_p75"] = s.p75;
  state.counters[name + "_max"] = s.max;
}

}  // namespace bench
