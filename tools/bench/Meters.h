#pragma once

#include <vector>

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

}  // namespace bench
