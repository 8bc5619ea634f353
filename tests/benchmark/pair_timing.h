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
  Pass pass_;
  int repeats_ = 1;
};

// Seconds of the code between the start and now.
class Stopwatch {
 public:
  Stopwatch();
  double Seconds() const;

 private:
  double start_;
};

double Median(std::vector<double> values);

// The per-pair ratios of module and baseline, each pair timed back to back,
// the side that goes first alternating from pair to pair.
class PairSeries {
 public:
  PairSeries(Side module, Side baseline) : module_(std::move(module)), baseline_(std::move(baseline)) {}
  // Times one pair; answers the seconds both sides took.
  double TimePair();
  double MedianRatio() const { return Median(ratios_); }
  double MedianModule() const { return Median(module_seconds_); }
  double MedianBaseline() const { return Median(baseline_seconds_); }

 private:
  Side module_;
  Side baseline_;
  std::vector<double> ratios_;
  std::vector<double> module_seconds_;
  std::vector<double> baseline_seconds_;
};

}  // namespace tavbench
