// The one move runner of the apply and the undo: each way a move ends is written once, so
// the table runs every case both as the apply drives it (the plain move) and as the undo
// does (its own step for the pair), and both must end alike.
#include "engine/MoveRunner.h"

#include "GameFolder.h"
#include "ScriptedHost.h"
#include "fs/Disk.h"

#include <algorithm>
#include <gtest/gtest.h>

using korvan::engine::MoveRunner;
using korvan::test::GameFolder;
using korvan::test::ScriptedHost;
namespace fs = korvan::fs;
namespace platform = korvan::platform;

namespace {

// A row fixes only what lies in the folder beforehand. Every pass asks for the same move, a.ufo to
// dest\a.ufo, so `present` alone decides how it ends.
struct MoveCase
{
    const char* name;
    const char* present; // files there before the move (a ';' between them)
    const char* reason;  // what follows the move's line when it fails; null: it is done
};

const MoveCase kCases[] = {
    {"done", "a.ufo", nullptr},
    {"source gone", "", "is missing"},
    {"target taken", "a.ufo;dest/a.ufo", "exists already"},
};

// Lays out dest first, so an empty list still leaves a target folder and the move fails for its
// missing source alone. "a.ufo;dest/a.ufo" is cut at 5: a.ufo is written, then the rest, which has
// no ';', is taken whole.
void build(GameFolder& g, std::string_view present)
{
    g.folder("dest");
    while (!present.empty()) {
        const auto cut = present.find(';');
        g.file(std::string(present.substr(0, cut)), "bytes");
        // The npos test has to come first: npos + 1 wraps to 0, which would hand back the same
        // text and loop without end.
        present = cut == std::string_view::npos ? "" : present.substr(cut + 1);
    }
}

} // namespace

TEST(MoveRunner, everyEndOfAMoveIsTheSameInTheApplyAndTheUndo)
{
    for (const MoveCase& c : kCases) {
        for (const bool undo : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (undo ? " (undo)" : " (apply)"));
            // Folder, host and runner are new in each pass. A done move leaves dest/a.ufo behind,
            // and the log, progress and messages are counted exactly below.
            GameFolder g(false);
            build(g, c.present);
            ScriptedHost host;
            MoveRunner runner(host, g.taDir(), 2);
            const std::string line = "a.ufo to dest\\a.ufo";
            // A default-made Move stands for the apply's plain move; the undo hands in its own
            // callable for the pair.
            const MoveRunner::Move how =
                undo ? MoveRunner::Move([](const std::string& from, const std::string& to) {
                    return fs::moveItem(from, to);
                })
                     : MoveRunner::Move();
            const platform::Status moved =
                runner.move(korvan::dataMessage(line), "a.ufo", "dest\\a.ufo", how);
            runner.stepDone();
            // The second step is failed outright, without a move. So even the "done" row has one
            // failure, and the end line and the summary have something to tell in every pass.
            runner.fail(korvan::dataMessage("b.ufo to dest\\b.ufo"), "refused by the check");
            runner.stepDone();
            runner.endProgress();
            runner.logEnd(undo ? korvan::MsgId::DoneButNotPutBack : korvan::MsgId::DoneButNotMoved);
            runner.tellFailures(korvan::Message(korvan::MsgId::Sequence, "Heading:"));

            auto log = host.logLines();
            // Blank lines go, so that the move's line is first and its failure, if there is one,
            // sits at index 1.
            log.erase(std::remove(log.begin(), log.end(), std::string()), log.end());
            ASSERT_GE(log.size(), 2u);
            EXPECT_EQ(log.front(), line);
            EXPECT_EQ(bool(moved), c.reason == nullptr);
            std::vector<std::string> failures;
            if (c.reason) {
                ASSERT_EQ(runner.failures().size(), 2u);
                const std::string f = korvan::english(runner.failures().front());
                // rfind from position 0 tests a prefix: it gives 0 when the text starts with the
                // move's line and npos otherwise.
                EXPECT_EQ(f.rfind(line + ": ", 0), 0u) << f;
                EXPECT_NE(f.find(c.reason), std::string::npos) << f;
                EXPECT_EQ(log[1], "Could not move " + f);
                failures.push_back(f);
            } else {
                EXPECT_TRUE(g.exists("dest/a.ufo"));
            }
            failures.push_back("b.ufo to dest\\b.ufo: refused by the check");
            EXPECT_EQ(korvan::engine::englishOf(runner.failures()), failures);
            // For "done" in the apply this reads "Done, but 1 of 2 files could not be moved"; for
            // "source gone" in the undo, "Done, but 2 of 2 files could not be put back".
            EXPECT_EQ(log.back(), "Done, but " + std::to_string(failures.size()) +
                                      " of 2 files could not be " + (undo ? "put back" : "moved"));
            // One report for each stepDone(), whether the step failed or not, and then 0 of 0 from
            // endProgress().
            ASSERT_EQ(host.progress.size(), 3u);
            EXPECT_EQ(host.progress[0], (std::pair<std::size_t, std::size_t>{1, 2}));
            EXPECT_EQ(host.progress[1], (std::pair<std::size_t, std::size_t>{2, 2}));
            EXPECT_EQ(host.progress[2], (std::pair<std::size_t, std::size_t>{0, 0}));
            ASSERT_EQ(host.messages.size(), 1u);
            // The summary says "moved" in the undo's pass too; only the end line takes its wording
            // from the id given to logEnd().
            EXPECT_EQ(host.messages[0].rfind("Heading: " + std::to_string(failures.size()) +
                                                 " of 2 files could not be moved:\r\n",
                                             0),
                      0u)
                << host.messages[0];
        }
    }
}

TEST(MoveRunner, theSummaryNamesTwentyAndCountsTheRest)
{
    // 23 entries are three past the twenty that are named: f20 is still listed, f21 is not, and
    // the last line counts 23 - 20 = 3.
    std::vector<std::string> entries;
    for (int i = 1; i <= 23; ++i)
        entries.push_back("f" + std::to_string(i));
    const std::string list = korvan::english(korvan::engine::namedList(entries));
    EXPECT_NE(list.find("\r\nf20"), std::string::npos);
    EXPECT_EQ(list.find("\r\nf21"), std::string::npos);
    EXPECT_EQ(list.substr(list.rfind("\r\n")), "\r\n... and 3 more");
}
