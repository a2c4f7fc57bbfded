// The median and the spread (lowest, highest) of a benchmark's repeated
// runs, for ratios taken within each run: a loaded machine slows single
// runs, and the median with its range shows how far to trust a figure.
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace run_spread {

struct Spread {
  double median = 0;
  double low = 0;
  double high = 0;
};

inline Spread Of(std::vector<double> values) {
  Spread spread;
  if (values.empty()) return spread;
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  spread.median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
  spread.low = values.front();
  spread.high = values.back();
  return spread;
}

// Counters NAME, NAME_low and NAME_high.
inline void Report(benchmark::State& state, const std::string& name,
                   const std::vector<double>& values) {
  const Spread spread = Of(values);
  state.counters[name] = spread.median;
  state.counters[name + "_low"] = spread.low;
  state.counters[name + "_high"] = spread.high;
}

}  // namespace run_spread
