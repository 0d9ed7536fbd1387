// The measures the benchmarks report.
//  - Median: the middle of the values once sorted (the upper one of an even
//    count); 0 for none.
//  - CpuSeconds: processor seconds, user and system, used so far by `who`
//    (RUSAGE_SELF, or RUSAGE_CHILDREN for the finished children).
//  - Milliseconds: wall milliseconds of one call of `work`, on the steady
//    clock.
#pragma once

#include <functional>
#include <vector>

namespace bench {

double Median(std::vector<double> values);
double CpuSeconds(int who);
double Milliseconds(const std::function<void()> &work);

}  // namespace bench
