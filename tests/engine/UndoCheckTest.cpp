#include "EngineRig.h"
#include "platform/FaultSeam.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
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

// The record's key is FNV-1a of the journal's text; a record written by Korvan 3.1 and before
// (an offset basis one digit short) still names its journal after an update.
TEST(UndoCheck, theRecordKeyIsTheJournalsFnvAndAnOlderRecordsKeyIsStillRead)
{
    auto keyWith = [](std::uint64_t h, const std::string& text) {
        for (const char c : text)
            h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        char out[17];
        std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h));
        return std::string(out);
    };
    const std::string record = "Korvan/KVN-Changes/Check.txt";
    EngineRig first;
    layIn(first);
    const std::string journal = first.game.read("Korvan/KVN-Changes/Internal.txt");
    std::string text = first.game.read(record);
    const std::string head = "KVN-CHECK\t" + keyWith(14695981039346656037ull, journal) + "\r\n";
    ASSERT_EQ(text.substr(0, head.size()), head);
    text.replace(0, head.size(), "KVN-CHECK\t" + keyWith(1469598103934665603ull, journal) + "\r\n");
    first.game.file(record, text);
    NextStart next(first);
    EXPECT_TRUE(hasLine(next.host.logLines(), "Checked 4 file(s) put back: all are as they were."))
        << ::testing::PrintToString(next.host.logLines());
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

// An undo that cannot put everything back keeps the record of what stays in the journal, so
// the start that puts the rest back checks it too.
TEST(UndoCheck, whatAFaultKeptInTheJournalIsCheckedByTheStartThatPutsItBack)
{
    namespace faults = korvan::platform::faults;
    const struct
    {
        const char* name;
        faults::Step step;
        const char* entry; // the fault hits it in the first undo
        const char* firstCheck;
        const char* changed; // changed between the two starts (a game folder path)
        const char* secondCheck;
        const char* named; // as the second check names it
    } cases[] = {
        {"oneMoveFails", faults::Step::Rename, "u.3do",
         "Checked 3 file(s) put back: all are as they were.", "objects3d/u.3do",
         "Checked 1 file(s) put back: 1 are not as they were:",
         "Changed: Korvan\\Unit-U\\objects3d\\u.3do"},
        // The journal still names every move; the record stays with it.
        {"journalNotRewritten", faults::Step::AtomicWrite, "Internal.txt",
         "Checked 4 file(s) put back: all are as they were.", "Korvan/Unit-U/u.ufo",
         "Checked 4 file(s) put back: 1 are not as they were:", "Changed: Korvan\\Unit-U\\u.ufo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EngineRig first;
        layIn(first);
        faults::setHook(faults::failFor(c.step, c.entry, EACCES));
        {
            NextStart stuck(first);
            faults::setHook({});
            EXPECT_FALSE(stuck.session.resetProblem().empty());
            EXPECT_TRUE(hasLine(stuck.host.logLines(), c.firstCheck))
                << ::testing::PrintToString(stuck.host.logLines());
            EXPECT_TRUE(first.game.exists("Korvan/KVN-Changes/Check.txt"));
        }
        first.game.file(c.changed, "changed while the fault lasted");
        NextStart next(first);
        EXPECT_TRUE(next.session.resetProblem().empty()) << next.session.resetProblem();
        const auto log = next.host.logLines();
        EXPECT_TRUE(hasLine(log, c.secondCheck)) << ::testing::PrintToString(log);
        EXPECT_TRUE(hasLine(log, c.named)) << ::testing::PrintToString(log);
        EXPECT_EQ(next.host.messages.size(), 1u) << ::testing::PrintToString(next.host.messages);
        EXPECT_FALSE(first.game.exists("Korvan/KVN-Changes/Check.txt"));
        EXPECT_EQ(first.game.read("totala.ini"), "game settings");
    }
}

// A record that is there but cannot be read proves nothing: told as unreadable, never as
// "all are as they were", and the reset says it is incomplete.
TEST(UndoCheck, anUnreadableRecordIsToldAsUnreadable)
{
    for (const bool keepHead : {true, false}) {
        SCOPED_TRACE(keepHead ? "garbage lines" : "garbage throughout");
        EngineRig first;
        layIn(first);
        const std::string record = first.game.read("Korvan/KVN-Changes/Check.txt");
        const std::string head = record.substr(0, record.find("\r\n") + 2);
        first.game.file("Korvan/KVN-Changes/Check.txt",
                        (keepHead ? head : std::string()) + "\x01garbage\r\n12\tnot a time\r\n");
        NextStart next(first);
        const auto log = next.host.logLines();
        EXPECT_FALSE(std::any_of(log.begin(), log.end(), [](const std::string& l) {
            return l.find("all are as they were") != std::string::npos;
        })) << ::testing::PrintToString(log);
        ASSERT_EQ(next.host.messages.size(), 1u) << ::testing::PrintToString(log);
        EXPECT_NE(next.host.messages[0].find("could not read its record"), std::string::npos)
            << next.host.messages[0];
        EXPECT_TRUE(next.session.resetIncomplete());
        EXPECT_EQ(first.game.read("totala.ini"), "game settings"); // put back all the same
    }
}
