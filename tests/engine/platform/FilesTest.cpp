/*
 * Checks that files in the data folder survive failed writes, sudden stops and damage, and that
 * failures are reported with the right cause. A fault set with SetWriteFault is asked at each step
 * of a write or delete: true makes that step fail, and an exception breaks off in the middle. The
 * tests then look at the file itself and at its companions, the draft ending in .tmp, the good
 * copy in .good and the damaged ones kept as .bak. TakeTroubles hands over the reports gathered so
 * far and empties the list. A fault stays set until it is replaced, so tests clear it before
 * writes that should succeed.
 */
#include "engine/platform/Files.h"

#include <sys/stat.h>

#include <fstream>

#include "engine/platform/Preferences.h"
#include "support/EngineTest.h"

namespace afterhours {
namespace {

using testing::HasSubstr;
using FilesTest = EngineTest;
using Files::WriteStep;

// Thrown out of a fault to leave a write where it stands, without the tidying up that follows a
// reported failure.
struct PowerCut {};

// Counts the steps of one long write, then repeats that write once for each step, first with a
// failure there and then with a cut.
TEST_F(FilesTest, AWriteThatFailsOrIsCutOffAtAnyStepLeavesTheOldContent) {
    const std::string name = "Saves/save_0.json", longer(40'000, 'n');
    int stepCount = 0;
    // Never true, since the count only grows from 0: this fault lets each step pass and merely
    // counts it.
    Files::SetWriteFault([&](auto, auto) { return ++stepCount < 0; });
    ASSERT_TRUE(Files::Write(name, longer));
    ASSERT_EQ(Files::Read(name), longer);
    ASSERT_GT(stepCount, 4) << "the content should take several blocks";

    for (int faultyStep = 0; faultyStep < stepCount; ++faultyStep) {
        SCOPED_TRACE(faultyStep);
        Files::SetWriteFault({});
        ASSERT_TRUE(Files::Write(name, "old"));

        // Each new fault starts counting at 0 and fails one step only, so the steps before it
        // really happen.
        Files::SetWriteFault([step = 0, faultyStep](auto, auto) mutable { return step++ == faultyStep; });
        EXPECT_THAT(Files::Write(name, longer).error, HasSubstr(name));
        EXPECT_EQ(Files::Read(name), "old");
        // A write that reports failure removes its draft. After a cut, below, only the old content
        // is required, as nothing is left running to tidy up.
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
    // An empty file is read successfully, unlike the folder below, which gives no content at all.
    EXPECT_EQ(Files::Read("file"), "");
    EXPECT_FALSE(Files::Read("folder", &error));
    EXPECT_THAT(error, HasSubstr("Is a directory"));
    EXPECT_THAT(Files::Write("file/inside", "x").error, HasSubstr("Not a directory"));
    // Deleting a file that does not exist counts as success.
    EXPECT_TRUE(Files::Delete("never-written"));

    // Puts the data folder below a regular file, where no folder can be created.
    options.dataFolder /= "file/data";
    EXPECT_THAT([this] { Restart(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("--data-dir")));
    // Restarts once more to look at the fields of the exception, after the check above has proved
    // that one is thrown with a helpful text.
    try {
        Restart();
    } catch (const DataFolderError& error) {
        EXPECT_EQ(error.folder, options.dataFolder);
        EXPECT_EQ(error.cause, FileCause::InTheWay);
    }
}

TEST_F(FilesTest, OnlyRegularFilesAreReadAndNoneIsWaitedFor) {
    // Opening a pipe for reading normally waits until something writes to it, so a careless read
    // would hang here and not fail.
    ASSERT_EQ(mkfifo(Files::PathOf("pipe").c_str(), 0600), 0);
    std::string error;
    EXPECT_FALSE(Files::Read("pipe", &error));
    EXPECT_THAT(error, HasSubstr("not a regular file"));
    // Nor is a draft that something else made a pipe.
    ASSERT_EQ(mkfifo(Files::PathOf("file.tmp").c_str(), 0600), 0);
    // The pipe has to be got out of the way: opening it for writing would wait for a reader, and
    // renaming it would put a pipe in place of the file.
    EXPECT_TRUE(Files::Write("file", "content"));
    EXPECT_EQ(Files::Read("file"), "content");
}

TEST_F(FilesTest, OnlyTheDraftsOfAClaimedFileAreCleared) {
    // Stops just before the rename, when the draft is written but has not yet taken the place of
    // the file.
    Files::SetWriteFault([](auto, WriteStep step) { return step == WriteStep::Rename ? throw PowerCut() : false; });
    EXPECT_THROW((void)Files::Write("Saves/save_0.json", "new"), PowerCut);
    Files::SetWriteFault({});
    ASSERT_TRUE(Files::Exists("Saves/save_0.json.tmp"));
    std::ofstream(Files::PathOf("Saves/save_0.json.good.tmp")) << "new";
    // The player's own, among them the drafts of a file that nobody claims and a link where a draft would be.
    const std::string theirs[] = {"notes.tmp", "sub/other.tmp", "Saves/notes.tmp", "Saves/save_1.json.tmp",
                                  "elsewhere"};
    for (const std::string& name : theirs) ASSERT_TRUE(Files::Write(name, "theirs"));
    std::filesystem::create_symlink(Files::PathOf("elsewhere"), Files::PathOf("linked.json.tmp"));

    // The new run clears nothing by itself. Drafts go only once their file is claimed, which is
    // why the player's files are checked both before and after the claims.
    Restart();
    for (const std::string& name : theirs) EXPECT_EQ(Files::Read(name), "theirs") << name;
    Files::Claim("Saves/save_0.json");
    Files::Claim("linked.json");
    EXPECT_FALSE(Files::Exists("Saves/save_0.json.tmp"));
    EXPECT_FALSE(Files::Exists("Saves/save_0.json.good.tmp"));
    // The draft is dropped, not promoted to the real file, even though it had been written before
    // the cut.
    EXPECT_FALSE(Files::Exists("Saves/save_0.json"));
    // The link has the name of a draft of a claimed file, but it is not a regular file and stays.
    EXPECT_TRUE(std::filesystem::is_symlink(Files::PathOf("linked.json.tmp")));
    for (const std::string& name : theirs) EXPECT_EQ(Files::Read(name), "theirs") << name;
}

TEST_F(FilesTest, AFailureIsToldOnceForItsFolderUntilSomethingThereWorksAgain) {
    // Takes the troubles as lines of kind, name and cause. As taking them empties the list, each
    // call shows only what came since the last.
    const auto told = [] {
        std::vector<std::string> lines;
        for (const FileTrouble& trouble : Files::TakeTroubles())
            lines.push_back(Format("{0} {1} {2}", trouble.kind, trouble.name, trouble.cause));
        return lines;
    };
    ASSERT_TRUE(Files::Write("preferences.json", "{}"));
    // A regular file with the name of the folder makes writes below it fail with a real system
    // error, without a fault.
    std::ofstream(Files::PathOf("Saves")) << "in the way";
    EXPECT_FALSE(Files::Write("Saves/save_0.json", "a"));
    EXPECT_FALSE(Files::Write("Saves/save_1.json", "b"));
    // Succeeds in another folder, and the failure in Saves is still told just once.
    EXPECT_TRUE(Files::Write("preferences.json", "{}"));
    EXPECT_THAT(told(), testing::ElementsAre("WriteFailed Saves/save_0.json InTheWay"));

    ASSERT_TRUE(Files::Delete("Saves"));
    // This success in Saves ends the silence, so the next failure there is told again.
    EXPECT_TRUE(Files::Write("Saves/save_1.json", "b"));
    Files::SetWriteFault([](auto, auto) { return true; });
    // The fault is set without an error code, which is why the cause is Other.
    EXPECT_FALSE(Files::Write("Saves/save_0.json", "a"));
    Files::SetWriteFault({});
    EXPECT_THAT(told(), testing::ElementsAre("WriteFailed Saves/save_0.json Other"));

    // Makes save_2.json a folder with something in it, which cannot be deleted like a file.
    ASSERT_TRUE(Files::Write("Saves/save_2.json/inside", "x"));
    EXPECT_THAT(Files::Delete("Saves/save_2.json").error, HasSubstr("save_2.json"));
    EXPECT_THAT(told(), testing::ElementsAre("DeleteFailed Saves/save_2.json InTheWay"));
}

// What the player asked for is told by the screen where they asked, each time: it is no trouble, and it keeps no later
// failure of the game's own from being told.
TEST_F(FilesTest, AFailureThatThePlayerAskedForIsNoTroubleAndMutesNone) {
    Files::SetWriteFault([](auto, auto) { return true; });
    // Two presses, because a failure that was told only once for its folder would go unnoticed the
    // second time.
    for (int press = 0; press < 2; ++press) {
        EXPECT_FALSE(Files::Write("Saves/save_1.json", "a", Files::Asker::Player));
        EXPECT_FALSE(Files::Delete("Saves/save_2.json", Files::Asker::Player));
    }
    EXPECT_THAT(Files::TakeTroubles(), testing::IsEmpty());
    EXPECT_FALSE(Files::Write("Saves/save_0.json", "a"));
    EXPECT_FALSE(Files::Delete("Saves/save_0.json"));
    // A failed write and a failed delete are told separately, even in the same folder.
    EXPECT_EQ(Files::TakeTroubles().size(), 2u);
    Files::SetWriteFault({});
}

// The system's word for a failure decides what the player is told to mend, at every step of a write and a delete.
TEST_F(FilesTest, ACauseIsTakenFromTheSystemsErrorCode) {
    const std::pair<int, FileCause> codes[] = {
        {ENOSPC, FileCause::NoSpace},    {EDQUOT, FileCause::NoSpace},    {EACCES, FileCause::NotWritable},
        {EPERM, FileCause::NotWritable}, {EROFS, FileCause::NotWritable}, {ENOTDIR, FileCause::InTheWay},
        {EISDIR, FileCause::InTheWay},   {EIO, FileCause::Other},
    };
    // The second argument of SetWriteFault is the error code that the failing step reports. Each
    // code is tried at each step, since a step that lost the code would turn up as Other.
    for (const auto& [code, cause] : codes) {
        for (const WriteStep step : {WriteStep::Create, WriteStep::Write, WriteStep::Sync, WriteStep::Rename}) {
            SCOPED_TRACE(Format("{0} at {1}", code, step));
            Files::SetWriteFault([step](auto, WriteStep now) { return now == step; }, code);
            EXPECT_EQ(Files::Write("Saves/save_1.json", "a").cause, cause);
        }
        Files::SetWriteFault({});
        // The delete needs a file to work on, and one that fails has to leave it in place.
        ASSERT_TRUE(Files::Write("Saves/save_1.json", "a"));
        Files::SetWriteFault([](auto, WriteStep now) { return now == WriteStep::Delete; }, code);
        EXPECT_EQ(Files::Delete("Saves/save_1.json").cause, cause) << code;
        EXPECT_TRUE(Files::Exists("Saves/save_1.json"));
    }
    Files::SetWriteFault({});
}

TEST_F(FilesTest, ADamagedFileIsKeptBesideTheOthersAndItsGoodCopyTakesItsPlace) {
    // Decides whether a text is usable. The reason goes into why, and ReadWhole puts it at the
    // front of its error when the file is lost.
    const Files::WholeTest isWhole = [](const std::string& text, std::string& why) {
        why = "not a number";
        const bool number = !text.empty() && text.find_first_not_of("0123456789") == text.npos;
        return number ? Files::Verdict::Whole : Files::Verdict::Damaged;
    };
    std::string error;
    EXPECT_FALSE(Files::ReadWhole("count", isWhole, &error));
    EXPECT_EQ(error, "") << "a file that is not there is not damaged";

    ASSERT_TRUE(Files::Write("count", "41"));
    for (const std::string damage : {"4x", "", "4 1"}) {
        SCOPED_TRACE(damage);
        // Written past Files on purpose: the file changes while the good copy from the last Write
        // still holds 41.
        std::ofstream(Files::PathOf("count"), std::ios::trunc) << damage;
        // The answer comes from the good copy, and the next line shows that the file itself has
        // been repaired as well.
        EXPECT_EQ(Files::ReadWhole("count", isWhole), "41");
        EXPECT_EQ(Files::Read("count"), "41");
    }
    // Damaged versions are numbered in order of arrival and none replaces another: .bak, then
    // .bak.2, then .bak.3.
    EXPECT_EQ(Files::Read("count.bak"), "4x");
    EXPECT_EQ(Files::Read("count.bak.2"), "");
    EXPECT_EQ(Files::Read("count.bak.3"), "4 1");
    EXPECT_EQ(Files::TakeTroubles().size(), 3u);

    // With its good copy damaged too, the file is lost, and both are left for the player, where neither stands in for
    // it.
    std::ofstream(Files::PathOf("count.good"), std::ios::trunc) << "x";
    std::ofstream(Files::PathOf("count"), std::ios::trunc) << "y";
    EXPECT_FALSE(Files::ReadWhole("count", isWhole, &error));
    // Three versions are kept already, so the file becomes number 4, while the good copy has a
    // series of its own and gets the plain name.
    EXPECT_EQ(error, "not a number; the damaged file is kept as count.bak.4 and its good copy as count.good.bak");
    const std::vector<FileTrouble> troubles = Files::TakeTroubles();
    ASSERT_EQ(troubles.size(), 1u);
    EXPECT_EQ(troubles[0].kind, FileTrouble::Kind::Lost);
    EXPECT_EQ(troubles[0].keptAs, "count.bak.4");
    EXPECT_EQ(troubles[0].copyKeptAs, "count.good.bak");
    EXPECT_EQ(Files::Read("count.good.bak"), "x");
    // Both copies were moved aside, so the name is free and the next Write starts afresh.
    EXPECT_FALSE(Files::Exists("count"));

    // A deleted file does not come back from its good copy.
    ASSERT_TRUE(Files::Write("count", "7"));
    ASSERT_TRUE(Files::Delete("count"));
    EXPECT_FALSE(Files::ReadWhole("count", isWhole));
    // Delete has to take the good copy along, or the next read would bring the file back.
    EXPECT_FALSE(Files::Exists("count.good"));
}

TEST_F(FilesTest, ADamagedFileIsKeptHoweverManyAreKeptAlready) {
    const Files::WholeTest isWhole = [](const std::string& text, std::string&) {
        return text == "41" ? Files::Verdict::Whole : Files::Verdict::Damaged;
    };
    ASSERT_TRUE(Files::Write("count", "41"));
    // The unnumbered name counts as the first, so the loop starts at 2 and 1000 names are taken in
    // the end.
    std::ofstream(Files::PathOf("count.bak")) << "old";
    for (int number = 2; number <= 1000; ++number)
        std::ofstream(Files::PathOf(Format("count.bak.{0}", number))) << "old";
    std::ofstream(Files::PathOf("count"), std::ios::trunc) << "4x";
    EXPECT_EQ(Files::ReadWhole("count", isWhole), "41");
    const std::vector<FileTrouble> troubles = Files::TakeTroubles();
    ASSERT_EQ(troubles.size(), 1u);
    // The search for a free name has no limit at 1000, and the versions kept earlier are not
    // overwritten.
    EXPECT_EQ(troubles[0].keptAs, "count.bak.1001");
    EXPECT_EQ(Files::Read("count.bak.1001"), "4x");
    EXPECT_EQ(Files::Read("count.bak.1000"), "old");
}

TEST_F(FilesTest, AFileGoneFromOutsideComesBackFromItsGoodCopyAndADeletedOneNever) {
    const Files::WholeTest isWhole = [](const std::string& text, std::string&) {
        return text == "41" ? Files::Verdict::Whole : Files::Verdict::Damaged;
    };
    ASSERT_TRUE(Files::Write("count", "41"));
    // Removed behind the back of Files, which leaves the good copy in place. Files::Delete would
    // have taken it too.
    std::filesystem::remove(Files::PathOf("count"));
    EXPECT_TRUE(Files::Exists("count")) << "its good copy stands in for it";
    EXPECT_EQ(Files::ReadWhole("count", isWhole), "41");
    EXPECT_EQ(Files::Read("count"), "41");
    std::vector<FileTrouble> troubles = Files::TakeTroubles();
    ASSERT_EQ(troubles.size(), 1u);
    EXPECT_EQ(troubles[0].kind, FileTrouble::Kind::Missing);
    // Nothing was damaged, so there is nothing to keep aside and the name stays empty.
    EXPECT_EQ(troubles[0].keptAs, "");

    // With its good copy damaged too, nothing comes back, and the copy is kept for the player.
    std::filesystem::remove(Files::PathOf("count"));
    std::ofstream(Files::PathOf("count.good"), std::ios::trunc) << "4";
    std::string error;
    EXPECT_FALSE(Files::ReadWhole("count", isWhole, &error));
    EXPECT_THAT(error, HasSubstr("kept as count.good.bak"));
    troubles = Files::TakeTroubles();
    ASSERT_EQ(troubles.size(), 1u);
    EXPECT_EQ(troubles[0].kind, FileTrouble::Kind::Lost);
    EXPECT_EQ(Files::Read("count.good.bak"), "4");
    EXPECT_FALSE(Files::Exists("count"));

    // A delete that cannot take the good copy leaves the file too, so that what stays is what the player sees.
    ASSERT_TRUE(Files::Write("count", "7"));
    // Puts a folder with content where the good copy belongs, so that deleting the copy is bound
    // to fail.
    std::filesystem::remove(Files::PathOf("count.good"));
    ASSERT_TRUE(Files::Write("count.good/inside", "x"));
    EXPECT_FALSE(Files::Delete("count"));
    EXPECT_EQ(Files::Read("count"), "7");
}

// Each copy as it is, the damaged one too, and nothing repaired, kept aside or told.
TEST_F(FilesTest, EachCopyOfAFileIsReadAsItIs) {
    ASSERT_TRUE(Files::Write("count", "41"));
    std::ofstream(Files::PathOf("count"), std::ios::trunc) << "4";
    // The file itself comes first and its good copy second.
    EXPECT_EQ(Files::ReadEachCopy("count"), (std::vector<std::string>{"4", "41"}));
    std::filesystem::remove(Files::PathOf("count"));
    EXPECT_EQ(Files::ReadEachCopy("count"), (std::vector<std::string>{"41"}));
    // Asks the system directly, as Files::Exists would also be true when only the good copy is
    // there.
    EXPECT_FALSE(std::filesystem::exists(Files::PathOf("count")));
    EXPECT_THAT(Files::TakeTroubles(), testing::IsEmpty());
    EXPECT_THAT(Files::ReadEachCopy("never"), testing::IsEmpty());
}

TEST_F(FilesTest, PreferencesKeepTheirValuesAndTypesOverARestart) {
    Preferences::SetString("Width", "wide");
    // Replaces the string of the same name: a name holds one value of one type, so asking for the
    // string later gives the fallback.
    Preferences::SetInt("Width", 1280);
    Preferences::SetFloat("Volume", 0.1f);
    // Line break, quotes, backslash and Chinese characters would each spoil the saved JSON if they
    // were not written and read with care.
    Preferences::SetString("Slot", "{\n\"名字\": \"\\\"}");
    Preferences::SetInt("Gone", 1);
    Preferences::Delete("Gone");
    // Nothing calls Save here, so the restart itself has to write the values out and read them
    // back.
    Restart();
    EXPECT_EQ(Preferences::GetInt("Width"), 1280);
    EXPECT_EQ(Preferences::GetString("Width", "fallback"), "fallback");
    // Compared exactly: 0.1f has no finite decimal equal to 0.1, so the saved text must carry
    // enough digits to return the same float.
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
    // A failed save must leave the values marked as unsaved, or the restart would see nothing to
    // write and lose them.
    Restart();
    EXPECT_EQ(Preferences::GetInt("Seen"), 1);
}

TEST_F(FilesTest, UnreadablePreferencesAreSetAside) {
    // The application has to be gone first, since it saves on its way out and could overwrite the
    // file made here.
    application.reset();
    std::ofstream(dataFolder.Path() / "preferences.json") << "{\"ints\": [";
    Restart();
    EXPECT_EQ(Preferences::GetInt("Seen", 7), 7);
    EXPECT_THAT(TakeProblems(), HasSubstr("preferences.json.bak"));
    // The broken text is kept exactly as it was, for whoever wants to rescue something from it.
    EXPECT_EQ(Files::Read("preferences.json.bak"), "{\"ints\": [");
}

TEST_F(FilesTest, PreferencesThatHoldNothingStandWithoutAGoodCopyThatHoldsMore) {
    application.reset();
    // Valid JSON, but without a value that Preferences knows. That is not damage, so the file is
    // neither set aside nor reported.
    std::ofstream(dataFolder.Path() / "preferences.json") << R"({"notOurs": 1})";
    Restart();
    EXPECT_FALSE(Preferences::Has("notOurs"));
    EXPECT_EQ(Files::Read("preferences.json"), R"({"notOurs": 1})");
    EXPECT_THAT(Files::TakeTroubles(), testing::IsEmpty());
}

}  // namespace
}  // namespace afterhours
