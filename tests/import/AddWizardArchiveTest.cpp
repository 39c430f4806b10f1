// The add wizard with a download as its source: step 1 filled from the download, "Next
// Step" installing it, steps 2 and 3 on the installed folder.
#include "ArchiveMaker.h"
#include "GameFolder.h"
#include "ScriptedHost.h"
#include "import/AddWizard.h"
#include "platform/Platform.h"

#include <gtest/gtest.h>

namespace korvan::importer {
namespace {

using catalogue::ReleaseKind;
using test::PackItem;

// Runs the wizard on a real zip in a temporary game folder. host must be declared before files,
// which is built from it.
class AddWizardArchive : public ::testing::Test
{
protected:
    ArchivePlan plan(const std::vector<PackItem>& items)
    {
        // The archive's own name matters: with no wrapping folder inside, the wizard proposes
        // "Core Prime" from it.
        const auto file = game.root() / "dl" / "Core Prime.zip";
        test::writeArchive(file, test::PackFormat::Zip, items);
        std::string error;
        auto p = scanArchive(platform::toProgramPath(file), error);
        EXPECT_TRUE(p) << error;
        return *p;
    }

    test::GameFolder game;
    test::ScriptedHost host;
    fs::FileOps files{host};
};

TEST_F(AddWizardArchive, proposesInstallsAndGoesOnWithTheInstalledFolder)
{
    AddWizard w(files, game.taDir(), ReleaseKind::Map);
    // Opened for a map, yet takeArchive sets the kind box to what the contents suggest, here a
    // race.
    w.takeArchive(plan({{.path = "units/CORPCOM.FBI", .bytes = "c"},
                        {.path = "gamedata/sidedata.tdf", .bytes = "s"},
                        {.path = "info.txt", .bytes = "Prime\n"},
                        {.path = "ccodes.txt", .bytes = "CC\nZW\n"},
                        {.path = "readme.txt", .bytes = "read"},
                        {.path = "/abs", .bytes = "x"}}));
    EXPECT_EQ(w.cbo1Type, ReleaseKind::Race);
    EXPECT_EQ(w.txt1Name, "Core Prime");
    EXPECT_EQ(w.txt1About, "Prime\r\n");

    // A release of that name is there: the player picks another name.
    game.release(ReleaseKind::Race, "Core Prime");
    // A taken name stops the install before anything is written, and the wizard stays on step 1
    // with its fields kept for another try.
    w.cmd1Next_Click();
    EXPECT_EQ(w.step, 1);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0],
              "A Race named \"Core Prime\" exists already. Please choose another name.");

    // The slash becomes a tilde in the folder name, so this release is distinct from the existing
    // "Core Prime".
    w.txt1Name = "Core/Prime";
    w.cmd1Next_Click();
    ASSERT_EQ(w.step, 2);
    EXPECT_EQ(w.txt2Where, game.taDir() + "\\Korvan\\Race-Core~Prime");
    EXPECT_EQ(game.read("Korvan/Race-Core~Prime/units/CORPCOM.FBI"), "c");
    // The download's own "info.txt" is kept byte for byte.
    EXPECT_EQ(game.read("Korvan/Race-Core~Prime/info.txt"), "Prime\n");
    // The count includes the earlier refusal. A refused entry doesn't stop the install: step 2 is
    // reached, and the player is told afterwards what was left out.
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[1],
              "These entries of the archive were not installed:\r\n\r\n/abs: an absolute path");

    w.cmd2Next_Click();
    // Step 3 reads the installed ccodes.txt and joins its lines with spaces.
    EXPECT_EQ(w.txt3CCodes, "CC ZW");
    EXPECT_EQ(w.txt3ReadMe, kReadMeAlreadyThere);
}

TEST_F(AddWizardArchive, anEditedAboutTextReplacesTheShippedOne)
{
    AddWizard w(files, game.taDir(), ReleaseKind::Mod);
    w.takeArchive(
        plan({{.path = "gamedata/a.tdf", .bytes = "a"}, {.path = "info.txt", .bytes = "Old"}}));
    w.txt1About = "New";
    w.cmd1Next_Click();
    ASSERT_EQ(w.step, 2);
    // Once edited, the text from the box is written with a CR LF at its end. In the test above the
    // box was untouched, so the shipped file kept its bare LF.
    EXPECT_EQ(game.read("Korvan/Mod-Core Prime/info.txt"), "New\r\n");
}

} // namespace
} // namespace korvan::importer
