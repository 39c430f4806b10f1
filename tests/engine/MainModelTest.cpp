/*
 * Drives the main window's model without a window: a test lays out a game folder, starts a session
 * on it, acts on the model as a person would and then reads the view, the selection, the disk and
 * the scripted host. ModelRig ties these together, and the order matters: releases and saved
 * selections are written first, then load() starts the session and fills the lists. Questions the
 * model will ask are answered in advance through the host's expect calls, so they must be queued
 * before the click that raises them. The model and the tests share one session, so a choice made
 * in the list is seen at once in the catalogue's selection.
 */
#include "engine/MainModel.h"

#include "EngineRig.h"
#include "engine/Removed.h"
#include "platform/FaultSeam.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <ostream>

using korvan::catalogue::ReleaseKind;
using korvan::engine::MainModel;
using korvan::engine::Next;
using korvan::test::EngineRig;
using Release = korvan::test::GameFolder::Release;

namespace {

// Both arguments are taken by value and moved into the release, so callers can pass braced lists
// without an extra copy.
Release rel(std::map<std::string, std::string> files, std::string info = "")
{
    Release r;
    r.files = std::move(files);
    r.info = std::move(info);
    return r;
}

// A release whose codes say what it is compatible with. The one small data file gives it some
// content besides the codes.
Release withCodes(std::vector<std::string> codes)
{
    Release r;
    r.files = {{"data.ufo", "d"}};
    r.codes = std::move(codes);
    r.hasCodes = true;
    return r;
}

// A game folder, a session and the window's model on it.
struct ModelRig : EngineRig
{
    // Null until load() runs, so view(), click() and the other helpers may not be used before it.
    // The late creation leaves a test time to write files into the game folder first.
    std::unique_ptr<MainModel> model;

    // The normal start: Init, then the first lists.
    void load()
    {
        // The session must be started before the model is built on it, and startLists() comes last
        // because it fills the view the tests read.
        start();
        model = std::make_unique<MainModel>(session);
        model->startLists();
    }
    const korvan::engine::MainView& view() const { return model->view(); }
    // marks runs parallel to entries: marks[i] belongs to entries[i]. The names come back in list
    // order, not in the order they were clicked.
    std::vector<std::string> marked() const
    {
        std::vector<std::string> out;
        for (size_t i = 0; i < view().entries.size(); ++i)
            if (view().marks[i])
                out.push_back(view().entries[i]);
        return out;
    }
    int indexOf(const std::string& text) const
    {
        // Gives -1 when the text is not listed, which click() relies on.
        return korvan::fs::findInList(view().entries, text);
    }
    // Acts like a click on the entry's mark, so a second click on a race takes it off again. The
    // ASSERT leaves this helper only: the calling test goes on, though it is marked as failed.
    void click(const std::string& text)
    {
        const int i = indexOf(text);
        ASSERT_NE(i, -1) << text << " is not listed";
        model->clickEntry(i);
    }
    // Has to be called before load(), as the saved selection is taken over at the start. The lines
    // hold one name each and end in CRLF.
    void saveSelection(const std::string& file, const std::string& lines)
    {
        game.file("Korvan/KVN-Sel/" + file, lines);
    }
};

} // namespace

// --- Tabs ---------------------------------------------------------------------------

struct TabCase
{
    // The caption both picks the tab and is expected back as the view's current tab. The others
    // are the English texts that must follow from it.
    std::string caption, lblList, lblRename, cmdExplore, cmdHelp, cmdRemove, cmdAdd;
};

// Lets GoogleTest print a failing case by its caption instead of as raw bytes.
std::ostream& operator<<(std::ostream& os, const TabCase& c)
{
    return os << c.caption;
}

class TabChange : public ::testing::TestWithParam<TabCase>
{
};

TEST_P(TabChange, setsTheCaptionsThatFollowTheTab)
{
    const TabCase& c = GetParam();
    ModelRig rig;
    rig.load();
    // Uses the form that takes the caption, as the window's tabs do. Most other tests here pass a
    // ReleaseKind.
    rig.model->selectTab(c.caption);
    const auto& v = rig.view();
    EXPECT_EQ(v.tab, c.caption);
    EXPECT_EQ(english(v.lblList), c.lblList);
    EXPECT_EQ(english(v.lblRename), c.lblRename);
    EXPECT_EQ(english(v.cmdExplore), c.cmdExplore);
    EXPECT_EQ(english(v.cmdHelp), c.cmdHelp);
    EXPECT_EQ(english(v.cmdRemove), c.cmdRemove);
    EXPECT_EQ(english(v.cmdAdd), c.cmdAdd);
}

// The kinds are worded differently from place to place: the rename label says "Modification" where
// the buttons say "Mod", and the buttons say "TC" where the rename label spells it out.
INSTANTIATE_TEST_SUITE_P(
    AllTabs, TabChange,
    ::testing::Values(
        TabCase{"Total Conversions",
                "Available Total Conversions:", "(Rename This Total Conversion)",
                "View This TC's Files", "Help with TCs", "Remove This TC", "Add A New TC"},
        TabCase{"AIs", "Available AIs:", "(Rename This AI)", "View This AI's Files",
                "Help with AIs", "Remove This AI", "Add A New AI"},
        TabCase{"Races", "Available Races:", "(Rename This Race)", "View This Race's Files",
                "Help with Races", "Remove This Race", "Add A New Race"},
        TabCase{"Mods", "Available Mods:", "(Rename This Modification)", "View This Mod's Files",
                "Help with Mods", "Remove This Mod", "Add A New Mod"},
        TabCase{"Maps", "Available Maps:", "(Rename This Map)", "View This Map's Files",
                "Help with Maps", "Remove This Map", "Add A New Map"},
        TabCase{"Units", "Available Units:", "(Rename This Unit)", "View This Unit's Files",
                "Help with Units", "Remove This Unit", "Add A New Unit"}),
    [](const ::testing::TestParamInfo<TabCase>& testInfo) {
        // Test names may not hold spaces, so "Total Conversions" becomes "TotalConversions".
        std::string name = testInfo.param.caption;
        std::erase(name, ' ');
        return name;
    });

TEST(MainModel, startSelectsTheSavedTotalConversionWithoutResettingTheRest)
{
    ModelRig rig;
    // A slash cannot stand in a folder name, so this release lies in "TC-Foo~Bar". The saved
    // selection uses the "~" form as well, while the list shows the slash.
    rig.game.release(ReleaseKind::TC, "Foo/Bar", rel({{"a.ufo", "a"}}, "About Foo\r\n"));
    rig.game.release(ReleaseKind::Race, "R");
    rig.saveSelection("selTC.txt", "Foo~Bar\r\n");
    rig.saveSelection("selRaces.txt", "R\r\n");
    rig.load();
    EXPECT_EQ(rig.marked(), std::vector<std::string>{"Foo/Bar"});
    EXPECT_EQ(english(rig.view().lblAbout), "About Foo/Bar:");
    EXPECT_EQ(english(rig.view().txtAbout), "About Foo\r\n");
    // The button shows the folder form with "~", unlike the list, the heading and the summary
    // around it.
    EXPECT_EQ(english(rig.view().cmdGo), "Apply Settings\r\nand Launch\r\nFoo~Bar");
    EXPECT_EQ(english(rig.cat().selection.summary(ReleaseKind::TC)), "Foo/Bar");
    // Marking the saved entry while the list is filled must not count as a person's click, because
    // such a click on a total conversion clears the other kinds.
    EXPECT_EQ(rig.cat().selection.selRaces().names(), std::vector<std::string>{"R"});
    EXPECT_EQ(english(rig.cat().selection.summary(ReleaseKind::Race)), "1 3rd Party Races Enabled");
}

TEST(MainModel, multiChoiceListShowsTheKindsOverviewAndDisablesTheReleaseButtons)
{
    ModelRig rig;
    rig.game.release(ReleaseKind::Mod, "M");
    rig.load();
    rig.model->selectTab(ReleaseKind::Mod);
    EXPECT_EQ(english(rig.view().lblAbout), "About Modifications:");
    // The overview is long, so only its beginning is checked: rfind with position 0 gives 0
    // exactly when the text starts this way.
    EXPECT_EQ(english(rig.view().txtAbout).rfind("Modifications generally change something", 0),
              0u);
    EXPECT_FALSE(rig.view().cmdExploreEnabled);
    EXPECT_FALSE(rig.view().cmdRemoveEnabled);
    // No entry is current in a list of many choices until one is clicked. The explore and remove
    // buttons have nothing to act on until then.
    EXPECT_EQ(rig.view().curIndex, -1);
    rig.click("M");
    EXPECT_TRUE(rig.view().cmdExploreEnabled);
    EXPECT_TRUE(rig.view().cmdRemoveEnabled);
    EXPECT_EQ(english(rig.cat().selection.summary(ReleaseKind::Mod)), "1 Modifications Selected");
}

// --- Selection rules ------------------------------------------------------------------

TEST(SelectionRules, clickingTheMarkedTotalConversionAgainKeepsItButResetsEverythingElse)
{
    // A total conversion must always be chosen, so its mark cannot simply be cleared. The click
    // still counts as choosing it anew, which puts the AI back to the game's own and empties the
    // races.
    ModelRig rig;
    rig.game.release(ReleaseKind::TC, "Foo");
    rig.game.release(ReleaseKind::AI, "Smart");
    rig.game.release(ReleaseKind::Race, "R");
    rig.saveSelection("selTC.txt", "Foo\r\n");
    rig.saveSelection("selAI.txt", "Smart\r\n");
    rig.saveSelection("selRaces.txt", "R\r\n");
    rig.load();
    ASSERT_EQ(rig.marked(), std::vector<std::string>{"Foo"});
    rig.click("Foo"); // the person clicks its mark off
    EXPECT_EQ(rig.marked(), std::vector<std::string>{"Foo"});
    EXPECT_EQ(rig.cat().selection.selTC(), "Foo");
    EXPECT_EQ(rig.cat().selection.selAI(), "Cavedog AI");
    EXPECT_TRUE(rig.cat().selection.selRaces().empty());
    EXPECT_EQ(english(rig.cat().selection.summary(ReleaseKind::Race)), "0 3rd Party Races Enabled");
    EXPECT_EQ(english(rig.cat().selection.summary(ReleaseKind::AI)), "Cavedog AI");
}

// AIs exclude one another, so a new mark has to take the old one away. The test ends on the game's
// own AI, which can be chosen like the others but not removed.
TEST(SelectionRules, markingASecondAIUnmarksTheFirst)
{
    ModelRig rig;
    rig.game.release(ReleaseKind::AI, "One");
    rig.game.release(ReleaseKind::AI, "Two");
    rig.load();
    rig.model->selectTab(ReleaseKind::AI);
    // With nothing saved, the game's own AI is the one marked.
    EXPECT_EQ(rig.marked(), std::vector<std::string>{"Cavedog AI"});
    rig.click("One");
    rig.click("Two");
    EXPECT_EQ(rig.marked(), std::vector<std::string>{"Two"});
    EXPECT_EQ(rig.cat().selection.selAI(), "Two");
    EXPECT_EQ(english(rig.cat().selection.summary(ReleaseKind::AI)), "Two");
    EXPECT_TRUE(rig.view().cmdRemoveEnabled);
    rig.click("Cavedog AI");
    EXPECT_EQ(rig.marked(), std::vector<std::string>{"Cavedog AI"});
    EXPECT_FALSE(rig.view().cmdRemoveEnabled) << "the game's own AI cannot be removed";
}

TEST(SelectionRules, anyNumberOfRacesCanBeMarkedAndUnmarked)
{
    ModelRig rig;
    for (const char* r : {"A", "B", "C"})
        rig.game.release(ReleaseKind::Race, r);
    rig.load();
    // selectRelease opens the kind's tab and marks the entry in one step, so the clicks that
    // follow land in the race list.
    ASSERT_TRUE(rig.model->selectRelease(ReleaseKind::Race, "A"));
    rig.click("B");
    rig.click("C");
    EXPECT_EQ(rig.marked(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(english(rig.cat().selection.summary(ReleaseKind::Race)),
              "3 3rd Party Races Selected");
    rig.click("B");
    EXPECT_EQ(rig.cat().selection.selRaces().names(), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(english(rig.cat().selection.summary(ReleaseKind::Race)),
              "2 3rd Party Races Selected");
    // An unknown name is answered with false and not with a message.
    EXPECT_FALSE(rig.model->selectRelease(ReleaseKind::Race, "Nope"));
}

TEST(SelectionRules, clicksAreIgnoredWhileTheProgramSetsMarks)
{
    ModelRig rig;
    rig.game.release(ReleaseKind::Race, "A");
    // Names a race that has no folder. It is there to provoke a message at the moment the list is
    // being marked.
    rig.saveSelection("selRaces.txt", "Gone\r\n");
    rig.load();
    // The message about the saved race that is gone comes while the list's marks are set.
    bool clicked = false;
    // Runs inside the host's tell call, so this click arrives while the model is still in the
    // middle of selectTab.
    rig.host.onTell = [&](const std::string&) {
        rig.click("A");
        clicked = true;
    };
    rig.model->selectTab(ReleaseKind::Race);
    // Shows that the click really took place. Without this check the empty selection below would
    // prove nothing.
    ASSERT_TRUE(clicked);
    // Empty for two reasons: "Gone" was dropped, and the click on "A" had no effect. Had it
    // counted, "A" would be listed here.
    EXPECT_TRUE(rig.cat().selection.selRaces().empty());
}

TEST(SelectionRules, savedReleasesThatAreGoneAreReportedInOrderAndDropped)
{
    ModelRig rig;
    // The folder is "foo" and the saved name "Foo". They do not match, so letter case counts when
    // saved races are looked up.
    rig.game.release(ReleaseKind::Race, "foo");
    rig.game.release(ReleaseKind::Race, "Kept");
    rig.saveSelection("selRaces.txt", "Foo\r\nKept\r\nGone\r\n");
    rig.load();
    rig.model->selectTab(ReleaseKind::Race);
    const std::string removal = "\r\n\r\nKorvan has removed it from the selected races list, but "
                                "reminds you that you should disable ALL races before adding or "
                                "removing any.";
    // The messages follow the order of the saved file: "Foo" stands before "Kept" and "Gone" after
    // it.
    EXPECT_EQ(rig.host.messages,
              (std::vector<std::string>{
                  "The \"Foo\" race is listed as selected but could not be found." + removal,
                  "The \"Gone\" race is listed as selected but could not be found." + removal}));
    EXPECT_EQ(rig.cat().selection.selRaces().names(), std::vector<std::string>{"Kept"});
    EXPECT_EQ(rig.marked(), std::vector<std::string>{"Kept"});
    EXPECT_EQ(english(rig.cat().selection.summary(ReleaseKind::Race)),
              "1 3rd Party Races Selected");
}

// For these two kinds an empty choice is not possible, so a missing release is replaced and not
// just dropped. The AI is reported although its tab is never opened, and before the total
// conversion.
TEST(SelectionRules, aSavedTotalConversionOrAIThatIsGoneFallsBackToTheGamesOwn)
{
    ModelRig rig;
    // Saved with "~" but reported as "Old/TC": the message shows the name as the list would.
    rig.saveSelection("selTC.txt", "Old~TC\r\n");
    rig.saveSelection("selAI.txt", "Lost AI\r\n");
    rig.load();
    EXPECT_EQ(rig.host.messages,
              (std::vector<std::string>{
                  "The \"Lost AI\" AI is listed as selected but could not be found.\r\n\r\n"
                  "Korvan has selected \"Cavedog AI\" in its place.",
                  "The \"Old/TC\" total conversion is listed as selected but could not be "
                  "found.\r\n\r\nKorvan has selected \"Cavedog TA\" in its place."}));
    EXPECT_EQ(rig.cat().selection.selTC(), "Cavedog TA");
    EXPECT_EQ(rig.cat().selection.selAI(), "Cavedog AI");
    EXPECT_EQ(english(rig.cat().selection.summary(ReleaseKind::AI)), "Cavedog AI");
    EXPECT_EQ(rig.marked(), std::vector<std::string>{"Cavedog TA"});
}

TEST(SelectionRules, aLooseMapIsSelectedByFileNameAndShowsItsMiscDescription)
{
    ModelRig rig;
    // Loose files share the folder Map-Misc. "Foo.txt" is taken as the description of "Foo.ufo" by
    // its matching name.
    rig.game.loose(ReleaseKind::Map, "Foo.ufo").loose(ReleaseKind::Map, "Foo.txt", "A map\r\n");
    rig.load();
    ASSERT_TRUE(rig.model->selectRelease(ReleaseKind::Map, "Foo.ufo"));
    EXPECT_EQ(rig.cat().selection.selMaps().names(), std::vector<std::string>{"Foo.ufo"});
    EXPECT_EQ(english(rig.view().txtAbout), "A map\r\n");
    EXPECT_EQ(english(rig.view().cmdReadme), "No Readme Available");
    EXPECT_EQ(english(rig.view().txtCCodes), "* None Specified, Assuming Universal *");
}

// --- Information panel ----------------------------------------------------------------

TEST(InfoPanel, showsAboutTextCodesAndReadmeFoundIgnoringCase)
{
    ModelRig rig;
    rig.game.release(ReleaseKind::Race, "R", withCodes({"OTA", "CORE"}));
    // Mixed line ends, and none after the last line. The panel is expected to end every line with
    // CRLF, so "two\nthree" becomes "two\r\nthree\r\n".
    rig.game.file("Korvan/Race-R/INFO.TXT", "one\r\ntwo\nthree");
    rig.game.file("Korvan/Race-R/ReadMe.txt", "Read me\r\n");
    rig.load();
    rig.model->selectRelease(ReleaseKind::Race, "R");
    EXPECT_EQ(english(rig.view().lblAbout), "About R:");
    EXPECT_EQ(english(rig.view().txtAbout), "one\r\ntwo\r\nthree\r\n");
    // A space follows each code, the last one included.
    EXPECT_EQ(english(rig.view().txtCCodes), "OTA CORE ");
    EXPECT_EQ(english(rig.view().cmdReadme), "Author Readme");
    EXPECT_TRUE(rig.view().cmdReadmeEnabled);
    rig.model->cmdReadme_Click();
    // ASSERT, because shown[0] is read next.
    ASSERT_EQ(rig.host.shown.size(), 1u);
    EXPECT_EQ(rig.host.shown[0].caption, "Show Readme");
    EXPECT_EQ(rig.host.shown[0].heading, "Author Readme for R:");
    EXPECT_EQ(rig.host.shown[0].text, "Read me\r\n");
}

TEST(InfoPanel, aLooseMapWithoutDescriptionShowsTheNoneTexts)
{
    ModelRig rig;
    rig.game.loose(ReleaseKind::Map, "Bare.ufo");
    rig.load();
    rig.model->selectRelease(ReleaseKind::Map, "Bare.ufo");
    // The list entry has no "Bare.txt" beside it, so the panel falls back to fixed texts and the
    // readme button is switched off.
    EXPECT_EQ(english(rig.view().txtAbout), "* No Information Available *");
    EXPECT_EQ(english(rig.view().cmdReadme), "No Readme Available");
    EXPECT_FALSE(rig.view().cmdReadmeEnabled);
    EXPECT_EQ(english(rig.view().txtCCodes), "* None Specified, Assuming Universal *");
}

struct CompatCase
{
    std::string name;
    // AI or Race in the cases below. The test words its question as "Race" for whatever is not an
    // AI, so another kind would need a word of its own.
    ReleaseKind kind;
    // The answer given to "Would you like to disable it?": true undoes the choice.
    bool disable;
};

std::ostream& operator<<(std::ostream& os, const CompatCase& c)
{
    return os << c.name;
}

class CompatibilityQuestion : public ::testing::TestWithParam<CompatCase>
{
};

// One test for two rules of choosing: an AI that is disabled gives way to the game's own, while a
// race that is disabled just leaves the races already marked.
TEST_P(CompatibilityQuestion, isAskedForAnIncompatibleReleaseAndFollowsTheAnswer)
{
    const CompatCase& c = GetParam();
    const bool isAI = c.kind == ReleaseKind::AI;
    ModelRig rig;
    rig.game.release(ReleaseKind::TC, "Core TC", withCodes({"TAC"}));
    rig.game.release(c.kind, "Odd", withCodes({"OTA"}));
    // Written "tac" against the total conversion's "TAC". No question is queued for this race, so
    // the codes must match without regard to letter case.
    rig.game.release(ReleaseKind::Race, "Fits", withCodes({"tac"}));
    rig.saveSelection("selTC.txt", "Core TC\r\n");
    rig.saveSelection("selRaces.txt", "Fits\r\n");
    rig.load();
    rig.model->selectTab(c.kind);
    const std::string word = isAI ? "AI" : "Race";
    // Queued before the click, because the model asks in the middle of handling it.
    rig.host.expectYesNo(c.disable, "The selected " + word +
                                        " is not listed as compatible with the currently "
                                        "selected TC.\r\n\r\nWould you like to disable it?");
    rig.click("Odd");
    if (isAI) {
        EXPECT_EQ(rig.marked(), std::vector<std::string>{c.disable ? "Cavedog AI" : "Odd"});
        EXPECT_EQ(rig.cat().selection.selAI(), c.disable ? "Cavedog AI" : "Odd");
        EXPECT_EQ(english(rig.cat().selection.summary(ReleaseKind::AI)),
                  c.disable ? "Cavedog AI" : "Odd");
    } else {
        // "Fits" stays whatever the answer is. The summary's number is taken from this list, so it
        // is 1 after a yes and 2 after a no.
        const std::vector<std::string> kept =
            c.disable ? std::vector<std::string>{"Fits"} : std::vector<std::string>{"Fits", "Odd"};
        EXPECT_EQ(rig.marked(), kept);
        EXPECT_EQ(rig.cat().selection.selRaces().names(), kept);
        EXPECT_EQ(english(rig.cat().selection.summary(ReleaseKind::Race)),
                  std::to_string(kept.size()) + " 3rd Party Races Selected");
    }
}

// Each kind with each answer, four cases in all.
INSTANTIATE_TEST_SUITE_P(BothWays, CompatibilityQuestion,
                         ::testing::Values(CompatCase{"RaceYes", ReleaseKind::Race, true},
                                           CompatCase{"RaceNo", ReleaseKind::Race, false},
                                           CompatCase{"AIYes", ReleaseKind::AI, true},
                                           CompatCase{"AINo", ReleaseKind::AI, false}),
                         [](const ::testing::TestParamInfo<CompatCase>& testInfo) {
                             return testInfo.param.name;
                         });

TEST(InfoPanel, aTotalConversionWithoutCodesAcceptsEveryReleaseLater)
{
    ModelRig rig;
    rig.game.release(ReleaseKind::TC, "Picky", withCodes({"TAC"}));
    rig.game.release(ReleaseKind::TC, "Open");
    rig.game.release(ReleaseKind::Race, "Odd", withCodes({"OTA"}));
    // Starts with a total conversion that does have codes, so that the check can show old codes
    // being left behind after the change.
    rig.saveSelection("selTC.txt", "Picky\r\n");
    rig.load();
    // Choosing "Open" must replace the codes in force and not keep those of "Picky". With "TAC"
    // still in force, the race with "OTA" would raise a question.
    rig.click("Open");
    EXPECT_TRUE(rig.cat().tcCodes.empty());
    rig.model->selectRelease(ReleaseKind::Race, "Odd"); // no question expected
    EXPECT_EQ(rig.cat().selection.selRaces().names(), std::vector<std::string>{"Odd"});
}

// --- Maintenance commands -----------------------------------------------------------

TEST(Remove, theGamesOwnTotalConversionOnlyDisablesTheButton)
{
    ModelRig rig;
    rig.load();
    // Makes the game's own entry the current one. The remove command must then stop before it asks
    // anything.
    rig.click("Cavedog TA");
    rig.model->cmdRemove_Click(); // no question expected
    EXPECT_FALSE(rig.view().cmdRemoveEnabled);
    EXPECT_TRUE(rig.game.exists("Korvan/TC-Cavedog TA/info.txt"));
}

// Checks the whole course of a removal: the exact question, the files on disk, the message, the
// list and the working notice.
TEST(Remove, aLooseMapTakesItsDescriptionAlongAndLeavesTheRest)
{
    ModelRig rig;
    rig.game.loose(ReleaseKind::Map, "Foo.ufo").loose(ReleaseKind::Map, "Foo.txt");
    rig.game.loose(ReleaseKind::Map, "Other.ufo");
    rig.load();
    rig.model->selectRelease(ReleaseKind::Map, "Foo.ufo");
    // Gives the path in the form the message shows to the person, so the expected text fits the
    // system the test runs on.
    auto shown = [&](const char* name) {
        return korvan::platform::shownPath(rig.game.path(std::string("Korvan/Map-Misc/") + name));
    };
    rig.host.expectYesNo(true, "Are you VERY VERY sure you want to remove the Foo.ufo Map?\r\n"
                               "\r\nIt can be put back afterwards.\r\n\r\nKorvan will "
                               "move the file \"" +
                                   shown("Foo.ufo") + "\" and its description \"" +
                                   shown("Foo.txt") + "\" to the trash.");
    EXPECT_EQ(rig.model->cmdRemove_Click(), Next::Continue);
    EXPECT_FALSE(rig.game.exists("Korvan/Map-Misc/Foo.ufo"));
    EXPECT_FALSE(rig.game.exists("Korvan/Map-Misc/Foo.txt"));
    EXPECT_TRUE(rig.game.exists("Korvan/Map-Misc/Other.ufo"));
    EXPECT_EQ(rig.host.messages,
              std::vector<std::string>{"The Foo.ufo Map has been removed successfully."});
    EXPECT_EQ(rig.view().entries, std::vector<std::string>{"Other.ufo"});
    // Shown once and hidden once: a notice without its counterpart would stay on the screen.
    EXPECT_EQ(rig.host.workingShown, 1);
    EXPECT_EQ(rig.host.workingHidden, 1);
}

TEST(Remove, aReleaseFolderGoesWholeAndLeavesTheSelectionWithNoOtherChoiceLost)
{
    ModelRig rig;
    rig.game.release(ReleaseKind::Race, "R", rel({{"units/a.fbi", "a"}}, "info"));
    rig.game.release(ReleaseKind::Race, "S");
    rig.game.loose(ReleaseKind::Map, "M.ufo");
    rig.saveSelection("selRaces.txt", "S\r\nR\r\n");
    rig.saveSelection("selMaps.txt", "M.ufo\r\n");
    rig.load();
    rig.model->selectTab(ReleaseKind::Race);
    // "R" is already marked by the saved selection, so a click would take its mark off. Browsing
    // makes it the current entry instead.
    rig.model->browseEntry(rig.indexOf("R"));
    rig.host.expectYesNo(true, "Are you VERY VERY sure*");
    EXPECT_EQ(rig.model->cmdRemove_Click(), Next::Continue);
    EXPECT_FALSE(rig.game.exists("Korvan/Race-R"));
    // The host would list a restart here. The removal updates list and selection in place and
    // needs none.
    EXPECT_TRUE(rig.host.starts.empty()) << "no restart: the list is current";
    EXPECT_EQ(rig.view().entries, std::vector<std::string>{"S"});
    EXPECT_EQ(rig.cat().selection.selRaces().names(), std::vector<std::string>{"S"});
    // The maps tab was never opened in this test, yet its saved choice must survive the removal of
    // a race.
    EXPECT_EQ(rig.cat().selection.selMaps().names(), std::vector<std::string>{"M.ufo"});
}

TEST(Remove, theChosenTotalConversionGivesWayToTheGamesOwn)
{
    ModelRig rig;
    rig.game.release(ReleaseKind::TC, "Big", rel({{"a.ufo", "a"}}));
    rig.saveSelection("selTC.txt", "Big\r\n");
    rig.load();
    // Moves the focus without a click, since a click on the chosen total conversion would already
    // reset the other kinds.
    rig.model->setFocused(rig.indexOf("Big"));
    rig.host.expectYesNo(true, "Are you VERY VERY sure*");
    rig.model->cmdRemove_Click();
    // The selection, the summary and the mark must agree once the fallback has taken place.
    EXPECT_EQ(rig.cat().selection.selTC(), "Cavedog TA");
    EXPECT_EQ(english(rig.cat().selection.summary(ReleaseKind::TC)), "Cavedog TA");
    EXPECT_EQ(rig.marked(), std::vector<std::string>{"Cavedog TA"});
    EXPECT_EQ(rig.host.messages,
              std::vector<std::string>{"The Big Total Conversion has been removed successfully."});
}

TEST(Remove, answeredNoChangesNothingNotEvenTheSelection)
{
    ModelRig rig;
    rig.game.release(ReleaseKind::Race, "R");
    rig.load();
    rig.model->selectRelease(ReleaseKind::Race, "R");
    rig.host.expectYesNo(false, "Are you VERY VERY sure*");
    EXPECT_EQ(rig.model->cmdRemove_Click(), Next::Continue);
    // Both the folder and the mark on "R" are checked, because a model that dropped the choice
    // before asking would pass on the folder alone.
    EXPECT_TRUE(rig.game.exists("Korvan/Race-R"));
    EXPECT_EQ(rig.cat().selection.selRaces().names(), std::vector<std::string>{"R"});
}

TEST(Remove, whatCouldNotBeDeletedIsReportedInsteadOfSuccess)
{
    ModelRig rig;
    rig.game.release(ReleaseKind::Mod, "M", rel({{"a.ufo", "a"}}));
    rig.load();
    rig.model->selectRelease(ReleaseKind::Mod, "M");
    rig.host.expectYesNo(true, "Are you VERY VERY sure*");
    // Makes the rename of "Mod-M" fail as if the folder were in use, so the removal breaks off at
    // its first move and not halfway through the files.
    korvan::platform::faults::setHook(
        korvan::platform::faults::failFor(korvan::platform::faults::Step::Rename, "Mod-M", EBUSY));
    rig.model->cmdRemove_Click();
    // The hook is shared by the whole process, so it is cleared at once. Left in place it would
    // also reach later tests.
    korvan::platform::faults::setHook({});
    EXPECT_EQ(rig.game.read("Korvan/Mod-M/a.ufo"), "a");
    // A removal that failed must not leave an entry behind that offers to restore something still
    // in place.
    EXPECT_TRUE(korvan::engine::removedReleases(rig.game.taDir()).empty());
    // Exactly one message: the report of the failure must not be joined by the one that tells of
    // success.
    ASSERT_EQ(rig.host.messages.size(), 1u);
    EXPECT_EQ(rig.host.messages[0], "Korvan could not remove all of the M Mod: \"" +
                                        korvan::platform::shownPath(rig.game.path("Korvan/Mod-M")) +
                                        "\" could not be deleted.\r\n\r\nClose any program that "
                                        "uses its files, then try again.");
}

// Nothing removed is lost: the system's trash (or, with KORVAN_TRASH=korvan, the data
// directory's own folder) takes it, and putting it back gives the same bytes.
class RemoveAndRestore : public ::testing::TestWithParam<bool>
{
protected:
    // The parameter picks the place: true for Korvan's own folder, false for the system's trash.
    // It is set before the test body starts a session.
    void SetUp() override { setOwn(GetParam()); }
    // The environment belongs to the whole process, so the choice is taken back for the tests that
    // follow.
    void TearDown() override { setOwn(false); }
    static void setOwn(bool own)
    {
#ifdef _WIN32
        _putenv_s("KORVAN_TRASH", "korvan"); // the tests never use the Recycle Bin
        (void)own;
#else
        // The last argument of setenv overwrites a value that is already there. Removing the
        // variable, and not setting it empty, brings back the default.
        if (own)
            ::setenv("KORVAN_TRASH", "korvan", 1);
        else
            ::unsetenv("KORVAN_TRASH");
#endif
    }
};

// Removes a race folder and a loose map with its description, restores both, and compares the game
// folder with the snapshot taken before.
TEST_P(RemoveAndRestore, givesTheSameBytesBack)
{
    ModelRig rig;
    // A nested folder and bytes that are not text, to show that structure and content both come
    // back unchanged.
    rig.game.release(ReleaseKind::Race, "R", rel({{"units/a.fbi", "a"}, {"b.ufo", "\x01\x02"}}));
    rig.game.loose(ReleaseKind::Map, "M.ufo", "map").loose(ReleaseKind::Map, "M.txt", "about");
    rig.game.loose(ReleaseKind::Map, "Other.ufo");
    rig.load();
    const auto before = rig.game.snapshot();
    // Two different shapes of removal: a folder that goes whole, and a pair of files out of a
    // folder that stays.
    for (auto [kind, name] : {std::pair{ReleaseKind::Race, "R"}, {ReleaseKind::Map, "M.ufo"}}) {
        rig.model->selectRelease(kind, name);
        rig.host.expectYesNo(true, "Are you VERY VERY sure*");
        rig.model->cmdRemove_Click();
    }
    EXPECT_FALSE(rig.game.exists("Korvan/Race-R"));
    EXPECT_FALSE(rig.game.exists("Korvan/Map-Misc/M.txt"));
#ifndef _WIN32
    // Looks at the record the freedesktop.org trash keeps for each item, since other programs use
    // it to put things back. XDG_DATA_HOME must be set, as getenv would otherwise give a null
    // pointer.
    if (!GetParam()) {
        const auto info = std::filesystem::path(std::getenv("XDG_DATA_HOME")) / "Trash" / "info" /
                          "Race-R.trashinfo";
        std::ifstream in(info);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        EXPECT_TRUE(text.starts_with("[Trash Info]\nPath=/")) << text;
        // Stops after "20", the first digits of the year, because the rest of the date changes
        // with each run.
        EXPECT_NE(text.find("/Korvan/Race-R\nDeletionDate=20"), std::string::npos) << text;
    }
#endif
    const auto removed = korvan::engine::removedReleases(rig.game.taDir());
    // Two and not three: the map and its description were removed together and count as one entry.
    ASSERT_EQ(removed.size(), 2u);
    for (const auto& r : removed) {
        // The expected name is picked by kind, so the test does not depend on the order in which
        // the entries are listed.
        EXPECT_EQ(r.name, r.kind == ReleaseKind::Race ? "R" : "M.ufo");
        const auto back = korvan::engine::restoreRelease(rig.game.taDir(), r);
        EXPECT_TRUE(back.ok()) << back.message();
    }
    auto after = rig.game.snapshot();
    // Korvan's own trash folder may remain after its content has gone back. It was not there
    // before, so it is left out of the comparison.
    std::erase_if(after, [](const auto& e) { return e.first.starts_with("Korvan/KVN-Removed"); });
    EXPECT_EQ(after, before);
    // A restored release must also leave the list, or it would be offered a second time.
    EXPECT_TRUE(korvan::engine::removedReleases(rig.game.taDir()).empty());
}

INSTANTIATE_TEST_SUITE_P(Trash, RemoveAndRestore, ::testing::Values(false, true),
                         [](const auto& testInfo) {
                             return testInfo.param ? "inKorvansOwnFolder" : "inTheSystemTrash";
                         });

TEST(Rename, aNameWithSlashRenamesTheFolderFormsAndTheListShowsItAtOnce)
{
    ModelRig rig;
    rig.game.release(ReleaseKind::TC, "Foo/Bar", rel({{"a.ufo", "a"}}));
    rig.load();
    rig.click("Foo/Bar");
    rig.host.expectText("Baz", "Please Enter The New Name For The \"Foo/Bar\" Total Conversion:");
    EXPECT_EQ(rig.model->lblRename_Click(), Next::Continue);
    // The old folder is named in its "~" form. Looking for a name with a slash would ask for a
    // folder inside another.
    EXPECT_FALSE(rig.game.exists("Korvan/TC-Foo~Bar"));
    EXPECT_TRUE(rig.game.exists("Korvan/TC-Baz/a.ufo"));
    // The message names the release by its folder form, "Foo~Bar", while the question before it
    // showed "Foo/Bar".
    EXPECT_EQ(rig.host.messages,
              std::vector<std::string>{"\"Foo~Bar\" has been successfully renamed to \"Baz\"."});
    EXPECT_EQ(rig.marked(), std::vector<std::string>{"Baz"}) << "the chosen TC keeps its mark";
    EXPECT_EQ(rig.cat().selection.selTC(), "Baz");
    // focused is an int, so it is converted before it indexes the vector. The focus has moved
    // along to the renamed entry.
    EXPECT_EQ(rig.view().entries[static_cast<size_t>(rig.view().focused)], "Baz");
}

// The new name equals the old one except for letter case, so a check for an existing folder that
// ignores case would find the release itself. That must not count as a clash.
TEST(Rename, aChangeOfLetterCaseOnlyIsCarriedOut)
{
    ModelRig rig;
    rig.game.release(ReleaseKind::Race, "foo", rel({{"a.ufo", "a"}}));
    rig.load();
    rig.model->selectRelease(ReleaseKind::Race, "foo");
    rig.host.expectText("Foo");
    rig.model->lblRename_Click();
    EXPECT_EQ(rig.marked(), std::vector<std::string>{"Foo"});
    EXPECT_TRUE(std::filesystem::exists(rig.game.root() / "Korvan" / "Race-Foo" / "a.ufo"));
    EXPECT_FALSE(rig.game.exists("Korvan/Race-foo"));
    ASSERT_EQ(rig.host.messages.size(), 1u);
    // Only the start of the message is compared, so further text may follow it.
    EXPECT_EQ(rig.host.messages[0].rfind("\"foo\" has been successfully renamed to \"Foo\".", 0),
              0u);
}

struct NoRenameCase
{
    std::string name;
    // nullopt stands for a cancelled input box, which differs from confirming an empty text. Both
    // end without a message.
    std::optional<std::string> answer;
    std::string message; // "" when nothing is said
};

std::ostream& operator<<(std::ostream& os, const NoRenameCase& c)
{
    return os << c.name;
}

class RenameRefused : public ::testing::TestWithParam<NoRenameCase>
{
};

// Every case must leave the folder and the saved choice as they were, whether the refusal is
// silent or told.
TEST_P(RenameRefused, changesNothingNotEvenTheSelection)
{
    const NoRenameCase& c = GetParam();
    ModelRig rig;
    rig.game.release(ReleaseKind::Race, "Old", rel({{"a.ufo", "a"}}));
    rig.game.release(ReleaseKind::Race, "Taken");
    rig.saveSelection("selRaces.txt", "Old\r\n");
    rig.load();
    rig.model->selectTab(ReleaseKind::Race);
    // Focus only: "Old" is already marked, and a click would take it out of the selection that is
    // checked at the end.
    rig.model->setFocused(rig.indexOf("Old"));
    rig.host.expectText(c.answer, "Please Enter The New Name For The \"Old\" Race:");
    EXPECT_EQ(rig.model->lblRename_Click(), Next::Continue);
    EXPECT_TRUE(rig.game.exists("Korvan/Race-Old/a.ufo"));
    EXPECT_EQ(rig.cat().selection.selRaces().names(), std::vector<std::string>{"Old"});
    if (c.message.empty())
        EXPECT_TRUE(rig.host.messages.empty());
    else
        EXPECT_EQ(rig.host.messages, std::vector<std::string>{c.message});
}

// The first three answers ask for no change and are met with silence. "  ***  " has neither
// letters nor digits and is told. A backslash or colon is refused outright, as "..\..\Evil" would
// lead out of the data directory and "C:Evil" would name a drive.
INSTANTIATE_TEST_SUITE_P(
    Answers, RenameRefused,
    ::testing::Values(
        NoRenameCase{"Cancelled", std::nullopt, ""}, NoRenameCase{"Empty", "", ""},
        NoRenameCase{"Unchanged", "Old", ""},
        NoRenameCase{"NothingLeftAfterTheNameRule", "  ***  ",
                     "\"  ***  \" cannot be the name of a Race: a name needs letters or "
                     "digits.\r\n\r\nThe Race has not been renamed."},
        NoRenameCase{"Backslash", "..\\..\\Evil",
                     "A name may not hold \"\\\" or \":\": \"..\\..\\Evil\" cannot be "
                     "used.\r\n\r\nThe Race has not been renamed."},
        NoRenameCase{"Colon", "C:Evil",
                     "A name may not hold \"\\\" or \":\": \"C:Evil\" cannot be "
                     "used.\r\n\r\nThe Race has not been renamed."}),
    [](const ::testing::TestParamInfo<NoRenameCase>& testInfo) { return testInfo.param.name; });

TEST(Rename, anExistingFolderIsNamedInTheRefusal)
{
    ModelRig rig;
    rig.game.release(ReleaseKind::Race, "Old").release(ReleaseKind::Race, "Taken");
    rig.load();
    rig.model->selectRelease(ReleaseKind::Race, "Old");
    // The existing folder is "Race-Taken". The clash must be found although the letter case
    // differs, and the message gives the name as it was typed.
    rig.host.expectText("taken");
    rig.model->lblRename_Click();
    EXPECT_EQ(rig.host.messages,
              std::vector<std::string>{
                  "The folder \"" +
                  korvan::platform::shownPath(rig.game.taDir() + "\\Korvan\\Race-taken") +
                  "\" exists already.\r\n\r\nThe Race has not been renamed."});
    EXPECT_TRUE(rig.game.exists("Korvan/Race-Old"));
}

// The folder "Unit-Misc" is shared by the loose units, so renaming it for one of them would affect
// the others. The file stays and so does its mark.
TEST(Rename, aLooseFileIsRefusedWithAClearMessage)
{
    ModelRig rig;
    rig.game.loose(ReleaseKind::Unit, "u.ufo");
    rig.load();
    rig.model->selectRelease(ReleaseKind::Unit, "u.ufo");
    rig.host.expectText("v.ufo");
    EXPECT_EQ(rig.model->lblRename_Click(), Next::Continue);
    EXPECT_EQ(
        rig.host.messages,
        std::vector<std::string>{"\"u.ufo\" is a loose file of \"Unit-Misc\" and has no folder "
                                 "of its own to rename.\r\n\r\nThe Unit has not been renamed."});
    EXPECT_TRUE(rig.game.exists("Korvan/Unit-Misc/u.ufo"));
    EXPECT_EQ(rig.cat().selection.selUnits().names(), std::vector<std::string>{"u.ufo"});
}

TEST(Rename, theGamesOwnEntriesAreNeverRenamed)
{
    ModelRig rig;
    rig.load();
    // Makes the entry current, which the rename command acts on. It must return before it opens
    // the input box.
    rig.click("Cavedog TA");
    EXPECT_EQ(rig.model->lblRename_Click(), Next::Continue); // no input box expected
}

TEST(Add, runsTheWizardForTheTabsKindAndListsWhatItAddedWithEveryChoiceKept)
{
    ModelRig rig;
    rig.game.release(ReleaseKind::Map, "M");
    rig.saveSelection("selMaps.txt", "M\r\n");
    rig.load();
    rig.model->selectTab(ReleaseKind::Map);
    std::string wizardKind;
    // The callback takes the wizard's place: it records the kind it is given and installs a
    // release. The model has to read the folder again afterwards, since "N" did not exist when the
    // list was filled.
    EXPECT_EQ(rig.model->cmdAdd_Click([&](const std::string& kind) {
        wizardKind = kind;
        rig.game.release(ReleaseKind::Map, "N", rel({{"maps/n.ufo", "n"}}, "New map"));
    }),
              Next::Continue);
    EXPECT_EQ(wizardKind, "Map");
    EXPECT_EQ(rig.cat().selection.selMaps().names(), std::vector<std::string>{"M"});
    // The new map is listed and focused but not marked: adding a release does not choose it.
    EXPECT_EQ(rig.marked(), std::vector<std::string>{"M"});
    EXPECT_EQ(rig.view().entries, (std::vector<std::string>{"M", "N"}));
    // "N" is second in the list, so its index is 1. The panel follows the focus and shows its
    // text, with the missing line end added.
    EXPECT_EQ(rig.view().focused, 1);
    EXPECT_EQ(english(rig.view().txtAbout), "New map\r\n");
}

TEST(Commands, helpAboutFolderAndEditorOpenTheRightFiles)
{
    ModelRig rig;
    rig.game.release(ReleaseKind::Race, "R");
    rig.game.loose(ReleaseKind::Map, "Foo.ufo");
    rig.game.file("Korvan/KVN-Misc/AboutKVN.txt", "Line 1\r\nLine 2");
    rig.load();
    // Paths given to the host are expected with backslashes on every system.
    const std::string data = rig.game.taDir() + "\\Korvan";

    rig.model->cmdHelp_Click();
    rig.model->selectRelease(ReleaseKind::Race, "R");
    rig.model->cmdExplore_Click();
    rig.model->lblEditAbout_Click();
    rig.model->lblEditCCodes_Click();
    // The second round of commands acts on a loose map. It has no folder of its own, so the shared
    // Map-Misc is opened, and its description is "Foo.txt" and not an info.txt.
    rig.model->selectRelease(ReleaseKind::Map, "Foo.ufo");
    rig.model->cmdExplore_Click();
    rig.model->lblEditAbout_Click();
    // One comparison covers the targets and their order. The prefix tells whether the host was
    // asked for a document, a folder or the editor.
    EXPECT_EQ(rig.host.opened, (std::vector<std::string>{
                                   "doc:" + data + "\\KVN-Help\\Index.html",
                                   "folder:" + data + "\\Race-R",
                                   "edit:" + data + "\\Race-R\\info.txt",
                                   "edit:" + data + "\\Race-R\\ccodes.txt",
                                   "folder:" + data + "\\Map-Misc",
                                   "edit:" + data + "\\Map-Misc\\Foo.txt",
                               }));

    rig.model->mnuHAboutKVN_Click();
    ASSERT_EQ(rig.host.shown.size(), 1u);
    EXPECT_EQ(rig.host.shown[0].caption, "About");
    EXPECT_EQ(rig.host.shown[0].heading, "About Korvan");
    EXPECT_EQ(rig.host.shown[0].text.rfind("Korvan v3.1 BETA\r\n", 0), 0u);
    // The file's last line had no line end, and one is added. A blank line keeps its text apart
    // from what stands above it.
    EXPECT_NE(rig.host.shown[0].text.find("\r\n\r\nLine 1\r\nLine 2\r\n"), std::string::npos);
}

TEST(Commands, aboutWithoutItsFileSaysSo)
{
    ModelRig rig;
    rig.load();
    rig.model->mnuHAboutKVN_Click();
    ASSERT_EQ(rig.host.shown.size(), 1u);
    const std::string& text = rig.host.shown[0].text;
    const std::string tail = "\r\n\r\n*****  About File Not Found!  *****\r\n";
    // The sizes are unsigned: with a shorter text the subtraction below would wrap to a huge
    // number and substr would throw.
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

TEST(Commands, revertOnTheTotalConversionTabShowsTheGamesOwnEntry)
{
    ModelRig rig;
    rig.game.release(ReleaseKind::TC, "Foo", rel({{"a.ufo", "a"}}, "Foo text\r\n"));
    rig.saveSelection("selTC.txt", "Foo\r\n");
    // Saved for a kind whose tab is not opened here. Reverting must clear such choices as well,
    // not just the list on view.
    rig.saveSelection("selMods.txt", "X\r\n");
    rig.load();
    rig.model->cmdRevert_Click();
    EXPECT_EQ(rig.marked(), std::vector<std::string>{"Cavedog TA"});
    // The panel must leave "Foo text" behind and show the description of the game's own entry.
    EXPECT_EQ(english(rig.view().txtAbout), "The game as shipped.\r\n");
    EXPECT_EQ(english(rig.view().cmdGo), "Apply Settings\r\nand Launch\r\nCavedog TA");
    EXPECT_TRUE(rig.cat().selection.selMods().empty());
    EXPECT_FALSE(rig.view().cmdRemoveEnabled);
}

// A loose map file may be called "Misc" (no extension), beside other loose maps; the rig has
// it selected.
class LooseMiscMap : public ::testing::Test
{
protected:
    // A fatal failure in SetUp keeps the test body from running, so the tests below can rely on
    // "Misc" being selected.
    void SetUp() override
    {
        rig.game.loose(ReleaseKind::Map, "Misc", "odd map");
        rig.game.loose(ReleaseKind::Map, "Desert.ufo", "desert");
        rig.load();
        ASSERT_TRUE(rig.model->selectRelease(ReleaseKind::Map, "Misc"));
    }
    // GoogleTest builds a new fixture for each test, so both start from an untouched game folder.
    ModelRig rig;
};

// Removing that one entry must not take the whole Misc folder, with every other loose map,
// along.
TEST_F(LooseMiscMap, removingItKeepsTheOtherLooseMaps)
{
    rig.host.expectYesNo(true, "Are you VERY VERY sure*");
    // The trap is in the name: "Map-" and "Misc" together give "Map-Misc", the folder of the loose
    // maps. Treating the entry as a release folder would remove "Desert.ufo" along with it.
    rig.model->cmdRemove_Click();
    EXPECT_EQ(rig.game.read("Korvan/Map-Misc/Desert.ufo"), "desert");
}

// A loose file has no folder of its own, so renaming it renames nothing.
TEST_F(LooseMiscMap, renamingItLeavesTheMiscFolderAlone)
{
    // Answers no to whatever yes-or-no question may come, so the test does not depend on which
    // ones are asked.
    rig.host.answerAllWith(false);
    rig.host.expectText("Other");
    rig.model->lblRename_Click();
    EXPECT_TRUE(rig.game.exists("Korvan/Map-Misc/Desert.ufo"));
    // "Map-Other" is what the shared folder would be called if the entry had been treated as a
    // release of its own.
    EXPECT_FALSE(rig.game.exists("Korvan/Map-Other"));
}
