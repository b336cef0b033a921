// Each figure as a ratio to its floor.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class Report : public benchmark::BenchmarkReporter {
 public:
  // The figure for `work` is the median time of the benchmark of that name, over that of the one
  // named floorOf(work). Targets of 0 mean that there are none.
  void addRow(const std::string& work, double mustReach, double aim);
  static std::string floorOf(const std::string& work) { return work + " (floor)"; }

  // For a figure that is not a time.
  void addSample(const std::string& name, double value) { samples_[name].push_back(value); }

  bool ReportContext(const Context& /*context*/) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  struct Row {
    std::string work;
    double mustReach;
    double aim;
  };

  double median(const std::string& name);

  std::vector<Row> rows_;
  std::map<std::string, std::vector<double>> samples_;
};
