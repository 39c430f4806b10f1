/*
 * Runs the TAM converters against a package on disk and checks what they leave behind. A test
 * writes a data file and members through pkg, builds a TamJob, and calls one converter directly or
 * convertTAM, which picks it by TamType. The outcome is then read from four places: the returned
 * report, the messages gathered by host, the job's lst3files, and the game folder itself. The
 * parameterised suites cover early stops, existing releases, refused member paths and the number
 * parser mutatorCount. After a stop the tests expect an empty list, no new release folder and a
 * data file that can be locked again.
 */
#include "import/TamConversion.h"

#include "GameFolder.h"
#include "ScriptedHost.h"
#include "TamPackage.h"
#include "platform/FaultSeam.h"
#include "platform/Platform.h"

#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <map>
#include <ostream>

namespace korvan::importer {
namespace {

using catalogue::ReleaseKind;
using Snapshot = std::map<std::string, std::string>;
using Lines = std::vector<std::string>;

// The text expected when a conversion breaks off without a message of its own, as for a member
// line without a blank, a mutator count out of range or a data file that is locked elsewhere.
constexpr const char* kUnexpected = "Error: something bad happened";

// What a conversion added or changed in the game folder.
Snapshot changes(const Snapshot& before, const Snapshot& after)
{
    // Only paths present in the later snapshot are visited, so a deleted file does not appear in
    // the result.
    Snapshot out;
    for (const auto& [path, bytes] : after) {
        auto it = before.find(path);
        // The end() test must come first, because a new path has no earlier bytes to compare with.
        if (it == before.end() || it->second != bytes)
            out[path] = bytes;
    }
    return out;
}

// Can the file be locked now (nothing of ours holds it open)?
bool unlocked(const std::string& path)
{
    // A read lock is enough for this probe: dataFileHeldByAnotherLockIsUnexpectedFailure shows
    // that one read lock already keeps a second opener out.
    platform::LockedFile f;
    return f.open(path, platform::LockedFile::Mode::Read).ok();
}

// GoogleTest builds a new fixture for each test, so host.messages starts empty and a test can
// compare the whole list.
class TamConversion : public ::testing::Test
{
protected:
    // Fills a job for a data file in the package. The kind decides the prefix of the release
    // folder and is independent of the TAM type, so a .tc file can become "Race-..." or "Map-...".
    TamJob job(ReleaseKind kind, const std::string& dataName)
    {
        TamJob j;
        j.taDir = game.taDir();
        j.targetKind = kind;
        // The job carries both the full path, which is opened, and the bare name, from which
        // mutator and AI members derive their own file names.
        j.dataFile = pkg.path(dataName);
        j.dataFileName = dataName;
        return j;
    }

    // Members are initialised in the order of declaration, and later ones use earlier ones: pkg
    // needs game.root() and files needs host. Keep game before pkg and host before files.
    test::GameFolder game;
    // Inside the game folder, so every file a conversion writes anywhere shows in its
    // snapshot; "Downloads/secret.*" lie just outside the package.
    test::TamPackage pkg{game.root() / "Downloads" / "pkg"};
    test::ScriptedHost host;
    // The converters receive only the job and files, so their messages reach host.messages through
    // this object.
    fs::FileOps files{host};
};

TEST_F(TamConversion, tcOfFourLinesMakesReleaseWithDescriptionCodesAndMember)
{
    // The lines are name, description, codes and then one member per line. "##" in the description
    // becomes a line break, the codes are split at the blank, and a member line reads "source
    // destination".
    pkg.dataFile("mytc.tc", {"My TC", "First line##Second line", "mytc any", "files\\a.hpi a.hpi"})
        .file("files/a.hpi", "archive bytes");
    auto j = job(ReleaseKind::TC, "mytc.tc");
    const auto report = convertTAMTC(j, files);

    EXPECT_TRUE(report.complete());
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(game.read("Korvan/TC-My TC/info.txt"), "First line\r\nSecond line\r\n");
    EXPECT_EQ(game.read("Korvan/TC-My TC/ccodes.txt"), "mytc\r\nany\r\n");
    EXPECT_EQ(game.read("Korvan/TC-My TC/a.hpi"), "archive bytes");
    // Entries start with a backslash below the game folder and follow the order of writing:
    // description, codes, members. The comparison is on the whole list, so a change of order fails
    // here.
    EXPECT_EQ(j.lst3files, (Lines{"\\Korvan\\TC-My TC\\info.txt", "\\Korvan\\TC-My TC\\ccodes.txt",
                                  "\\Korvan\\TC-My TC\\a.hpi"}));
    EXPECT_TRUE(unlocked(j.dataFile));
}

TEST_F(TamConversion, tcMemberDestinationMayHoldBlanksAndSubfolders)
{
    // The split falls at the first blank: source "files\a.ufo", destination "maps\my map.ufo". A
    // split at the last blank would look for a source called "files\a.ufo maps\my". It follows
    // that a source path cannot hold a blank, while a destination can.
    pkg.dataFile("x.tc", {"X", "d", "c", "files\\a.ufo maps\\my map.ufo"}).file("files/a.ufo", "m");
    auto j = job(ReleaseKind::Map, "x.tc");
    EXPECT_TRUE(convertTAMTC(j, files).complete());
    EXPECT_EQ(game.read("Korvan/Map-X/maps/my map.ufo"), "m");
    // The list keeps the backslashes of the data file, although the file is found on disk under
    // forward slashes.
    EXPECT_EQ(j.lst3files.back(), "\\Korvan\\Map-X\\maps\\my map.ufo");
}

TEST_F(TamConversion, illegalNameIsCleanedWithMessageAndUsedInFolderForm)
{
    // The name passes through two forms. The brackets are dropped for the shown name, "Big/Small
    // v2", which keeps its slash; the folder form then turns the slash into "~", giving "Big~Small
    // v2". Without that second step the slash would split the release into two folders.
    pkg.dataFile("race.tc", {"Big/Small [v2]", "d", "c"});
    auto j = job(ReleaseKind::Race, "race.tc");
    EXPECT_TRUE(convertTAMTC(j, files).complete());
    // ASSERT ends the test here if the count is wrong, so the index below cannot run past the end.
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0], "Illegal characters found in name \"Big/Small [v2]\".\r\n\r\n"
                                "It has been changed to \"Big/Small v2\".");
    EXPECT_TRUE(game.exists("Korvan/Race-Big~Small v2/info.txt"));
    EXPECT_EQ(j.lst3files.front(), "\\Korvan\\Race-Big~Small v2\\info.txt");
}

TEST_F(TamConversion, emptyNameLineIsAccepted)
{
    // An empty first line counts as a name, whereas a file without lines stops with a message, as
    // the packNoName case shows. The folder is then just the prefix, "Unit-".
    pkg.dataFile("x.pac", {"", "d"});
    auto j = job(ReleaseKind::Unit, "x.pac");
    EXPECT_TRUE(convertTAMUnitPack(j, files).complete());
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(game.exists("Korvan/Unit-/info.txt"));
}

TEST_F(TamConversion, aiMembersComeFromNumberedFilesBesideTheDataFile)
{
    // From the fourth line on, an AI data file gives destinations only. The source is the data
    // file's base name with the line's position among the members, so "ai\brain.txt" comes from
    // "brain(1)" and "ai\brain.ai" from "brain(2)", both without an extension.
    pkg.dataFile("brain.ai", {"Brain", "d", "any", "ai\\brain.txt", "ai\\brain.ai"})
        .file("brain(1)", "first")
        .file("brain(2)", "second");
    auto j = job(ReleaseKind::AI, "brain.ai");
    EXPECT_TRUE(convertTAMAI(j, files).complete());
    EXPECT_EQ(game.read("Korvan/AI-Brain/ai/brain.txt"), "first");
    EXPECT_EQ(game.read("Korvan/AI-Brain/ai/brain.ai"), "second");
    EXPECT_EQ(j.lst3files,
              (Lines{"\\Korvan\\AI-Brain\\info.txt", "\\Korvan\\AI-Brain\\ccodes.txt",
                     "\\Korvan\\AI-Brain\\ai\\brain.txt", "\\Korvan\\AI-Brain\\ai\\brain.ai"}));
}

TEST_F(TamConversion, unitPackOfTwoLinesHoldsInfoOnly)
{
    // A unit pack has no codes line: units begin at the third line. Two lines are therefore a full
    // pack, and no ccodes.txt is written.
    pkg.dataFile("pack.pac", {"Pack", "About##it"});
    auto j = job(ReleaseKind::Unit, "pack.pac");
    EXPECT_TRUE(convertTAMUnitPack(j, files).complete());
    EXPECT_EQ(j.lst3files, Lines{"\\Korvan\\Unit-Pack\\info.txt"});
    EXPECT_EQ(game.read("Korvan/Unit-Pack/info.txt"), "About\r\nit\r\n");
    EXPECT_FALSE(game.exists("Korvan/Unit-Pack/ccodes.txt"));
}

TEST_F(TamConversion, unitPackCopiesEachUnitAndItsOptionalDescription)
{
    // Each unit name stands for name.ufo and, if present, name.txt. The plane has no text file,
    // and that must neither raise a message nor make the report incomplete.
    pkg.dataFile("pack.pac", {"Pack", "d", "tank", "plane"})
        .file("tank.ufo", "t")
        .file("tank.txt", "about tank")
        .file("plane.ufo", "p");
    auto j = job(ReleaseKind::Unit, "pack.pac");
    EXPECT_TRUE(convertTAMUnitPack(j, files).complete());
    EXPECT_EQ(j.lst3files,
              (Lines{"\\Korvan\\Unit-Pack\\info.txt", "\\Korvan\\Unit-Pack\\tank.ufo",
                     "\\Korvan\\Unit-Pack\\tank.txt", "\\Korvan\\Unit-Pack\\plane.ufo"}));
    EXPECT_EQ(game.read("Korvan/Unit-Pack/tank.txt"), "about tank");
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(TamConversion, hardMutatorCopiesItsCcxOnly)
{
    // The package also offers a .sm file, a numbered .ccx and a count of 2, to prove that a hard
    // mutator ignores all three and takes just the .ccx named like its data file.
    pkg.dataFile("}{chaos.tam", {"Chaos", "d", "any", "2"})
        .file("}{chaos.ccx", "hard")
        .file("}{chaos.sm", "soft")
        .file("}{chaos(1).ccx", "extra");
    auto j = job(ReleaseKind::Mod, "}{chaos.tam");
    EXPECT_TRUE(convertTAMMutator(j, files).complete());
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(j.lst3files.back(), "\\Korvan\\Mod-Chaos\\}{chaos.ccx");
    // Three entries: info.txt, ccodes.txt and the one .ccx.
    EXPECT_EQ(j.lst3files.size(), 3u);
    EXPECT_FALSE(game.exists("Korvan/Mod-Chaos/}{chaos.sm"));
}

TEST_F(TamConversion, softMutatorWarnsAndCopiesSmAndCountedCcxFiles)
{
    // The fourth line is the number of numbered .ccx files. With 2, "chaos(1).ccx" and
    // "chaos(2).ccx" are copied, and "chaos(3).ccx" stays behind although it exists.
    pkg.dataFile("chaos.tam", {"Chaos", "d", "any", "2"})
        .file("chaos.sm", "soft")
        .file("chaos(1).ccx", "one")
        .file("chaos(2).ccx", "two")
        .file("chaos(3).ccx", "not counted");
    auto j = job(ReleaseKind::Mod, "chaos.tam");
    EXPECT_TRUE(convertTAMMutator(j, files).complete());
    // The warning does not stop anything; the conversion still ends complete.
    EXPECT_EQ(host.messages,
              Lines{"You have selected a Mutator that includes a Soft Mutator.\r\n\r\n"
                    "Korvan cannot yet process .sm files, so this Mod will most likely not work."});
    EXPECT_EQ(j.lst3files,
              (Lines{"\\Korvan\\Mod-Chaos\\info.txt", "\\Korvan\\Mod-Chaos\\ccodes.txt",
                     "\\Korvan\\Mod-Chaos\\chaos.sm", "\\Korvan\\Mod-Chaos\\chaos(1).ccx",
                     "\\Korvan\\Mod-Chaos\\chaos(2).ccx"}));
    EXPECT_FALSE(game.exists("Korvan/Mod-Chaos/chaos(3).ccx"));
}

TEST_F(TamConversion, softMutatorWithoutCountLineCopiesSmOnly)
{
    // Without a fourth line the count is taken as none, not as an incomplete data file, so no
    // numbered file is looked for and the report stays complete.
    pkg.dataFile("chaos.tam", {"Chaos", "d", "any"}).file("chaos.sm", "soft");
    auto j = job(ReleaseKind::Mod, "chaos.tam");
    EXPECT_TRUE(convertTAMMutator(j, files).complete());
    EXPECT_EQ(j.lst3files.back(), "\\Korvan\\Mod-Chaos\\chaos.sm");
}

TEST_F(TamConversion, softMutatorCountBeyondSixteenBitsIsUnexpectedFailure)
{
    // 40000 lies above 32767, the highest count that mutatorCount accepts.
    pkg.dataFile("chaos.tam", {"Chaos", "d", "any", "40000"}).file("chaos.sm", "soft");
    auto j = job(ReleaseKind::Mod, "chaos.tam");
    const auto report = convertTAMMutator(j, files);
    EXPECT_FALSE(report.finished);
    // The soft mutator warning comes first and the failure second, because the count is only
    // judged after the warning has been shown.
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[1], kUnexpected);
    // What was made before the failure is taken back.
    EXPECT_TRUE(j.lst3files.empty());
    EXPECT_FALSE(game.exists("Korvan/Mod-Chaos"));
    EXPECT_TRUE(unlocked(j.dataFile));
}

TEST_F(TamConversion, mapArchiveWithDescriptionBecomesReleaseWithInfo)
{
    // A map has no data file; the archive itself is the job's file and its name without the
    // extension, "Lake", names the release. Lake.txt beside it is stored as info.txt with the same
    // bytes.
    pkg.file("Lake.ufo", "map").file("Lake.txt", "A lake.\r\n");
    auto j = job(ReleaseKind::Map, "Lake.ufo");
    EXPECT_TRUE(convertTAMUfo(j, files).complete());
    EXPECT_EQ(game.read("Korvan/Map-Lake/Lake.ufo"), "map");
    EXPECT_EQ(game.read("Korvan/Map-Lake/info.txt"), "A lake.\r\n");
    // The archive is listed before the description here, the reverse of the data file conversions.
    EXPECT_EQ(j.lst3files, (Lines{"\\Korvan\\Map-Lake\\Lake.ufo", "\\Korvan\\Map-Lake\\info.txt"}));
}

TEST_F(TamConversion, mapArchiveWithoutDescriptionHoldsArchiveOnly)
{
    // The description is optional, so its absence is neither a stop nor a missing member.
    pkg.file("Lake.ufo", "map");
    auto j = job(ReleaseKind::Map, "Lake.ufo");
    EXPECT_TRUE(convertTAMUfo(j, files).complete());
    EXPECT_EQ(j.lst3files, Lines{"\\Korvan\\Map-Lake\\Lake.ufo"});
    EXPECT_FALSE(game.exists("Korvan/Map-Lake/info.txt"));
}

TEST_F(TamConversion, tcMemberLineWithoutBlankIsUnexpectedFailureTakingBackEarlierFiles)
{
    // The first member is good and is copied before "nothing" is reached. A line without a blank
    // ends the whole conversion, unlike "good.ufo " with its empty destination, which is refused
    // as a single member in the traversal cases.
    pkg.dataFile("x.tc", {"X", "d", "c", "a.hpi a.hpi", "nothing", "b.hpi b.hpi"})
        .file("a.hpi")
        .file("b.hpi");
    auto j = job(ReleaseKind::TC, "x.tc");
    const auto report = convertTAMTC(j, files);
    EXPECT_FALSE(report.finished);
    EXPECT_EQ(host.messages, Lines{kUnexpected});
    EXPECT_TRUE(j.lst3files.empty());
    // Taking back covers the finished copy of a.hpi as well as the folder.
    EXPECT_FALSE(game.exists("Korvan/TC-X"));
    EXPECT_TRUE(unlocked(j.dataFile));
}

TEST_F(TamConversion, dataFileHeldByAnotherLockIsUnexpectedFailure)
{
    pkg.dataFile("x.tc", {"X", "d", "c"});
    // This lock lives until the end of the test, so the converter meets it when it tries to open
    // the data file.
    platform::LockedFile other;
    ASSERT_TRUE(other.open(pkg.path("x.tc"), platform::LockedFile::Mode::Read));
    auto j = job(ReleaseKind::TC, "x.tc");
    EXPECT_FALSE(convertTAMTC(j, files).finished);
    EXPECT_EQ(host.messages, Lines{kUnexpected});
    EXPECT_FALSE(game.exists("Korvan/TC-X"));
}

// --- the stops of the opening ----------------------------------------------------------

struct OpeningCase
{
    // Also used as the test's name suffix, for which GoogleTest accepts only letters, digits and
    // underscores.
    std::string name;
    TamType type;
    std::string dataName;
    // An empty list means a data file without lines; each further entry lets the opening get one
    // step further.
    Lines lines;
    std::string message;
    bool folderMade;
    Lines listed; // names within the release folder
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failure output
// instead of the raw bytes of the struct.
void PrintTo(const OpeningCase& c, std::ostream* os)
{
    *os << c.name;
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from TamConversion.
class OpeningStop : public TamConversion, public ::testing::WithParamInterface<OpeningCase>
{
};

TEST_P(OpeningStop, showsTypeMessageAndStopsWithFileClosed)
{
    const auto& c = GetParam();
    pkg.dataFile(c.dataName, c.lines);
    // The kind is Race and the name line, where there is one, is "N"; hence the folder "Race-N"
    // checked below.
    auto j = job(ReleaseKind::Race, c.dataName);
    const auto report = convertTAM(c.type, j, files);
    EXPECT_FALSE(report.finished);
    // The whole list is compared, so a second message after the stop would fail too.
    EXPECT_EQ(host.messages, Lines{c.message});
    // What the opening made before its stop (c.folderMade, c.listed) is taken back.
    EXPECT_FALSE(game.exists("Korvan/Race-N"));
    EXPECT_TRUE(j.lst3files.empty());
    EXPECT_TRUE(unlocked(j.dataFile));
}

// Each type is cut short after zero, one and two lines, to stop at the name, the description and
// the codes. The unit pack has no third case because its file holds no codes line. Messages are
// matched in full, and their wording differs from type to type.
INSTANTIATE_TEST_SUITE_P(
    AllTypes, OpeningStop,
    ::testing::Values(
        OpeningCase{"tcNoName",
                    TamType::TC,
                    "x.tc",
                    {},
                    "Error: TAM TC Data File does not contain a TC Name.",
                    false,
                    {}},
        OpeningCase{"tcNoDescription",
                    TamType::TC,
                    "x.tc",
                    {"N"},
                    "Error: TAM TC Data File does not contain a TC Description.",
                    true,
                    {}},
        OpeningCase{"tcNoCodes",
                    TamType::TC,
                    "x.tc",
                    {"N", "d"},
                    "Error: TAM TC Data File does not contain any compatability codes.",
                    true,
                    {"info.txt"}},
        OpeningCase{"aiNoName",
                    TamType::AI,
                    "x.ai",
                    {},
                    "Error: TAM AI Data File does not contain an AI Name.",
                    false,
                    {}},
        OpeningCase{"aiNoDescription",
                    TamType::AI,
                    "x.ai",
                    {"N"},
                    "Error: TAM AI Data File does not contain a AI Description.",
                    true,
                    {}},
        OpeningCase{"aiNoCodes",
                    TamType::AI,
                    "x.ai",
                    {"N", "d"},
                    "Error: TAM AI Data File does not contain any compatability codes.",
                    true,
                    {"info.txt"}},
        OpeningCase{"mutatorNoName",
                    TamType::Mutator,
                    "x.tam",
                    {},
                    "Error: TAM Mutator Data File does not contain a Mutator Name.",
                    false,
                    {}},
        OpeningCase{"mutatorNoDescription",
                    TamType::Mutator,
                    "x.tam",
                    {"N"},
                    "Error: TAM Mutator Data File does not contain a Mutator Description.",
                    true,
                    {}},
        OpeningCase{"mutatorNoCodes",
                    TamType::Mutator,
                    "x.tam",
                    {"N", "d"},
                    "Error: TAM MUT Data File does not contain any compatability codes.",
                    true,
                    {"info.txt"}},
        OpeningCase{"packNoName",
                    TamType::UnitPack,
                    "x.pac",
                    {},
                    "Error: TAM Unit Pack Data File does not contain a Unit Pack Name.",
                    false,
                    {}},
        OpeningCase{"packNoDescription",
                    TamType::UnitPack,
                    "x.pac",
                    {"N"},
                    "Error: TAM UP Data File does not contain a UP Description.",
                    true,
                    {}}),
    [](const auto& testInfo) { return testInfo.param.name; });

TEST_F(TamConversion, aStoppedConversionTakesBackItsFolderSoARetryWorks)
{
    // With one line the conversion makes its folder and then stops at the description. If that
    // folder stayed, the second attempt would end with "already exists" instead of finishing.
    pkg.dataFile("x.tc", {"My TC"});
    auto j = job(ReleaseKind::TC, "x.tc");
    EXPECT_FALSE(convertTAMTC(j, files).finished);
    EXPECT_FALSE(game.exists("Korvan/TC-My TC"));
    pkg.dataFile("x.tc", {"My TC", "d", "c"});
    // A new job is built so that nothing carried in the first one can affect the retry.
    auto again = job(ReleaseKind::TC, "x.tc");
    EXPECT_TRUE(convertTAMTC(again, files).finished);
    EXPECT_TRUE(game.exists("Korvan/TC-My TC/info.txt"));
}

// A member that cannot be written (a full disk) leaves no part of itself: the conversion
// fails with the system's reason and takes its folder back, and a retry works.
TEST_F(TamConversion, aMemberThatCannotBeWrittenTakesTheConversionBack)
{
    namespace faults = platform::faults;
    pkg.file("Lake.ufo", std::string(300000, 'm')).file("Lake.txt", "A lake.\r\n");
    // Makes the write step of copying Lake.ufo fail with ENOSPC, the error of a full disk, without
    // needing one.
    faults::setHook(faults::failFor(faults::Step::CopyWrite, "Lake.ufo", ENOSPC));
    auto j = job(ReleaseKind::Map, "Lake.ufo");
    const TamReport failed = convertTAMUfo(j, files);
    // The hook is cleared before any check. A failing ASSERT leaves the test at once and would
    // otherwise keep the fault active for the retry's successors in the same process.
    faults::setHook({});
    EXPECT_FALSE(failed.finished);
    EXPECT_FALSE(game.exists("Korvan/Map-Lake"));
    ASSERT_FALSE(host.messages.empty());
    // The user must see the system's reason for the failure, so the last message is searched for
    // the text of ENOSPC.
    EXPECT_NE(host.messages.back().find(std::strerror(ENOSPC)), std::string::npos)
        << host.messages.back();
    auto again = job(ReleaseKind::Map, "Lake.ufo");
    EXPECT_TRUE(convertTAMUfo(again, files).complete());
    // The full content is compared, so a shortened copy would not pass.
    EXPECT_EQ(game.read("Korvan/Map-Lake/Lake.ufo"), std::string(300000, 'm'));
}

// --- a release that exists already -----------------------------------------------------

struct ExistsCase
{
    std::string name;
    TamType type;
    std::string dataName;
};

void PrintTo(const ExistsCase& c, std::ostream* os)
{
    *os << c.name;
}

// All five types share one body; only the data file name and the type vary.
class ReleaseExists : public TamConversion, public ::testing::WithParamInterface<ExistsCase>
{
};

TEST_P(ReleaseExists, stopsBeforeWritingAnything)
{
    const auto& c = GetParam();
    // One set of lines serves each type, because the stop comes right after the name and later
    // lines are not reached. The map case takes its name from "Dup.ufo" instead, so all cases aim
    // at the release "Dup".
    pkg.dataFile(c.dataName, {"Dup", "d", "c", "3", "m m"})
        .file("Dup.ufo")
        .file("Dup.txt")
        .file("m");
    game.release(ReleaseKind::Map, "Dup");
    const auto before = game.snapshot();
    auto j = job(ReleaseKind::Map, c.dataName);
    // A list from an earlier run must be emptied even when the conversion stops at once, or the
    // old entries would look like its result.
    j.lst3files = {"left from before"};
    EXPECT_FALSE(convertTAM(c.type, j, files).finished);
    EXPECT_EQ(host.messages, Lines{"Error: A Map with this name already exists."});
    // Equality also proves that the clean-up after a stop does not remove a release that was there
    // before.
    EXPECT_EQ(game.snapshot(), before);
    EXPECT_TRUE(j.lst3files.empty());
    EXPECT_TRUE(unlocked(j.dataFile));
}

INSTANTIATE_TEST_SUITE_P(AllTypes, ReleaseExists,
                         ::testing::Values(ExistsCase{"tc", TamType::TC, "x.tc"},
                                           ExistsCase{"ai", TamType::AI, "x.ai"},
                                           ExistsCase{"mutator", TamType::Mutator, "x.tam"},
                                           ExistsCase{"pack", TamType::UnitPack, "x.pac"},
                                           ExistsCase{"map", TamType::Map, "Dup.ufo"}),
                         [](const auto& testInfo) { return testInfo.param.name; });

TEST_F(TamConversion, existingReleaseIsFoundIgnoringCase)
{
    pkg.dataFile("x.tc", {"My TC", "d", "c"});
    // The folder on disk differs from "TC-My TC" only in case. A plain lookup on a case-sensitive
    // file system would miss it and create a second release.
    game.folder("Korvan/tc-my tc");
    auto j = job(ReleaseKind::TC, "x.tc");
    convertTAMTC(j, files);
    EXPECT_EQ(host.messages, Lines{"Error: A TC with this name already exists."});
}

// --- member paths that would leave their folder ----------------------------------------

struct TraversalCase
{
    // A case lists its members in two groups: those in refused must be named in the report and the
    // message, and those in created must arrive with the right bytes.
    std::string name;
    TamType type;
    std::string dataName;
    Lines lines;
    Lines sources; // package files holding "good"
    Lines refused; // the members as the message names them
    Lines created; // files of the release folder afterwards, besides info and codes
};

void PrintTo(const TraversalCase& c, std::ostream* os)
{
    *os << c.name;
}

class TraversalRefused : public TamConversion, public ::testing::WithParamInterface<TraversalCase>
{
};

TEST_P(TraversalRefused, copiesTheSafeMembersAndNamesTheOthersOnce)
{
    const auto& c = GetParam();
    pkg.dataFile(c.dataName, c.lines);
    for (const auto& source : c.sources)
        pkg.file(source, "good");
    // These files sit exactly where the refused sources point: from Downloads/pkg, "..\secret.ufo"
    // leads to Downloads/secret.ufo. If a check were lost the copy would succeed, and the content
    // "secret" would give it away.
    game.file("Downloads/secret.ufo", "secret").file("Downloads/secret", "secret");
    game.file("Downloads/chaos.sm", "secret").file("Downloads/chaos(1).ccx", "secret");
    // Taken after the package and the outside files are in place, so that any difference comes
    // from the conversion alone.
    const auto before = game.snapshot();
    auto j = job(ReleaseKind::Unit, c.dataName);
    const auto report = convertTAM(c.type, j, files);

    // A refused member does not stop the conversion: it finishes, but is not complete.
    EXPECT_TRUE(report.finished);
    EXPECT_FALSE(report.complete());
    EXPECT_EQ(report.refused, c.refused);
    // One message at the end names them all (a soft mutator warns before it).
    ASSERT_EQ(host.messages.size(), c.type == TamType::Mutator ? 2u : 1u);
    for (const auto& member : c.refused)
        EXPECT_NE(host.messages.back().find("\"" + member + "\": "), std::string::npos) << member;

    // Nothing outside the release folder changed.
    Snapshot created;
    for (const auto& [path, bytes] : changes(before, game.snapshot())) {
        // rfind with start position 0 can match only at the beginning, so this tests for the
        // prefix.
        EXPECT_EQ(path.rfind("Korvan/Unit-X/", 0), 0u) << path;
        // Folders end in "/" in the snapshot and are left out. What remains loses the prefix, so
        // "Korvan/Unit-X/b.ufo" is stored as "b.ufo".
        if (path != "Korvan/Unit-X/info.txt" && path != "Korvan/Unit-X/ccodes.txt" &&
            path.back() != '/')
            created[path.substr(std::string("Korvan/Unit-X/").size())] = bytes;
    }
    // Names and bytes are compared together, which catches an extra file, a lost one and one
    // copied from the wrong source.
    Snapshot expected;
    for (const auto& name : c.created)
        expected[name] = "good";
    EXPECT_EQ(created, expected);
}

// Good members stand after bad ones to show that copying goes on. "sub/../../evil.ufo" starts
// inside the release and still climbs out, so looking at the first component is not enough. In the
// AI case the refused line keeps its number: "ok" is second and is read from "x(2)". Empty names
// are refused as well. The soft mutator case puts ".." into the data file name itself, from which
// both of its members are derived.
INSTANTIATE_TEST_SUITE_P(
    MemberPaths, TraversalRefused,
    ::testing::Values(
        TraversalCase{"tcSourceAboveThePackage",
                      TamType::TC,
                      "x.tc",
                      {"X", "d", "c", "..\\secret.ufo a.ufo", "good.ufo b.ufo"},
                      {"good.ufo"},
                      {"..\\secret.ufo a.ufo"},
                      {"b.ufo"}},
        TraversalCase{"tcDestinationsOutsideTheRelease",
                      TamType::TC,
                      "x.tc",
                      {"X", "d", "c", "good.ufo ..\\..\\evil.ufo", "good.ufo sub/../../evil.ufo",
                       "good.ufo \\evil.ufo", "good.ufo /evil.ufo", "good.ufo C:\\evil.ufo",
                       "good.ufo a\\\\evil.ufo", "good.ufo ", "good.ufo ok.ufo"},
                      {"good.ufo"},
                      {"good.ufo ..\\..\\evil.ufo", "good.ufo sub/../../evil.ufo",
                       "good.ufo \\evil.ufo", "good.ufo /evil.ufo", "good.ufo C:\\evil.ufo",
                       "good.ufo a\\\\evil.ufo", "good.ufo "},
                      {"ok.ufo"}},
        TraversalCase{"tcAbsoluteSource",
                      TamType::TC,
                      "x.tc",
                      {"X", "d", "c", " a.ufo", "\\etc\\passwd a.ufo"},
                      {},
                      {" a.ufo", "\\etc\\passwd a.ufo"},
                      {}},
        TraversalCase{"aiDestinations",
                      TamType::AI,
                      "x.ai",
                      {"X", "d", "c", "..\\..\\..\\evil", "ok", ""},
                      {"x(2)"},
                      {"..\\..\\..\\evil", ""},
                      {"ok"}},
        TraversalCase{"packUnitNames",
                      TamType::UnitPack,
                      "x.pac",
                      {"X", "d", "..\\secret", "C:secret", "", "good"},
                      {"good.ufo"},
                      {"..\\secret", "C:secret", ""},
                      {"good.ufo"}},
        TraversalCase{"softMutatorName",
                      TamType::Mutator,
                      "..\\chaos.tam",
                      {"X", "d", "c", "1"},
                      {},
                      {"..\\chaos.sm", "..\\chaos(1).ccx"},
                      {}}),
    [](const auto& testInfo) { return testInfo.param.name; });

TEST_F(TamConversion, refusedMessageGivesTheReason)
{
    // One line for each reason. No file "a" exists in the package, yet the message has no part
    // about missing members: the paths are judged before the source is looked for.
    pkg.dataFile("x.tc", {"X", "d", "c", "a ..\\evil", "a /evil", "a C:evil", "a b\\\\c"});
    auto j = job(ReleaseKind::TC, "x.tc");
    convertTAMTC(j, files);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0],
              "These members were not copied, because their paths would lead outside the package "
              "or the release folder:\r\n"
              "\"a ..\\evil\": a \"..\" component\r\n"
              "\"a /evil\": an absolute path\r\n"
              "\"a C:evil\": a drive or \":\"\r\n"
              "\"a b\\\\c\": an empty component");
}

// --- members that are not there --------------------------------------------------------

TEST_F(TamConversion, missingMembersAreNotListedAndNamedOnceAtTheEnd)
{
    // Three different failures surround one good member: "gone.hpi" does not exist, "dir" is a
    // folder and cannot be copied as a file, and "..\bad" is refused.
    pkg.dataFile("x.tc",
                 {"X", "d", "c", "gone.hpi gone.hpi", "a.hpi a.hpi", "dir b.hpi", "..\\bad c.hpi"})
        .file("a.hpi", "a")
        .file("dir/inside", "i");
    auto j = job(ReleaseKind::TC, "x.tc");
    const auto report = convertTAMTC(j, files);

    EXPECT_TRUE(report.finished);
    // Missing members are reported by their full path in the package, while refused ones are
    // reported by the text of their line.
    EXPECT_EQ(report.missing, (Lines{pkg.path("gone.hpi"), pkg.path("dir")}));
    EXPECT_EQ(j.lst3files, (Lines{"\\Korvan\\TC-X\\info.txt", "\\Korvan\\TC-X\\ccodes.txt",
                                  "\\Korvan\\TC-X\\a.hpi"}));
    EXPECT_FALSE(game.exists("Korvan/TC-X/gone.hpi"));
    EXPECT_FALSE(game.exists("Korvan/TC-X/b.hpi"));
    ASSERT_EQ(host.messages.size(), 1u);
    // Both groups share one message: refused members first, then a blank line, then the missing
    // ones in the order of the data file.
    EXPECT_EQ(host.messages[0],
              "These members were not copied, because their paths would lead outside the package "
              "or the release folder:\r\n"
              "\"..\\bad c.hpi\": a \"..\" component\r\n\r\n"
              "These members were not copied, because they are missing in the package or could "
              "not be read:\r\n\"" +
                  korvan::platform::shownPath(pkg.path("gone.hpi")) + "\"\r\n\"" +
                  korvan::platform::shownPath(pkg.path("dir")) + "\"");
}

TEST_F(TamConversion, missingMembersAreNamedAlsoWhenConversionStopsLater)
{
    // chaos.sm is absent and the count is far out of range, so a member goes missing before the
    // conversion fails.
    pkg.dataFile("chaos.tam", {"Chaos", "d", "c", "1e9"});
    auto j = job(ReleaseKind::Mod, "chaos.tam");
    const auto report = convertTAMMutator(j, files);
    EXPECT_EQ(report.missing, Lines{pkg.path("chaos.sm")});
    // Warning, failure, then the list of missing members. The failure must not swallow that list,
    // since a missing file may be what the user has to put right.
    ASSERT_EQ(host.messages.size(), 3u);
    EXPECT_EQ(host.messages[1], kUnexpected);
    EXPECT_NE(host.messages[2].find(korvan::platform::shownPath(pkg.path("chaos.sm"))),
              std::string::npos);
}

TEST_F(TamConversion, missingMapArchiveLeavesEmptyReleaseAndSaysSo)
{
    // Only the description exists. The missing archive is reported but does not stop the
    // conversion, so the release stays with info.txt alone.
    pkg.file("Lake.txt", "about");
    auto j = job(ReleaseKind::Map, "Lake.ufo");
    const auto report = convertTAMUfo(j, files);
    EXPECT_EQ(report.missing, Lines{pkg.path("Lake.ufo")});
    EXPECT_EQ(j.lst3files, Lines{"\\Korvan\\Map-Lake\\info.txt"});
}

// --- the mutator's count ---------------------------------------------------------------

struct CountCase
{
    std::string name;
    std::string line;
    // No value means that the number does not fit the range; it is distinct from 0, which stands
    // for text without a number.
    std::optional<int> count;
};

void PrintTo(const CountCase& c, std::ostream* os)
{
    *os << c.name;
}

// mutatorCount works on a string alone, so this suite needs no game folder or host.
class MutatorCount : public ::testing::TestWithParam<CountCase>
{
};

TEST_P(MutatorCount, readsLeadingNumberRoundedHalfToEven)
{
    EXPECT_EQ(mutatorCount(GetParam().line), GetParam().count);
}

// Blanks are removed before reading, so " 1 2 " is 12, and text after the number is ignored. A
// half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4, but 2.51 gives 3. Rounding comes
// before the range check: 32767.4 becomes 32767 and fits, while 32767.5 becomes 32768 and has no
// value. An exponent too small to represent gives 0, one too large gives no value.
INSTANTIATE_TEST_SUITE_P(
    Lines, MutatorCount,
    ::testing::Values(CountCase{"plain", "2", 2}, CountCase{"blanksIgnored", " 1 2 ", 12},
                      CountCase{"textAfter", "3 files", 3}, CountCase{"empty", "", 0},
                      CountCase{"noNumber", "abc", 0}, CountCase{"signOnly", "-", 0},
                      CountCase{"halfDown", "2.5", 2}, CountCase{"halfUp", "3.5", 4},
                      CountCase{"negativeHalf", "-0.5", 0}, CountCase{"overHalf", "2.51", 3},
                      CountCase{"fractionOnly", ".5", 0}, CountCase{"plusSign", "+4", 4},
                      CountCase{"exponent", "2e1", 20}, CountCase{"negative", "-3", -3},
                      CountCase{"highest", "32767", 32767}, CountCase{"tooHigh", "32768", {}},
                      CountCase{"lowest", "-32768", -32768}, CountCase{"tooLow", "-32769", {}},
                      CountCase{"roundsIntoRange", "32767.4", 32767},
                      CountCase{"roundsOutOfRange", "32767.5", {}},
                      CountCase{"hugeExponent", "1e999", {}},
                      CountCase{"tinyExponent", "1e-999", 0}),
    [](const auto& testInfo) { return testInfo.param.name; });

} // namespace
} // namespace korvan::importer
