// The measures the benchmarks report.
//  - Median: the middle of the values once sorted (the upper one of an even
//    count); 0 for none.
//  - Spread: the median with the lowest and the highest value, for the
//    "median [lowest, highest]" the benchmarks print.
//  - CpuSeconds: processor seconds, user and system, used so far by `who`
//    (RUSAGE_SELF, or RUSAGE_CHILDREN for the finished children).
//  - Milliseconds: wall milliseconds of one call of `work`, on the steady
//    clock.
#pragma once

#include <functional>
#include <vector>

namespace bench {

double Median(std::vector<double> values);

struct TSpread {
    double Median = 0;
    double Lowest = 0;
    double Highest = 0;
};
TSpread Spread(std::vector<double> values);
double CpuSeconds(int who);
double Milliseconds(const std::function<void()> &work);

}  // namespace bench
