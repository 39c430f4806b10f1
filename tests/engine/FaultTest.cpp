// One fault of the disk at a time, in the apply or in the undo: nothing is lost, the journal
// keeps exactly what is still to undo, the user is told why, and a start after the fault is
// lifted puts everything back.
#include "Elsewhere.h"
#include "EngineRig.h"
#include "engine/Journal.h"
#include "platform/FaultSeam.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <sys/stat.h>

namespace stdfs = std::filesystem;
namespace faults = korvan::platform::faults;
using korvan::catalogue::ReleaseKind;
using korvan::engine::Next;
using korvan::engine::Session;
using korvan::test::anyLeftover;
using korvan::test::Elsewhere;
using korvan::test::GameFolder;
using korvan::test::ScriptedHost;

namespace {

// Race "A": three files, one of them in a sub-folder; with `elsewhere` its folder is a link
// to a folder on another file system, so every move is a copy.
void buildRace(GameFolder& game, const Elsewhere* elsewhere)
{
    // Size and fill letter differ from file to file, so a copy cut short or put under another name
    // cannot match the snapshot.
    std::map<std::string, std::string> files = {{"a1.ufo", std::string(100000, '1')},
                                                {"a2.ufo", std::string(200000, '2')},
                                                {"anims/a.gaf", std::string(50000, 'g')}};
    if (!elsewhere) {
        GameFolder::Release a;
        a.files = files;
        game.release(ReleaseKind::Race, "A", a);
        return;
    }
    elsewhere->linkRelease(game.root(), "Race-A", files);
}

// Gives the pairs still to undo, or -1 if the journal cannot be parsed. No case expects -1, so a
// broken journal fails the comparison instead of passing for an empty one.
int journalPairs(const GameFolder& game)
{
    const auto journal = korvan::engine::parseJournal(game.read("Korvan/KVN-Changes/Internal.txt"));
    return journal ? static_cast<int>(journal->moves.size()) : -1;
}

// Searches the host's messages for the system's own text for the error number, so the sentence
// around it may change freely. The log is not searched.
bool told(const ScriptedHost& host, int error)
{
    for (const auto& m : host.messages)
        if (m.find(std::strerror(error)) != std::string::npos)
            return true;
    return false;
}

// One fault and what it must leave behind. The step and the entry together pick the place: Rename
// with a2.ufo lets the renames of a1.ufo and a.gaf through.
struct FaultCase
{
    const char* name;
    bool across; // the release on another file system
    bool inUndo; // the fault hits the startup's undo, else the apply
    faults::Step step;
    const char* entry; // the name the fault hits
    int error;
    // Read only when inUndo is set; the 0 in the rows for the apply is not checked against
    // anything.
    int leftInJournal; // pairs the journal holds after the faulty undo
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in a
// failure, where it would otherwise dump the bytes of the struct.
void PrintTo(const FaultCase& c, std::ostream* os)
{
    *os << c.name;
}

class OneFault : public testing::TestWithParam<FaultCase>
{
protected:
    // A failed ASSERT leaves the test body at once, possibly before the line that clears the hook.
    // TearDown still runs then, so the fault cannot reach the next case.
    void TearDown() override { faults::setHook({}); }
};

// Up to three sessions work on one folder. The first applies, under the fault if inUndo is false.
// For the undo cases a second one starts under the fault. The last starts with the fault lifted
// and must restore the files and empty the journal.
TEST_P(OneFault, losesNothingKeepsWhatIsLeftTellsAndIsMendedByTheNextStart)
{
    const FaultCase& c = GetParam();
    GameFolder game;
    // Filled only for the cases that cross file systems. Declared after the game folder, it is
    // destroyed before it.
    std::optional<Elsewhere> elsewhere;
    if (c.across) {
        const auto base = Elsewhere::base(game.root());
        if (!base)
            GTEST_SKIP() << "no second file system at /dev/shm";
        elsewhere.emplace(*base);
    }
    buildRace(game, elsewhere ? &*elsewhere : nullptr);
    const auto before = game.contentSnapshot();
    // Without a second file system this is an empty placeholder, and the comparison at the end is
    // skipped.
    const auto elsewhereBefore = elsewhere ? elsewhere->snapshot() : decltype(before){};
    const auto hook = faults::failFor(c.step, c.entry, c.error);

    {
        ScriptedHost host;
        Session session(host);
        session.runLockWait = std::chrono::milliseconds(0);
        ASSERT_EQ(session.Init(game.taDir(), ""), Next::Continue);
        session.cat().selection.choose(ReleaseKind::Race, "A");
        // Set only after Init and the choice, so that the fault meets the apply and not the file
        // work of the start.
        if (!c.inUndo)
            faults::setHook(hook);
        const bool applied = session.moveFiles();
        faults::setHook({});
        // The apply succeeds exactly when the fault is kept for the undo, so the flag is also the
        // expected result.
        EXPECT_EQ(applied, c.inUndo);
        if (!c.inUndo) {
            EXPECT_TRUE(told(host, c.error)) << testing::PrintToString(host.messages);
            // Searching backwards from position 0 tests for a prefix. One failure does not end the
            // apply: the line counts 1 of 3, so the other two files did move.
            EXPECT_EQ(host.logLines().back().rfind("Done, but 1 of 3 files", 0), 0u);
            ASSERT_EQ(session.failedMoves().size(), 1u);
            EXPECT_NE(session.failedMoves()[0].find(c.entry), std::string::npos);
            // The move's line names both files; what follows it is the failure, not the
            // source's path again.
            EXPECT_EQ(session.failedMoves()[0].find("Cannot move"), std::string::npos)
                << session.failedMoves()[0];
        }
        EXPECT_FALSE(anyLeftover(game.root()));
    }
    if (c.inUndo) {
        ScriptedHost host;
        Session session(host);
        session.runLockWait = std::chrono::milliseconds(0);
        // Has to be in place before Init, because the undo runs inside that call. Init still
        // returns Continue when the undo fails; the failure shows in the messages and in
        // resetProblem.
        faults::setHook(hook);
        ASSERT_EQ(session.Init(game.taDir(), ""), Next::Continue);
        faults::setHook({});
        EXPECT_TRUE(told(host, c.error)) << testing::PrintToString(host.messages);
        // A single stuck file leaves one pair, since the other two went back and left the journal.
        // When the fault hits Internal.txt or Undoing.kvn-mark instead, all three pairs must
        // remain.
        EXPECT_EQ(journalPairs(game), c.leftInJournal);
        EXPECT_FALSE(session.resetProblem().empty());
        // A journal still to undo is never overwritten: the apply and the cleaner refuse.
        const auto stuck = game.snapshot();
        // Chosen again so that the apply has a release to work on and its refusal means something.
        // The snapshot afterwards shows that neither refused call changed a file.
        session.cat().selection.choose(ReleaseKind::Race, "A");
        EXPECT_FALSE(session.moveFiles());
        EXPECT_FALSE(session.cmdClean_Click());
        EXPECT_EQ(game.snapshot(), stuck);
    }

    ScriptedHost host;
    Session session(host);
    ASSERT_EQ(session.Init(game.taDir(), ""), Next::Continue);
    EXPECT_TRUE(session.resetProblem().empty()) << session.resetProblem();
    EXPECT_EQ(game.contentSnapshot(), before);
    // Files in their places are not enough: a pair left over would make the next apply refuse.
    EXPECT_EQ(journalPairs(game), 0);
    EXPECT_FALSE(anyLeftover(game.root()));
    if (elsewhere) {
        EXPECT_EQ(elsewhere->snapshot(), elsewhereBefore);
        EXPECT_FALSE(anyLeftover(elsewhere->dir));
    }
}

using faults::Step;
// Across file systems a move can fail at two different points: CopyWrite stops it while the copy
// is being written, Remove when the copy exists but its source will not go. Both must end with one
// whole file and no temporary. The name of a row becomes part of the test's name, so it has to be
// unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Faults, OneFault,
                         testing::Values(FaultCase{.name = "applyRenameDenied",
                                                   .across = false,
                                                   .inUndo = false,
                                                   .step = Step::Rename,
                                                   .entry = "a2.ufo",
                                                   .error = EACCES,
                                                   .leftInJournal = 0},
                                         FaultCase{.name = "undoRenameDenied",
                                                   .across = false,
                                                   .inUndo = true,
                                                   .step = Step::Rename,
                                                   .entry = "a2.ufo",
                                                   .error = EACCES,
                                                   .leftInJournal = 1},
                                         FaultCase{.name = "undoFileInUse",
                                                   .across = false,
                                                   .inUndo = true,
                                                   .step = Step::Rename,
                                                   .entry = "a.gaf",
                                                   .error = EBUSY,
                                                   .leftInJournal = 1},
                                         FaultCase{.name = "undoJournalRewriteNoSpace",
                                                   .across = false,
                                                   .inUndo = true,
                                                   .step = Step::AtomicWrite,
                                                   .entry = "Internal.txt",
                                                   .error = ENOSPC,
                                                   .leftInJournal = 3},
                                         FaultCase{.name = "undoJournalFolderReadOnly",
                                                   .across = false,
                                                   .inUndo = true,
                                                   .step = Step::AtomicWrite,
                                                   .entry = "Undoing.kvn-mark",
                                                   .error = EROFS,
                                                   .leftInJournal = 3},
                                         FaultCase{.name = "applyCopyNoSpaceAcross",
                                                   .across = true,
                                                   .inUndo = false,
                                                   .step = Step::CopyWrite,
                                                   .entry = "a2.ufo",
                                                   .error = ENOSPC,
                                                   .leftInJournal = 0},
                                         FaultCase{.name = "applySourceKeptAcross",
                                                   .across = true,
                                                   .inUndo = false,
                                                   .step = Step::Remove,
                                                   .entry = "a2.ufo",
                                                   .error = EACCES,
                                                   .leftInJournal = 0},
                                         FaultCase{.name = "undoCopyNoSpaceAcross",
                                                   .across = true,
                                                   .inUndo = true,
                                                   .step = Step::CopyWrite,
                                                   .entry = "a1.ufo",
                                                   .error = ENOSPC,
                                                   .leftInJournal = 1},
                                         FaultCase{.name = "undoRenameDeniedAcross",
                                                   .across = true,
                                                   .inUndo = true,
                                                   .step = Step::Rename,
                                                   .entry = "a1.ufo",
                                                   .error = EACCES,
                                                   .leftInJournal = 1}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

} // namespace
