#include "EngineRig.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>

using korvan::catalogue::ReleaseKind;
using korvan::test::EngineRig;

namespace {

bool hasLine(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A unit of two files and a game file it replaces, laid in by one run.
void layIn(EngineRig& rig)
{
    rig.game.file("totala.ini", "game settings");
    rig.game.release(ReleaseKind::Unit, "U",
                     {{{"u.ufo", "unit"}, {"objects3d/u.3do", "model"}, {"totala.ini", "mine"}},
                      "",
                      {},
                      false,
                      ""});
    rig.start();
    rig.cat().selection.choose(ReleaseKind::Unit, "U");
    rig.host.expectYesNo(true); // the unit's totala.ini wins; the game's is parked
    rig.session.exitRun();
    ASSERT_EQ(rig.game.read("totala.ini"), "mine");
    ASSERT_TRUE(rig.game.exists("Korvan/KVN-Changes/Check.txt"));
}

// The next start on the same game folder, with a host of its own.
struct NextStart
{
    korvan::test::ScriptedHost host;
    korvan::engine::Session session{host};
    explicit NextStart(EngineRig& rig)
    {
        session.runLockWait = {};
        EXPECT_EQ(session.Init(rig.game.taDir(), ""), korvan::engine::Next::Continue);
    }
};

} // namespace

TEST(UndoCheck, everyFilePutBackIsCheckedAndTheRecordGoesWithTheJournal)
{
    EngineRig first;
    layIn(first);
    {
        NextStart next(first);
        EXPECT_TRUE(
            hasLine(next.host.logLines(), "Checked 4 file(s) put back: all are as they were."))
            << ::testing::PrintToString(next.host.logLines());
        EXPECT_TRUE(next.host.messages.empty());
        EXPECT_FALSE(first.game.exists("Korvan/KVN-Changes/Check.txt"));
    }
    // The start after it puts nothing back: none checked, and no record missed.
    NextStart third(first);
    EXPECT_TRUE(hasLine(third.host.logLines(), "Checked 0 file(s) put back: all are as they were."))
        << ::testing::PrintToString(third.host.logLines());
}

TEST(UndoCheck, aFileChangedWhileTheSetupWasInIsNamedAndLeftAsItIs)
{
    EngineRig first;
    layIn(first);
    first.game.file("objects3d/u.3do", "changed by the game"); // other size, other time
    const std::string before = first.game.read("objects3d/u.3do");
    NextStart next(first);
    const auto log = next.host.logLines();
    EXPECT_TRUE(hasLine(log, "Checked 4 file(s) put back: 1 are not as they were:"))
        << ::testing::PrintToString(log);
    EXPECT_TRUE(hasLine(log, "Changed: Korvan\\Unit-U\\objects3d\\u.3do"));
    ASSERT_EQ(next.host.messages.size(), 1u);
    EXPECT_NE(next.host.messages[0].find(
                  (std::filesystem::path("objects3d") / "u.3do").make_preferred().string()),
              std::string::npos)
        << next.host.messages[0];
    EXPECT_EQ(first.game.read("Korvan/Unit-U/objects3d/u.3do"), before); // put back as found
    EXPECT_EQ(first.game.read("totala.ini"), "game settings");
}

TEST(UndoCheck, aRecordOfAnotherJournalIsNotTrusted)
{
    EngineRig first;
    layIn(first);
    // A journal written after the record (by hand, or a crash between the two files).
    first.game.file("Korvan/KVN-Changes/Internal.txt",
                    "MKDIRS\r\nMOVES\r\nKorvan\\Unit-U\\u.ufo\r\nu.ufo\r\n");
    NextStart next(first);
    EXPECT_TRUE(hasLine(next.host.logLines(), "No record of the moved files' sizes and times was "
                                              "found: the files put back were not checked."));
    EXPECT_TRUE(next.host.messages.empty());
}

TEST(UndoCheck, aTimeRoundedToWholeSecondsByTheDriveIsNoChangeButAnotherTimeIs)
{
    // A drive that keeps whole seconds (FAT) rounds the time of a copy made onto it.
    for (const auto& [shift, changed] : std::vector<std::pair<std::chrono::nanoseconds, bool>>{
             {std::chrono::seconds(0), false}, {std::chrono::seconds(3), true}}) {
        EngineRig first;
        layIn(first);
        const auto p = first.game.root() / "u.ufo";
        const auto t = std::filesystem::last_write_time(p);
        const auto whole = std::chrono::floor<std::chrono::seconds>(t.time_since_epoch());
        std::filesystem::last_write_time(p, std::filesystem::file_time_type(whole + shift));
        NextStart next(first);
        EXPECT_EQ(hasLine(next.host.logLines(), "Changed: Korvan\\Unit-U\\u.ufo"), changed)
            << ::testing::PrintToString(next.host.logLines());
        EXPECT_EQ(next.host.messages.size(), changed ? 1u : 0u);
    }
}
