// The catalogue: which data-directory folders are releases of which kind, the Misc folders'
// loose files and their descriptions, description files, and the compatibility rule.
#include "catalogue/Catalogue.h"

#include "GameFolder.h"
#include "ScriptedHost.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

using namespace korvan::catalogue;
using korvan::fs::FileOps;
using korvan::fs::NameList;
using korvan::test::GameFolder;
using korvan::test::ScriptedHost;
using Names = std::vector<std::string>;

namespace {

// Fixture with a data directory whose folders mix valid release names, near misses and Misc
// folders. SetUp fills the catalogue's folder list from disk, and list() then asks for one kind.
class ReleaseListing : public testing::Test
{
protected:
    void SetUp() override
    {
        // Prefixes come in mixed case on purpose. "TC" and "Racer" lack the dash that ends a
        // prefix, so no kind may claim them.
        for (const char* f :
             {"TC-Cavedog TA", "TC-Misc", "tc-Zed", "TC", "AI-Cavedog AI", "ai-Smart",
              "race-Foo~Bar", "Race-Arm Plus", "Racer", "Mod-Speed", "MOD-Lower", "Map-Big Pack",
              "Unit-Misc", "unit-Walker", "KVN-Sel", "KVN-Changes", "Readme"})
            g.folder(std::string("Korvan/") + f);
        // The text files carry the extension in three spellings and must stay out of the listing
        // even without a matching .ufo, as "c.TXT" and "Notes.Txt" do. "ab" is too short to hold
        // an extension.
        for (const char* f : {"a.ufo", "a.txt", "b.UFO", "c.TXT", "Notes.Txt", "ab"})
            g.file(std::string("Korvan/Map-MISC/") + f);
        // The subfolder must not turn up among the loose files.
        g.folder("Korvan/Map-MISC/sub").file("Korvan/Unit-Misc/tank.ufo");
        // Set before dataDir() is asked for on the next line, since that path lies below taDir.
        cat.taDir = g.taDir();
        ASSERT_TRUE(files.folderArray(cat.dataFolders, cat.dataDir()));
    }
    Names list(ReleaseKind kind) const { return listReleases(cat, files, kind); }

    GameFolder g{false};
    ScriptedHost host;
    // Built from host, so host has to stay declared above it: members are constructed in
    // declaration order.
    FileOps files{host};
    Catalogue cat;
};

// For TC, "Misc" is an ordinary release. For units the Misc folder is replaced by its contents, so
// "tank.ufo" stands where "Misc" would sort, before "Walker". The "~" of a folder name is shown as
// "/".
TEST_F(ReleaseListing, eachKindInDataFolderOrder)
{
    EXPECT_EQ(list(ReleaseKind::TC), (Names{"Cavedog TA", "Misc", "Zed"}));
    EXPECT_EQ(list(ReleaseKind::AI), (Names{"Cavedog AI", "Smart"}));
    EXPECT_EQ(list(ReleaseKind::Race), (Names{"Arm Plus", "Foo/Bar"}));
    EXPECT_EQ(list(ReleaseKind::Mod), (Names{"Lower", "Speed"}));
    EXPECT_EQ(list(ReleaseKind::Unit), (Names{"tank.ufo", "Walker"}));
}

TEST_F(ReleaseListing, miscFolderInAnyCaseGivesItsLooseFilesWithoutDescriptions)
{
    EXPECT_EQ(list(ReleaseKind::Map), (Names{"Big Pack", "a.ufo", "ab", "b.UFO"}));
}

// "TC" and the empty name are shorter than the prefixes, so the check must cope with names that
// end early. Being a Misc folder depends on the kind as well: Unit has one, TC does not.
TEST_F(ReleaseListing, programFoldersBelongToNoKind)
{
    for (const auto& k : kinds())
        for (const char* folder : {"KVN-Sel", "KVN-Changes", "Readme", "Racer", "TC", ""})
            EXPECT_FALSE(folderIsOfKind(folder, k.kind)) << folder << " as " << k.tabCaption;
    EXPECT_FALSE(folderIsMisc("TC-Misc", ReleaseKind::TC));
    EXPECT_TRUE(folderIsMisc("unit-MISC", ReleaseKind::Unit));
}

TEST_F(ReleaseListing, displayNameBuildsTheFolderPathWithTheBuiltPrefix)
{
    const std::string folder = cat.releaseFolder(ReleaseKind::Race, "Foo/Bar");
    // The folder on disk is "race-Foo~Bar", but the path is built with "Race-". The existence
    // check below therefore passes only if the lookup ignores letter case.
    EXPECT_EQ(folder, g.taDir() + "\\Korvan\\Race-Foo~Bar");
    EXPECT_TRUE(files.DoesFolderExist(folder));
    // A loose file has no folder of its own: that is how it is told apart.
    EXPECT_FALSE(files.DoesFolderExist(cat.releaseFolder(ReleaseKind::Map, "a.ufo")));
}

TEST_F(ReleaseListing, looseFileFindsItsDescriptionByName)
{
    // Only the last extension is exchanged, so "Map.v2.ufo" keeps its ".v2", and the new one is
    // lower case whatever the old one was.
    EXPECT_EQ(looseInfoName("a.ufo"), "a.txt");
    EXPECT_EQ(looseInfoName("b.UFO"), "b.txt");
    EXPECT_EQ(looseInfoName("Map.v2.ufo"), "Map.v2.txt");
    // Replaces the a.txt that SetUp made. The read below spells the folder "Map-Misc" although it
    // is "Map-MISC" on disk.
    g.file("Korvan/Map-MISC/a.txt", "A map.\r\nFor 4 players.\r\n");
    EXPECT_EQ(readDescriptionLines(cat.dataDir() + "\\Map-Misc\\" + looseInfoName("a.ufo")),
              (Names{"A map.", "For 4 players."}));
}

// CR LF counts as one line end; taken as two it would add an empty line after " ARM". The "\n\r\n"
// after "any" ends that line and then an empty one, and the final "*" counts without a line end.
TEST(DescriptionFile, linesEndAtCrLfCrOrLfAndAreNotTrimmed)
{
    GameFolder g(false);
    g.file("Korvan/Race-Foo/CCODES.TXT", " ARM\r\nCORE \rany\n\r\n*");
    EXPECT_EQ(readDescriptionLines(g.path("Korvan\\Race-Foo\\ccodes.txt")),
              (Names{" ARM", "CORE ", "any", "", "*"}));
}

TEST(DescriptionFile, byteOrderMarkIsNoPartOfTheFirstLine)
{
    GameFolder g(false);
    // The "H" ends the last hex escape. Text starting with a digit or a letter from A to F would
    // be read as part of it.
    g.file("info.txt", "\xEF\xBB\xBFHello\r\n");
    EXPECT_EQ(readDescriptionLines(g.path("info.txt")), Names{"Hello"});
}

// The two results must stay distinct: an empty list means the file was read, nullopt that it could
// not be.
TEST(DescriptionFile, emptyFileHasNoLinesAndAMissingOneCannotBeRead)
{
    GameFolder g(false);
    g.file("ccodes.txt", "");
    EXPECT_EQ(readDescriptionLines(g.path("ccodes.txt")), Names{});
    EXPECT_EQ(readDescriptionLines(g.path("none.txt")), std::nullopt);
}

// --- compatibility rule -------------------------------------------------------------------

struct CompatCase
{
    // Becomes part of the test's name, so it has to be unique and made of letters and digits.
    const char* name;
    std::vector<std::string> tcCodes, releaseCodes;
    bool compatible;
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name in place of its raw
// bytes.
void PrintTo(const CompatCase& c, std::ostream* os)
{
    *os << c.name;
}

class CompatibilityRule : public testing::TestWithParam<CompatCase>
{
};

NameList listOf(const std::vector<std::string>& names)
{
    NameList list;
    for (const auto& n : names)
        list.append(n);
    return list;
}

TEST_P(CompatibilityRule, decides)
{
    const CompatCase& c = GetParam();
    EXPECT_EQ(isCompatible(listOf(c.tcCodes), listOf(c.releaseCodes)), c.compatible);
}

// A TC without codes accepts every release. Otherwise one release code must be "*", "any" in any
// case, or equal to a TC code ignoring case: {"foo", "xta"} fits {"CC", "XTA"} through "xta".
// Blanks count, in line with the reader, which does not trim. "*" has its meaning on the release's
// side only, and an empty code matches nothing but an empty TC code.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, CompatibilityRule,
    testing::Values(CompatCase{"tcWithoutCodesAcceptsEverything", {}, {"ARM"}, true},
                    CompatCase{"tcWithoutCodesAcceptsEmptyCodes", {}, {}, true},
                    CompatCase{"starMatchesAnyTC", {"CC"}, {"*"}, true},
                    CompatCase{"anyInUpperCase", {"CC"}, {"ANY"}, true},
                    CompatCase{"anyInMixedCase", {"CC"}, {"aNy"}, true},
                    CompatCase{"codeMatchesIgnoringCase", {"CC", "XTA"}, {"foo", "xta"}, true},
                    CompatCase{"noCommonCode", {"CC"}, {"XTA", "TAT"}, false},
                    CompatCase{"emptyCodesFileFails", {"CC"}, {}, false},
                    CompatCase{"leadingBlankDoesNotMatchPlain", {"CC"}, {" CC"}, false},
                    CompatCase{"leadingBlankMatchesLeadingBlank", {" CC"}, {" cc"}, true},
                    CompatCase{"blankStarIsNoStar", {"CC"}, {" *"}, false},
                    CompatCase{"anythingIsNotAny", {"CC"}, {"anything"}, false},
                    CompatCase{"starIsExactNotAWildcardOfTC", {"*"}, {"CC"}, false},
                    CompatCase{"emptyCodeIsNoMatchForTheUnusedSlot", {"CC"}, {""}, false},
                    CompatCase{"emptyCodeMatchesAnEmptyTCCode", {"CC", ""}, {""}, true}),
    [](const testing::TestParamInfo<CompatCase>& testInfo) {
        return std::string(testInfo.param.name);
    });

} // namespace
