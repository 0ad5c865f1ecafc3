#include "engine/platform/Files.h"

#include <fstream>

#include "engine/platform/Preferences.h"
#include "support/EngineTest.h"

namespace afterhours {
namespace {

using testing::HasSubstr;
using FilesTest = EngineTest;

struct PowerCut {};

TEST_F(FilesTest, AWriteThatFailsOrIsCutOffAtAnyStepLeavesTheOldContent) {
    const std::string name = "Saves/save_0.json", longer(40'000, 'n');
    int stepCount = 0;
    Files::SetWriteFault([&](auto, auto) { return ++stepCount < 0; });
    ASSERT_TRUE(Files::Write(name, longer));
    ASSERT_EQ(Files::Read(name), longer);
    ASSERT_GT(stepCount, 4) << "the content should take several blocks";

    for (int faultyStep = 0; faultyStep < stepCount; ++faultyStep) {
        SCOPED_TRACE(faultyStep);
        Files::SetWriteFault({});
        ASSERT_TRUE(Files::Write(name, "old"));

        Files::SetWriteFault([step = 0, faultyStep](auto, auto) mutable { return step++ == faultyStep; });
        EXPECT_THAT(Files::Write(name, longer).error, HasSubstr(name));
        EXPECT_EQ(Files::Read(name), "old");
        EXPECT_FALSE(Files::Exists(name + ".tmp"));

        Files::SetWriteFault(
            [step = 0, faultyStep](auto, auto) mutable { return step++ == faultyStep ? throw PowerCut() : false; });
        EXPECT_THROW((void)Files::Write(name, longer), PowerCut);
        EXPECT_EQ(Files::Read(name), "old");
    }
}

TEST_F(FilesTest, FailuresComeWithTheirReason) {
    ASSERT_TRUE(Files::Write("file", ""));
    ASSERT_TRUE(Files::CreateFolder("folder"));
    std::string error;
    EXPECT_EQ(Files::Read("file"), "");
    EXPECT_FALSE(Files::Read("folder", &error));
    EXPECT_THAT(error, HasSubstr("Is a directory"));
    EXPECT_THAT(Files::Write("file/inside", "x").error, HasSubstr("Not a directory"));
    EXPECT_TRUE(Files::Delete("never-written"));

    options.dataFolder /= "file/data";
    EXPECT_THAT([this] { Restart(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("--data-dir")));
}

TEST_F(FilesTest, PreferencesKeepTheirValuesAndTypesOverARestart) {
    Preferences::SetString("Width", "wide");
    Preferences::SetInt("Width", 1280);
    Preferences::SetFloat("Volume", 0.1f);
    Preferences::SetString("Slot", "{\n\"名字\": \"\\\"}");
    Preferences::SetInt("Gone", 1);
    Preferences::Delete("Gone");
    Restart();
    EXPECT_EQ(Preferences::GetInt("Width"), 1280);
    EXPECT_EQ(Preferences::GetString("Width", "fallback"), "fallback");
    EXPECT_EQ(Preferences::GetFloat("Volume"), 0.1f);
    EXPECT_EQ(Preferences::GetString("Slot"), "{\n\"名字\": \"\\\"}");
    EXPECT_FALSE(Preferences::Has("Gone"));
}

TEST_F(FilesTest, PreferencesThatCouldNotBeSavedAreSavedByTheNextTry) {
    Preferences::SetInt("Seen", 1);
    Files::SetWriteFault([](auto, auto) { return true; });
    EXPECT_FALSE(Preferences::Save());
    EXPECT_THAT(TakeProblems(), HasSubstr("not saved"));
    Files::SetWriteFault({});
    Restart();
    EXPECT_EQ(Preferences::GetInt("Seen"), 1);
}

TEST_F(FilesTest, UnreadablePreferencesAreSetAside) {
    application.reset();
    std::ofstream(dataFolder.Path() / "preferences.json") << "{\"ints\": [";
    Restart();
    EXPECT_EQ(Preferences::GetInt("Seen", 7), 7);
    EXPECT_THAT(TakeProblems(), HasSubstr("preferences.json.bak"));
    EXPECT_EQ(Files::Read("preferences.json.bak"), "{\"ints\": [");
}

}  // namespace
}  // namespace afterhours
