// The saved selection: the bytes of the seven files, the cleared state, and what loading
// makes of every shape a file can have (including none at all).
#include "catalogue/SelectionStore.h"

#include "GameFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace stdfs = std::filesystem;
using namespace korvan::catalogue;
using korvan::test::GameFolder;
using Names = std::vector<std::string>;

namespace {

// A plain char pointer, so joining it to a literal needs a std::string on one side.
const char* const kSel = "Korvan/KVN-Sel/";

Names namesIn(const stdfs::path& dir)
{
    Names names;
    for (const auto& e : stdfs::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    // A directory iterator gives its entries in no specified order. The sort goes by bytes, which
    // puts capitals before small letters.
    std::sort(names.begin(), names.end());
    return names;
}

// In the sorted order that namesIn returns, which is not the order in which the store handles the
// files.
const Names kSevenFiles{"selAI.txt", "selMaps.txt",  "selMods.txt", "selRaces.txt",
                        "selTC.txt", "selUnits.txt", "selZoXM.txt"};

// For the kinds that hold a list. Repeated names are passed on as they are, since the store has to
// keep them.
void chooseAll(Selection& selection, ReleaseKind kind, const Names& names)
{
    for (const auto& name : names)
        selection.choose(kind, name);
}

// The shared sample for the save and load tests. It has a "/" in the AI and in a race, one race
// chosen twice, and no mods, so that name conversion, repeats and an empty list are all covered.
Catalogue filledSelection(const GameFolder& g)
{
    Catalogue cat;
    cat.taDir = g.taDir();
    cat.selection.choose(ReleaseKind::TC, "Core Contingency");
    cat.selection.choose(ReleaseKind::AI, "Smart/AI");
    chooseAll(cat.selection, ReleaseKind::Race, {"Foo/Bar", "Arm Plus", "Foo/Bar"});
    chooseAll(cat.selection, ReleaseKind::Map, {"a.ufo"});
    chooseAll(cat.selection, ReleaseKind::Unit, {"Walker"});
    // mnuMMcompress is left out and stays off, which puts a "False" between two "True" lines in
    // the saved file.
    cat.selection.setMenuMod({.mnuMMenable = true, .mnuMMsmall = true});
    return cat;
}

// Copied into a Names so that the comparison is by text and a failure prints both lists.
TEST(SelectionStore, filesAreHandledInTheirFixedOrder)
{
    EXPECT_EQ(Names(selectionFiles().begin(), selectionFiles().end()),
              (Names{"selTC.txt", "selAI.txt", "selRaces.txt", "selMods.txt", "selMaps.txt",
                     "selUnits.txt", "selZoXM.txt"}));
}

TEST(SelectionStore, saveSelsWritesEachFieldAsCrLfLines)
{
    GameFolder g;
    ASSERT_TRUE(saveSels(filledSelection(g)));
    EXPECT_EQ(g.read(std::string(kSel) + "selTC.txt"), "Core Contingency\r\n");
    // The AI is written in its folder form, with "~" for "/", while the races below keep their
    // "/". Other code that reads these files has to expect both.
    EXPECT_EQ(g.read(std::string(kSel) + "selAI.txt"), "Smart~AI\r\n");
    EXPECT_EQ(g.read(std::string(kSel) + "selRaces.txt"), "Foo/Bar\r\nArm Plus\r\nFoo/Bar\r\n");
    EXPECT_EQ(g.read(std::string(kSel) + "selMods.txt"), ""); // no entries: zero lines
    EXPECT_EQ(g.read(std::string(kSel) + "selMaps.txt"), "a.ufo\r\n");
    EXPECT_EQ(g.read(std::string(kSel) + "selUnits.txt"), "Walker\r\n");
    // The lines stand for enable, compress and small, in that order; loading goes by position.
    EXPECT_EQ(g.read(std::string(kSel) + "selZoXM.txt"), "True\r\nFalse\r\nTrue\r\n");
    // Also shows that saving leaves no additional file behind in the folder.
    EXPECT_EQ(namesIn(g.root() / "Korvan/KVN-Sel"), kSevenFiles);
}

// A cleared file holds one empty line. That differs from a saved empty list, which has zero bytes,
// as selMods.txt shows in the test above.
TEST(SelectionStore, killSelsLeavesEachFileExactlyCrLf)
{
    GameFolder g;
    // Gives the files real content first, so that the test sees it being replaced.
    ASSERT_TRUE(saveSels(filledSelection(g)));
    // A fresh catalogue with nothing but its directory set: clearing does not depend on what was
    // selected before.
    Catalogue cat;
    cat.taDir = g.taDir();
    ASSERT_TRUE(killSels(cat));
    for (const auto& file : kSevenFiles)
        EXPECT_EQ(g.read(std::string(kSel) + file), "\r\n") << file;
    EXPECT_EQ(namesIn(g.root() / "Korvan/KVN-Sel"), kSevenFiles);
}

TEST(SelectionStore, savedSelectionLoadsBackAsItWas)
{
    GameFolder g;
    const Catalogue saved = filledSelection(g);
    ASSERT_TRUE(saveSels(saved));
    Catalogue cat;
    cat.taDir = g.taDir();
    loadSels(cat);
    EXPECT_EQ(cat.selection.selTC(), saved.selection.selTC());
    // The name went through the file as "Smart~AI" and must still equal the one held before the
    // save.
    EXPECT_EQ(cat.selection.selAI(), saved.selection.selAI());
    EXPECT_EQ(cat.selection.selRaces(), saved.selection.selRaces());
    EXPECT_EQ(cat.selection.selMods(), saved.selection.selMods());
    EXPECT_EQ(cat.selection.selMaps(), saved.selection.selMaps());
    EXPECT_EQ(cat.selection.selUnits(), saved.selection.selUnits());
    EXPECT_TRUE(cat.selection.menuMod().mnuMMenable);
    EXPECT_FALSE(cat.selection.menuMod().mnuMMcompress);
    EXPECT_TRUE(cat.selection.menuMod().mnuMMsmall);
    // Counts entries, not different names: "Foo/Bar" was chosen twice and counts twice.
    EXPECT_EQ(english(cat.selection.summary(ReleaseKind::Race)), "3 3rd Party Races Enabled");
    EXPECT_EQ(english(cat.selection.summary(ReleaseKind::Mod)), "0 Modifications Enabled");
    EXPECT_EQ(english(cat.selection.summary(ReleaseKind::Map)), "1 3rd Party Maps Enabled");
    EXPECT_EQ(english(cat.selection.summary(ReleaseKind::Unit)), "1 3rd Party Units Enabled");
}

// Loading into a catalogue that is already in use must replace its selection. If the lists were
// merely added to, "Old" and "old.ufo" would survive, although no file names them.
TEST(SelectionStore, loadingEmptiesTheListsFirst)
{
    GameFolder g;
    Catalogue cat;
    cat.taDir = g.taDir();
    cat.selection.choose(ReleaseKind::Race, "Old");
    cat.selection.choose(ReleaseKind::Map, "old.ufo");
    cat.selection.choose(ReleaseKind::TC, "Old TC");
    loadSels(cat); // the cleared state
    EXPECT_TRUE(cat.selection.selRaces().empty());
    EXPECT_TRUE(cat.selection.selMaps().empty());
    EXPECT_EQ(cat.selection.selTC(), "Cavedog TA");
    EXPECT_EQ(english(cat.selection.summary(ReleaseKind::Map)), "0 3rd Party Maps Enabled");
}

// Files that exist under another spelling are read and then rewritten under that spelling. On a
// file system that tells case apart, a second "KVN-Sel" folder or a second selTC.txt would
// otherwise appear beside the first, and later loads could pick either.
TEST(SelectionStore, filesAreFoundAndReplacedInOtherLetterCase)
{
    GameFolder g(false);
    // Just two of the seven files exist; the load has to manage without the others, and the save
    // creates them.
    g.file("Korvan/kvn-sel/SELTC.TXT", "Zed\r\n").file("Korvan/kvn-sel/SelRaces.TXT", "Foo\r\n");
    Catalogue cat;
    cat.taDir = g.taDir();
    loadSels(cat);
    EXPECT_EQ(cat.selection.selTC(), "Zed");
    EXPECT_EQ(cat.selection.selRaces().names(), Names{"Foo"});
    cat.selection.choose(ReleaseKind::TC, "Other");
    (void)saveSels(cat);
    EXPECT_EQ(g.read("Korvan/kvn-sel/SELTC.TXT"), "Other\r\n");
    EXPECT_FALSE(g.exists("Korvan/KVN-Sel"));
    // The two old files keep their spelling and the five new ones get the usual one. Capitals sort
    // first, so "SELTC.TXT" leads and "SelRaces.TXT" follows.
    EXPECT_EQ(namesIn(g.root() / "Korvan/kvn-sel"),
              (Names{"SELTC.TXT", "SelRaces.TXT", "selAI.txt", "selMaps.txt", "selMods.txt",
                     "selUnits.txt", "selZoXM.txt"}));
}

TEST(SelectionStore, withoutItsFolderSavingFailsAndMakesNone)
{
    GameFolder g(false);
    // The data folder is there and only the selection folder is missing, so the failure comes from
    // that alone. Saving and clearing report it and do not create the folder.
    g.folder("Korvan");
    Catalogue cat;
    cat.taDir = g.taDir();
    EXPECT_FALSE(saveSels(cat));
    EXPECT_FALSE(killSels(cat));
    EXPECT_FALSE(g.exists("Korvan/KVN-Sel"));
}

// --- loading, case by case ----------------------------------------------------------------

struct LoadCase
{
    const char* name;
    // Over the cleared state: new bytes, or none for a missing file.
    std::map<std::string, std::optional<std::string>> files;
    // The defaults from here on describe the cleared state, so a row states only what differs.
    // Rows are filled by position: one that sets racesSummary has to spell out every field before
    // it, and a new field in the middle would shift the existing rows.
    std::string selTC = "Cavedog TA";
    std::string selAI = "Cavedog AI";
    Names races = {};
    bool enable = false, compress = false, small = false;
    std::string racesSummary = "0 3rd Party Races Enabled";
    // A folder in the file's place exists but cannot be read as a file, which gives a read failure
    // without touching permissions.
    std::vector<std::string> unreadable = {}; // made as folders of that name
};

void PrintTo(const LoadCase& c, std::ostream* os)
{
    *os << c.name;
}

class LoadTable : public testing::TestWithParam<LoadCase>
{
};

TEST_P(LoadTable, loads)
{
    const LoadCase& c = GetParam();
    GameFolder g;
    for (const auto& [file, bytes] : c.files) {
        // Bytes replace the cleared file, an empty string included, which leaves a file of zero
        // bytes; nullopt removes the file altogether.
        if (bytes)
            g.file(kSel + file, *bytes);
        else
            stdfs::remove(g.root() / (kSel + file));
    }
    for (const auto& file : c.unreadable) {
        // The cleared file occupies the name and has to go before a folder can be made there.
        stdfs::remove(g.root() / (kSel + file));
        g.folder(kSel + file);
    }
    Catalogue cat;
    cat.taDir = g.taDir();
    loadSels(cat);
    EXPECT_EQ(cat.selection.selTC(), c.selTC);
    EXPECT_EQ(cat.selection.selAI(), c.selAI);
    EXPECT_EQ(cat.selection.selRaces().names(), c.races);
    EXPECT_EQ(english(cat.selection.summary(ReleaseKind::Race)), c.racesSummary);
    EXPECT_EQ(cat.selection.menuMod().mnuMMenable, c.enable);
    EXPECT_EQ(cat.selection.menuMod().mnuMMcompress, c.compress);
    EXPECT_EQ(cat.selection.menuMod().mnuMMsmall, c.small);
}

// Built from the store's own list, so a file added there is covered here without a change.
std::map<std::string, std::optional<std::string>> allMissing()
{
    std::map<std::string, std::optional<std::string>> m;
    for (const char* f : selectionFiles())
        m[f] = std::nullopt;
    return m;
}

// TC and AI take their first line, and the default if it is empty or absent, even when more lines
// follow. Race lines keep blanks and repeats but skip empty lines: "Foo", "", "Foo" gives two
// entries. An option is on only if its line is exactly "True", so "true" and "True " leave it off;
// absent lines count as off and a fourth is ignored. In the last row selAI.txt still loads
// although three others cannot be read: the files fail independently.
INSTANTIATE_TEST_SUITE_P(
    SelectionStore, LoadTable,
    testing::Values(
        LoadCase{"clearedStateGivesTheDefaults", {}},
        LoadCase{"zeroByteRacesGiveNoRaces", {{"selRaces.txt", ""}}},
        LoadCase{"emptyLineIsNoEntryAndRepeatsStay",
                 {{"selRaces.txt", "Foo\r\n\r\nFoo\r\n"}},
                 "Cavedog TA",
                 "Cavedog AI",
                 {"Foo", "Foo"},
                 false,
                 false,
                 false,
                 "2 3rd Party Races Enabled"},
        LoadCase{"namesKeepBlanksAndSlashes",
                 {{"selRaces.txt", "Foo/Bar\r\n Arm Plus \r\n"}},
                 "Cavedog TA",
                 "Cavedog AI",
                 {"Foo/Bar", " Arm Plus "},
                 false,
                 false,
                 false,
                 "2 3rd Party Races Enabled"},
        LoadCase{"zeroByteTCAndAIGiveTheDefaults", {{"selTC.txt", ""}, {"selAI.txt", ""}}},
        LoadCase{"firstLineOnlyOfTCAndAI",
                 {{"selTC.txt", "Zed\r\nignored\r\n"}, {"selAI.txt", "Smart\r\n\r\nx\r\n"}},
                 "Zed",
                 "Smart"},
        LoadCase{"emptyFirstLineIsTheDefaultEvenWithMore", {{"selTC.txt", "\r\nZed\r\n"}}},
        LoadCase{"linesEndedWithLfAlone",
                 {{"selTC.txt", "Zed\n"}, {"selRaces.txt", "A\nB\n"}},
                 "Zed",
                 "Cavedog AI",
                 {"A", "B"},
                 false,
                 false,
                 false,
                 "2 3rd Party Races Enabled"},
        LoadCase{"falseTrueTrueChecksTheOptionsOnly",
                 {{"selZoXM.txt", "False\r\nTrue\r\nTrue\r\n"}},
                 "Cavedog TA",
                 "Cavedog AI",
                 {},
                 false,
                 true,
                 true},
        LoadCase{"lowerCaseTrueTurnsNothingOn", {{"selZoXM.txt", "true\r\ntrue\r\ntrue\r\n"}}},
        LoadCase{"trueWithABlankTurnsNothingOn", {{"selZoXM.txt", "True \r\n TRUE\r\n"}}},
        LoadCase{"singleTrueTurnsOnTheModifierOnly",
                 {{"selZoXM.txt", "True\r\n"}},
                 "Cavedog TA",
                 "Cavedog AI",
                 {},
                 true},
        LoadCase{"allTrue",
                 {{"selZoXM.txt", "True\r\nTrue\r\nTrue\r\nTrue\r\n"}},
                 "Cavedog TA",
                 "Cavedog AI",
                 {},
                 true,
                 true,
                 true},
        LoadCase{"missingFilesLoadAsTheirDefaults", allMissing()},
        LoadCase{"missingTCWithTheRestPresent",
                 {{"selTC.txt", std::nullopt}, {"selRaces.txt", "Foo\r\n"}},
                 "Cavedog TA",
                 "Cavedog AI",
                 {"Foo"},
                 false,
                 false,
                 false,
                 "1 3rd Party Races Enabled"},
        LoadCase{"unreadableFilesLoadAsTheirDefaults",
                 {{"selAI.txt", "Smart\r\n"}},
                 "Cavedog TA",
                 "Smart",
                 {},
                 false,
                 false,
                 false,
                 "0 3rd Party Races Enabled",
                 {"selTC.txt", "selRaces.txt", "selZoXM.txt"}}),
    [](const testing::TestParamInfo<LoadCase>& testInfo) {
        // GoogleTest accepts letters, digits and underscores here and needs unique names, which
        // the rows' names keep to.
        return std::string(testInfo.param.name);
    });

} // namespace
