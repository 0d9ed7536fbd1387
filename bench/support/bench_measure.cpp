/*
 * Reduces lists of timings to a few figures and reads processor and wall clocks. The lists arrive
 * by value, so sorting leaves the caller's order alone.
 */
#include "bench_measure.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>

namespace bench {

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

TSpread Spread(std::vector<double> values)
{
    if (values.empty())
        return {};
    std::sort(values.begin(), values.end());
    return {values[values.size() / 2], values.front(), values.back()};
}

double CpuSeconds(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    // Seconds and microseconds are summed apart: 1.6 s user and 0.7 s system give 1 + 1.3 = 2.3.
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double Milliseconds(const std::function<void()> &work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace bench
