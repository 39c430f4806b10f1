/*
 * Checks how menu pages in guis and entries in download files fill the menu grid. readGuiFiles
 * takes the units of a page in order, while readDownloadFiles asks for the button an entry names,
 * and both replace the files they have used with neutral ones. buildMenuGrids runs the two in that
 * order, then the packing step, and writes a report before and after it. Because pages come first,
 * their units hold their buttons when the download entries arrive.
 */
#include "MenuModFixture.h"
#include "menumod/BuildMenu.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace korvan::menumod {
namespace {

using test::entry;
using test::page;

std::string at(const BuildMenuTable& t, const std::string& builder, int p, int b)
{
    const int i = findBuildMenu(t, builder);
    return i < 1 ? "<no menu>" : t[i].slot(p, b);
}

class GridReaders : public ::testing::Test
{
protected:
    // Both readers fill the same table, so in a test that calls both, the order of the calls
    // decides which unit gets a button first.
    test::ModFolder f;
    BuildMenuTable table;

    void readGuis(bool compress = false, bool small = false)
    {
        readGuiFiles(f.files, f.taDir(), table, compress, small);
    }
    void readDownloads() { readDownloadFiles(f.files, f.taDir(), table); }
};

TEST_F(GridReaders, pageUnitsFillTheGridAcrossTheBuildersPagesInListingOrder)
{
    // Pages are read by name, ignoring case, and not in the order they were made: ARMCOM1.GUI
    // fills page 2 before armcom2.gui puts ARMLAB on page 3. The builder is the file name without
    // the digit and the ending.
    f.game.file("guis/armcom2.gui", page({"ARMLAB", "ARMVP"}))
        .file("guis/ARMCOM1.GUI",
              page({"ARMSOLAR", "ARMWIN", "ARMESTOR", "ARMMSTOR", "ARMMEX", "ARMMAKR"}))
        .file("guis/CORCOM1.GUI", page({"CORSOLAR"}));
    readGuis();
    ASSERT_EQ(table.count(), 2);
    EXPECT_EQ(table[1].unitMenu, "armcom"); // the spelling of the latest page read
    EXPECT_EQ(at(table, "ARMCOM", 2, 0), "ARMSOLAR");
    EXPECT_EQ(at(table, "ARMCOM", 2, 5), "ARMMAKR");
    EXPECT_EQ(at(table, "ARMCOM", 3, 0), "ARMLAB");
    EXPECT_EQ(at(table, "ARMCOM", 3, 1), "ARMVP");
    EXPECT_EQ(at(table, "CORCOM", 2, 0), "CORSOLAR");
    // The previous, next and tab buttons are no build slots.
    EXPECT_FALSE(isOnBuildMenu(table, "ARMCOM", "ARMPREV"));
    EXPECT_FALSE(isOnBuildMenu(table, "ARMCOM", "ARMBUILD"));
}

TEST_F(GridReaders, pagesWithUnitsAreReplacedAndOthersDeleted)
{
    f.game.file("guis/ARMCOM1.GUI", page({"ARMSOLAR"}))
        .file("guis/MAINMENU.GUI", page({}))
        .file("guis/CORCK2.GUI", page({"CORMEX"}));
    readGuis(false, true);
    EXPECT_EQ(f.game.read("guis/ARMCOM1.GUI"), test::kSmallLayout);
    EXPECT_EQ(f.game.read("guis/CORCK2.GUI"), test::kSmallLayout);
    EXPECT_FALSE(f.game.exists("guis/MAINMENU.GUI"));

    test::ModFolder large;
    large.game.file("guis/ARMCOM1.GUI", page({"ARMSOLAR"}));
    BuildMenuTable t;
    readGuiFiles(large.files, large.taDir(), t, false, false);
    EXPECT_EQ(large.game.read("guis/ARMCOM1.GUI"), test::kLargeLayout);
}

TEST_F(GridReaders, nameNeedsHeight64BeforeTheNextNameToCountAsAUnit)
{
    // ARMPREV has another height, and ARMMEX is followed by a new name before a height comes, so
    // neither counts. ARMNRG takes button 0 and X button 1, whose HEIGHT key shows that case is
    // ignored and a comment behind the value does no harm.
    f.game.file("guis/ARMCK1.GUI", "name=ARMPREV;\r\nheight=16;\r\nname=ARMMEX;\r\nname=ARMNRG;\r\n"
                                   "\theight=64;\r\nheight=64;\r\nheight = 64;\r\nname=X;\r\n"
                                   "HEIGHT=64; // slot\r\n");
    readGuis();
    EXPECT_EQ(at(table, "ARMCK", 2, 0), "ARMNRG");
    EXPECT_EQ(at(table, "ARMCK", 2, 1), "X");
    EXPECT_EQ(at(table, "ARMCK", 2, 2), "");
}

TEST_F(GridReaders, placeholderIsSkippedWithCompressionAndKeepsItsButtonWithout)
{
    const std::string layout = page({"ARMSOLAR", "IGPATCH", "IGPATCH", "ARMMEX"});
    f.game.file("guis/ARMCOM1.GUI", layout);
    // Leaving out both placeholders moves ARMMEX from button 3 to button 1.
    readGuis(/*compress=*/true);
    EXPECT_EQ(at(table, "ARMCOM", 2, 0), "ARMSOLAR");
    EXPECT_EQ(at(table, "ARMCOM", 2, 1), "ARMMEX");

    test::ModFolder off;
    off.game.file("guis/ARMCOM1.GUI", layout);
    BuildMenuTable t;
    readGuiFiles(off.files, off.taDir(), t, false, false);
    EXPECT_EQ(at(t, "ARMCOM", 2, 1), "IGPATCH");
    EXPECT_EQ(at(t, "ARMCOM", 2, 2), "IGPATCH");
    EXPECT_EQ(at(t, "ARMCOM", 2, 3), "ARMMEX");
}

TEST_F(GridReaders, pageCommentedOutIsNotRead)
{
    f.game.file("guis/ARMCOM1.GUI", "/*\r\n" + page({"OLDUNIT"}) + "*/\r\n" + page({"ARMMEX"}) +
                                        "// name=LINEUNIT;\r\n//\theight=64;\r\n");
    readGuis();
    EXPECT_EQ(at(table, "ARMCOM", 2, 0), "ARMMEX");
    EXPECT_FALSE(isOnBuildMenu(table, "ARMCOM", "OLDUNIT"));
    EXPECT_FALSE(isOnBuildMenu(table, "ARMCOM", "LINEUNIT"));
}

TEST_F(GridReaders, binaryInGuisIsNeitherReadNorReplaced)
{
    // The explicit length keeps the zero characters. The lines behind them would make a valid
    // unit, so an empty table shows that the file was passed over and not just found to hold no
    // units.
    const std::string binary = std::string("\0\xcdHEADER\0\0", 10) + "\nname=ARMX;\nheight=64;\n";
    f.game.file("guis/ENDGAME.GUI", binary);
    readGuis();
    EXPECT_EQ(table.count(), 0);
    EXPECT_EQ(f.game.read("guis/ENDGAME.GUI"), binary);
}

TEST_F(GridReaders, shortFileNamesGiveAnEmptyBuilderAndEndNothing)
{
    // Neither name leaves anything for a builder once digit and ending are taken off. Both pages
    // then share the builder with the empty name, so ARMSOLAR follows ARMMEX. B is read although
    // it has no .GUI ending.
    f.game.file("guis/A.GUI", page({"ARMMEX"})).file("guis/B", page({"ARMSOLAR"}));
    readGuis();
    EXPECT_EQ(findBuildMenu(table, ""), 1);
    EXPECT_EQ(at(table, "", 2, 0), "ARMMEX");
    EXPECT_EQ(at(table, "", 2, 1), "ARMSOLAR");
}

TEST_F(GridReaders, unitOnAPageAndInADownloadFileStandsWhereThePagePutIt)
{
    f.game.file("guis/ARMCOM1.GUI", page({"ARMSOLAR", "ARMMEX"}))
        .file("download/ARMMEX.TDF", entry(1, "armcom", 4, 2, "armmex"));
    readGuis();
    // The entry finds armmex already on the menu, ignoring case, so its wish for page 4 button 2
    // has no effect.
    readDownloads();
    EXPECT_EQ(at(table, "ARMCOM", 2, 1), "ARMMEX");
    EXPECT_EQ(at(table, "ARMCOM", 4, 2), "");
}

TEST_F(GridReaders, downloadEntryGetsItsFreeButtonOrElseTheFirstFreeOne)
{
    f.game.file("guis/ARMCOM1.GUI", page({"ARMSOLAR", "ARMWIN"}))
        .file("download/ARMTAKEN.tdf", entry(1, "ARMCOM", 2, 1, "ARMTAKEN"))
        .file("download/ARMFREE.tdf", entry(1, "ARMCOM", 3, 4, "ARMFREE"));
    readGuis();
    readDownloads();
    // Listing order: ARMFREE before ARMTAKEN.
    EXPECT_EQ(at(table, "ARMCOM", 3, 4), "ARMFREE");
    EXPECT_EQ(at(table, "ARMCOM", 2, 2), "ARMTAKEN");
}

TEST_F(GridReaders, menuNineAndButtonSixMeanPageTwoButtonZero)
{
    // Values one past the end wrap to the start: 9 - 7 = 2 for the page and 6 - 6 = 0 for the
    // button.
    f.game.file("download/ARMX.tdf", entry(1, "ARMCOM", 9, 6, "ARMX"));
    readDownloads();
    EXPECT_EQ(at(table, "ARMCOM", 2, 0), "ARMX");
}

TEST_F(GridReaders, downloadKeysComeInAnyOrderAndCaseAndCarryOverToTheNextEntry)
{
    // A unit is placed once its four keys are known, and the keys are then forgotten. MENUENTRY2
    // lacks UNITNAME, so its other keys wait for ARMB in MENUENTRY3, which goes to ARMCV page 5
    // button 1. MENUENTRY4 starts with nothing kept, so ARMC is not placed.
    f.game.file("download/mix.TdF", "[MenuEntry1]\r\n{\r\n\tUnitName=ARMA;\r\n\tbutton=2;\r\n"
                                    "\tUnitMenu=ARMCK;\r\n\tMenu=3;\r\n}\r\n"
                                    "[MENUENTRY2]\r\n{\r\n\tMENU=5;\r\n\tUNITMENU=ARMCV;\r\n"
                                    "\tBUTTON=1;\r\n}\r\n[MENUENTRY3]\r\n{\r\n\tUNITNAME=ARMB;\r\n"
                                    "}\r\n[MENUENTRY4]\r\n{\r\n\tUNITMENU=ARMCA;\r\n"
                                    "\tUNITNAME=ARMC;\r\n}\r\n");
    readDownloads();
    EXPECT_EQ(at(table, "ARMCK", 3, 2), "ARMA");
    EXPECT_EQ(at(table, "ARMCV", 5, 1), "ARMB");
    EXPECT_EQ(findBuildMenu(table, "ARMCA"), -1); // its entry lacks MENU and BUTTON
    EXPECT_EQ(f.game.read("download/mix.TdF"), test::kEmptyDownload);
}

TEST_F(GridReaders, downloadEntryCommentedOutIsNotRead)
{
    // The same unit is offered to three builders, so the builders found afterwards tell which
    // entries were read.
    f.game.file("download/ARMAMD.tdf", entry(1, "ARMACA", 2, 1, "ARMAMD") + "/*\r\n" +
                                           entry(2, "ARMACSA", 2, 1, "ARMAMD") + "*/" + "// " +
                                           entry(3, "ARMACV", 2, 1, "ARMAMD"));
    readDownloads();
    EXPECT_EQ(at(table, "ARMACA", 2, 1), "ARMAMD");
    EXPECT_EQ(findBuildMenu(table, "ARMACSA"), -1);
    // A line comment covers one line only: the rest of that entry counts.
    EXPECT_EQ(at(table, "ARMACV", 2, 1), "ARMAMD");
}

TEST_F(GridReaders, downloadFileWithoutTdfEndingIsNeitherReadNorReplaced)
{
    const std::string unit = entry(1, "ARMCOM", 2, 0, "ARMZIG");
    // The second name is "tdf" without a dot and so has no ending at all.
    f.game.file("download/ARMZIG.fbi", unit).file("download/tdf", unit);
    readDownloads();
    EXPECT_EQ(table.count(), 0);
    EXPECT_EQ(f.game.read("download/ARMZIG.fbi"), unit);
    EXPECT_EQ(f.game.read("download/tdf"), unit);
}

TEST_F(GridReaders, unitFindingAFullMenuIsLeftOutAndNamedOnce)
{
    std::string many;
    // These units ask for the 42 buttons in turn, but the page has already put ANOTHER at page 2
    // button 0. U0 is pushed to button 1, which U1 wanted, and so on down the menu, until U40
    // takes page 8 button 5 and U41 finds nothing free.
    for (int k = 0; k < 42; ++k)
        many += entry(k + 1, "ARMCOM", 2 + k / 6, k % 6, "U" + std::to_string(k));
    f.game.file("download/a.tdf", many + entry(43, "ARMCOM", 2, 0, "EXTRA"))
        .file("download/b.tdf", entry(1, "armcom", 3, 3, "extra"))
        .file("guis/ARMCOM1.GUI", page({"ANOTHER"}));
    readGuis();
    readDownloads();
    EXPECT_FALSE(isOnBuildMenu(table, "ARMCOM", "EXTRA"));
    EXPECT_EQ(at(table, "ARMCOM", 2, 0), "ANOTHER");
    const auto lines = f.host.logLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Build menu of ARMCOM is full: U41 left out"),
              1);
    // EXTRA is turned away by a.tdf and again, in lower case, by b.tdf. Both count as the same
    // unit and builder, so one line is logged.
    EXPECT_EQ(
        std::count(lines.begin(), lines.end(), "Build menu of ARMCOM is full: EXTRA left out"), 1);
    EXPECT_TRUE(f.host.messages.empty());
}

TEST_F(GridReaders, gridStepsLogInOrderAndReportBeforeAndAfterPacking)
{
    f.game.file("download/ARMX.tdf", entry(1, "ARMCOM", 3, 0, "ARMX"));
    buildMenuGrids(f.files, f.taDir(), table, /*compress=*/true, false);
    EXPECT_EQ(f.host.logLines(),
              (std::vector<std::string>{"", "Getting units from GUIs",
                                        "Getting units from download TDFs", "Compressing Menus"}));
    // The first report is written after both readers and the second after packing, so ARMX moves
    // from page 3 to page 2 between them.
    EXPECT_NE(f.game.read("Korvan/MBefore.txt").find("M#3: ARMX      "), std::string::npos);
    EXPECT_NE(f.game.read("Korvan/MAfter.txt").find("M#2: ARMX      "), std::string::npos);

    test::ModFolder plain;
    plain.game.file("download/ARMX.tdf", entry(1, "ARMCOM", 3, 0, "ARMX"));
    BuildMenuTable t;
    buildMenuGrids(plain.files, plain.taDir(), t, false, false);
    EXPECT_EQ(plain.host.logLines().back(), "Not Compressing Menus");
    EXPECT_EQ(plain.game.read("Korvan/MBefore.txt"), plain.game.read("Korvan/MAfter.txt"));
}

TEST_F(GridReaders, missingResourcesLeaveTheFilesAsTheyWere)
{
    const std::string layout = page({"ARMMEX"});
    const std::string download = entry(1, "ARMCOM", 3, 0, "ARMX");
    f.game.file("guis/ARMCOM1.GUI", layout).file("download/ARMX.tdf", download);
    // Reading a file must not depend on having its replacement: the units still reach the grid,
    // and the page and the download file keep their bytes instead of being emptied.
    std::filesystem::remove_all(f.game.root() / "Korvan/KVN-zoXM");
    readGuis();
    readDownloads();
    EXPECT_EQ(at(table, "ARMCOM", 2, 0), "ARMMEX");
    EXPECT_EQ(at(table, "ARMCOM", 3, 0), "ARMX");
    EXPECT_EQ(f.game.read("guis/ARMCOM1.GUI"), layout);
    EXPECT_EQ(f.game.read("download/ARMX.tdf"), download);
}

TEST_F(GridReaders, missingFoldersContributeNothing)
{
    // With no guis or download folder the readers find no files, and the run still goes on to its
    // reports.
    buildMenuGrids(f.files, f.taDir(), table, false, false);
    EXPECT_EQ(table.count(), 0);
    EXPECT_EQ(f.game.read("Korvan/MBefore.txt"), "");
}

} // namespace
} // namespace korvan::menumod
