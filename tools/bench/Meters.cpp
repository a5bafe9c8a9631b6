/*
 * Reads the thread's processor clock and the process's memory figures, and reduces a series of
 * measurements to a mean or a percentile.
 */
#include "bench/Meters.h"

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <numeric>

namespace bench {

double ThreadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in units of 1024 bytes, so 50,000 makes 51.2 decimal megabytes.
    return static_cast<double>(usage.ru_maxrss) * 1024e-6;
}

double HeapMegabytes() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) * 1e-6;
}

double Samples::Mean() const {
    return std::reduce(values_.begin(), values_.end()) / static_cast<double>(values_.size());
}

double Samples::Percentile(double percent) const {
    std::vector<double> sorted = values_;
    // Takes the nearest rank, without interpolating: the median of five values is the one at index
    // 2. An empty series would wrap `size() - 1`.
    const auto place = sorted.begin() + std::lround(percent / 100 * static_cast<double>(sorted.size() - 1));
    std::ranges::nth_element(sorted, place);
    return *place;
}

}  // namespace bench
