#include "tests/benchmark/pair_timing.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace tavbench {
namespace {

double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// What a pass freed is handed back before the next pass, untimed, so no
// pass pays for gathering up the memory the one before left behind.
double RunSettled(const Pass& pass) {
  const double seconds = pass();
  ::malloc_trim(0);
  return seconds;
}

}  // namespace

Stopwatch::Stopwatch() : m_start(Now()) {}

double Stopwatch::Seconds() const { return Now() - m_start; }

Side::Side(Pass pass, double sampleSeconds) : m_pass(std::move(pass)) {
  // One pass warms the caches and tells how often to repeat it.
  const double once = std::max(RunSettled(m_pass), 1e-9);
  m_repeats = std::max(1, static_cast<int>(std::ceil(sampleSeconds / once)));
}

double Side::Sample() {
  double seconds = 0;
  for (int i = 0; i < m_repeats; ++i) seconds += RunSettled(m_pass);
  return seconds / m_repeats;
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
  const bool moduleFirst = m_ratios.size() % 2 == 0;
  double module = 0;
  double baseline = 0;
  if (moduleFirst) {
    module = m_module.Sample();
    baseline = m_baseline.Sample();
  } else {
    baseline = m_baseline.Sample();
    module = m_module.Sample();
  }
  m_ratios.push_back(module / baseline);
  m_moduleSeconds.push_back(module);
  m_baselineSeconds.push_back(baseline);
  return module + baseline;
}

}  // namespace tavbench
