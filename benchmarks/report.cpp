/*
 * Gathers samples by benchmark name while the benchmarks run, and prints one line per row at the
 * end. Rows are added beforehand, and Finalize finds the two sample lists of a row through its
 * name and floorOf of that name. Medians keep a single slow run from shifting a ratio.
 */
#include "report.h"

#include <algorithm>
#include <cstdio>

void Report::addRow(const std::string& work, double mustReach, double aim) {
  rows_.push_back({work, mustReach, aim});
}

void Report::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    // With repetitions the library also reports aggregates such as the mean, which are not
    // samples.
    if (run.run_type != Run::RT_Iteration) continue;
    addSample(run.run_name.function_name, run.GetAdjustedRealTime());
  }
}

void Report::Finalize() {
  std::printf("%-42s %12s %12s %7s %6s %5s\n", "nanoseconds, or bytes", "trandel", "floor", "ratio",
              "must", "aim");
  for (const Row& row : rows_) {
    // A filter on the command line can leave out either side. This also keeps median from indexing
    // an empty list.
    if (samples_.count(row.work) == 0 || samples_.count(floorOf(row.work)) == 0) continue;
    const double figure = median(row.work);
    const double floor = median(floorOf(row.work));
    std::printf("%-42s %12.0f %12.0f %7.2f", row.work.c_str(), figure, floor, figure / floor);
    if (row.mustReach > 0) {
      // With a limit of 1.5 and a floor of 100, a figure of 150 still passes and 151 is missed.
      const char* verdict = figure > row.mustReach * floor ? "  MISSED" : "";
      std::printf(" %6.1f %5.1f%s", row.mustReach, row.aim, verdict);
    }
    std::printf("\n");
  }
}

double Report::median(const std::string& name) {
  std::vector<double>& samples = samples_[name];
  std::sort(samples.begin(), samples.end());
  // For an even count this is the upper of the two middle samples: index 2 of 4.
  return samples[samples.size() / 2];
}
