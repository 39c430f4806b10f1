/*
 * Checks the report that lists, for weapon IDs 0 to 255, which weapons claim each one. Most tests
 * pack small weapon files into archives in a temporary game folder, run findWeaponIDConflicts on
 * it and compare single lines, where line N of the report belongs to ID N. Scan order matters
 * throughout: later archives replace files of earlier ones, and an ID can take a name left by the
 * file before. For this reason two tests compare whole reports made with different numbers of
 * threads against the one made on a single thread. A last test covers the extraction of one
 * archive folder into the game folder.
 */
#include "conflict/WeaponIdFinder.h"

#include "GameFolder.h"
#include "HpiTestSupport.h"
#include "ScriptedHost.h"
#include "SharedFixtures.h"
#include "ThreadSetting.h"
#include "conflict/HpiArchive.h"
#include "conflict/HpiWriter.h"
#include "platform/Platform.h"

#include <atomic>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <thread>

namespace korvan::conflict {
namespace {

// GoogleTest makes a new fixture for each test, so archives written by one test are not seen by
// another through these members.
class WeaponIds : public ::testing::Test
{
protected:
    // An archive in the TA directory holding these weapon files (names below "weapons").
    void archive(const std::string& name,
                 const std::vector<std::pair<std::string, std::string>>& weaponFiles,
                 HpiMethod method = HpiMethod::Zlib)
    {
        std::vector<HpiWriteEntry> entries;
        for (const auto& [path, bytes] : weaponFiles)
            entries.push_back({path, bytes});
        HpiWriteOptions options;
        options.method = method;
        // LZ77 archives also get a header key, so tests that mix the methods read keyed and plain
        // archives in one run.
        options.key = method == HpiMethod::Lz77 ? 0x7D : 0;
        std::string error;
        // A failed ASSERT leaves only this helper and the test goes on, so the message carries the
        // writer's reason.
        ASSERT_TRUE(writeHpi(game.path(name), entries, options, &error)) << error;
    }

    // Runs the search and checks the shape that holds for any report: a line break at the very end
    // and exactly 256 lines, whatever the archives hold. The checks are EXPECTs because ASSERT
    // cannot be used in a function that returns a value.
    std::vector<std::string> report()
    {
        const std::string text = findWeaponIDConflicts(files, game.taDir());
        EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
        auto lines = platform::splitLines(text);
        EXPECT_EQ(lines.size(), 256u);
        return lines;
    }

    // Runs a whole new report for each call; a test that looks at several lines should call
    // report() once and keep the result.
    std::string line(int id) { return report().at(static_cast<std::size_t>(id)); }

    // The report on this many threads.
    std::string reportOn(const char* threads)
    {
        // Stays in force until the function returns, so it covers the search and nothing after it.
        test::ThreadSetting setting(threads);
        return findWeaponIDConflicts(files, game.taDir());
    }

    test::GameFolder game; // with a "totala1.hpi" that is no archive
    // Declared before files, which is built from it; members are initialised in the order of their
    // declaration.
    test::ScriptedHost host;
    fs::FileOps files{host};
};

TEST_F(WeaponIds, marksEveryWeaponThatSharesAnId)
{
    // ID 5 is claimed twice within one file and once more in another, and the names appear in scan
    // order with one mark between each pair. The second file indents its lines with tabs, which
    // must not hide the IDs.
    archive("totala1.ufo", {{"weapons\\lasers.tdf",
                             "[LASER1]\r\n{\r\nID=5;\r\n}\r\n[LASER2]\r\n{\r\nID=5;\r\n}\r\n"},
                            {"weapons\\other.tdf", "[LASER3]\r\n\t{\r\n\tID=5;\r\n\t}\r\n"
                                                   "[ARMLASER]\r\n\t{\r\n\tID=3;\r\n\t}\r\n"}});
    const auto lines = report();
    EXPECT_EQ(lines[0], "ID 0: Unused");
    EXPECT_EQ(lines[3], "ID 3: ARMLASER");
    EXPECT_EQ(lines[5], "ID 5: LASER1 *CONFLICT* LASER2 *CONFLICT* LASER3");
    EXPECT_EQ(lines[255], "ID 255: Unused");
    EXPECT_GT(host.pumps, 256);
}

// "Unused" is also the text of a free line, so the ID still counts as free and the second weapon
// takes it without a conflict mark.
TEST_F(WeaponIds, aWeaponNamedUnusedLeavesItsIdLookingUnused)
{
    archive("a.hpi", {{"weapons\\w.tdf", "[Unused]\r\nID=9;\r\n[REAL]\r\nID=9;\r\n"}});
    EXPECT_EQ(line(9), "ID 9: REAL");
}

// Closing braces do not bring back the outer name. After the [DAMAGE] block has ended, ID=4 is
// still booked under DAMAGE and not under GUN.
TEST_F(WeaponIds, booksAnIdUnderTheLastHeaderSubSectionsIncluded)
{
    archive("a.hpi", {{"weapons\\w.tdf",
                       "[GUN]\r\n{\r\n[DAMAGE]\r\n{\r\ndefault=10;\r\n}\r\nID=4;\r\n}\r\n"}});
    EXPECT_EQ(line(4), "ID 4: DAMAGE");
}

// The current name starts empty and is not reset between files. ID 7 therefore gets an empty name,
// leaving a blank at the end of its line, while ID 8 in the second file gets FIRST, the last
// header of the first file.
TEST_F(WeaponIds, anIdBeforeAnyHeaderTakesTheNameLeftByThePreviousFile)
{
    archive("a.hpi", {{"weapons\\a.tdf", "ID=7;\r\n[FIRST]\r\nID=1;\r\n"},
                      {"weapons\\b.tdf", "ID=8;\r\n[SECOND]\r\nID=2;\r\n"}});
    const auto lines = report();
    EXPECT_EQ(lines[7], "ID 7: ");
    EXPECT_EQ(lines[8], "ID 8: FIRST");
    EXPECT_EQ(lines[2], "ID 2: SECOND");
}

TEST_F(WeaponIds, laterArchivesReplaceEarlierCopiesOfAFile)
{
    // Listed ignoring case: "a.hpi", "B.ufo", "c.gp3".
    archive("c.gp3", {{"weapons\\w.tdf", "[THIRD]\r\nID=30;\r\n"}});
    archive("a.hpi", {{"weapons\\w.tdf", "[FIRST]\r\nID=10;\r\n"},
                      {"weapons\\keep.tdf", "[KEPT]\r\nID=11;\r\n"}});
    // In byte order "B.ufo" would come before "a.hpi". The entry is also spelled in capitals, yet
    // has to replace "weapons\w.tdf", which is checked by ID 10 being free.
    archive("B.ufo", {{"WEAPONS\\W.TDF", "[SECOND]\r\nID=20;\r\n"}}, HpiMethod::Lz77);
    const auto lines = report();
    EXPECT_EQ(lines[10], "ID 10: Unused");
    EXPECT_EQ(lines[20], "ID 20: Unused");
    EXPECT_EQ(lines[30], "ID 30: THIRD");
    EXPECT_EQ(lines[11], "ID 11: KEPT");
}

// IDs 20 to 22 each break one condition: a subfolder, another extension, another folder. ID 23
// shows that the extension is matched ignoring case.
TEST_F(WeaponIds, readsOnlyTdfFilesDirectlyInTheWeaponsFolder)
{
    archive("a.hpi", {{"weapons\\sub\\deep.tdf", "[DEEP]\r\nID=20;\r\n"},
                      {"weapons\\notes.txt", "[NOTE]\r\nID=21;\r\n"},
                      {"units\\x.tdf", "[UNIT]\r\nID=22;\r\n"},
                      {"weapons\\UPPER.TDF", "[UPPER]\r\nID=23;\r\n"}});
    const auto lines = report();
    EXPECT_EQ(lines[20], "ID 20: Unused");
    EXPECT_EQ(lines[21], "ID 21: Unused");
    EXPECT_EQ(lines[22], "ID 22: Unused");
    EXPECT_EQ(lines[23], "ID 23: UPPER");
}

// Names the disk stores as spelled and the others meet in one listing, and a folder and a
// file of one name keep each other out as on the disk.
TEST_F(WeaponIds, listsTheScratchFolderAsTheDiskWould)
{
    // IDs 60 and 61 stand before any header and so reveal the listing order: "b~x.tdf" must follow
    // "a.tdf" and take the name A, and "c.tdf" must follow "b~x.tdf" and take B. The name with a
    // leading dot is not listed, and "d.tdf" becomes a folder because a file lies below it.
    archive("a1.hpi", {{"weapons\\b~x.tdf", "ID=60;\r\n[B]\r\n"},
                       {"weapons\\a.tdf", "[A]\r\n"},
                       {"weapons\\c.tdf", "ID=61;\r\n[C]\r\n"},
                       {"weapons\\.hidden.tdf", "[HIDDEN]\r\nID=62;\r\n"},
                       {"weapons\\d.tdf\\deep.tdf", "[DEEP]\r\n"},
                       {"weapons\\e.tdf", "[E]\r\nID=64;\r\n"}});
    // Each entry collides with the first archive: the file "D.TDF" meets a folder of that name,
    // and "e.tdf\deep.tdf" needs a folder where a file already is. Neither gets in, so ID 63 stays
    // free and ID 64 keeps E.
    archive("a2.hpi", {{"weapons\\D.TDF", "[D]\r\nID=63;\r\n"},
                       {"weapons\\e.tdf\\deep.tdf", "[DEEP2]\r\nID=65;\r\n"}});
    const auto lines = report();
    EXPECT_EQ(lines[60], "ID 60: A");
    EXPECT_EQ(lines[61], "ID 61: B");
    EXPECT_EQ(lines[62], "ID 62: Unused");
    EXPECT_EQ(lines[63], "ID 63: Unused");
    EXPECT_EQ(lines[64], "ID 64: E");
    EXPECT_EQ(lines[65], "ID 65: Unused");
}

TEST_F(WeaponIds, clearsTheScratchFolderBeforeAndAfter)
{
    // Leaves a visible and a hidden file from an earlier run. If the stale one survived the first
    // clearing, ID 1 would be booked under STALE.
    game.file("Korvan/KVN-WID/weapons/stale.tdf", "[STALE]\r\nID=1;\r\n")
        .file("Korvan/KVN-WID/.hidden", "left by a run that stopped");
    archive("a.hpi", {{"weapons\\w.tdf", "[NEW]\r\nID=2;\r\n"}});
    // Taken after the leftovers and the archive are in place, so the loop below has to pass over
    // the scratch folder's own files.
    const auto before = game.snapshot();
    const auto lines = report();
    EXPECT_EQ(lines[1], "ID 1: Unused");
    EXPECT_EQ(lines[2], "ID 2: NEW");
    EXPECT_FALSE(game.exists("Korvan/KVN-WID"));
    auto after = game.snapshot();
    for (const auto& [path, bytes] : before) {
        // rfind with position 0 can match only at the start, which makes it a test for the prefix.
        if (path.rfind("Korvan/KVN-WID", 0) != 0) {
            // operator[] gives an empty string for a path that is gone, so a deleted file with
            // content fails the comparison like a changed one.
            EXPECT_EQ(after[path], bytes) << path;
        }
    }
}

TEST_F(WeaponIds, neverWritesEntriesWhosePathCouldLeaveTheScratchFolder)
{
    // Each of the first six names breaks the path rules in its own way: parent steps, forward
    // slashes, an empty part, a colon, a single dot and a leading backslash. The seventh is an
    // ordinary name and shows that the rest of the archive is still read.
    archive("evil.hpi", {{"weapons\\..\\..\\evil.tdf", "[EVIL1]\r\nID=40;\r\n"},
                         {"weapons\\x/../../../evil2.tdf", "[EVIL2]\r\nID=41;\r\n"},
                         {"weapons\\\\empty.tdf", "[EVIL3]\r\nID=42;\r\n"},
                         {"weapons\\c:evil4.tdf", "[EVIL4]\r\nID=43;\r\n"},
                         {"weapons\\.\\dot.tdf", "[EVIL5]\r\nID=44;\r\n"},
                         {"\\weapons\\rooted.tdf", "[EVIL6]\r\nID=45;\r\n"},
                         {"weapons\\fine.tdf", "[FINE]\r\nID=46;\r\n"}});
    std::map<std::string, std::string> writes;
    // Looks at the disk during the run as well, because a file written and removed again before
    // the end would escape the checks after it. The callback refers to a local map, so the host
    // must not be pumped once this test has returned.
    host.onPump = [&] {
        // Whatever is on the disk at any moment stays inside the game folder's own files.
        for (const auto& [path, bytes] : game.snapshot())
            if (bytes.find("EVIL") != std::string::npos)
                writes[path] = bytes;
    };
    const auto lines = report();
    for (int id = 40; id <= 45; ++id)
        EXPECT_EQ(lines[id], "ID " + std::to_string(id) + ": Unused");
    EXPECT_EQ(lines[46], "ID 46: FINE");
    // The streamed part is evaluated only when the check fails, so begin() is not read from an
    // empty map.
    EXPECT_TRUE(writes.empty()) << writes.begin()->first;
    EXPECT_FALSE(game.exists("evil.tdf"));
    // Two steps up from "Korvan/KVN-WID/weapons" is "Korvan", where the first entry would land.
    EXPECT_FALSE(game.exists("Korvan/evil.tdf"));
    EXPECT_FALSE(std::filesystem::exists(game.root().parent_path() / "evil2.tdf"));
}

TEST_F(WeaponIds, reportsAllUnusedWhenNoArchiveCanBeRead)
{
    // Starts with the right four letters but ends after six bytes. Along with the fixture's
    // "totala1.hpi", no file here opens as an archive, and the full table must still come out.
    game.file("broken.hpi", "HAPI\x01\x02");
    const auto lines = report();
    for (int id = 0; id < 256; ++id)
        EXPECT_EQ(lines[id], "ID " + std::to_string(id) + ": Unused");
}

// One weapon file's text and the report lines it must give.
struct ScanCase
{
    const char* name;
    std::string text;
    // Maps an ID to the text after "ID n: ". Only the IDs listed here are checked.
    std::map<int, std::string> lines;
};

// Prints the name alone, since the text can hold control and binary bytes.
void PrintTo(const ScanCase& c, std::ostream* os)
{
    *os << c.name;
}

// Takes the parameter interface separately because WeaponIds already derives from ::testing::Test;
// TestWithParam would add that base a second time.
class WeaponIdLines : public WeaponIds, public ::testing::WithParamInterface<ScanCase>
{
};

TEST_P(WeaponIdLines, readsTheLineAsTheGameDoes)
{
    // The header in front gives every case the name W, so a line reading W means the ID was
    // accepted and one reading Unused that it was not.
    archive("a.hpi", {{"weapons\\w.tdf", "[W]\r\n" + GetParam().text}});
    const auto lines = report();
    for (const auto& [id, text] : GetParam().lines)
        EXPECT_EQ(lines.at(static_cast<std::size_t>(id)), "ID " + std::to_string(id) + ": " + text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WeaponIdLines,
    ::testing::Values(
        ScanCase{"tabUpperCaseAndSemicolon", "\tID=12;\r\n", {{12, "W"}}},
        ScanCase{"blanksAroundTheEqualsSign", "ID = 12\r\n", {{12, "Unused"}}},
        ScanCase{"textAfterTheSemicolon", "id=7; some comment\r\n", {{7, "W"}}},
        ScanCase{"trailingBlanksAndSemicolons", "ID=8 ;\t; \r\n", {{8, "W"}}},
        ScanCase{"blanksBeforeTheNumber", "ID=  \t9;\r\n", {{9, "W"}}},
        ScanCase{"plusSign", "ID=+10;\r\n", {{10, "W"}}},
        ScanCase{"halfRoundsToEven", "ID=12.5;\r\nID=13.5;\r\n", {{12, "W"}, {14, "W"}}},
        ScanCase{"overAHalfRoundsUp", "ID=12.51;\r\n", {{13, "W"}, {12, "Unused"}}},
        ScanCase{"smallNegativeRoundsToZero", "ID=-0.4;\r\n", {{0, "W"}}},
        ScanCase{"noNumberIsZero", "ID=abc;\r\n", {{0, "W"}}},
        ScanCase{"readingStopsAtALetter", "ID=15x7;\r\n", {{15, "W"}}},
        ScanCase{"negativeIsPassedOver", "ID=-1;\r\nID=-300;\r\n", {{0, "Unused"}}},
        ScanCase{"aboveTheTableIsPassedOver",
                 "ID=300;\r\nID=99999999999999999999;\r\n",
                 {{44, "Unused"}}},
        ScanCase{"id256IsAcceptedButNotListed", "ID=256;\r\n", {{255, "Unused"}}},
        ScanCase{"lineOnlyABracketGivesAnEmptyName", "[\r\nID=16;\r\n", {{16, ""}}},
        ScanCase{"headerWithoutItsClosingBracket", "[ABC\r\nID=17;\r\n", {{17, "AB"}}},
        ScanCase{"lineComment",
                 "// ID=18;\r\nID=19; // ID=20;\r\n",
                 {{18, "Unused"}, {19, "W"}, {20, "Unused"}}},
        ScanCase{"headerWithACommentAfterIt",
                 "[TREEBURN]  // burning trees\r\nID=21;\r\n",
                 {{21, "TREEBURN"}}},
        ScanCase{"blockCommentOverLines",
                 "/* ID=22;\r\n[HIDDEN]\r\nID=23; */ ID=24;\r\n",
                 {{22, "Unused"}, {23, "Unused"}, {24, "W"}}},
        ScanCase{"blockCommentInsideALine", "/* x */ID=25;\r\n", {{25, "W"}}},
        ScanCase{
            "blockOpenerInsideALineCommentOpensNothing", "//\t/* GREEN\r\nID=26;\r\n", {{26, "W"}}},
        ScanCase{"lineOfStarsIsALineComment", "//*****\r\nID=27;\r\n", {{27, "W"}}},
        ScanCase{"lineCommentInsideABlockIsNothing", "/* // */ ID=28;\r\n", {{28, "W"}}},
        ScanCase{"loneCarriageReturnsAndLineFeeds",
                 "ID=29;\rID=30;\nID=31;",
                 {{29, "W"}, {30, "W"}, {31, "W"}}},
        ScanCase{
            "binaryBytesAreHarmless", std::string("\0\xFF\xCD\r\nID=32;\r\n", 13), {{32, "W"}}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(WeaponIds, anUnclosedCommentEndsWithItsFile)
{
    // The open comment swallows the rest of "a.tdf", ID 50 included, but the comment state is
    // reset for the next file, unlike the current name.
    archive("a.hpi", {{"weapons\\a.tdf", "[A]\r\n/* never closed\r\nID=50;\r\n"},
                      {"weapons\\b.tdf", "[B]\r\nID=51;\r\n"}});
    const auto lines = report();
    EXPECT_EQ(lines[50], "ID 50: Unused");
    EXPECT_EQ(lines[51], "ID 51: B");
}

// Comment lines up to `size` bytes, so the text after them starts where the caller wants it.
std::string filler(std::size_t size)
{
    std::string out;
    // A full line is 13 bytes long. Asking for 17 leaves at least 4 for the last line, the "//"
    // and line break it cannot do without.
    while (out.size() + 17 <= size)
        out += "// ........\r\n";
    // Fills what remains, 4 to 16 bytes, so the result has exactly the wanted size. The size must
    // be at least 4, or the subtraction would wrap round.
    out += "//" + std::string(size - out.size() - 4, '.') + "\r\n";
    return out;
}

TEST_F(WeaponIds, givesTheSameReportOnAnyNumberOfThreads)
{
    // Large files decode in pieces of 256 KiB on several threads: a line cut by a piece's
    // end still reads as one line, and so does a header.
    const std::size_t piece = std::size_t{4} * 65536;
    // The first header takes 7 bytes, so the filler puts "ID=77;" at piece - 3, with "ID=" in one
    // piece and "77;" in the next. That line is 8 bytes long and ends at piece + 5; piece - 9 more
    // bytes put "[BIG2]" at 2 * piece - 4, cut after "[BIG".
    const std::string big = "[BIG]\r\n" + filler(piece - 7 - 3) + "ID=77;\r\n" + filler(piece - 9) +
                            "[BIG2]\r\nID=78;\r\n" + filler(300000);
    // Confirms that both cuts fall inside the text; otherwise the test could pass without a
    // divided line.
    ASSERT_EQ(big.substr(piece - 3, 6), "ID=77;");
    ASSERT_EQ(big.substr(2 * piece - 4, 6), "[BIG2]");
    for (int a = 0; a < 6; ++a) {
        std::vector<std::pair<std::string, std::string>> weapons;
        // The names collide within and between archives: in the second archive f = 0 and f = 25
        // both give number 0, once in small letters and once in capitals. Each file starts with an
        // ID before its header, which takes the name left by the file scanned before it, so a
        // change of order changes the report. The first ID can reach 259, which is above the
        // table.
        for (int f = 0; f < 40; ++f)
            weapons.emplace_back(
                (f % 2 ? "WEAPONS\\W" : "weapons\\w") + std::to_string(f * (a + 1) % 50) + ".tdf",
                "ID=" + std::to_string((f * 7 + a) % 260) + ";\r\n[A" + std::to_string(a) + "F" +
                    std::to_string(f) + "]\r\nID=" + std::to_string((f * 13 + a) % 256) + ";\r\n");
        if (a == 3)
            weapons.emplace_back("weapons\\big.tdf", big);
        // Names the scratch folder may store otherwise go to the disk: the last copy of each
        // stays there, whichever worker wrote the ones before it.
        weapons.emplace_back("weapons\\dup~" + std::to_string(a % 2) + ".tdf",
                             "[DUP" + std::to_string(a) + "]\r\nID=" + std::to_string(a % 2) +
                                 ";\r\n");
        archive("a" + std::to_string(a) + ".hpi", weapons,
                a % 2 ? HpiMethod::Lz77 : HpiMethod::Zlib);
    }
    // The report made on one thread is the reference for the others.
    std::string one;
    {
        test::ThreadSetting threads("1");
        one = findWeaponIDConflicts(files, game.taDir());
    }
    const auto lines = platform::splitLines(one);
    EXPECT_EQ(lines.at(77), "ID 77: BIG");
    EXPECT_EQ(lines.at(78), "ID 78: BIG2");
    // "dup~0" comes from archives 0, 2 and 4 and "dup~1" from 1, 3 and 5, so only the copies of
    // archives 4 and 5 may remain.
    for (const char* gone : {"DUP0", "DUP1", "DUP2", "DUP3"})
        EXPECT_EQ(one.find(gone), std::string::npos) << gone;
    EXPECT_NE(one.find("DUP4"), std::string::npos);
    EXPECT_NE(one.find("DUP5"), std::string::npos);
    for (const char* threads : {"2", "8", "15"}) {
        test::ThreadSetting setting(threads);
        EXPECT_EQ(findWeaponIDConflicts(files, game.taDir()), one) << threads << " threads";
    }
}

// Fewer archives than threads: the workers share one archive's files, and the report still
// books them in the archive's order, a damaged copy still leaving the one before it.
TEST_F(WeaponIds, givesTheSameReportWhenOneArchiveSpreadsOverTheThreads)
{
    // Scanned before "a1.hpi", this holds the good copy of "bad.tdf" that must survive when the
    // later one cannot be decoded.
    archive("a0.hpi", {{"weapons\\bad.tdf", "[OLD]\r\nID=251;\r\n"}});
    std::vector<std::pair<std::string, std::string>> weapons;
    // 300 files share 120 names: from file 120 on, the same names return with the extension in
    // capitals and replace the earlier ones. The ID before each header again ties the result to
    // the scan order.
    for (int f = 0; f < 300; ++f)
        weapons.emplace_back("weapons\\w" + std::to_string(f % 120) + (f < 120 ? ".tdf" : ".TDF"),
                             "ID=" + std::to_string(f % 100) + ";\r\n[F" + std::to_string(f) +
                                 "]\r\nID=" + std::to_string(100 + f * 7 % 100) + ";\r\n");
    weapons.emplace_back("weapons\\bad.tdf", "[BAD]\r\nID=250;\r\n");
    archive("a1.hpi", weapons);
    // The last file's chunk is written last: its marker spoilt, it no longer decodes.
    std::string bytes = game.read("a1.hpi");
    const std::size_t damaged = bytes.rfind("SQSH");
    // Must be fatal, since npos would be used as an index on the next line.
    ASSERT_NE(damaged, std::string::npos);
    bytes[damaged] = 'X';
    game.file("a1.hpi", bytes);

    const std::string one = reportOn("1");
    const auto lines = platform::splitLines(one);
    // The damaged copy adds nothing, so ID 250 stays free, and it does not remove the older file,
    // so ID 251 is still OLD.
    EXPECT_EQ(lines.at(250), "ID 250: Unused");
    EXPECT_EQ(lines.at(251), "ID 251: OLD");
    // "w5.tdf" (file 5) is replaced by the later copies "W5.TDF", files 125 and 245.
    std::set<std::string> names;
    // Splits every line into its names, so that F5 is looked up as a whole name and not found
    // inside another such as F52.
    for (const std::string& line : lines)
        for (std::size_t at = line.find(": ") + 2; at <= line.size();) {
            // For the last name find gives npos, which min turns into the end of the line. The
            // separator is 12 characters long, so at then lies past the end and the loop stops.
            const std::size_t end = std::min(line.find(" *CONFLICT* ", at), line.size());
            names.insert(line.substr(at, end - at));
            at = end + 12;
        }
    EXPECT_TRUE(names.count("F245"));
    EXPECT_FALSE(names.count("F5"));
    EXPECT_FALSE(names.count("F125"));
    // File 239 is the last copy of "w119", since the next one would be file 359.
    EXPECT_TRUE(names.count("F239"));
    // The host is pumped on the calling thread alone, whichever thread scans what.
    const std::thread::id caller = std::this_thread::get_id();
    // Atomic because a pump from several threads at once would otherwise be a data race in the
    // very check that looks for it.
    std::atomic<int> elsewhere{0};
    host.onPump = [&] { elsewhere += std::this_thread::get_id() != caller; };
    for (const char* threads : {"2", "8", "15"})
        EXPECT_EQ(reportOn(threads), one) << threads << " threads";
    EXPECT_EQ(elsewhere, 0);
}

// The published weapon files, packed into one archive; the lines below were checked by hand
// against the files.
TEST_F(WeaponIds, readsPublishedWeaponFiles)
{
    const auto shared = test::sharedFixtures();
    // The fixtures are optional, so their absence skips the test and does not fail it.
    if (!shared)
        GTEST_SKIP() << "shared fixtures absent";
    std::vector<HpiWriteEntry> entries;
    ASSERT_TRUE(
        readFolderEntries(platform::toProgramPath(*shared / "ta-data" / "weapons"), entries));
    // The paths come back relative to the folder that was read, and the finder looks only at files
    // directly in "weapons".
    for (auto& e : entries)
        e.path = "weapons\\" + e.path;
    HpiWriteOptions options;
    ASSERT_TRUE(writeHpi(game.path("rev31.gp3"), entries, options));
    const auto lines = report();
    // One file each: ota__WEAPONS.TDF, rota__VTOL_WEAPONS.tdf, rota__WEAPONS.TDF,
    // taesc__TAESC.tdf and xubor__weapons.tdf, in listing order.
    EXPECT_EQ(lines[3], "ID 3: ARMBOMB *CONFLICT* FAKE_BOMB *CONFLICT* ARMBOMB *CONFLICT* "
                        "ANTI_NUKE_MOB *CONFLICT* ARMBOMB");
    // After a block comment that holds a whole weapon (mayhem__7_misc.tdf).
    EXPECT_EQ(lines[191], "ID 191: SMALL_BUILDING *CONFLICT* VLAUNCH_TRUCK_CORE");
    EXPECT_EQ(lines[250], "ID 250: CORNUKEBOMB *CONFLICT* volc1");
    EXPECT_EQ(lines[253], "ID 253: BOY_LASER");
    EXPECT_EQ(lines[254], "ID 254: BOY_ROCKET");
    EXPECT_EQ(lines[223], "ID 223: Unused");
    // A Latin-1 byte in a section name is kept as it is.
    EXPECT_NE(lines[8].find("KETZER-GAU\xDF"), std::string::npos);
}

} // namespace
} // namespace korvan::conflict

namespace korvan::conflict {
namespace {
// An archive root entry that only starts like the folder is no entry of it: written to the
// TA directory itself it would replace a game file that nothing puts back.
TEST(ExtractFolder, takesOnlyEntriesInsideTheFolder)
{
    test::GameFolder game;
    // The game's own file is there before the extraction, so an overwrite would show as changed
    // content.
    game.file("downloader.exe", "the game's own");
    // "downloader.exe" begins with "download" and "guisetup.ini" with "guis", but neither has a
    // backslash after the folder's name. Only the entry in the middle lies inside one of the two
    // folders.
    ASSERT_TRUE(writeHpi(game.path("a.hpi"),
                         {{"downloader.exe", "from the archive"},
                          {"download\\ARMCOM.TDF", "[MENUENTRY1]\r\n"},
                          {"guisetup.ini", "x"}},
                         {}));
    test::ScriptedHost host;
    fs::FileOps files(host);
    std::string error;
    const auto archive = HpiArchive::open(game.path("a.hpi"), error);
    ASSERT_TRUE(archive) << error;
    extractHPIFolder(files, game.taDir(), *archive, "download", "", "", false);
    // No entry lies inside "guis", so this call must write nothing.
    extractHPIFolder(files, game.taDir(), *archive, "guis", "", "", false);
    EXPECT_EQ(game.read("downloader.exe"), "the game's own");
    EXPECT_EQ(game.read("download/ARMCOM.TDF"), "[MENUENTRY1]\r\n");
    EXPECT_FALSE(game.exists("guisetup.ini"));
}
} // namespace
} // namespace korvan::conflict
