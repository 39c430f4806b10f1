/*
 * Drives the add wizard as its window would, by setting fields and calling click handlers, then
 * checks the fields, the messages recorded by the scripted host and the files on disk. Step 1
 * turns the name and kind into a release folder and writes the about text, step 2 shows that
 * folder's path, and step 3 writes the codes and copies a readme before closing. The folder is
 * made on leaving step 1, so later steps work on what is already on disk. Going back keeps the
 * folder, and several tests put files into it between steps, as a player would.
 */
#include "import/AddWizard.h"

#include "GameFolder.h"
#include "ScriptedHost.h"
#include "platform/Platform.h"

#include <gtest/gtest.h>

namespace korvan::importer {
namespace {

using catalogue::ReleaseKind;
using Lines = std::vector<std::string>;

// Both texts are compared whole, so a change of wording in the wizard has to be repeated here.
constexpr const char* kIllegal = "Not all ASCII characters are permitted in display names.\r\n\r\n"
                                 "The offending characters have been removed, but you may want "
                                 "to change it.";
constexpr const char* kNoName = "You have to enter a display name.\r\n\r\nPlease do so now.";

class AddWizardTest : public ::testing::Test
{
protected:
    // Each wizard works on the fixture's one game folder and host, so two wizards in a test see
    // each other's releases and add to the same message list.
    AddWizard wizard(ReleaseKind kind = ReleaseKind::Map)
    {
        return AddWizard(files, game.taDir(), kind);
    }

    test::GameFolder game;
    test::ScriptedHost host;
    // Built from host, which therefore has to be declared above it.
    fs::FileOps files{host};
};

TEST_F(AddWizardTest, opensOnTheOpenersKindInStepOne)
{
    auto w = wizard(ReleaseKind::Race);
    EXPECT_EQ(english(w.caption()), "Add A Race");
    EXPECT_EQ(w.cbo1Type, ReleaseKind::Race);
    EXPECT_EQ(w.step, 1);
    EXPECT_TRUE(w.txt1Name.empty() && w.txt1About.empty());
}

TEST_F(AddWizardTest, illegalCharactersAreRemovedAndSecondPressAccepts)
{
    auto w = wizard();
    // These two bytes are one letter in UTF-8. The literal is split because "b" and "e" are hex
    // digits and would otherwise be read as part of the escape.
    w.txt1Name = "\xC3\x9c"
                 "ber Map!";
    // The first press only cleans the name and reports it; no folder is made until the player has
    // seen the result and pressed again.
    w.cmd1Next_Click();
    EXPECT_EQ(host.messages, Lines{kIllegal});
    EXPECT_EQ(w.step, 1);
    EXPECT_EQ(w.txt1Name, "ber Map");
    EXPECT_FALSE(game.exists("Korvan/Map-ber Map"));

    w.cmd1Next_Click();
    EXPECT_EQ(w.step, 2);
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(w.txt2Where, game.taDir() + "\\Korvan\\Map-ber Map");
    EXPECT_TRUE(game.exists("Korvan/Map-ber Map"));
}

TEST_F(AddWizardTest, nameOfOnlyIllegalCharactersThenAsksForAName)
{
    auto w = wizard();
    w.txt1Name = "!!";
    w.cmd1Next_Click();
    // Nothing is left of the name, so the next press meets the empty-name check instead of making
    // a folder called "Map-".
    EXPECT_EQ(w.txt1Name, "");
    w.cmd1Next_Click();
    EXPECT_EQ(host.messages, (Lines{kIllegal, kNoName}));
    EXPECT_EQ(w.step, 1);
}

TEST_F(AddWizardTest, slashNameUsesFolderFormInLaterStepsAndDisplayFormInMessages)
{
    auto w = wizard();
    w.txt1Name = "A/B";
    w.cmd1Next_Click();
    EXPECT_TRUE(game.exists("Korvan/Map-A~B"));
    // Leaving step 1 rewrites the field itself to the folder form. Going back restores the slash,
    // so code reading txt1Name must know which step the wizard is in.
    EXPECT_EQ(w.txt1Name, "A~B");
    w.cmd2Prev_Click();
    EXPECT_EQ(w.step, 1);
    EXPECT_EQ(w.txt1Name, "A/B");
    // The second press meets the folder made by the first and goes on with it.
    w.cmd1Next_Click();
    w.cmd2Next_Click();
    EXPECT_EQ(w.step, 3);
    EXPECT_EQ(w.txt1Name, "A~B");
    w.cmd3next_Click();
    EXPECT_TRUE(w.closed);
    EXPECT_EQ(host.messages, Lines{"The Map A/B has been added successfully!"});
}

TEST_F(AddWizardTest, aboutTextIsWrittenWithOneLineBreakOnlyWhenGiven)
{
    auto w = wizard();
    w.txt1Name = "Empty";
    w.cmd1Next_Click();
    // With no about text no file is made at all, not even an empty one.
    EXPECT_FALSE(game.exists("Korvan/Map-Empty/info.txt"));

    auto x = wizard();
    x.txt1Name = "X";
    x.txt1About = "x";
    x.cmd1Next_Click();
    EXPECT_EQ(game.read("Korvan/Map-X/info.txt"), "x\r\n");

    // The window's text box may break lines with LF alone; the file ends lines with CR LF.
    auto y = wizard();
    y.txt1Name = "Y";
    y.txt1About = "a\nb\r\nc";
    y.cmd1Next_Click();
    // Each break becomes one CR LF whichever form it had: the existing CR LF is not doubled, and
    // one more closes the last line.
    EXPECT_EQ(game.read("Korvan/Map-Y/info.txt"), "a\r\nb\r\nc\r\n");
}

TEST_F(AddWizardTest, kindBoxNamesTheFolderWhileMessageKeepsTheOpenersKind)
{
    auto w = wizard(ReleaseKind::Map);
    // The wizard was opened for a map and the player then picks another kind. The folder follows
    // the box, while the closing message keeps the kind given to the constructor.
    w.cbo1Type = ReleaseKind::Unit;
    w.txt1Name = "Tank";
    w.cmd1Next_Click();
    EXPECT_TRUE(game.exists("Korvan/Unit-Tank"));
    EXPECT_FALSE(game.exists("Korvan/Map-Tank"));
    w.cmd2Next_Click();
    w.cmd3next_Click();
    // rfind with position 0 can only match at the start, so this is a starts-with test and ignores
    // whatever follows.
    EXPECT_EQ(host.messages.back().rfind("The Map Tank has been added successfully!", 0), 0u);
}

TEST_F(AddWizardTest, goingBackAndOnReusesFolderAndRewritesAbout)
{
    auto w = wizard();
    w.txt1Name = "Lake";
    w.txt1About = "first";
    w.cmd1Next_Click();
    // Stands for content the player copies in during step 2; it has to survive the second pass
    // through step 1.
    game.file("Korvan/Map-Lake/lake.ufo", "installed");
    w.cmd2Prev_Click();
    w.txt1About = "second";
    // Only the about text is written again, and the wizard's own folder does not count as a name
    // already taken.
    w.cmd1Next_Click();
    EXPECT_EQ(w.step, 2);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(game.read("Korvan/Map-Lake/info.txt"), "second\r\n");
    EXPECT_EQ(game.read("Korvan/Map-Lake/lake.ufo"), "installed");
}

TEST_F(AddWizardTest, folderThatCannotBeMadeKeepsStepOne)
{
    // A plain file already has the release's name, so making the folder must fail.
    game.file("Korvan/Map-Lake", "a file in the way");
    auto w = wizard();
    w.txt1Name = "Lake";
    w.txt1About = "about";
    w.cmd1Next_Click();
    EXPECT_EQ(w.step, 1);
    // The name stays in its typed form, so the player can correct it and press again.
    EXPECT_EQ(w.txt1Name, "Lake");
    EXPECT_EQ(host.messages,
              Lines{"The folder \"" +
                    korvan::platform::shownPath(game.taDir() + "\\Korvan\\Map-Lake") +
                    "\" could not be made.\r\n\r\nPlease choose a different "
                    "display name, or check that the Korvan folder can be written to."});
    EXPECT_EQ(game.read("Korvan/Map-Lake"), "a file in the way");
}

TEST_F(AddWizardTest, nameLeavingFocusPrefillsAboutFromExistingRelease)
{
    test::GameFolder::Release old;
    old.info = "line 1\r\nline 2\n";
    game.release(ReleaseKind::Map, "Old/One", old);
    auto w = wizard();
    // The release's text is added after what was typed rather than replacing it, and its final LF
    // comes out as CR LF.
    w.txt1About = "typed ";
    w.txt1Name = "Old/One";
    w.txt1Name_LostFocus();
    EXPECT_EQ(w.txt1About, "typed line 1\r\nline 2\r\n");

    w.txt1Name = "Nothing";
    // A name without a release leaves the box alone; text from an earlier match is not withdrawn.
    w.txt1Name_LostFocus();
    EXPECT_EQ(w.txt1About, "typed line 1\r\nline 2\r\n");
}

TEST_F(AddWizardTest, nameLeavingFocusNeverReadsOutsideTheDataDirectory)
{
    // "Map-a" has to exist for the path to resolve. From Korvan/Map-a one ".." leads to Korvan and
    // the next to the game folder, where "secret/info.txt" waits.
    game.folder("Korvan/Map-a").file("secret/info.txt", "secret\r\n");
    auto w = wizard();
    w.txt1Name = "a\\..\\..\\secret";
    w.txt1Name_LostFocus();
    EXPECT_EQ(w.txt1About, "");
}

TEST_F(AddWizardTest, stepTwoCopiesPathAndStepThreeLoadsInstalledCodes)
{
    auto w = wizard();
    w.txt1Name = "Lake";
    w.cmd1Next_Click();
    w.lbl2Copy_Click();
    EXPECT_EQ(host.clipboard, game.taDir() + "\\Korvan\\Map-Lake");
    // Written with capitals to check that the file is found in any letter case. Its empty middle
    // line becomes an empty code, hence the two spaces in "alpha  beta".
    game.file("Korvan/Map-Lake/CCodes.txt", "alpha\r\n\r\nbeta\n");
    // Installed codes replace what was in the box when step 3 opens.
    w.txt3CCodes = "typed";
    w.cmd2Next_Click();
    EXPECT_EQ(w.txt3CCodes, "alpha  beta");
    EXPECT_TRUE(w.readMeBoxEnabled);
    EXPECT_EQ(w.txt3ReadMe, "");
}

TEST_F(AddWizardTest, codesAreTrimmedAndWrittenOnePerLine)
{
    auto w = wizard();
    w.txt1Name = "Lake";
    w.cmd1Next_Click();
    w.cmd2Next_Click();
    // Outer blanks are trimmed, then each single space ends a line. The double space yields an
    // empty line, so reading the file back gives the same text.
    w.txt3CCodes = " alpha  beta ";
    w.cmd3next_Click();
    EXPECT_EQ(w.txt3CCodes, "alpha  beta");
    EXPECT_EQ(game.read("Korvan/Map-Lake/ccodes.txt"), "alpha\r\n\r\nbeta\r\n");
}

TEST_F(AddWizardTest, blankCodesLeaveExistingCodesFileAlone)
{
    test::GameFolder::Release lake;
    lake.codes = {"old"};
    game.release(ReleaseKind::Map, "Lake", lake);
    auto w = wizard();
    w.txt1Name = "Lake";
    w.cmd1Next_Click();
    w.cmd2Next_Click();
    // Only blanks count as nothing entered, so the file isn't written and the old codes stay.
    w.txt3CCodes = "   ";
    w.cmd3next_Click();
    EXPECT_EQ(game.read("Korvan/Map-Lake/ccodes.txt"), "old\r\n");
}

TEST_F(AddWizardTest, pastedLineBreakInCodesSeparatesCodes)
{
    auto w = wizard();
    w.txt1Name = "Lake";
    w.cmd1Next_Click();
    w.cmd2Next_Click();
    // CR LF counts as one separator, not two, so no empty line appears between "a" and "b".
    w.txt3CCodes = "a\r\nb\nc";
    w.cmd3next_Click();
    EXPECT_EQ(game.read("Korvan/Map-Lake/ccodes.txt"), "a\r\nb\r\nc\r\n");
}

TEST_F(AddWizardTest, chosenReadmeIsCopiedIntoTheRelease)
{
    game.file("Downloads/notes.txt", "author notes");
    auto w = wizard();
    w.txt1Name = "Lake";
    w.cmd1Next_Click();
    w.cmd2Next_Click();
    // Browsing only records the path; the copy is made by the last step, under the fixed name
    // "readme.txt".
    w.cmd3Browse_Chosen(game.path("Downloads/notes.txt"));
    w.cmd3next_Click();
    EXPECT_TRUE(w.readMeCopied);
    EXPECT_EQ(game.read("Korvan/Map-Lake/readme.txt"), "author notes");
}

TEST_F(AddWizardTest, installedReadmeShowsAlreadyThereAndStaysUnlessAnotherIsChosen)
{
    auto w = wizard();
    w.txt1Name = "Lake";
    w.cmd1Next_Click();
    // The capitals show that an installed readme is recognised in any letter case.
    game.file("Korvan/Map-Lake/README.TXT", "installed readme");
    w.cmd2Next_Click();
    EXPECT_FALSE(w.readMeBoxEnabled);
    EXPECT_EQ(w.txt3ReadMe, "Already There");
    // Back and on again: entering step 3 enables its controls, then the readme greys them.
    w.cmd3prev_Click();
    EXPECT_TRUE(w.readMeBoxEnabled);
    w.cmd2Next_Click();
    EXPECT_FALSE(w.readMeBoxEnabled);

    // "Already There" is a notice in the path box, not a path. It must not be taken as a file to
    // copy.
    w.cmd3next_Click();
    EXPECT_FALSE(w.readMeCopied);
    EXPECT_EQ(game.read("Korvan/Map-Lake/README.TXT"), "installed readme");
}

TEST_F(AddWizardTest, browsingToTheReleasesOwnReadmeKeepsIt)
{
    auto w = wizard();
    w.txt1Name = "Lake";
    w.cmd1Next_Click();
    game.file("Korvan/Map-Lake/readme.txt", "installed readme");
    w.cmd2Next_Click();
    // Source and target are the same file here. Copying it onto itself could empty it, so its
    // contents must come through unchanged.
    w.cmd3Browse_Chosen(w.txt2Where + "\\readme.txt");
    w.cmd3next_Click();
    EXPECT_EQ(game.read("Korvan/Map-Lake/readme.txt"), "installed readme");
}

TEST_F(AddWizardTest, missingReadmeIsIgnored)
{
    auto w = wizard();
    w.txt1Name = "Lake";
    w.cmd1Next_Click();
    w.cmd2Next_Click();
    // A readme is optional: a path that leads nowhere is passed over, and the wizard still
    // finishes and closes.
    w.cmd3Browse_Chosen(game.path("Downloads/none.txt"));
    w.cmd3next_Click();
    EXPECT_TRUE(w.closed);
    EXPECT_FALSE(w.readMeCopied);
    EXPECT_FALSE(game.exists("Korvan/Map-Lake/readme.txt"));
}

} // namespace
} // namespace korvan::importer
