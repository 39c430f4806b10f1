/*
 * Drives TamWizard through its three steps by calling its click handlers in the order a user
 * would. Step one takes the TAM type and the release kind, step two takes the file and starts the
 * conversion, and step three shows the list of created files. The tests read the wizard's public
 * fields, the messages gathered by host and the game folder.
 */
#include "import/TamWizard.h"

#include "GameFolder.h"
#include "ScriptedHost.h"
#include "TamPackage.h"

#include <gtest/gtest.h>
#include <ostream>

namespace korvan::importer {
namespace {

using catalogue::ReleaseKind;
using Lines = std::vector<std::string>;

// Shown when the location box does not name an existing file; a file of the wrong type gets the
// next message instead.
constexpr const char* kNotValid =
    "Sorry, it looks like that isn't a valid file.\r\n\r\nPlease choose a different one.";
constexpr const char* kWrongExtension =
    "That file doesn't have the right extension.\r\n\r\nPlease choose a different one.";

class TamWizardTest : public ::testing::Test
{
protected:
    // Passes step one with both boxes set, which is the precondition for every handler of step
    // two.
    TamWizard atStepTwo(TamType type, ReleaseKind kind)
    {
        TamWizard w(files, game.taDir());
        w.cbo1TAMtype = type;
        w.cbo1KVNtype = kind;
        w.cmd1Next_Click();
        return w;
    }

    // The order of declaration matters, since pkg is built from game and files from host.
    test::GameFolder game;
    test::TamPackage pkg{game.root() / "Downloads" / "pkg"};
    test::ScriptedHost host;
    fs::FileOps files{host};
};

TEST_F(TamWizardTest, stepOneNeedsBothBoxes)
{
    TamWizard w(files, game.taDir());
    EXPECT_EQ(w.txt2Loc, "(TAM Data File Location)");
    // Only one of the two boxes is set, so the wizard must complain and stay where it is.
    w.cbo1TAMtype = TamType::TC;
    w.cmd1Next_Click();
    EXPECT_EQ(host.messages,
              Lines{"You must select both a TAM and KVN release type.\r\n\r\nPlease do so now."});
    EXPECT_EQ(w.step, 1);
}

TEST_F(TamWizardTest, stepOneSetsFieldsAndReminderThatIsNoFile)
{
    auto w = atStepTwo(TamType::TC, ReleaseKind::Race);
    EXPECT_EQ(w.step, 2);
    EXPECT_EQ(w.targetKind, ReleaseKind::Race);
    // The location box doubles as a reminder of the expected pattern. Pressing Next without
    // browsing therefore tests this text as a path, which is no file.
    EXPECT_EQ(w.txt2Loc, "TAM Total Conversion (*.tc)");
    EXPECT_EQ(english(w.browseTitle()), "Select TAM Total Conversion Data File:");
    EXPECT_EQ(w.browseFilterName(), "TAM Total Conversion (*.tc)");
    w.cmd2Next_Click();
    EXPECT_EQ(host.messages, Lines{kNotValid});
    EXPECT_EQ(w.step, 2);
}

TEST_F(TamWizardTest, goingBackToStepOneResetsTheReminder)
{
    pkg.dataFile("x.tc", {"X", "d", "c"});
    auto w = atStepTwo(TamType::TC, ReleaseKind::TC);
    // Puts a real path into the box, so that the final check can tell a reset from a value left
    // over.
    w.cmd2Browse_Chosen(pkg.path("x.tc"));
    w.cmd2Prev_Click();
    w.cbo1TAMtype = TamType::UnitPack;
    w.cmd1Next_Click();
    EXPECT_EQ(w.txt2Loc, "TAM Unit Pack (*.pac)");
}

struct ExtensionCase
{
    std::string name;
    TamType type;
    std::string file;
    bool accepted;
};

void PrintTo(const ExtensionCase& c, std::ostream* os)
{
    *os << c.name;
}

class ExtensionCheck : public TamWizardTest, public ::testing::WithParamInterface<ExtensionCase>
{
};

TEST_P(ExtensionCheck, comparesOnlyThePatternsLastCharactersExactly)
{
    const auto& c = GetParam();
    // Only the characters after the pattern's dot count, with their case: "abc.etc" passes for
    // "*.tc" because it ends in "tc", and "PACK.TC" does not. For the unit pack the line "c" names
    // a unit without a file, yet step three is reached with info.txt in the list.
    pkg.dataFile(c.file, {"N", "d", "c"});
    auto w = atStepTwo(c.type, ReleaseKind::Mod);
    w.cmd2Browse_Chosen(pkg.path(c.file));
    w.cmd2Next_Click();
    if (c.accepted) {
        EXPECT_EQ(w.step, 3);
        EXPECT_FALSE(w.lst3files.empty());
    } else {
        EXPECT_EQ(host.messages, Lines{kWrongExtension});
        EXPECT_EQ(w.step, 2);
        EXPECT_FALSE(game.exists("Korvan/Mod-N"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, ExtensionCheck,
    ::testing::Values(ExtensionCase{"upperCaseTc", TamType::TC, "PACK.TC", false},
                      ExtensionCase{"plainTc", TamType::TC, "mytc.tc", true},
                      ExtensionCase{"etcEndsInTc", TamType::TC, "abc.etc", true},
                      ExtensionCase{"tcForAi", TamType::AI, "x.tc", false},
                      ExtensionCase{"pacForPack", TamType::UnitPack, "u.pac", true}),
    [](const auto& testInfo) { return testInfo.param.name; });

TEST_F(TamWizardTest, convertingAgainReportsExistingReleaseWithEmptyList)
{
    pkg.dataFile("mytc.tc", {"My TC", "d", "any"});
    auto w = atStepTwo(TamType::TC, ReleaseKind::TC);
    w.cmd2Browse_Chosen(pkg.path("mytc.tc"));
    w.cmd2Next_Click();
    EXPECT_EQ(w.step, 3);
    EXPECT_EQ(w.lst3files.size(), 2u);
    EXPECT_TRUE(w.lastReport->complete());

    // Going back keeps the chosen file, so the next click converts it a second time.
    w.cmd3prev_Click();
    w.cmd2Next_Click();
    // Step three is reached even though the conversion stopped; the empty list and the message are
    // what show the failure.
    EXPECT_EQ(w.step, 3);
    EXPECT_TRUE(w.lst3files.empty());
    EXPECT_EQ(host.messages, Lines{"Error: A TC with this name already exists."});
    w.cmd3next_Click();
    EXPECT_TRUE(w.closed);
}

TEST_F(TamWizardTest, mapAndUnitTypesConvertTheArchive)
{
    pkg.file("Lake.ufo", "map");
    // A unit archive takes the same route as a map, and the kind chosen in step one supplies the
    // "Unit-" prefix.
    auto w = atStepTwo(TamType::Unit, ReleaseKind::Unit);
    w.cmd2Browse_Chosen(pkg.path("Lake.ufo"), "Lake.ufo");
    w.cmd2Next_Click();
    EXPECT_EQ(w.lst3files, Lines{"\\Korvan\\Unit-Lake\\Lake.ufo"});
}

TEST_F(TamWizardTest, mutatorReadsTheNameTheDialogGives)
{
    pkg.dataFile("}{chaos.tam", {"Chaos", "d", "c"}).file("}{chaos.ccx", "hard");
    auto w = atStepTwo(TamType::Mutator, ReleaseKind::Mod);
    // Only the path is passed here, so the wizard has to fill dataFileName from its last part. The
    // mutator conversion needs that name to find "}{chaos.ccx".
    w.cmd2Browse_Chosen(pkg.path("}{chaos.tam"));
    EXPECT_EQ(w.dataFileName, "}{chaos.tam");
    w.cmd2Next_Click();
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(w.lst3files.back(), "\\Korvan\\Mod-Chaos\\}{chaos.ccx");
}

} // namespace
} // namespace korvan::importer
