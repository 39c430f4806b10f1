// The rule file: what it holds after a save, how a file with damage in it is read, and how
// rules follow a renamed or removed release.
#include "catalogue/ConflictRules.h"

#include "GameFolder.h"

#include <gtest/gtest.h>
#include <ostream>

using namespace korvan::catalogue;
using korvan::test::GameFolder;

namespace {

const char* const kFile = "Korvan/ConflictRules.txt";
const ReleaseRef kRaceA{ReleaseKind::Race, "A"}, kRaceFooBar{ReleaseKind::Race, "Foo/Bar"},
    kMapM{ReleaseKind::Map, "M"}, kGame{ReleaseKind::TC, "Cavedog TA"};

TEST(ConflictRules, saveWritesCrLfLinesThatLoadBack)
{
    GameFolder game;
    ConflictRules rules;
    rules.set(kRaceA, kGame);
    rules.set(kMapM, kRaceFooBar);
    const auto saved = rules.save(game.taDir());
    ASSERT_TRUE(saved) << saved.message();
    const std::string bytes = game.read(kFile);
    EXPECT_NE(bytes.find("\r\nRace\tA\tTC\tCavedog TA\r\nMap\tM\tRace\tFoo/Bar\r\n"),
              std::string::npos)
        << bytes;

    ConflictRules again;
    std::vector<korvan::Message> problems;
    ASSERT_TRUE(again.load(game.taDir(), problems));
    EXPECT_TRUE(problems.empty());
    ASSERT_EQ(again.rules().size(), 2u);
    // Found in either order; the winner stays the winner.
    const ConflictRule* r = again.find(kGame, kRaceA);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->winner.sameAs(kRaceA));
    EXPECT_EQ(english(r->describe()), "\"A\" Race wins over \"Cavedog TA\" Total Conversion");
    // A name in folder form and in another letter case is the same release.
    EXPECT_NE(again.find(ReleaseRef{ReleaseKind::Race, "foo~bar"}, kMapM), nullptr);
    EXPECT_EQ(again.find(ReleaseRef{ReleaseKind::Mod, "A"}, kGame),
              nullptr); // a mod "A" is another release
}

TEST(ConflictRules, aMissingFileHoldsNoRules)
{
    GameFolder game;
    ConflictRules rules;
    std::vector<korvan::Message> problems;
    EXPECT_TRUE(rules.load(game.taDir(), problems));
    EXPECT_TRUE(rules.empty());
    EXPECT_TRUE(problems.empty());
}

TEST(ConflictRules, badLinesAreReportedAndSkippedTheRestIsKept)
{
    GameFolder game;
    game.file(kFile, "; comment\r\n"
                     "Race\tA\tMap\tM\r\n"
                     "Race\tA\r\n"            // 3: too few fields
                     "Weapon\tX\tMap\tM\r\n"  // 4: no such kind
                     "Race\t..\tMap\tM\r\n"   // 5: no release name
                     "Race\tA\\B\tMap\tM\r\n" // 6: a path
                     "Race\tA\tRace\ta\r\n"   // 7: itself
                     "\r\n"
                     "Unit\tU\tTC\tCavedog TA\n"); // LF alone, as edited on Linux
    ConflictRules rules;
    std::vector<korvan::Message> problems;
    ASSERT_TRUE(rules.load(game.taDir(), problems));
    EXPECT_EQ(rules.rules().size(), 2u);
    ASSERT_EQ(problems.size(), 5u);
    EXPECT_EQ(english(problems[0]).rfind("line 3: ", 0), 0u) << english(problems[0]);
    EXPECT_NE(english(problems[1]).find("\"Weapon\""), std::string::npos);
    EXPECT_EQ(english(problems[4]).rfind("line 7: ", 0), 0u) << english(problems[4]);
}

TEST(ConflictRules, aNewAnswerForAPairReplacesTheOldOne)
{
    ConflictRules rules;
    rules.set(kRaceA, kMapM);
    rules.set(kMapM, kRaceA);
    ASSERT_EQ(rules.rules().size(), 1u);
    EXPECT_TRUE(rules.rules()[0].winner.sameAs(kMapM));
    EXPECT_TRUE(rules.forget(kRaceA, kMapM));
    EXPECT_FALSE(rules.forget(kRaceA, kMapM));
}

TEST(ConflictRules, renameKeepsTheRulesAndRemoveDropsThem)
{
    ConflictRules rules;
    rules.set(kRaceA, kMapM);
    rules.set(kGame, kRaceA);
    rules.set(kMapM, kGame);
    EXPECT_TRUE(rules.renameRelease(kRaceA, "Z"));
    EXPECT_EQ(rules.find(kRaceA, kMapM), nullptr);
    EXPECT_NE(rules.find(ReleaseRef{ReleaseKind::Race, "Z"}, kMapM), nullptr);
    EXPECT_NE(rules.find(kGame, ReleaseRef{ReleaseKind::Race, "Z"}), nullptr);
    EXPECT_FALSE(
        rules.renameRelease(ReleaseRef{ReleaseKind::Mod, "Z"}, "Y")); // a mod of that name has none

    EXPECT_TRUE(rules.removeRelease(ReleaseRef{ReleaseKind::Race, "z"}));
    ASSERT_EQ(rules.rules().size(), 1u);
    EXPECT_NE(rules.find(kMapM, kGame), nullptr);
}

// The EXE answers share the file: kept beside the clash rules, read back, told when bad,
// and carried along by a rename and a remove.
TEST(ConflictRules, exeAnswersAreKeptReadBackAndFollowTheirRelease)
{
    GameFolder game;
    ConflictRules rules;
    rules.set(kRaceA, kMapM);
    rules.setExe(kRaceFooBar, true);
    rules.setExe(ReleaseRef{ReleaseKind::Mod, "M"}, false);
    rules.setExe(ReleaseRef{ReleaseKind::Mod, "m"},
                 true); // the newer answer for the same release holds
    ASSERT_TRUE(rules.save(game.taDir()));
    const std::string bytes = game.read(kFile);
    EXPECT_NE(bytes.find("\r\nRace\tA\tMap\tM\r\nEXE\tRace\tFoo/Bar\tuse\r\nEXE\tMod\tm\tuse\r\n"),
              std::string::npos)
        << bytes;

    game.file(kFile, bytes + "EXE\tRace\tB\tkeep\r\n"
                             "EXE\tRace\tC\tmaybe\r\n"  // no such answer
                             "EXE\tWeapon\tC\tuse\r\n"  // no such kind
                             "EXE\tRace\t..\tuse\r\n"); // no release name
    ConflictRules again;
    std::vector<korvan::Message> problems;
    ASSERT_TRUE(again.load(game.taDir(), problems));
    EXPECT_EQ(problems.size(), 3u);
    EXPECT_EQ(again.rules().size(), 1u);
    ASSERT_EQ(again.exeRules().size(), 3u);
    const ExeRule* kept = again.findExe(ReleaseRef{ReleaseKind::Race, "b"});
    ASSERT_NE(kept, nullptr);
    EXPECT_FALSE(kept->use);
    EXPECT_EQ(english(kept->describe()), "\"B\" Race: the game's EXE is kept");
    EXPECT_EQ(english(again.findExe(ReleaseRef{ReleaseKind::Race, "foo~bar"})->describe()),
              "\"Foo/Bar\" Race: its EXE is used in place of the game's");

    EXPECT_TRUE(again.renameRelease(ReleaseRef{ReleaseKind::Race, "B"}, "Z"));
    EXPECT_NE(again.findExe(ReleaseRef{ReleaseKind::Race, "Z"}), nullptr);
    EXPECT_TRUE(again.removeRelease(ReleaseRef{ReleaseKind::Race, "Z"}));
    EXPECT_EQ(again.findExe(ReleaseRef{ReleaseKind::Race, "Z"}), nullptr);
    again.clear();
    EXPECT_TRUE(again.empty());
}

} // namespace
