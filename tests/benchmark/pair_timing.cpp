#include "tests/benchmark/pair_timing.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace tavbench {
namespace {

double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// What a pass freed is handed back before the next pass, untimed, so no
// pass pays for gathering up the memory the one before left behind.
double RunSettled(const Pass& pass) {
  const double seconds = pass();
  ::malloc_trim(0);
  return seconds;
}

}  // namespace

Stopwatch::Stopwatch() : start_(Now()) {}

double Stopwatch::Seconds() const { return Now() - start_; }

Side::Side(Pass pass, double sampleSeconds) : pass_(std::move(pass)) {
  // One pass warms the caches and tells how often to repeat it.
  const double once = std::max(RunSettled(pass_), 1e-9);
  repeats_ = std::max(1, static_cast<int>(std::ceil(sampleSeconds / once)));
}

double Side::Sample() {
  double seconds = 0;
  for (int i = 0; i < repeats_; ++i) seconds += RunSettled(pass_);
  return seconds / repeats_;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  const size_t middle = values.size() / 2;
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(middle), values.end());
  const double upper = values[middle];
  if (values.size() % 2 == 1) return upper;
  return (upper + *std::max_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(middle))) / 2;
}

double PairSeries::TimePair() {
  const bool moduleFirst = ratios_.size() % 2 == 0;
  double module = 0;
  double baseline = 0;
  if (moduleFirst) {
    module = module_.Sample();
    baseline = baseline_.Sample();
  } else {
    baseline = baseline_.Sample();
    module = module_.Sample();
  }
  ratios_.push_back(module / baseline);
  module_seconds_.push_back(module);
  baseline_seconds_.push_back(baseline);
  return module + baseline;
}

}  // namespace tavbench
