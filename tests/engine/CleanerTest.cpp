#include "EngineRig.h"
#include "Portable.h"
#include "platform/Platform.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

using korvan::test::EngineRig;

namespace {
const char* kQuestion = "This will move ALL non-CD/non-KVN files from your TA Directory into a "
                        "CleanedFiles subdirectory.\r\n\r\nThese will be moved:*";
}

TEST(Cleaner, movesEverythingButTheKeepListsAndTheDataDirectory)
{
    EngineRig rig;
    std::vector<const char*> kept = {"TOTALA.EXE", "TotalA.ini",   "korvan.exe",    "HPIUTIL.DLL",
                                     "dplayx.dll", "smackw32.dll", "spank.dll",     "ccdata.ccx",
                                     "rev31.gp3",  "btmaps.ccx",   "korvan-cli.exe"};
    // The programs' names outside Windows; there "korvan" would be the data folder itself.
    if (korvan::test::namesDifferInCase(rig.game.root()))
        kept.insert(kept.end(), {"korvan", "korvan-cli"});
    const char* moved[] = {"readme.txt", "totala2.hpi", "setup.exe", "glide2x.dll", "map.ufo"};
    std::filesystem::remove(rig.game.root() / "totala.exe");
    for (const char* f : kept)
        rig.game.file(f);
    for (const char* f : moved)
        rig.game.file(f);
    rig.game.file("maps/a.ufo").file("guis/b.gui").folder("cleanedfiles");
    rig.start();
    rig.cat().selection.choose(korvan::catalogue::ReleaseKind::Race, "R");
    rig.host.expectYesNo(true, kQuestion);
    rig.session.cmdClean_Click();
    for (const char* f : kept)
        EXPECT_TRUE(rig.game.exists(f)) << f;
    for (const char* f : moved)
        EXPECT_TRUE(rig.game.exists(std::string("cleanedfiles/") + f)) << f;
    EXPECT_TRUE(rig.game.exists("cleanedfiles/maps/a.ufo"));
    EXPECT_TRUE(rig.game.exists("cleanedfiles/guis/b.gui"));
    EXPECT_TRUE(rig.game.exists("Korvan/KVN-Sel"));
    EXPECT_FALSE(rig.game.exists("CleanedFiles")); // the existing folder, in its own spelling
    EXPECT_EQ(rig.cat().selection.selRaces().count(), 0);
    EXPECT_EQ(rig.host.workingShown, 1);
    EXPECT_EQ(rig.host.workingHidden, 1);
    // The question named each stranger, and the log lists what moved.
    const std::string& question = rig.host.questions.at(0);
    for (const char* f : moved)
        EXPECT_NE(question.find(std::string("\r\n    ") + f + "\r\n"), std::string::npos) << f;
    EXPECT_NE(question.find("\r\n    " + korvan::platform::shownPath("maps\\")), std::string::npos);
    EXPECT_EQ(question.find("TOTALA.EXE"), std::string::npos);
    EXPECT_EQ(rig.host.logHeading, "Moved into CleanedFiles:");
    auto lines = rig.host.logLines();
    for (const char* f : moved)
        EXPECT_NE(std::find(lines.begin(), lines.end(), f), lines.end()) << f;
    EXPECT_NE(std::find(lines.begin(), lines.end(), "guis\\"), lines.end());
}

TEST(Cleaner, aFolderWithNothingToCleanSaysSoWithoutAsking)
{
    EngineRig rig;
    std::filesystem::remove(rig.game.root() / "readme.txt");
    rig.start();
    rig.session.cmdClean_Click(); // no question expected
    EXPECT_EQ(rig.host.messages,
              std::vector<std::string>{"The TA directory holds only the game's and Korvan's own "
                                       "files: there is nothing to clean."});
}

TEST(Cleaner, answeredNoChangesNothing)
{
    EngineRig rig;
    rig.game.file("extra.ufo");
    rig.start();
    rig.cat().selection.choose(korvan::catalogue::ReleaseKind::Race, "R");
    const auto before = rig.game.snapshot();
    rig.host.expectYesNo(false, kQuestion);
    rig.session.cmdClean_Click();
    EXPECT_EQ(rig.game.snapshot(), before);
    EXPECT_EQ(rig.cat().selection.selRaces().count(), 1);
}

TEST(Cleaner, aNameCleanedBeforeIsRefusedAndStays)
{
    EngineRig rig;
    rig.game.file("extra.ufo", "new").file("CleanedFiles/extra.ufo", "old");
    rig.start();
    rig.host.expectYesNo(true, kQuestion);
    rig.session.cmdClean_Click();
    EXPECT_EQ(rig.game.read("extra.ufo"), "new");
    EXPECT_EQ(rig.game.read("CleanedFiles/extra.ufo"), "old");
    ASSERT_EQ(rig.host.messages.size(), 1u);
    EXPECT_NE(rig.host.messages[0].find("I was trying to move"), std::string::npos);
    const auto lines = rig.host.logLines();
    EXPECT_EQ(std::vector<std::string>(lines.end() - 2, lines.end()),
              (std::vector<std::string>{"Not moved (left in the TA directory):", "extra.ufo"}));
}

TEST(Cleaner, keepsTheRunningProgramWhateverItsName)
{
    EngineRig rig;
    rig.game.file("my-korvan-build").file("stray.txt");
    rig.session.selfProgram = rig.game.path("my-korvan-build");
    rig.start();
    rig.host.expectYesNo(true, kQuestion);
    rig.session.cmdClean_Click();
    EXPECT_TRUE(rig.game.exists("my-korvan-build"));
}
