#include "MenuModFixture.h"
#include "SharedFixtures.h"
#include "ThreadSetting.h"
#include "conflict/HpiWriter.h"
#include "menumod/MenuMod.h"
#include "menumod/MenuModArt.h"
#include "platform/FaultSeam.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <sstream>

namespace korvan::menumod {
namespace {

using test::entry;
using test::page;

std::string readNative(const std::filesystem::path& p)
{
    // Binary mode keeps the line ends as they are, since these bytes are packed into archives and
    // compared exactly. A file that cannot be opened gives an empty string, not an error.
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

catalogue::Catalogue catalogueFor(const test::ModFolder& f, bool compress)
{
    catalogue::Catalogue c;
    c.taDir = f.taDir();
    c.selection.setMenuMod({.mnuMMenable = true, .mnuMMcompress = compress});
    return c;
}

void writeArchive(const test::ModFolder& f, const std::string& name,
                  const std::vector<conflict::HpiWriteEntry>& entries)
{
    std::string error;
    // ASSERT_TRUE returns from this helper alone, so the calling test goes on with the failure
    // recorded.
    ASSERT_TRUE(conflict::writeHpi(f.game.path(name), entries, conflict::HpiWriteOptions{}, &error))
        << error;
}

// The log without the lines that name units left out of full menus.
std::vector<std::string> steps(const test::ScriptedHost& host)
{
    std::vector<std::string> out;
    // A search with rfind from position 0 can match only at the start of the line, so this is a
    // prefix test.
    for (const std::string& line : host.logLines())
        if (line.rfind("Build menu of ", 0) != 0)
            out.push_back(line);
    return out;
}

// The full log of a run without packing. Index 6 is the one entry that depends on packing, so the
// test with packing on replaces it in a copy.
const std::vector<std::string> kAllSteps = {"",
                                            "Enabling zoMenuMod...",
                                            "Checking Folders",
                                            "Extracting Data Files",
                                            "Getting units from GUIs",
                                            "Getting units from download TDFs",
                                            "Not Compressing Menus",
                                            "Converting GUI data to download TDF data",
                                            "Writing download TDFs",
                                            "Copying Data Files"};

// --- the folder check -----------------------------------------------------------------

struct RefusalCase
{
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::vector<std::string> folders;
    // The folder the message must name, in lower case even when the one on disk is spelled
    // otherwise.
    const char* named;
};

// GoogleTest finds this through the type's namespace and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const RefusalCase& c, std::ostream* os)
{
    *os << c.name;
}

class FolderCheck : public ::testing::TestWithParam<RefusalCase>
{
};

TEST_P(FolderCheck, folderAlreadyThereRefusesWithItsMessageAndWritesNothing)
{
    test::ModFolder f;
    // Gives the run something to extract: if it went past the check, guis/ARMCOM1.GUI would show
    // up in the snapshot.
    writeArchive(f, "units.ufo", {{"guis\\ARMCOM1.GUI", page({"ARMMEX"})}});
    for (const std::string& folder : GetParam().folders)
        f.game.folder(folder);
    const auto before = f.game.snapshot();

    EXPECT_FALSE(applyMenuMod(f.files, catalogueFor(f, false), false));

    EXPECT_EQ(f.host.messages,
              std::vector<std::string>{std::string("One of the conversions you have enabled "
                                                   "includes a \"") +
                                       GetParam().named +
                                       "\" folder.\r\n\r\nThe zoMenuMod requires that this "
                                       "folder NOT EXIST in order to work, and therefore is NOT "
                                       "being activated."});
    EXPECT_EQ(f.host.logLines(),
              (std::vector<std::string>{"", "Enabling zoMenuMod...", "Checking Folders"}));
    EXPECT_EQ(f.game.snapshot(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FolderCheck,
    ::testing::Values(RefusalCase{"guis", {"guis"}, "guis"},
                      RefusalCase{"animsInOtherCase", {"Anims"}, "anims"},
                      RefusalCase{"download", {"download"}, "download"},
                      RefusalCase{"guisComesFirst", {"download", "anims", "GUIS"}, "guis"},
                      RefusalCase{"animsBeforeDownload", {"download", "anims"}, "anims"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// At the modifier's turn a leftover record names nothing to remove: the apply removed what
// it names before the setup's files moved in, and a folder there now may hold them.
TEST(ApplyMenuMod, aFolderThereAtItsTurnRefusesEvenWithARecord)
{
    test::ModFolder f;
    writeArchive(f, "units.ufo", {{"guis\\ARMCOM1.GUI", page({"ARMMEX"})}});
    f.game.file("guis/setup.gui", "a release's");
    f.game.file("Korvan/KVN-Changes/zoMenuMod.txt",
                "zoMenuMod made anims, download and guis\r\nguis\r\ndownload\r\n");

    EXPECT_FALSE(applyMenuMod(f.files, catalogueFor(f, false), false));
    EXPECT_EQ(f.game.read("guis/setup.gui"), "a release's");
}

// --- whole runs -----------------------------------------------------------------------

// A write that fails (a full disk) at any point of the rebuild is told with its file, the
// folders the modifier made go again (no empty layouts left for the game), and it reports
// the failure instead of success.
TEST(ApplyMenuMod, aFailedWriteIsToldAndLeavesNoHalfBuiltMenus)
{
    for (const int nth : {1, 2, 4}) {
        SCOPED_TRACE(nth);
        test::ModFolder f;
        writeArchive(f, "a-units.ufo",
                     {{"guis\\ARMCOM1.GUI", page({"ARMSOLAR", "ARMMEX"})},
                      {"guis\\CORCOM1.GUI", page({"CORSOLAR"})},
                      {"download\\ARMX.TDF", entry(1, "ARMCOM", 4, 4, "ARMX")}});
        platform::faults::setHook(
            platform::faults::failNth(platform::faults::Step::Write, nth, ENOSPC));
        bool failed = false;
        const bool active = applyMenuMod(f.files, catalogueFor(f, false), false, &failed);
        platform::faults::setHook({});
        EXPECT_FALSE(active);
        EXPECT_TRUE(failed);
        ASSERT_EQ(f.host.messages.size(), 1u);
        // The first write is the record of the folders, before any is made.
        EXPECT_NE(f.host.messages[0].find(nth == 1 ? "could not record the folders"
                                                   : "could not write its files"),
                  std::string::npos);
        EXPECT_NE(f.host.messages[0].find(std::strerror(ENOSPC)), std::string::npos)
            << f.host.messages[0];
        for (const char* folder : {"guis", "anims", "download"})
            EXPECT_FALSE(f.game.exists(folder)) << folder;
        EXPECT_FALSE(madeFolders(f.taDir()).has_value());
        const auto log = f.host.logLines();
        EXPECT_EQ(std::count(log.begin(), log.end(), "Could not write the build menus"),
                  nth == 1 ? 0 : 1);
    }
}

TEST(ApplyMenuMod, rebuildsMenusFromTheArchivesWithPackingOnTheSmallLayout)
{
    test::ModFolder f;
    // The page holds two units around a placeholder, and MAINMENU.GUI has no unit buttons. ARMX
    // asks for page 4 button 4 here but for page 3 button 1 in the second archive, so its place in
    // MBefore.txt tells which copy was read.
    writeArchive(f, "a-units.ufo",
                 {{"guis\\ARMCOM1.GUI", page({"ARMSOLAR", "IGPATCH", "ARMMEX"})},
                  {"guis\\MAINMENU.GUI", page({})},
                  {"download\\ARMX.TDF", entry(1, "ARMCOM", 4, 4, "ARMX")},
                  {"units\\ARMX.FBI", "unit"}});
    // A later archive's copy of a path is the one read.
    writeArchive(f, "b-more.gp3",
                 {{"download\\ARMX.TDF", entry(1, "ARMCOM", 3, 1, "ARMX")},
                  {"download\\CORY.tdf", entry(1, "CORCOM", 2, 0, "CORY")},
                  {"download\\OFFERS.TDF", entry(1, "CORCOM", 2, 3, "CORZ")}});

    ASSERT_TRUE(applyMenuMod(f.files, catalogueFor(f, /*compress=*/true), /*small=*/true));

    EXPECT_TRUE(f.host.messages.empty());
    auto expectedSteps = kAllSteps;
    expectedSteps[6] = "Compressing Menus";
    EXPECT_EQ(f.host.logLines(), expectedSteps);

    EXPECT_EQ(f.game.read("guis/ARMCOM1.GUI"), test::kSmallLayout);
    EXPECT_FALSE(f.game.exists("guis/MAINMENU.GUI"));
    EXPECT_EQ(f.game.read("guis/ARMGEN.GUI"), test::kSmallGen);
    EXPECT_EQ(f.game.read("guis/CORGEN.GUI"), test::kSmallGen);
    EXPECT_EQ(f.game.read("guis/ARMDL.GUI"), test::kSmallLayout);
    EXPECT_EQ(f.game.read("guis/CORDL.GUI"), test::kSmallLayout);
    EXPECT_EQ(f.game.read("anims/commongui.gaf"), test::kSmallArt);
    EXPECT_FALSE(f.game.exists("units"));

    // ARMSOLAR, ARMMEX, ARMX packed to page 2 buttons 0 to 2.
    EXPECT_EQ(f.game.read("download/ARMX.TDF"),
              "[MENUENTRY3] {\r\n\tUNITMENU=ARMCOM;\r\n\tMENU=2;\r\n\tBUTTON=2;\r\n"
              "\tUNITNAME=ARMX;\r\n}\r\n\r\n");
    // The block number is (menu - 2) * 6 + button + 1, here 0 + 1 + 1 = 2. ARMMEX came from a page
    // and had no download file before.
    EXPECT_EQ(f.game.read("download/ARMMEX.tdf"),
              "[MENUENTRY2] {\r\n\tUNITMENU=ARMCOM;\r\n\tMENU=2;\r\n\tBUTTON=1;\r\n"
              "\tUNITNAME=ARMMEX;\r\n}\r\n\r\n");
    EXPECT_EQ(f.game.read("download/CORY.tdf"),
              "[MENUENTRY1] {\r\n\tUNITMENU=CORCOM;\r\n\tMENU=2;\r\n\tBUTTON=0;\r\n"
              "\tUNITNAME=CORY;\r\n}\r\n\r\n");
    // A download file named after no unit it offers keeps only the empty copy.
    EXPECT_EQ(f.game.read("download/OFFERS.TDF"), test::kEmptyDownload);
    // CORZ asked for button 3 and is packed to button 1, right behind CORY.
    EXPECT_EQ(f.game.read("download/CORZ.tdf"),
              "[MENUENTRY2] {\r\n\tUNITMENU=CORCOM;\r\n\tMENU=2;\r\n\tBUTTON=1;\r\n"
              "\tUNITNAME=CORZ;\r\n}\r\n\r\n");
    const std::string before = f.game.read("Korvan/MBefore.txt");
    // With packing on, the page's placeholder is not read at all.
    EXPECT_NE(before.find("M#2: ARMSOLAR  ARMMEX    " + std::string(40, ' ')), std::string::npos)
        << before;
    EXPECT_NE(before.find("M#3:           ARMX      "), std::string::npos) << before;
    EXPECT_NE(f.game.read("Korvan/MAfter.txt").find("M#2: ARMSOLAR  ARMMEX    ARMX      "),
              std::string::npos);
}

TEST(ApplyMenuMod, writesTheSameMenusOnAnyNumberOfThreads)
{
    // Pages and download files of one path in several archives and letter cases: the copy
    // the last archive holds wins, spelled as the first one made it, whatever decodes first.
    auto build = [](const char* threads) {
        test::ThreadSetting setting(threads);
        auto f = std::make_unique<test::ModFolder>();
        for (int a = 0; a < 5; ++a) {
            std::vector<conflict::HpiWriteEntry> entries;
            for (int i = 0; i < 30; ++i) {
                const std::string unit = "ARMU" + std::to_string((i * (a + 2)) % 40);
                entries.push_back(
                    {(i % 3 ? "guis\\ARMCOM" : "GUIS\\armcom") + std::to_string(i % 7) + ".GUI",
                     page({unit, "ARMX" + std::to_string(a)})});
                entries.push_back({(i % 2 ? "download\\" : "DOWNLOAD\\") + unit + ".TDF",
                                   entry(1, "CORCOM", i % 5, i % 6, unit)});
            }
            writeArchive(*f, "a" + std::to_string(a) + ".hpi", entries);
        }
        EXPECT_TRUE(applyMenuMod(f->files, catalogueFor(*f, true), false));
        return std::make_pair(f->game.contentSnapshot(), f->host.logLines());
    };
    const auto one = build("1");
    EXPECT_GT(one.first.size(), 40u);
    EXPECT_EQ(build("8"), one);
}

TEST(ApplyMenuMod, runsOverPublishedPageLayoutsAndDownloadFiles)
{
    const auto shared = test::sharedFixtures();
    if (!shared)
        GTEST_SKIP() << "shared fixtures absent";
    const auto data = *shared / "ta-data";

    // One archive per source: "ota__ARMCOM1.GUI" goes into ota.hpi as guis\ARMCOM1.GUI.
    std::map<std::string, std::vector<conflict::HpiWriteEntry>> archives;
    for (const char* folder : {"guis", "download"})
        for (const auto& e : std::filesystem::directory_iterator(data / folder)) {
            const std::string name = e.path().filename().string();
            const size_t cut = name.find("__");
            ASSERT_NE(cut, std::string::npos) << name;
            archives[name.substr(0, cut)].push_back(
                {std::string(folder) + "\\" + name.substr(cut + 2), readNative(e.path())});
        }
    test::ModFolder f;
    const auto resources = test::repoData() / "KVN-zoXM";
    for (const char* file :
         {"BUILDM.GUI", "800x600/BUILDM.GUI", "ARMGEN.GUI", "800x600/ARMGEN.GUI", "dlKILL.TDF"})
        f.game.file(std::string("Korvan/KVN-zoXM/") + file, readNative(resources / file));
    f.game.file("Korvan/KVN-zoXM/commongui.GAF", commonGuiGaf(false))
        .file("Korvan/KVN-zoXM/800x600/commongui.GAF", commonGuiGaf(true));
    for (const auto& [source, entries] : archives)
        writeArchive(f, source + ".hpi", entries);

    ASSERT_TRUE(applyMenuMod(f.files, catalogueFor(f, false), false));

    EXPECT_TRUE(f.host.messages.empty());
    EXPECT_EQ(steps(f.host), kAllSteps);
    const std::string buildPage = readNative(resources / "BUILDM.GUI");
    EXPECT_EQ(f.game.read("guis/ARMCOM1.GUI"), buildPage);
    EXPECT_EQ(f.game.read("guis/ARMDL.GUI"), buildPage);
    EXPECT_EQ(f.game.read("guis/CORGEN.GUI"), readNative(resources / "ARMGEN.GUI"));
    EXPECT_EQ(f.game.read("anims/commongui.gaf"), commonGuiGaf(false));
    // The binary is left as shipped; pages without unit buttons go.
    EXPECT_EQ(f.game.read("guis/ENDGAME.GUI"), readNative(data / "guis/ota__ENDGAME.GUI"));
    EXPECT_FALSE(f.game.exists("guis/RESTART.GUI"));
    EXPECT_EQ(f.game.read("download/ARMZIG.fbi"), readNative(data / "download/taesc__ARMZIG.fbi"));

    // The builder takes the spelling of its last page read (ota's armcom4.gui).
    const std::string report = f.game.read("Korvan/MBefore.txt");
    EXPECT_NE(report.find("Build Menu for armcom:\r\n"), std::string::npos);
    // Units only download files offer, where their entries ask: ARMAVP page 3 buttons 2
    // and 3 (ota's ARMMANNI.tdf and ARMYORK.tdf) ...
    EXPECT_NE(report.find("Build Menu for ARMAVP:\r\nM#2: " + std::string(60, ' ') +
                          "\r\nM#3: " + std::string(20, ' ') + "ARMMANNI  ARMYORK   "),
              std::string::npos);
    // ... written for the large layout at page 2 buttons 8 and 9.
    EXPECT_EQ(f.game.read("download/ARMYORK.tdf"),
              "[MENUENTRY10] {\r\n\tUNITMENU=ARMAVP;\r\n\tMENU=2;\r\n\tBUTTON=9;\r\n"
              "\tUNITNAME=ARMYORK;\r\n}\r\n\r\n");
    // Every download file read is either the empty one or one the writer made.
    const std::string empty = readNative(resources / "dlKILL.TDF");
    for (const auto& [path, bytes] : f.game.snapshot()) {
        if (path.rfind("download/", 0) != 0 || path == "download/" || path.ends_with(".fbi"))
            continue;
        EXPECT_TRUE(bytes == empty || bytes.rfind("[MENUENTRY", 0) == 0) << path;
    }
}

} // namespace
} // namespace korvan::menumod
