// Timing of the benchmark: a pass is one run of an operation that times
// its own measured part (what it prepares and clears up before and after
// is not timed, and the memory it freed is handed back before the next
// pass); a side repeats its pass until a sample is long enough to time;
// module and baseline alternate pair by pair, and a series keeps the
// per-pair ratios for their median.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace tavbench {

// One pass; answers the seconds of its measured part.
using Pass = std::function<double()>;

// A pass repeated often enough that a sample lasts at least the given time.
class Side {
 public:
  Side(Pass pass, double sampleSeconds);
  // Seconds per pass, from one sample.
  double Sample();

 private:
  Pass m_pass;
  int m_repeats = 1;
};

// Seconds of the code between the start and now.
class Stopwatch {
 public:
  Stopwatch();
  double Seconds() const;

 private:
  double m_start;
};

double Median(std::vector<double> values);

// The per-pair ratios of module and baseline, each pair timed back to back,
// the side that goes first alternating from pair to pair.
class PairSeries {
 public:
  PairSeries(Side module, Side baseline) : m_module(std::move(module)), m_baseline(std::move(baseline)) {}
  // Times one pair; answers the seconds both sides took.
  double TimePair();
  double MedianRatio() const { return Median(m_ratios); }
  double MedianModule() const { return Median(m_moduleSeconds); }
  double MedianBaseline() const { return Median(m_baselineSeconds); }

 private:
  Side m_module;
  Side m_baseline;
  std::vector<double> m_ratios;
  std::vector<double> m_moduleSeconds;
  std::vector<double> m_baselineSeconds;
};

}  // namespace tavbench
