/*
 * Pins down how units are placed on builders' menus, packed and reported, and how the text and
 * numbers behind them are read. A menu is a grid of pages 2 to 8 with buttons 0 to 5, 42 places in
 * all, and the menus of a table are numbered from 1. The table tests fill a fresh BuildMenuTable
 * through addToBuildMenu, where the order of calls decides who gets which button. The later tests
 * cover comment stripping by LinePreparer and the folding of arbitrary numbers into the grid.
 */
#include "menumod/BuildMenu.h"

#include "MenuModFixture.h"

#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <vector>

namespace korvan::menumod {
namespace {

// A missing builder gives a marker text, because an empty string already means a free button.
std::string at(const BuildMenuTable& t, const std::string& builder, int page, int button)
{
    const int i = findBuildMenu(t, builder);
    return i < 1 ? "<no menu>" : t[i].slot(page, button);
}

// Unit k lands on page 2 + k / 6, button k % 6, so U7 goes to page 3, button 1.
TEST(BuildMenu, unitsWithoutPositionFillFromPageTwoButtonZeroInCallOrder)
{
    BuildMenuTable t;
    for (int k = 0; k < 8; ++k)
        addToBuildMenu(t, "ARMCOM", "U" + std::to_string(k), -1, -1);
    EXPECT_EQ(at(t, "ARMCOM", 2, 0), "U0");
    EXPECT_EQ(at(t, "ARMCOM", 2, 5), "U5");
    EXPECT_EQ(at(t, "ARMCOM", 3, 0), "U6");
    EXPECT_EQ(at(t, "ARMCOM", 3, 1), "U7");
}

TEST(BuildMenu, askedFreeButtonIsTakenEvenWithFreeButtonsBeforeIt)
{
    BuildMenuTable t;
    addToBuildMenu(t, "ARMCOM", "ARMMEX", 4, 3);
    EXPECT_EQ(at(t, "ARMCOM", 4, 3), "ARMMEX");
    EXPECT_EQ(at(t, "ARMCOM", 2, 0), "");
}

TEST(BuildMenu, askedTakenButtonGivesTheFirstFreeOne)
{
    BuildMenuTable t;
    addToBuildMenu(t, "ARMCOM", "ARMSOLAR", 2, 0);
    addToBuildMenu(t, "ARMCOM", "ARMWIN", 2, 2);
    // The search restarts at page 2 button 0 instead of going on from the asked button, so ARMMEX
    // ends up before the ARMWIN it collided with.
    addToBuildMenu(t, "ARMCOM", "ARMMEX", 2, 2);
    EXPECT_EQ(at(t, "ARMCOM", 2, 1), "ARMMEX");
    EXPECT_EQ(at(t, "ARMCOM", 2, 2), "ARMWIN");
}

TEST(BuildMenu, unitStandsOnceWhereItWasFirstPlacedWhileBuilderTakesLatestCase)
{
    BuildMenuTable t;
    addToBuildMenu(t, "ARMCOM", "ARMMEX", 3, 1);
    // The check for a unit already on the menu ignores case and comes before the asked position is
    // used, so button 0 of page 2 stays free.
    addToBuildMenu(t, "armcom", "armmex", 2, 0);
    ASSERT_EQ(t.count(), 1);
    EXPECT_EQ(t[1].unitMenu, "ARMCOM"); // the case changes only past the "already on" test
    EXPECT_EQ(at(t, "ARMCOM", 3, 1), "ARMMEX");
    EXPECT_EQ(at(t, "ARMCOM", 2, 0), "");

    addToBuildMenu(t, "ArmCom", "ARMSOLAR", -1, -1);
    EXPECT_EQ(t[1].unitMenu, "ArmCom");
}

TEST(BuildMenu, findsBuildersIgnoringCaseInOrderOfFirstAppearance)
{
    BuildMenuTable t;
    EXPECT_EQ(findBuildMenu(t, "ARMCOM"), -1);
    EXPECT_FALSE(isOnBuildMenu(t, "ARMCOM", "ARMMEX"));
    addToBuildMenu(t, "CORCOM", "CORMEX", -1, -1);
    addToBuildMenu(t, "ARMCOM", "ARMMEX", -1, -1);
    EXPECT_EQ(findBuildMenu(t, "corcom"), 1);
    EXPECT_EQ(findBuildMenu(t, "ArmCom"), 2);
    EXPECT_TRUE(isOnBuildMenu(t, "armcom", "armmex"));
    EXPECT_FALSE(isOnBuildMenu(t, "ARMCOM", "CORMEX"));
}

TEST(BuildMenu, unitPastTheFortySecondButtonIsLeftOutAndTheGridKept)
{
    BuildMenuTable t;
    for (int k = 0; k < 42; ++k)
        ASSERT_TRUE(addToBuildMenu(t, "ARMCOM", "U" + std::to_string(k), -1, -1));
    // The asked button is held by U23 (3 * 6 + 5) and no other is free, so the call returns false
    // and U23 keeps its place.
    EXPECT_FALSE(addToBuildMenu(t, "ARMCOM", "EXTRA", 5, 5));
    EXPECT_FALSE(isOnBuildMenu(t, "ARMCOM", "EXTRA"));
    EXPECT_EQ(at(t, "ARMCOM", 5, 5), "U23");
    EXPECT_EQ(at(t, "ARMCOM", 8, 5), "U41");
    // A unit already on the full menu is no failure.
    EXPECT_TRUE(addToBuildMenu(t, "ARMCOM", "U3", -1, -1));
}

// Placeholders are exempt from the rule that a unit stands once on a menu, while "c" counts as a
// repeat of "C" and takes no button.
TEST(BuildMenu, everyPlaceholderHoldsAButtonOfItsOwn)
{
    BuildMenuTable t;
    addToBuildMenu(t, "B", "A", -1, -1);
    addToBuildMenu(t, "B", "IGPATCH", -1, -1);
    addToBuildMenu(t, "B", "igpatch", -1, -1);
    addToBuildMenu(t, "B", "C", -1, -1);
    addToBuildMenu(t, "B", "c", -1, -1);
    EXPECT_EQ(at(t, "B", 2, 1), "IGPATCH");
    EXPECT_EQ(at(t, "B", 2, 2), "igpatch");
    EXPECT_EQ(at(t, "B", 2, 3), "C");
    EXPECT_EQ(at(t, "B", 2, 4), "");
}

// The search includes the start button itself, so a caller walking through the units has to go on
// one button past the last hit. Page * 10 + button is unambiguous because buttons stay below 10.
TEST(BuildMenu, findNextUnitSkipsFreeAndPlaceholderButtonsFromTheGivenButtonOn)
{
    BuildMenuTable t;
    addToBuildMenu(t, "B", "IGPATCH", 2, 1);
    addToBuildMenu(t, "B", "A", 2, 3);
    addToBuildMenu(t, "B", "C", 5, 0);
    int p = 0, b = 0;
    findNextUnit(t, 1, 2, 0, p, b);
    EXPECT_EQ(p * 10 + b, 23);
    findNextUnit(t, 1, 2, 3, p, b);
    EXPECT_EQ(p * 10 + b, 23);
    findNextUnit(t, 1, 2, 4, p, b);
    EXPECT_EQ(p * 10 + b, 50);
    // With no unit left up to the end of the grid both outputs become -1, which has to be tested
    // before they are used as a position.
    findNextUnit(t, 1, 5, 1, p, b);
    EXPECT_EQ(p, -1);
    EXPECT_EQ(b, -1);
}

TEST(BuildMenu, compressionMovesUnitsToTheFirstButtonsInOrder)
{
    BuildMenuTable t;
    addToBuildMenu(t, "B", "FIRST", 2, 0);
    addToBuildMenu(t, "B", "SECOND", 2, 3);
    addToBuildMenu(t, "B", "THIRD", 4, 1);
    addToBuildMenu(t, "OTHER", "X", 3, 4);
    // Units keep their order and their old buttons are cleared: THIRD goes from page 4 button 1 to
    // page 2 button 2. Each builder is packed on its own grid.
    compressMenus(t);
    EXPECT_EQ(at(t, "B", 2, 0), "FIRST");
    EXPECT_EQ(at(t, "B", 2, 1), "SECOND");
    EXPECT_EQ(at(t, "B", 2, 2), "THIRD");
    EXPECT_EQ(at(t, "B", 2, 3), "");
    EXPECT_EQ(at(t, "B", 4, 1), "");
    EXPECT_EQ(at(t, "OTHER", 2, 0), "X");
}

// On page 2, A moves from button 1 to 0 and C from 3 to 1. Then no unit is left to pull forward,
// so the placeholders at button 2 and on page 3 are not touched.
TEST(BuildMenu, compressionFillsPlaceholdersAheadOfUnitsAndKeepsThoseAfterTheLast)
{
    BuildMenuTable t;
    addToBuildMenu(t, "B", "igpatch", 2, 0);
    addToBuildMenu(t, "B", "A", 2, 1);
    addToBuildMenu(t, "B", "IGPATCH", 2, 2);
    addToBuildMenu(t, "B", "C", 2, 3);
    addToBuildMenu(t, "B", "IgPatch", 3, 0);
    compressMenus(t);
    EXPECT_EQ(at(t, "B", 2, 0), "A");
    EXPECT_EQ(at(t, "B", 2, 1), "C");
    // Packing stops at the last real unit: what lies beyond it stays, and is never written.
    EXPECT_EQ(at(t, "B", 2, 2), "IGPATCH");
    EXPECT_EQ(at(t, "B", 2, 3), "");
    EXPECT_EQ(at(t, "B", 3, 0), "IgPatch");
}

TEST(BuildMenu, padRightFillsToWidthAndLeavesLongerTextAlone)
{
    EXPECT_EQ(padRight("ARMMEX", 10), "ARMMEX    ");
    EXPECT_EQ(padRight("", 10), std::string(10, ' '));
    EXPECT_EQ(padRight("ARMSOLARXYZ", 10), "ARMSOLARXYZ");
}

TEST(BuildMenu, reportHoldsEachBuilderWithSevenPageLinesAndTwoEmptyLines)
{
    BuildMenuTable t;
    addToBuildMenu(t, "ARMCOM", "ARMSOLAR", -1, -1);
    addToBuildMenu(t, "ARMCOM", "ARMMEX", -1, -1);
    addToBuildMenu(t, "ARMCOM", "ARMLONGNAME1", 8, 5);
    addToBuildMenu(t, "CORCOM", "CORMEX", 3, 1);
    // A page line is six cells of ten characters, trailing blanks included. The twelve-character
    // name is not cut, so the cells of page 8 take 62 characters.
    const std::string blank(10, ' ');
    std::string expected = "Build Menu for ARMCOM:\r\n";
    expected += "M#2: ARMSOLAR  ARMMEX    " + blank + blank + blank + blank + "\r\n";
    for (int p = 3; p <= 7; ++p)
        expected += "M#" + std::to_string(p) + ": " + std::string(60, ' ') + "\r\n";
    expected += "M#8: " + std::string(50, ' ') + "ARMLONGNAME1\r\n\r\n\r\n";
    expected += "Build Menu for CORCOM:\r\n";
    expected += "M#2: " + std::string(60, ' ') + "\r\n";
    expected += "M#3: " + blank + "CORMEX    " + std::string(40, ' ') + "\r\n";
    for (int p = 4; p <= 8; ++p)
        expected += "M#" + std::to_string(p) + ": " + std::string(60, ' ') + "\r\n";
    expected += "\r\n\r\n";
    EXPECT_EQ(menuReportText(t), expected);

    test::ModFolder folder;
    ASSERT_TRUE(writeMenuReport(t, folder.taDir(), "MBefore.txt"));
    EXPECT_EQ(folder.game.read("Korvan/MBefore.txt"), expected);
}

TEST(BuildMenu, reportOfAnEmptyTableIsEmpty)
{
    EXPECT_EQ(menuReportText(BuildMenuTable()), "");
}

// --- line preparation ---------------------------------------------------------------

struct PrepCase
{
    const char* name;
    std::vector<std::string> lines;
    std::vector<std::string> prepared;
};

void PrintTo(const PrepCase& c, std::ostream* os)
{
    *os << c.name;
}

class LinePreparation : public ::testing::TestWithParam<PrepCase>
{
};

TEST_P(LinePreparation, givesTheLinesTheReadersSee)
{
    // An open block comment carries over to the next line, so each case needs a preparer of its
    // own and has to feed its lines in order.
    LinePreparer prepare;
    std::vector<std::string> out;
    for (const std::string& line : GetParam().lines)
        out.emplace_back(prepare(line));
    EXPECT_EQ(out, GetParam().prepared);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LinePreparation,
    ::testing::Values(
        PrepCase{"cutAtFirstSemicolonAndLeadingBlanks", {"\t\t name=ARMMEX; x;y"}, {"name=ARMMEX"}},
        PrepCase{"lineWithoutSemicolonStaysWhole", {"\tattribs=256  "}, {"attribs=256  "}},
        PrepCase{"lineCommentRemoved", {"name=ARMMEX // old: name=X;"}, {"name=ARMMEX "}},
        PrepCase{"lineCommentAfterHeader", {"[TREEBURN]  // Damage"}, {"[TREEBURN]  "}},
        PrepCase{"slashesOfALineCommentOpenNoBlock", {"//*****", "name=A;"}, {"", "name=A"}},
        PrepCase{"blockInsideLineCommentOpensNothing",
                 {"//\tcolor=96;\t/* GREEN */", "height=64;"},
                 {"", "height=64"}},
        PrepCase{"blockCommentWithinALine", {"\t/* was 32 */height=64;"}, {"height=64"}},
        PrepCase{"blockCommentOverLines",
                 {"name=A; /*", "name=B;", "height=64;", "*/ height=64;"},
                 {"name=A", "", "", "height=64"}},
        PrepCase{"unclosedBlockRunsToTheEnd", {"/*", "name=B;", "height=64;"}, {"", "", ""}},
        PrepCase{"singleSlashIsKept", {"name=A/B;", "x=1/"}, {"name=A/B", "x=1/"}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// --- MENU and BUTTON values ------------------------------------------------------------

struct FoldCase
{
    const char* name;
    const char* value;
    int page;
    int button;
};

void PrintTo(const FoldCase& c, std::ostream* os)
{
    *os << c.name;
}

class NumberFolding : public ::testing::TestWithParam<FoldCase>
{
};

TEST_P(NumberFolding, bringsValuesIntoPagesAndButtons)
{
    const double v = leadingNumber(GetParam().value);
    EXPECT_EQ(foldPage(v), GetParam().page);
    EXPECT_EQ(foldButton(v), GetParam().button);
}

// The value is rounded, halves to the even number, then wrapped: pages in steps of 7 from 2,
// buttons in steps of 6 from 0. For 11 that gives (11 - 2) mod 7 + 2 = 4 and 11 mod 6 = 5.
// Negative values wrap upwards, so -1 gives page 6, button 5. Text without a number counts as 0,
// and " 1 2x" reads as 12.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberFolding,
    ::testing::Values(FoldCase{"two", "2", 2, 2}, FoldCase{"nine", "9", 2, 3},
                      FoldCase{"one", "1", 8, 1}, FoldCase{"six", "6", 6, 0},
                      FoldCase{"eleven", "11", 4, 5}, FoldCase{"minusOne", "-1", 6, 5},
                      FoldCase{"minusFive", "-5", 2, 1}, FoldCase{"noNumber", "abc", 7, 0},
                      FoldCase{"empty", "", 7, 0}, FoldCase{"blanksSkipped", " 1 2x", 5, 0},
                      FoldCase{"halfToEvenDown", "2.5", 2, 2},
                      FoldCase{"halfToEvenUp", "3.5", 4, 4}, FoldCase{"fraction", "4.6", 5, 5},
                      FoldCase{"leadingPoint", ".7", 8, 1}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(NumberFolding, hugeAndEndlessValuesStillGiveAPageAndAButton)
{
    // Both values lie outside the 64-bit integer range, where a plain cast to an integer would be
    // undefined, yet the results have to stay inside the grid.
    for (const char* value : {"123456789012345678901234567890", "-99999999999999999999"}) {
        SCOPED_TRACE(value);
        const double v = leadingNumber(value);
        EXPECT_GE(foldPage(v), 2);
        EXPECT_LE(foldPage(v), 8);
        EXPECT_GE(foldButton(v), 0);
        EXPECT_LE(foldButton(v), 5);
    }
    // Infinity has no remainder to wrap with, so it gets the first page.
    EXPECT_EQ(foldPage(std::numeric_limits<double>::infinity()), 2);
}

} // namespace
} // namespace korvan::menumod
