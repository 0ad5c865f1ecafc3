#include "engine/core/Log.h"

#include <memory>
#include <string>
#include <vector>

#include "support/EngineTest.h"

namespace afterhours {
namespace {

using LogTest = EngineTest;

// A console that opens a pane when it hears a line, or closes one, changes the list of listeners while a line is told.
TEST_F(LogTest, AListenerMayAddAndRemoveListenersWhileItHearsALine) {
    std::vector<std::unique_ptr<LogListener>> added;
    std::string heard;
    const auto hear = [&](const std::string& who) {
        return [&heard, who](LogLevel, std::string_view line) { heard += who + ":" + std::string(line) + " "; };
    };
    std::unique_ptr<LogListener> removed;
    const LogListener opener([&](LogLevel, std::string_view line) {
        if (line != "open") return;
        removed.reset();
        for (int each = 0; each < 16; ++each) added.push_back(std::make_unique<LogListener>(hear("added")));
        Log::Info("inner");
    });
    removed = std::make_unique<LogListener>(hear("removed"));
    const LogListener last(hear("last"));

    // The line logged from within is a line of its own, which those added hear.
    Log::Info("open");
    std::string expected = "last:inner ";
    for (int each = 0; each < 16; ++each) expected += "added:inner ";
    EXPECT_EQ(heard, expected + "last:open ");

    heard.clear();
    added.resize(1);
    Log::Info("next");
    EXPECT_EQ(heard, "last:next added:next ");
}

}  // namespace
}  // namespace afterhours
