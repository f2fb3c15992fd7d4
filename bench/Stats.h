#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace obrin::bench {

// Medians and percentiles rather than means: on a shared machine a few samples are hit by
// preemption, and those should widen the spread, not move the centre.
struct Summary {
    std::size_t n = 0;
    double median = NAN;
    double p10 = NAN;
    double p90 = NAN;
};

// Linear interpolation between the closest ranks, the usual "type 7" estimator.
inline double percentile(std::vector<double> values, double fraction) {
    if (values.empty()) {
        return NAN;
    }
    std::sort(values.begin(), values.end());
    const double rank = fraction * double(values.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(rank));
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (rank - double(below)) * (values[above] - values[below]);
}

inline Summary summarize(const std::vector<double> &values) {
    return {values.size(), percentile(values, 0.5), percentile(values, 0.1),
            percentile(values, 0.9)};
}

// One line per figure, "name value", for the runner to build its table from; the names are
// dotted paths such as step.obrin.wall.median.
inline void printResult(const std::string &name, double value) {
    std::printf("result %s %.6g\n", name.c_str(), value);
}

inline void printSummary(const std::string &name, const Summary &s) {
    printResult(name + ".n", double(s.n));
    printResult(name + ".median", s.median);
    printResult(name + ".p10", s.p10);
    printResult(name + ".p90", s.p90);
}

} // namespace obrin::bench
