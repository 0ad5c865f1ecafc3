#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>

namespace afterhours {

// What a measurement found, by names without spaces that end in their units.
using Figures = std::map<std::string, double>;

// Adds a row to the benchmark; call it from the initialiser of a constant in any file of this folder:
//     const bool registered = Report("night/whole", [] { return Figures{{"turns", ...}}; });
// The measurement runs once, in a fresh process of its own. The row's time is only how long that took.
bool Report(const std::string& name, std::function<Figures()> measure);

double WallMilliseconds();
// Of all this process's threads together.
double ProcessorMilliseconds();
// How far the clock moves during the work.
double Timed(double (*clock)(), const std::function<void()>& work);
// The time that this fraction of the runs stays within.
double Percentile(double fraction, int runs, const std::function<double()>& run);
// The most that this process has held in memory.
double PeakMebibytes();

// How long each of this process's threads has run, by its id and its name.
struct ThreadTime {
    std::string name;
    double milliseconds = 0;
};
std::map<int, ThreadTime> ThreadMilliseconds();

}  // namespace afterhours
