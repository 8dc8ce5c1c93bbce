// Rounds of a benchmark's two sides run in turn, the side that starts changing from round to
// round: each side's best rate, and the median of the rounds' ratios (a round pairs both sides
// under the same load, so a moment of load on the shared machine moves one round only).
#pragma once

#include <algorithm>
#include <cstdio>
#include <vector>

namespace benchraw {

struct Rounds {
    double system = 0, raw = 0; // the best rate of each side
    double medianRatio = 0;     // system over raw, round by round
    double bestRatio() const { return raw > 0 ? system / raw : 0.0; }
};

// Runs `systemSide` and `rawSide` (each answering its rate) `rounds` times; prints each round's
// ratio under `name` when `verbose`.
template <typename System, typename Raw>
Rounds inTurn(const char* name, int rounds, System systemSide, Raw rawSide, bool verbose = true)
{
    Rounds r;
    std::vector<double> ratios;
    for (int round = 0; round < rounds; ++round) {
        double system = 0, raw = 0;
        if (round % 2 == 0) {
            system = systemSide();
            raw = rawSide();
        } else {
            raw = rawSide();
            system = systemSide();
        }
        ratios.push_back(raw > 0 ? system / raw : 0.0);
        if (verbose)
            std::printf("%s round %d (%s first): ratio %.2f\n", name, round + 1, round % 2 == 0 ? "system" : "raw",
                        ratios.back());
        r.system = std::max(r.system, system);
        r.raw = std::max(r.raw, raw);
    }
    std::sort(ratios.begin(), ratios.end());
    const size_t n = ratios.size();
    r.medianRatio = n == 0 ? 0 : n % 2 ? ratios[n / 2] : (ratios[n / 2 - 1] + ratios[n / 2]) / 2;
    return r;
}

} // namespace benchraw
