// Times Md5OfFile and md5sum on the same 256 MiB file of random bytes and prints how many times
// as long Md5OfFile takes. The goal is a ratio of at most 1.1.
//
// Both sides are timed in processor time (user plus system) of the process doing the digest:
// on a machine shared with other work, wall time mostly measures the other work.

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "Md5sumCommand.h"
#include "service/Md5.h"

namespace {

constexpr size_t kFileBytes = 256u << 20;
constexpr int kRepetitions = 7;

std::filesystem::path WriteRandomFile() {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "velmora-md5-benchmark-XXXXXX").string();
  const int fd = mkstemp(pattern.data());
  if (fd < 0) {
    return {};
  }
  close(fd);
  std::ofstream out(pattern, std::ios::binary);
  std::mt19937_64 random(20240501);
  std::vector<uint64_t> chunk(1 << 17);
  for (size_t written = 0; written < kFileBytes; written += chunk.size() * sizeof(uint64_t)) {
    for (auto& word : chunk) {
      word = random();
    }
    out.write(reinterpret_cast<const char*>(chunk.data()),
              static_cast<std::streamsize>(chunk.size() * sizeof(uint64_t)));
  }
  return out ? std::filesystem::path(pattern) : std::filesystem::path();
}

double ProcessCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9;
}

// Keeps the console output and remembers each benchmark's median time.
class MedianReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        m_medians[run.run_name.function_name] = run.GetAdjustedRealTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  double Median(const std::string& name) const {
    const auto it = m_medians.find(name);
    return it == m_medians.end() ? 0.0 : it->second;
  }

 private:
  std::map<std::string, double> m_medians;
};

}  // namespace

int main(int argc, char** argv) {
  // Other work on the machine slows both sides alike when their repetitions alternate.
  std::vector<char*> args(argv, argv + argc);
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  args.insert(args.begin() + 1, interleave.data());
  int argCount = static_cast<int>(args.size());
  benchmark::Initialize(&argCount, args.data());

  const std::filesystem::path file = WriteRandomFile();
  if (file.empty()) {
    std::fprintf(stderr, "cannot write the test file\n");
    return 1;
  }
  const std::string ours = Md5OfFile(file);
  const std::string reference = RunMd5sum(file).digest;
  if (ours.empty() || ours != reference) {
    std::fprintf(stderr, "digests differ: Md5OfFile %s, md5sum %s\n", ours.c_str(),
                 reference.c_str());
    std::filesystem::remove(file);
    return 1;
  }

  benchmark::RegisterBenchmark("Md5OfFile",
                               [&](benchmark::State& state) {
                                 for (auto _ : state) {
                                   const double start = ProcessCpuSeconds();
                                   benchmark::DoNotOptimize(Md5OfFile(file));
                                   state.SetIterationTime(ProcessCpuSeconds() - start);
                                 }
                               })
      ->Unit(benchmark::kMillisecond)
      ->UseManualTime()
      ->Repetitions(kRepetitions)
      ->ReportAggregatesOnly();
  benchmark::RegisterBenchmark("md5sum",
                               [&](benchmark::State& state) {
                                 for (auto _ : state) {
                                   state.SetIterationTime(RunMd5sum(file).cpuSeconds);
                                 }
                               })
      ->Unit(benchmark::kMillisecond)
      ->UseManualTime()
      ->Repetitions(kRepetitions)
      ->ReportAggregatesOnly();

  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  std::filesystem::remove(file);

  const double md5sumMs = reporter.Median("md5sum");
  if (md5sumMs > 0.0) {
    std::printf("Md5OfFile / md5sum median processor time ratio: %.3f (goal: at most 1.1)\n",
                reporter.Median("Md5OfFile") / md5sumMs);
  }
  return 0;
}
