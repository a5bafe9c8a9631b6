#pragma once

#include <vector>

#include <benchmark/benchmark.h>

namespace bench {

/// This thread's processor time, to which other programs on the machine add little.
double ThreadSeconds();

template <class F>
double ThreadSecondsOf(F&& work) {
    const double start = ThreadSeconds();
    work();
    return ThreadSeconds() - start;
}

/// The most memory that the process has had resident, and what the heap holds now.
double PeakMegabytes();
double HeapMegabytes();

/// A series of measurements, of which there must be at least one before it is asked anything.
class Samples {
public:
    void Add(double value) { values_.push_back(value); }

    double Mean() const;
    /// 50 is the median and 100 the largest.
    double Percentile(double percent) const;

private:
    std::vector<double> values_;
};

/// Times `measure` at the run's two sizes, in milliseconds, once each per iteration, and gives the medians and how
/// many times the larger costs the smaller.
template <class F>
void CompareSizes(benchmark::State& state, F&& measure) {
    Samples shorter, longer;
    for (auto _ : state) {
        shorter.Add(measure(state.range(0)) * 1000);
        longer.Add(measure(state.range(1)) * 1000);
    }
    state.counters["shortMs"] = shorter.Percentile(50);
    state.counters["longMs"] = longer.Percentile(50);
    state.counters["ratio"] = longer.Percentile(50) / shorter.Percentile(50);
}

}  // namespace bench
