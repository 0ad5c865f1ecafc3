// How hard the night is: the share of whole runs, one a seed, in which a bot avoids the failed ending.

#include <benchmark/benchmark.h>

#include "playtest/bots/RunBot.h"

namespace afterhours {
namespace {

void Balance(benchmark::State& state, NightGoal goal, GameDifficulty difficulty) {
    std::uint64_t seed = 0;
    double survived = 0;
    for ([[maybe_unused]] auto iteration : state) {
        Playtest player({.seed = ++seed, .framesPerSecond = RunBot::FramesPerSecond});
        RunBot bot(player, goal);
        bot.Choose(GameMode::Normal, difficulty);
        if (bot.PlayRun() != GameSessionEndingType::Failed) ++survived;
    }
    state.counters["survived %"] = benchmark::Counter(100 * survived, benchmark::Counter::kAvgIterations);
}

void OverManySeeds(benchmark::internal::Benchmark* runs) {
    runs->Iterations(100)->Unit(benchmark::kSecond);
}

BENCHMARK_CAPTURE(Balance, CarefulOnNormal, NightGoal::LastOut, GameDifficulty::Normal)->Apply(OverManySeeds);
BENCHMARK_CAPTURE(Balance, CarefulOnRationalSlave, NightGoal::LastOut, GameDifficulty::RationalSlave)
    ->Apply(OverManySeeds);
BENCHMARK_CAPTURE(Balance, RefusingEverybody, NightGoal::Solitude, GameDifficulty::Normal)->Apply(OverManySeeds);

}  // namespace
}  // namespace afterhours
