/*
 * Runs each measurement in a forked child and turns its figures into the counters of a benchmark
 * row. Report registers FillRow; FillRow forks, the child writes its figures to a temporary file
 * as lines of name and value, and the parent reads them back. A file is needed because the child
 * works on a copy of the parent's memory. The clocks and the memory reading below serve the
 * measurements themselves.
 */
#include "bench/Measure.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <iostream>
#include <vector>

#include "support/TempFolder.h"

namespace afterhours {
namespace {

double MillisecondsOf(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

int WriteFigures(const std::function<Figures()>& measure, const std::filesystem::path& path) {
    try {
        std::ofstream file(path);
        // If the measurement throws, nothing has been written yet and the row gets no counters.
        // The reader splits at white space, hence names without spaces.
        for (const auto& [name, value] : measure()) file << name << ' ' << value << '\n';
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}

bool RunInFreshProcess(const std::function<int()>& work) {
    // Text still in the buffer would be copied into the child and could be printed twice.
    std::cout.flush();
    const pid_t child = fork();
    // _exit skips the exit handlers and static destructors that the child has copied from its
    // parent.
    if (child == 0) _exit(work());
    int status = 0;
    // The status is 0 only for a child that exited with code 0; one killed by a signal fails, as
    // does a fork that returned -1.
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

void FillRow(benchmark::State& state, const std::function<Figures()>& measure) {
    const TempFolder folder;
    const std::filesystem::path path = folder.Path() / "figures";
    for ([[maybe_unused]] auto once : state) {
        if (!RunInFreshProcess([&] { return WriteFigures(measure, path); }))
            state.SkipWithError("it failed; see above");
    }
    std::ifstream file(path);
    std::string name;
    // Rounds to two decimals: 12.3456 becomes 12.35.
    for (double value = 0; file >> name >> value;) state.counters[name] = std::round(value * 100) / 100;
}

}  // namespace

bool Report(const std::string& name, std::function<Figures()> measure) {
    benchmark::RegisterBenchmark(name.c_str(), FillRow, std::move(measure))->Iterations(1)->Unit(benchmark::kSecond);
    return true;
}

double WallMilliseconds() {
    return MillisecondsOf(CLOCK_MONOTONIC);
}

double ProcessorMilliseconds() {
    return MillisecondsOf(CLOCK_PROCESS_CPUTIME_ID);
}

double Timed(double (*clock)(), const std::function<void()>& work) {
    const double start = clock();
    work();
    return clock() - start;
}

double Percentile(double fraction, int runs, const std::function<double()>& run) {
    std::vector<double> times(runs);
    std::ranges::generate(times, run);
    std::ranges::sort(times);
    // The index is rounded down: the median of 60 runs is entry 29, the 30th smallest. There must
    // be at least one run.
    return times[static_cast<std::size_t>(fraction * (runs - 1))];
}

// The kernel counts each thread's time on a processor in nanoseconds.
std::map<int, ThreadTime> ThreadMilliseconds() {
    std::map<int, ThreadTime> threads;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        ThreadTime thread;
        double nanoseconds = 0;
        // A thread can end between the listing and this read; it is then passed over.
        if (!(std::ifstream(task.path() / "schedstat") >> nanoseconds)) continue;
        std::getline(std::ifstream(task.path() / "comm"), thread.name);
        thread.milliseconds = nanoseconds / 1e6;
        threads.emplace(std::stoi(task.path().filename()), thread);
    }
    return threads;
}

double PeakMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in KiB, so 204,800 becomes 200 MiB.
    return usage.ru_maxrss / 1024.0;
}

}  // namespace afterhours
