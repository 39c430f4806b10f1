/*
 * Runs tables of cases through GoogleTest against three functions: guessKind, which judges a
 * download by its file names, guessName, which takes a title from a folder or file name, and
 * entryRefusal, which says why an archive entry is turned away. Each table has the same parts: a
 * struct with the input and the expected answer, a stream operator, an empty fixture, one TEST_P
 * body and an instantiation that feeds the cases in. To cover a new rule, add a case to a table;
 * the test bodies stay as they are.
 */
#include "import/ReleaseGuess.h"

#include "import/ArchiveInstall.h"

#include <gtest/gtest.h>
#include <ostream>

namespace korvan::importer {
namespace {

using catalogue::ReleaseKind;
using Inner = std::vector<std::string>;

// The cases fill this struct with designated initializers, so it has to stay an aggregate, and its
// fields have to keep the order in which the cases name them.
struct KindCase
{
    // Also becomes the last part of the test's name, through the lambda that closes the
    // instantiation. GoogleTest therefore needs it to be unique within the table and made only of
    // ASCII letters, digits and underscores.
    const char* name;
    // Each entry is a path and the names inside it if it is an archive. Empty braces give no
    // names, which serves both for loose files and for an archive whose contents are not known,
    // such as mystery.hpi.
    std::vector<GuessFile> files;
    // Still checked when nothing was recognised: the cases with neither certainty nor other kinds
    // expect Mod as the fallback.
    ReleaseKind kind;
    bool certain;
    // The other kinds whose marks the files carry, less likely than `kind`.
    std::vector<ReleaseKind> others = {};
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace.
// Without it, a failing case would be shown as a dump of bytes instead of its name.
std::ostream& operator<<(std::ostream& os, const KindCase& c)
{
    return os << c.name;
}

class GuessKind : public ::testing::TestWithParam<KindCase>
{
};

TEST_P(GuessKind, fromTheNamesInside)
{
    const auto& c = GetParam();
    const auto guess = guessKind(c.files);
    // Joins the kinds' short words into one string, so that a failure prints words and the
    // comparison covers order as well as content.
    auto words = [](const std::vector<ReleaseKind>& kinds) {
        std::string out;
        for (const auto k : kinds)
            out += std::string(catalogue::info(k).shortWord) + " ";
        return out;
    };
    EXPECT_EQ(words({guess.kind}), words({c.kind}));
    EXPECT_EQ(guess.certain, c.certain);
    // A kind recognised is the first candidate; an unrecognised download has none.
    std::vector<ReleaseKind> candidates;
    // Rebuilds the expected list from the case. For raceBesideLooseMapsAndAi it is Race, Map, AI;
    // for mystery.hpi, neither certain nor with others, it stays empty although the expected kind
    // is Mod.
    if (c.certain || !c.others.empty())
        candidates.push_back(c.kind);
    candidates.insert(candidates.end(), c.others.begin(), c.others.end());
    EXPECT_EQ(words(guess.candidates), words(candidates));
    // Ambiguous means more than one candidate. Having none at all is uncertain but not ambiguous,
    // so the two flags are checked apart.
    EXPECT_EQ(guess.ambiguous(), !c.others.empty());
}

// Names inside archives are written with backslashes and may list the folder itself, while the
// loose files in the cases use forward slashes. Between them the cases cover both separators.
const Inner kMapInside = {"maps", "maps\\Lakes.tnt", "maps\\Lakes.ota"};
// Holds neither a commander nor gamedata\sidedata.tdf, either of which would turn the expected
// kind from Unit into Race.
const Inner kUnitInside = {"units", "units\\armfoo.fbi", "unitpics\\armfoo.pcx"};

// The cases also fix which mark outranks which. An exe beside two archives makes a TC, but beside
// a single one it is ignored and units.hpi decides. TotalA.exe settles the matter in either letter
// case: with units, maps and AI files next to it the guess stays certain, with TC as its only
// candidate. Otherwise mixed marks make the guess uncertain, and the candidates run with Race or
// Unit first, then Map, then AI. A readme or info text does not disturb a certain guess.
INSTANTIATE_TEST_SUITE_P(
    Downloads, GuessKind,
    ::testing::Values(
        KindCase{.name = "totalaExeAtTheTop",
                 .files = {{"TotalA.exe", {}}, {"readme.txt", {}}},
                 .kind = ReleaseKind::TC,
                 .certain = true},
        KindCase{.name = "otherExeBesideSeveralArchives",
                 .files = {{"mytc.exe", {}}, {"tc1.hpi", {}}, {"tc2.ccx", {}}},
                 .kind = ReleaseKind::TC,
                 .certain = true},
        KindCase{.name = "exeBesideOneArchiveIsNoTc",
                 .files = {{"setup.exe", {}}, {"units.hpi", kUnitInside}},
                 .kind = ReleaseKind::Unit,
                 .certain = true},
        KindCase{.name = "aiFiles",
                 .files = {{"ai/Tough.ai", {}}, {"info.txt", {}}},
                 .kind = ReleaseKind::AI,
                 .certain = true},
        KindCase{.name = "aiFileInsideAnArchive",
                 .files = {{"brain.hpi", Inner{"ai", "ai\\Brain.ai"}}},
                 .kind = ReleaseKind::AI,
                 .certain = true},
        KindCase{.name = "oneMapArchive",
                 .files = {{"Lakes.ufo", kMapInside}, {"Lakes.txt", {}}},
                 .kind = ReleaseKind::Map,
                 .certain = true},
        KindCase{.name = "looseMapFiles",
                 .files = {{"maps/Lakes.tnt", {}}, {"maps/Lakes.ota", {}}},
                 .kind = ReleaseKind::Map,
                 .certain = true},
        KindCase{.name = "unitsWithASideDataFileIsARace",
                 .files = {{"race.ufo", Inner{"units\\xxxfoo.fbi", "gamedata\\sidedata.tdf"}}},
                 .kind = ReleaseKind::Race,
                 .certain = true},
        KindCase{.name = "unitsWithACommanderIsARace",
                 .files = {{"units/XXXCOM.FBI", {}}, {"units/xxxtank.fbi", {}}},
                 .kind = ReleaseKind::Race,
                 .certain = true},
        KindCase{.name = "unitsWithoutCommanderIsAUnit",
                 .files = {{"tank.ufo", kUnitInside}},
                 .kind = ReleaseKind::Unit,
                 .certain = true},
        KindCase{.name = "gamedataOnlyIsAMod",
                 .files = {{"gamedata/moveinfo.tdf", {}}, {"readme.txt", {}}},
                 .kind = ReleaseKind::Mod,
                 .certain = true},
        KindCase{.name = "unreadableArchiveIsUncertain",
                 .files = {{"mystery.hpi", {}}},
                 .kind = ReleaseKind::Mod,
                 .certain = false},
        KindCase{.name = "loosePicturesAreUncertain",
                 .files = {{"bitmaps/x.pcx", {}}, {"gamedata/a.tdf", {}}},
                 .kind = ReleaseKind::Mod,
                 .certain = false},
        KindCase{.name = "descriptionFilesAloneAreUncertain",
                 .files = {{"readme.txt", {}}},
                 .kind = ReleaseKind::Mod,
                 .certain = false},
        // Marks of several kinds: the likeliest, for the player to confirm.
        KindCase{
            .name = "raceWithAiScriptsIsLikelyARace",
            .files = {{"units/XXXCOM.fbi", {}}, {"units/xxxtank.fbi", {}}, {"ai/XXXHARD.AI", {}}},
            .kind = ReleaseKind::Race,
            .certain = false,
            .others = {ReleaseKind::AI}},
        KindCase{.name = "aiInsideARaceArchive",
                 .files = {{"race.ufo", Inner{"units\\xxxcom.fbi", "ai\\xxx.ai"}}},
                 .kind = ReleaseKind::Race,
                 .certain = false,
                 .others = {ReleaseKind::AI}},
        KindCase{.name = "unitsWithAiScriptsAreLikelyUnits",
                 .files = {{"tank.ufo", kUnitInside}, {"ai/tank.ai", {}}},
                 .kind = ReleaseKind::Unit,
                 .certain = false,
                 .others = {ReleaseKind::AI}},
        KindCase{.name = "raceBesideLooseMapsAndAi",
                 .files = {{"units/XXXCOM.fbi", {}}, {"maps/Try.tnt", {}}, {"ai/xxx.ai", {}}},
                 .kind = ReleaseKind::Race,
                 .certain = false,
                 .others = {ReleaseKind::Map, ReleaseKind::AI}},
        KindCase{.name = "mapWithAiFilesIsLikelyAMap",
                 .files = {{"Lakes.ufo", kMapInside}, {"ai/lakes.ai", {}}},
                 .kind = ReleaseKind::Map,
                 .certain = false,
                 .others = {ReleaseKind::AI}},
        KindCase{.name = "totalConversionHoldsEveryKind",
                 .files = {{"totala.exe", {}},
                           {"units/XXXCOM.fbi", {}},
                           {"maps/Try.tnt", {}},
                           {"ai/xxx.ai", {}}},
                 .kind = ReleaseKind::TC,
                 .certain = true}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

struct NameCase
{
    const char* name;
    // The folder that wraps the whole download, or an empty string if there is none, in which case
    // the name comes from the file.
    const char* wrap;
    const char* file;
    const char* expected;
    bool certain;
    // Set only where the name itself carries a kind in front, as in Race-Core~Prime.
    std::optional<ReleaseKind> kind;
};

std::ostream& operator<<(std::ostream& os, const NameCase& c)
{
    return os << c.name;
}

class GuessName : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(GuessName, fromTheWrappingFolderOrTheFileName)
{
    const auto& c = GetParam();
    const auto guess = guessName(c.wrap, c.file);
    EXPECT_EQ(guess.name, c.expected);
    EXPECT_EQ(guess.certain, c.certain);
    // Compared before the values, so that a kind found on one side only is reported here. The test
    // goes on after a failed EXPECT, hence the check below that both are set before either is
    // dereferenced.
    EXPECT_EQ(guess.kind.has_value(), c.kind.has_value());
    if (c.kind && guess.kind) {
        EXPECT_EQ(*guess.kind, *c.kind);
    }
}

// The file name loses its folders and its extensions, both of them in C:\dl\Lakes.tar.gz, which
// leaves Lakes. Dropping characters costs the certainty: "Über Map!" becomes "ber Map", and
// "!!!.rar" leaves an empty name. A tilde is no such loss, since it stands for a slash:
// Race-Core~Prime gives the kind Race and the certain name Core/Prime.
INSTANTIATE_TEST_SUITE_P(Downloads, GuessName,
                         ::testing::Values(NameCase{.name = "wrapFolderWins",
                                                    .wrap = "Arm Plus",
                                                    .file = "armplus_v2.zip",
                                                    .expected = "Arm Plus",
                                                    .certain = true,
                                                    .kind = {}},
                                           NameCase{.name = "extensionsCut",
                                                    .wrap = "",
                                                    .file = "C:\\dl\\Lakes.tar.gz",
                                                    .expected = "Lakes",
                                                    .certain = true,
                                                    .kind = {}},
                                           NameCase{.name = "bareMap",
                                                    .wrap = "",
                                                    .file = "Lakes.ufo",
                                                    .expected = "Lakes",
                                                    .certain = true,
                                                    .kind = {}},
                                           NameCase{.name = "illegalCharactersDroppedUncertain",
                                                    .wrap = "Über Map!",
                                                    .file = "x.zip",
                                                    .expected = "ber Map",
                                                    .certain = false,
                                                    .kind = {}},
                                           NameCase{.name = "releaseFolderNameGivesKind",
                                                    .wrap = "Race-Core~Prime",
                                                    .file = "x.7z",
                                                    .expected = "Core/Prime",
                                                    .certain = true,
                                                    .kind = ReleaseKind::Race},
                                           NameCase{.name = "nothingLeft",
                                                    .wrap = "",
                                                    .file = "!!!.rar",
                                                    .expected = "",
                                                    .certain = false,
                                                    .kind = {}}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

struct RefusalCase
{
    const char* name;
    ArchiveEntry entry;
    // Empty for an entry that is accepted, otherwise the exact wording of the reason, so rewording
    // a message means changing the cases too.
    std::optional<std::string> refusal;
};

std::ostream& operator<<(std::ostream& os, const RefusalCase& c)
{
    return os << c.name;
}

class EntryRefusal : public ::testing::TestWithParam<RefusalCase>
{
};

// Compares the optionals whole: an accepted entry fails on any reason given, and a refused one
// fails if the reason is absent or differs.
TEST_P(EntryRefusal, saysWhy)
{
    EXPECT_EQ(entryRefusal(GetParam().entry), GetParam().refusal);
}

// Leaves the type at its default, so that the path alone decides the answer.
ArchiveEntry file(std::string path)
{
    ArchiveEntry e;
    e.path = std::move(path);
    return e;
}

ArchiveEntry typed(ArchiveEntryType type)
{
    ArchiveEntry e;
    // An ordinary path, which passes for a folder, so a refusal of a link, device or pipe can only
    // come from the type.
    e.path = "units/x";
    e.type = type;
    return e;
}

// Where two reasons fit, the table fixes the one reported: C:\autoexec.bat also holds a colon but
// counts as an absolute path. A single dot is accepted as a path part, while the empty part in
// maps//x is not. In controlC1 the literal is split because a hex escape takes in every hex digit
// after it, so the 2 would otherwise join \x9b. Its bytes c2 9b spell U+009B, a control, whereas
// c3 a9 spell é, so bytes above 7f are not refused as such.
INSTANTIATE_TEST_SUITE_P(
    Entries, EntryRefusal,
    ::testing::Values(
        RefusalCase{.name = "plainFile", .entry = file("maps/Lakes.ufo"), .refusal = {}},
        RefusalCase{.name = "backslashesAndDot", .entry = file("./maps\\Lakes.ufo"), .refusal = {}},
        RefusalCase{
            .name = "folderWithSlash", .entry = typed(ArchiveEntryType::Folder), .refusal = {}},
        RefusalCase{
            .name = "absolute", .entry = file("/etc/passwd"), .refusal = "an absolute path"},
        RefusalCase{
            .name = "drive", .entry = file("C:\\autoexec.bat"), .refusal = "an absolute path"},
        RefusalCase{
            .name = "parent", .entry = file("maps/../../x"), .refusal = "a \"..\" in its path"},
        RefusalCase{
            .name = "backslashParent", .entry = file("..\\x"), .refusal = "a \"..\" in its path"},
        RefusalCase{
            .name = "stream", .entry = file("x.txt:evil"), .refusal = "a \":\" in its name"},
        RefusalCase{
            .name = "emptyName", .entry = file("maps//x"), .refusal = "an empty name in its path"},
        RefusalCase{.name = "control",
                    .entry = file("maps/x\ty"),
                    .refusal = "a control character in its name"},
        // A C1 control as UTF-8 spells it (a name's bytes are UTF-8 wherever they can be).
        RefusalCase{.name = "controlC1",
                    .entry = file("maps/x\xc2\x9b"
                                  "2J"),
                    .refusal = "a control character in its name"},
        RefusalCase{.name = "latinLetterIsNoControl",
                    .entry = file("maps/\xc3\xa9t\xc3\xa9"),
                    .refusal = {}},
        RefusalCase{.name = "link", .entry = typed(ArchiveEntryType::Link), .refusal = "a link"},
        RefusalCase{
            .name = "device", .entry = typed(ArchiveEntryType::Device), .refusal = "a device"},
        RefusalCase{.name = "pipe", .entry = typed(ArchiveEntryType::Pipe), .refusal = "a pipe"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

} // namespace
} // namespace korvan::importer
