/*
 * Checks how a plan of file moves settles two entries that aim at the same destination. Entries
 * are numbered from 1 in the order they are added, and each conflict check puts a yes/no question
 * to a scripted host whose expected wording and answer are set beforehand. The outcome is then
 * read back from the entries' destinations. Other tests cover path normalising, unknown kind words
 * and the destination lookup, which is also compared with a plain scan over a long random run of
 * changes.
 */
#include "engine/MovePlan.h"

#include "EngineRig.h"
#include "ScriptedHost.h"
#include "platform/Platform.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>

using korvan::engine::MoveEntry;
using korvan::engine::MovePlan;
using korvan::engine::normalizePath;
using korvan::test::conflictQuestion;
using korvan::test::ScriptedHost;

TEST(MovePlan, normalizePathStripsLeadingAndDoubledSeparators)
{
    EXPECT_EQ(normalizePath("\\maps\\foo.ufo"), "maps\\foo.ufo");
    EXPECT_EQ(normalizePath("Korvan\\Map-Foo\\\\maps\\foo.ufo"), "Korvan\\Map-Foo\\maps\\foo.ufo");
    // A leading run of three goes entirely, whereas the same run inside a path, as in the next
    // case, still leaves two.
    EXPECT_EQ(normalizePath("\\\\\\totala.exe"), "totala.exe");
    EXPECT_EQ(normalizePath("a\\\\\\b"), "a\\\\b"); // one pass, left to right
}

namespace {
struct ConflictCase
{
    const char* name;
    // First and second entry: kind word, owner, destination.
    const char* kindA;
    const char* ownerA;
    const char* toA;
    const char* kindB;
    const char* ownerB;
    const char* toB;
    // Plays no part when the question is empty, because nothing is then scripted on the host.
    bool answer;
    std::string question; // empty: no question
    // Expected destinations of entry 1 and 2 afterwards ("" = dropped).
    std::string after1, after2;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// ConflictCase. Without it a failure would print the parameter as raw bytes.
void PrintTo(const ConflictCase& c, std::ostream* os)
{
    *os << c.name;
}

class Conflicts : public ::testing::TestWithParam<ConflictCase>
{
};
} // namespace

TEST_P(Conflicts, asksAndSettles)
{
    const ConflictCase& c = GetParam();
    ScriptedHost host;
    // Scripted before any entry is added, since the checks below ask during the call.
    if (!c.question.empty())
        host.expectYesNo(c.answer, c.question);
    MovePlan plan;
    const bool gameA = std::string(c.ownerA) == "Cavedog TA";
    // A game file is already in place, so its source equals its destination; other owners' files
    // start in a folder of their own. Only the first entry gets this treatment, so a table row
    // must put the game file first.
    plan.addMove(gameA ? c.toA : std::string("Korvan\\X-") + c.ownerA + "\\f", c.toA, c.kindA,
                 c.ownerA);
    // Entry 1 is alone here, so this check has nothing to clash with and no question is scripted
    // for it.
    plan.checkConflict(1, host);
    const int n =
        plan.addMove(std::string("Korvan\\X-") + c.ownerB + "\\f", c.toB, c.kindB, c.ownerB);
    plan.checkConflict(n, host);
    EXPECT_EQ(plan[1].toPath, c.after1);
    EXPECT_EQ(plan[2].toPath, c.after2);
    if (c.after1.empty()) {
        // A dropped entry is blank in every compared field, not merely without a destination, yet
        // its slot remains and later indexes don't shift.
        EXPECT_EQ(plan[1], MoveEntry{});
    }
    if (c.after2.empty()) {
        EXPECT_EQ(plan[2], MoveEntry{});
    }
}

// Yes keeps the owner named first in the question and No keeps the other, whichever was added
// first. In raceNamedFirstEvenWhenAddedFirst, R is entry 1 and is named first, so No drops entry 1
// and M keeps x.ufo. A losing game file is not dropped: its destination moves under a Korvan
// folder built from its kind word and owner, so maps\a.ufo becomes Korvan\TC-Cavedog
// TA\maps\a.ufo. The last lambda supplies test names, which must be unique and made of characters
// GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(
    MovePlan, Conflicts,
    ::testing::Values(
        ConflictCase{"laterRaceNamedFirstYesDropsEarlier", "Race", "A", "anims\\armx.gaf", "Race",
                     "B", "anims\\armx.gaf", true,
                     conflictQuestion("B", "Race", "A", "Race", "anims\\armx.gaf"), "",
                     "anims\\armx.gaf"},
        ConflictCase{"laterRaceNamedFirstNoDropsLater", "Race", "A", "anims\\armx.gaf", "Race", "B",
                     "anims\\armx.gaf", false,
                     conflictQuestion("B", "Race", "A", "Race", "anims\\armx.gaf"),
                     "anims\\armx.gaf", ""},
        ConflictCase{"raceBeatsEarlierMapInTheQuestion", "Map", "M", "x.ufo", "Race", "R", "x.ufo",
                     true, conflictQuestion("R", "Race", "M", "Map", "x.ufo"), "", "x.ufo"},
        ConflictCase{"raceNamedFirstEvenWhenAddedFirst", "Race", "R", "x.ufo", "Map", "M", "x.ufo",
                     false, conflictQuestion("R", "Race", "M", "Map", "x.ufo"), "", "x.ufo"},
        ConflictCase{"gameFileNamedSecondAndParkedOnYes", "TC", "Cavedog TA", "maps\\a.ufo", "Race",
                     "R", "maps\\a.ufo", true,
                     conflictQuestion("R", "Race", "Cavedog TA", "Total Conversion", "maps\\a.ufo"),
                     "Korvan\\TC-Cavedog TA\\maps\\a.ufo", "maps\\a.ufo"},
        ConflictCase{"gameFileWinsOnNo", "TC", "Cavedog TA", "a.ufo", "AI", "Q", "a.ufo", false,
                     conflictQuestion("Q", "AI", "Cavedog TA", "Total Conversion", "a.ufo"),
                     "a.ufo", ""},
        ConflictCase{"gameFileNamedSecondAgainstTheHigherCodeToo", "TC", "Cavedog TA", "z.gaf",
                     "Unit", "U", "z.gaf", true,
                     conflictQuestion("U", "Unit", "Cavedog TA", "Total Conversion", "z.gaf"),
                     "Korvan\\TC-Cavedog TA\\z.gaf", "z.gaf"},
        ConflictCase{"caseOnlyDifferenceIsAConflict", "Mod", "A", "Anims\\X.GAF", "Mod", "B",
                     "anims\\x.gaf", true,
                     conflictQuestion("B", "Modification", "A", "Modification", "anims\\x.gaf"), "",
                     "anims\\x.gaf"},
        ConflictCase{"differentDestinationsAskNothing", "Race", "A", "a.ufo", "Race", "B", "b.ufo",
                     true, "", "a.ufo", "b.ufo"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(MovePlan, thirdReleaseMeetsTheWinnerNotTheParkedFile)
{
    ScriptedHost host;
    // Yes parks the game file and leaves a.gaf to entry 2, so the next question has to name R, not
    // Cavedog TA.
    host.expectYesNo(true,
                     conflictQuestion("R", "Race", "Cavedog TA", "Total Conversion", "a.gaf"));
    host.expectYesNo(false, conflictQuestion("M", "Modification", "R", "Race", "a.gaf"));
    MovePlan plan;
    plan.addMove("a.gaf", "a.gaf", "TC", "Cavedog TA");
    plan.checkConflict(plan.addMove("Korvan\\Race-R\\a.gaf", "a.gaf", "Race", "R"), host);
    plan.checkConflict(plan.addMove("Korvan\\Mod-M\\a.gaf", "a.gaf", "Mod", "M"), host);
    EXPECT_EQ(plan[1].toPath, "Korvan\\TC-Cavedog TA\\a.gaf");
    EXPECT_EQ(plan[2].toPath, "a.gaf");
    EXPECT_EQ(plan[3], MoveEntry{});
    // Still 2: the parked entry 1 no longer holds this destination, and entry 3 was dropped.
    EXPECT_EQ(plan.findDestination("A.GAF"), 2);
}

TEST(MovePlan, findDestinationGivesTheLowestIndexIgnoringCase)
{
    MovePlan plan;
    plan.addMove("x", "dir\\One", "Map", "a");
    plan.addMove("y", "dir\\one", "Map", "b");
    EXPECT_EQ(plan.findDestination("DIR\\ONE"), 1);
    // Entry 2 keeps its number after the drop and becomes the lowest match.
    plan.drop(1);
    EXPECT_EQ(plan.findDestination("dir\\one"), 2);
    EXPECT_EQ(plan.findDestination("nothing"), -1);
    // Re-aiming must both remove the old destination from the lookup and add the new one, hence a
    // check on each.
    plan.setDestination(2, "elsewhere");
    EXPECT_EQ(plan.findDestination("dir\\one"), -1);
    EXPECT_EQ(plan.findDestination("ELSEWHERE"), 2);
}

// The index must answer as the plain scan does, through clashes, drops, re-aimed entries
// (which may rejoin a destination below later ones), added paths that normalising changes,
// and a table that grows meanwhile.
TEST(MovePlan, findDestinationAgreesWithAScanThroughChanges)
{
    MovePlan plan;
    // A fixed seed lets a failing step be reached again by rerunning the test.
    std::mt19937 random(7);
    const auto path = [&] {
        // Just 300 names over 5000 steps makes shared destinations frequent, and the random upper
        // or lower case makes many of them differ in case alone.
        std::string p = "dir\\f" + std::to_string(random() % 300) + ".gaf";
        if (random() % 2)
            p = korvan::platform::asciiLower(p);
        else
            std::transform(p.begin(), p.end(), p.begin(), ::toupper);
        return p;
    };
    const auto asAdded = [](std::string p, int step) { // normalising gives p again
        // Doubling comes before the prefix because find takes the first separator, which would
        // otherwise be one of the prefix's. At step 15 both apply, and dir\f7.gaf becomes
        // \\dir\\f7.gaf.
        if (step % 5 == 0)
            p.replace(p.find('\\'), 1, "\\\\");
        if (step % 3 == 0)
            p = "\\\\" + p;
        return p;
    };
    // The reference answer: walking up from 1 returns the lowest matching index, or -1 when there
    // is none.
    const auto scan = [&](const std::string& p) {
        for (int i = 1; i <= plan.count(); ++i)
            if (korvan::platform::equalsIgnoreCase(plan[i].toPath, p))
                return i;
        return -1;
    };
    for (int step = 0; step < 5000; ++step) {
        const int op = static_cast<int>(random() % 4);
        // Adds take about half the steps, drops and re-aims a quarter each. The count test forces
        // an add while the plan is empty, which also keeps the modulo below from dividing by zero.
        if (op < 2 || plan.count() == 0)
            plan.addMove("src\\" + std::to_string(step), asAdded(path(), step), "Race", "R");
        else if (op == 2)
            plan.drop(1 + static_cast<int>(random() % plan.count()));
        else
            plan.setDestination(1 + static_cast<int>(random() % plan.count()), path());
        // Drawn afresh rather than taken from the step's change, so lookups also hit untouched,
        // dropped and never-used destinations.
        const std::string probe = path();
        ASSERT_EQ(plan.findDestination(probe), scan(probe)) << "step " << step << ": " << probe;
    }
}

TEST(MovePlan, unknownKindWordGivesCodeZero)
{
    MovePlan plan;
    // An unrecognised kind word doesn't stop the entry from being added; it shows only in the
    // code.
    plan.addMove("a", "b", "Weird", "o");
    EXPECT_EQ(korvan::catalogue::planCode(plan[1].kind), 0);
}
