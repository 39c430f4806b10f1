/*
 * Follows units from their place on a build menu grid to the download files that offer them.
 * addMenuEntry turns one grid position into an entry of the unit's file, for the small or the
 * large layout, and convertMenus gives such entries for a whole BuildMenuTable. downloadFileText
 * renders one file of the resulting DownloadTable, and writeDownloadFiles puts the files under
 * download/. Files and their entries are numbered from 1.
 */
#include "menumod/DownloadWriter.h"

#include "MenuModFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>

namespace korvan::menumod {
namespace {

// The number n is passed in instead of computed here, so the tests really check the numbering.
// menu and button are the written values, which can differ from the grid position in the large
// layout.
std::string block(int n, const std::string& builder, int menu, int button, const std::string& unit)
{
    return "[MENUENTRY" + std::to_string(n) + "] {\r\n\tUNITMENU=" + builder +
           ";\r\n\tMENU=" + std::to_string(menu) + ";\r\n\tBUTTON=" + std::to_string(button) +
           ";\r\n\tUNITNAME=" + unit + ";\r\n}\r\n\r\n";
}

TEST(DownloadWriter, smallLayoutBlockHasTheGivenShape)
{
    DownloadTable t;
    // The block number follows from the written position as (menu - 2) * 6 + button + 1, here 6 +
    // 1 + 1 = 8.
    addMenuEntry(t, "ARMMEX", "ARMCOM", 3, 1, true);
    EXPECT_EQ(downloadFileText(t[1]),
              "[MENUENTRY8] {\r\n\tUNITMENU=ARMCOM;\r\n\tMENU=3;\r\n\tBUTTON=1;\r\n"
              "\tUNITNAME=ARMMEX;\r\n}\r\n\r\n");
}

// page and button are the grid position going in; menu and written are what the entry has to hold.
struct FoldCase
{
    const char* name;
    int page, button;
    bool small;
    int menu, written;
};

void PrintTo(const FoldCase& c, std::ostream* os)
{
    *os << c.name;
}

class LayoutPositions : public ::testing::TestWithParam<FoldCase>
{
};

TEST_P(LayoutPositions, gridPositionBecomesTheWrittenMenuAndButton)
{
    const FoldCase& c = GetParam();
    DownloadTable t;
    addMenuEntry(t, "U", "B", c.page, c.button, c.small);
    ASSERT_EQ(t[1].count(), 1);
    EXPECT_EQ(t[1].entries[1].menu, c.menu);
    EXPECT_EQ(t[1].entries[1].button, c.written);
}

// The large layout joins two grid pages of six buttons into one menu of twelve, and an odd page
// adds 6 to the button. Page 7 button 5 gives menu 2 + 5 / 2 = 4 in whole numbers and button 5 + 6
// = 11.
INSTANTIATE_TEST_SUITE_P(Cases, LayoutPositions,
                         ::testing::Values(FoldCase{"smallKeepsPage", 3, 1, true, 3, 1},
                                           FoldCase{"smallLastButton", 8, 5, true, 8, 5},
                                           FoldCase{"largePageTwo", 2, 4, false, 2, 4},
                                           FoldCase{"largePageThreeButtonTwo", 3, 2, false, 2, 8},
                                           FoldCase{"largePageFour", 4, 0, false, 3, 0},
                                           FoldCase{"largePageSeven", 7, 5, false, 4, 11},
                                           FoldCase{"largePageEight", 8, 5, false, 5, 5}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(DownloadWriter, unitOnThreeBuildersGivesOneFileWithThreeBlocksInTableOrder)
{
    BuildMenuTable menus;
    addToBuildMenu(menus, "ARMCK", "ARMSOLAR", 2, 4);
    addToBuildMenu(menus, "ARMCOM", "ARMSOLAR", 2, 0);
    addToBuildMenu(menus, "ARMCV", "ARMMEX", -1, -1);
    addToBuildMenu(menus, "ARMCV", "ARMSOLAR", -1, -1);
    test::ModFolder f;
    const DownloadTable t = convertMenus(f.files, menus, true);
    ASSERT_EQ(t.count(), 2);
    // Files stand in the order their units are first met going through the builders, so ARMSOLAR
    // leads although ARMMEX has the earlier button on ARMCV.
    EXPECT_EQ(t[1].unitName, "ARMSOLAR");
    EXPECT_EQ(t[2].unitName, "ARMMEX");
    EXPECT_EQ(downloadFileText(t[1]), block(5, "ARMCK", 2, 4, "ARMSOLAR") +
                                          block(1, "ARMCOM", 2, 0, "ARMSOLAR") +
                                          block(2, "ARMCV", 2, 1, "ARMSOLAR"));

    writeDownloadFiles(f.files, f.taDir(), t);
    EXPECT_EQ(f.game.read("download/ARMSOLAR.tdf"), downloadFileText(t[1]));
    EXPECT_EQ(f.game.read("download/ARMMEX.tdf"), block(1, "ARMCV", 2, 0, "ARMMEX"));
    EXPECT_EQ(f.host.logLines(),
              (std::vector<std::string>{"", "Converting GUI data to download TDF data",
                                        "Writing download TDFs"}));
}

TEST(DownloadWriter, placeholdersAndFreeButtonsGiveNoEntries)
{
    BuildMenuTable menus;
    addToBuildMenu(menus, "ARMCOM", "IGPATCH", 2, 0);
    addToBuildMenu(menus, "ARMCOM", "ARMMEX", 3, 3);
    test::ModFolder f;
    const DownloadTable t = convertMenus(f.files, menus, false);
    ASSERT_EQ(t.count(), 1);
    EXPECT_EQ(downloadFileText(t[1]), block(10, "ARMCOM", 2, 9, "ARMMEX"));
}

// Numbers count six buttons a menu even here, so menu 2 button 6 and menu 3 button 0 both give 7.
// The number is therefore no key, and neither block may replace the other.
TEST(DownloadWriter, largeLayoutWritesBothBlocksThatShareANumber)
{
    BuildMenuTable menus;
    addToBuildMenu(menus, "ARMCOM", "ARMX", 3, 0);
    addToBuildMenu(menus, "ARMCK", "ARMX", 4, 0);
    test::ModFolder f;
    const DownloadTable t = convertMenus(f.files, menus, false);
    EXPECT_EQ(downloadFileText(t[1]),
              block(7, "ARMCOM", 2, 6, "ARMX") + block(7, "ARMCK", 3, 0, "ARMX"));
}

// Unlike the builder lookup in BuildMenuTable, this one is case-sensitive, so a third spelling
// finds nothing.
TEST(DownloadWriter, namesDifferingInCaseAreTwoUnits)
{
    DownloadTable t;
    addMenuEntry(t, "ARMMEX", "ARMCOM", 2, 0, true);
    addMenuEntry(t, "armmex", "ARMCK", 2, 0, true);
    addMenuEntry(t, "ARMMEX", "ARMCV", 2, 1, true);
    EXPECT_EQ(t.count(), 2);
    EXPECT_EQ(findDownloadFile(t, "ARMMEX"), 1);
    EXPECT_EQ(findDownloadFile(t, "armmex"), 2);
    EXPECT_EQ(findDownloadFile(t, "ArmMex"), -1);
    EXPECT_EQ(t[1].count(), 2);
}

TEST(DownloadWriter, entriesWithoutBuilderAreLeftOutOfTheFile)
{
    DownloadTable t;
    addMenuEntry(t, "ARMMEX", "", 2, 0, true);
    addMenuEntry(t, "ARMMEX", "ARMCOM", 2, 1, true);
    // The number depends on the position alone, so leaving out the first entry does not renumber
    // the second.
    EXPECT_EQ(downloadFileText(t[1]), block(2, "ARMCOM", 2, 1, "ARMMEX"));
}

TEST(DownloadWriter, writtenFileReplacesTheNeutralCopyOfAGameFile)
{
    test::ModFolder f;
    f.game.file("download/armmex.TDF", test::kEmptyDownload);
    DownloadTable t;
    addMenuEntry(t, "ARMMEX", "ARMCOM", 2, 0, true);
    writeDownloadFiles(f.files, f.taDir(), t);
    // One file, under the spelling it has on the disk.
    EXPECT_EQ(f.game.read("download/armmex.TDF"), block(1, "ARMCOM", 2, 0, "ARMMEX"));
    const auto snap = f.game.snapshot();
    EXPECT_EQ(std::count_if(snap.begin(), snap.end(),
                            [](const auto& e) { return e.first.rfind("download/", 0) == 0; }),
              2); // the folder and the file
}

TEST(DownloadWriter, unitNamesThatAreNoFileNamesWriteNothingAndAreLogged)
{
    test::ModFolder f;
    DownloadTable t;
    // A path separator, a colon or a zero byte rules a name out. The length 7 is needed because a
    // string built from the bare literal would end at the zero byte. ARMOK comes last to show that
    // refused names do not stop the run.
    for (const std::string& name : std::vector<std::string>{"..\\..\\evil", "sub/x", "a\\b", "c:x",
                                                            std::string("cut\0off", 7), "ARMOK"})
        addMenuEntry(t, name, "ARMCOM", 2, 0, true);
    const auto before = f.game.snapshot();
    writeDownloadFiles(f.files, f.taDir(), t);
    auto after = f.game.snapshot();
    // With the folder and the one good file taken out, the snapshot has to equal the earlier one,
    // so a file written elsewhere in the game folder would show.
    EXPECT_EQ(after.erase("download/"), 1u);
    EXPECT_EQ(after.erase("download/ARMOK.tdf"), 1u);
    EXPECT_EQ(after, before);
    const auto lines = f.host.logLines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.rfind("Unit name \"", 0) == 0; }),
              5);
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Unit name \"..\\..\\evil\" is no file name: no download file"),
              lines.end());
}

} // namespace
} // namespace korvan::menumod
