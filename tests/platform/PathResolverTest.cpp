// Program paths resolved on a case-sensitive file system: each component found ignoring
// ASCII case, exact names first, missing components kept as spelled, and the folder cache
// never answering stale for the program's own changes.
#include "GameFolder.h"
#include "Portable.h"
#include "platform/Platform.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#ifndef _WIN32
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#endif
#include <vector>

namespace stdfs = std::filesystem;
using korvan::test::GameFolder;
namespace platform = korvan::platform;

namespace {

struct ResolveCase
{
    const char* name;
    std::vector<std::string> folders; // made as spelled, "/" separated
    std::vector<std::string> files;
    const char* asked;    // below the TA directory, "\" separated
    const char* expected; // native, below the TA directory
};

void PrintTo(const ResolveCase& c, std::ostream* os)
{
    *os << c.name;
}

class ResolveTable : public testing::TestWithParam<ResolveCase>
{
};

TEST_P(ResolveTable, resolvesAsTheGameSeesIt)
{
    const ResolveCase& c = GetParam();
    GameFolder g(false);
    if (!korvan::test::namesDifferInCase(g.root()))
        GTEST_SKIP() << "the file system itself ignores letter case: names come back as asked";
    for (const auto& f : c.folders)
        g.folder(f);
    for (const auto& f : c.files)
        g.file(f);
    EXPECT_EQ(platform::toNative(g.path(c.asked)), g.root() / c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    PathResolver, ResolveTable,
    testing::Values(
        ResolveCase{"folderMadeInOtherCaseFoundByBuiltPrefix",
                    {"Korvan/race-Foo"},
                    {"Korvan/race-Foo/info.txt"},
                    "Korvan\\Race-Foo\\INFO.TXT",
                    "Korvan/race-Foo/info.txt"},
        ResolveCase{"exactNamePreferredOverOtherCaseMatches",
                    {"Maps", "maps", "MAPS"},
                    {"Maps/x.ufo", "maps/x.ufo", "MAPS/x.ufo"},
                    "maps\\x.ufo",
                    "maps/x.ufo"},
        ResolveCase{"firstMatchInNameOrderWhenNoneIsExact",
                    {"maps", "Maps"},
                    {},
                    "MAPS\\x.ufo",
                    "Maps/x.ufo"},
        ResolveCase{"innerComponentMustBeAFolder",
                    {"Maps"},
                    {"maps", "Maps/x.ufo"},
                    "maps\\x.ufo",
                    "Maps/x.ufo"},
        ResolveCase{"lastComponentMayBeAFile", {}, {"ReadMe.TXT"}, "readme.txt", "ReadMe.TXT"},
        ResolveCase{"exactFileBeatsFolderInOtherCase", {"X.ufo"}, {"x.UFO"}, "x.UFO", "x.UFO"},
        ResolveCase{"everyComponentResolved",
                    {"Korvan/Map-Foo/maps"},
                    {"Korvan/Map-Foo/maps/x.ufo"},
                    "korvan\\MAP-FOO\\Maps\\X.UFO",
                    "Korvan/Map-Foo/maps/x.ufo"},
        ResolveCase{
            "missingLastComponentKeepsSpelling", {"Maps"}, {}, "MAPS\\New.ufo", "Maps/New.ufo"},
        ResolveCase{"missingInnerComponentsKeepSpelling",
                    {"Korvan"},
                    {},
                    "KORVAN\\NewDir\\Sub\\File.TXT",
                    "Korvan/NewDir/Sub/File.TXT"}),
    [](const testing::TestParamInfo<ResolveCase>& testInfo) {
        return std::string(testInfo.param.name);
    });

TEST(PathResolver, existenceTestsIgnoreCase)
{
    GameFolder g(false);
    g.folder("Korvan/race-Foo").file("totala.exe");
    EXPECT_TRUE(platform::isFolder(g.path("KORVAN\\Race-Foo")));
    EXPECT_TRUE(platform::isFile(g.path("TOTALA.EXE")));
    EXPECT_FALSE(platform::isFile(g.path("Korvan\\RACE-FOO")));
    EXPECT_TRUE(platform::exists(g.path("korvan")));
    EXPECT_FALSE(platform::exists(g.path("Korvan\\Race-Bar")));
    EXPECT_FALSE(platform::exists(""));
}

// The program's own changes come faster than the file system's clock moves, so a cache
// checked only against folder times would answer with what was there before. Repeating the
// steps makes several of them land within one tick.
TEST(PathResolver, followsTheProgramsOwnChanges)
{
    GameFolder g(false);
    if (!korvan::test::namesDifferInCase(g.root()))
        GTEST_SKIP() << "the file system itself ignores letter case: names come back as asked";
    g.folder("D").folder("E");
    const auto native = [&](const char* rel) { return platform::toNative(g.path(rel)); };
    for (int round = 0; round < 25; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        EXPECT_EQ(native("D\\FOO"), g.root() / "D/FOO"); // remembered: no such entry

        ASSERT_TRUE(platform::makeFolder(g.path("D\\foo")));
        EXPECT_EQ(native("D\\FOO"), g.root() / "D/foo");
        ASSERT_TRUE(platform::removeFolder(g.path("D\\foo")));
        EXPECT_EQ(native("D\\FOO"), g.root() / "D/FOO");

        ASSERT_TRUE(platform::writeFile(g.path("D\\Bar.txt"), "bar"));
        EXPECT_EQ(native("D\\BAR.TXT"), g.root() / "D/Bar.txt");
        ASSERT_TRUE(platform::moveItem(g.path("D\\Bar.txt"), g.path("D\\Baz.txt")));
        EXPECT_EQ(native("D\\BAR.TXT"), g.root() / "D/BAR.TXT");
        EXPECT_EQ(native("D\\BAZ.TXT"), g.root() / "D/Baz.txt");
        ASSERT_TRUE(platform::copyPath(g.path("D\\Baz.txt"), g.path("D\\Qux.txt")));
        EXPECT_EQ(native("D\\QUX.TXT"), g.root() / "D/Qux.txt");
        ASSERT_TRUE(platform::atomicWrite(g.path("D\\Atom.txt"), "atom"));
        EXPECT_EQ(native("D\\ATOM.TXT"), g.root() / "D/Atom.txt");
        ASSERT_TRUE(platform::removeFile(g.path("D\\Baz.txt")));
        ASSERT_TRUE(platform::removeFile(g.path("D\\Qux.txt")));
        ASSERT_TRUE(platform::removeFile(g.path("D\\Atom.txt")));
        EXPECT_EQ(native("D\\BAZ.TXT"), g.root() / "D/BAZ.TXT");
        EXPECT_EQ(native("D\\QUX.TXT"), g.root() / "D/QUX.TXT");
        EXPECT_EQ(native("D\\ATOM.TXT"), g.root() / "D/ATOM.TXT");

        // A folder moved away with its content, and a new one made under the old name.
        ASSERT_TRUE(platform::makeFolders(g.path("D\\Src\\Inner")));
        ASSERT_TRUE(platform::writeFile(g.path("D\\Src\\Inner\\a.txt"), "a"));
        EXPECT_EQ(native("D\\SRC\\INNER\\A.TXT"), g.root() / "D/Src/Inner/a.txt");
        ASSERT_TRUE(platform::moveItem(g.path("D\\Src"), g.path("E\\Dst")));
        EXPECT_EQ(native("E\\DST\\INNER\\A.TXT"), g.root() / "E/Dst/Inner/a.txt");
        EXPECT_FALSE(platform::exists(g.path("D\\SRC\\INNER\\A.TXT")));
        ASSERT_TRUE(platform::makeFolders(g.path("D\\Src\\Inner")));
        ASSERT_TRUE(platform::writeFile(g.path("D\\Src\\Inner\\B.txt"), "b"));
        EXPECT_FALSE(platform::exists(g.path("D\\src\\inner\\a.txt")));
        EXPECT_EQ(native("D\\src\\inner\\b.TXT"), g.root() / "D/Src/Inner/B.txt");
        ASSERT_TRUE(platform::removeTree(g.path("D\\Src")));
        ASSERT_TRUE(platform::removeTree(g.path("E\\Dst")));
        EXPECT_FALSE(platform::exists(g.path("D\\src")));
        EXPECT_FALSE(platform::exists(g.path("E\\dst\\inner")));
    }
}

// Entries whose names differ only in letter case come and go one by one.
TEST(PathResolver, followsNamesThatDifferInCaseOnly)
{
    GameFolder g(false);
    if (!korvan::test::namesDifferInCase(g.root()))
        GTEST_SKIP() << "the file system itself ignores letter case: names come back as asked";
    g.folder("D/Maps").folder("D/maps").folder("D/mAPS");
    const auto native = [&]() { return platform::toNative(g.path("D\\MAPS")); };
    EXPECT_EQ(native(), g.root() / "D/Maps"); // the first in name order
    ASSERT_TRUE(platform::removeFolder(g.path("D\\Maps")));
    EXPECT_EQ(native(), g.root() / "D/mAPS");
    ASSERT_TRUE(platform::removeFolder(g.path("D\\mAPS")));
    EXPECT_EQ(native(), g.root() / "D/maps");
    ASSERT_TRUE(platform::moveItem(g.path("D\\maps"), g.path("D\\Other")));
    EXPECT_EQ(native(), g.root() / "D/MAPS"); // none left: the spelling given
    ASSERT_TRUE(platform::makeFolder(g.path("D\\MaPs")));
    EXPECT_EQ(native(), g.root() / "D/MaPs");
    stdfs::create_directory(g.root() / "D/MAps"); // from outside: "MAps" comes first
    EXPECT_EQ(native(), g.root() / "D/MAps");
    EXPECT_EQ(platform::toNative(g.path("D\\MaPs")), g.root() / "D/MaPs");
}

// A folder asked for in other letter case is answered by the remembered one, at any depth,
// and gives way at once to a folder made from outside in the exact spelling.
TEST(PathResolver, folderSpelledOtherwiseFollowsTheRememberedOne)
{
    GameFolder g(false);
    if (!korvan::test::namesDifferInCase(g.root()))
        GTEST_SKIP() << "the file system itself ignores letter case: names come back as asked";
    g.folder("OBJECTS3D/Sub").file("OBJECTS3D/a.3do", "a");
    const auto native = [&](const char* rel) { return platform::toNative(g.path(rel)); };
    for (int round = 0; round < 2; ++round) { // the second round from what is remembered
        EXPECT_EQ(native("objects3d\\new.3do"), g.root() / "OBJECTS3D/new.3do");
        EXPECT_EQ(native("objects3d\\SUB\\x.3do"), g.root() / "OBJECTS3D/Sub/x.3do");
        EXPECT_EQ(native("objects3d\\A.3DO"), g.root() / "OBJECTS3D/a.3do");
    }
    ASSERT_TRUE(platform::writeFile(g.path("objects3d\\SUB\\x.3do"), "x"));
    EXPECT_TRUE(stdfs::exists(g.root() / "OBJECTS3D/Sub/x.3do"));

    stdfs::create_directory(g.root() / "objects3d");
    EXPECT_EQ(native("objects3d\\new.3do"), g.root() / "objects3d/new.3do");
    EXPECT_FALSE(platform::exists(g.path("objects3d\\a.3do")));
    stdfs::remove(g.root() / "objects3d");

    // Moved by the spelling asked for, to and from.
    ASSERT_TRUE(platform::moveItem(g.path("objects3d\\a.3do"), g.path("b.3do")));
    ASSERT_TRUE(platform::moveItem(g.path("b.3do"), g.path("objects3d\\sub\\b.3do")));
    ASSERT_TRUE(platform::moveItem(g.path("objects3d\\sub\\b.3do"), g.path("c.3do")));
    EXPECT_TRUE(stdfs::exists(g.root() / "c.3do"));
    EXPECT_FALSE(stdfs::exists(g.root() / "OBJECTS3D/Sub/b.3do"));
}

// Outside changes are seen once the folder's change time has moved on.
TEST(PathResolver, seesOutsideChangesAfterTheClockMoves)
{
    GameFolder g(false);
    if (!korvan::test::namesDifferInCase(g.root()))
        GTEST_SKIP() << "the file system itself ignores letter case: names come back as asked";
    g.folder("D");
    EXPECT_EQ(platform::toNative(g.path("D\\FOO")), g.root() / "D/FOO");
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    stdfs::create_directory(g.root() / "D/foo");
    EXPECT_EQ(platform::toNative(g.path("D\\FOO")), g.root() / "D/foo");
}

// Outside changes right after the program's own change in the same folder, by this process
// or by a child (which shares the parent's change reports), are seen at once: on a watched
// folder the reports say so, elsewhere the change times do.
TEST(PathResolver, seesOutsideChangesRightAfterItsOwn)
{
    GameFolder g(false);
    if (!korvan::test::namesDifferInCase(g.root()))
        GTEST_SKIP() << "the file system itself ignores letter case: names come back as asked";
    g.folder("D");
    g.folder("Target");
    ASSERT_TRUE(platform::writeFile(g.path("D\\mine.txt"), "m"));
    EXPECT_EQ(platform::toNative(g.path("D\\MINE.TXT")), g.root() / "D/mine.txt");
    std::FILE* f = std::fopen((g.root() / "D/Theirs.txt").string().c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    EXPECT_EQ(platform::toNative(g.path("D\\THEIRS.TXT")), g.root() / "D/Theirs.txt");
    stdfs::create_directory_symlink(g.root() / "Target", g.root() / "D/Link");
    EXPECT_TRUE(platform::isFolder(g.path("D\\LINK")));
    stdfs::remove(g.root() / "D/Theirs.txt");
    EXPECT_FALSE(platform::exists(g.path("D\\theirs.txt")));

#ifndef _WIN32
    const pid_t child = fork();
    if (child == 0) {
        // The child's own look after its change must not take the parent's reports away.
        stdfs::rename(g.root() / "D/mine.txt", g.root() / "D/Moved.txt");
        _exit(platform::exists(g.path("D\\moved.txt")) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_FALSE(platform::exists(g.path("D\\MINE.TXT")));
    EXPECT_EQ(platform::toNative(g.path("D\\moved.TXT")), g.root() / "D/Moved.txt");
#endif

    // A folder moved away from outside takes what was known below it along.
    stdfs::create_directories(g.root() / "D/Src/Inner");
    std::fclose(std::fopen((g.root() / "D/Src/Inner/a.txt").string().c_str(), "w"));
    EXPECT_TRUE(platform::exists(g.path("D\\SRC\\INNER\\A.TXT")));
    stdfs::rename(g.root() / "D/Src", g.root() / "Target/Dst");
    EXPECT_FALSE(platform::exists(g.path("D\\Src\\Inner\\a.txt")));
    EXPECT_TRUE(platform::exists(g.path("TARGET\\DST\\INNER\\A.TXT")));
}

TEST(PathResolver, programPathsUseBackslashes)
{
    EXPECT_EQ(platform::toProgramPath("/tmp/ta/Korvan"), "\\tmp\\ta\\Korvan");
    EXPECT_EQ(platform::toNative("\\tmp\\ta\\Korvan"), stdfs::path("/tmp/ta/Korvan"));
}

struct SafePathCase
{
    const char* name;
    std::string path;
    bool safe;
};

void PrintTo(const SafePathCase& c, std::ostream* os)
{
    *os << c.name;
}

class SafeRelativePath : public testing::TestWithParam<SafePathCase>
{
};

TEST_P(SafeRelativePath, keepsOutsidePathsInsideTheirFolder)
{
    EXPECT_EQ(platform::isSafeRelativePath(GetParam().path), GetParam().safe);
}

INSTANTIATE_TEST_SUITE_P(
    Platform, SafeRelativePath,
    testing::Values(
        SafePathCase{"plainName", "x.ufo", true},
        SafePathCase{"backslashPath", "maps\\x.ufo", true},
        SafePathCase{"slashPath", "maps/x.ufo", true},
        SafePathCase{"dotsInsideAName", "..a..b", true},
        SafePathCase{"blanksInNames", "Core Contingency\\unit pics\\a b.pcx", true},
        SafePathCase{"empty", "", false}, SafePathCase{"rootedBackslash", "\\windows\\x", false},
        SafePathCase{"rootedSlash", "/etc/passwd", false}, SafePathCase{"drive", "C:\\x", false},
        SafePathCase{"driveRelative", "C:x", false}, SafePathCase{"stream", "x.ufo:hidden", false},
        SafePathCase{"uncPath", "\\\\server\\share\\x", false},
        SafePathCase{"parentOnly", "..", false}, SafePathCase{"parentFirst", "..\\x", false},
        SafePathCase{"parentInside", "maps\\..\\..\\x", false},
        SafePathCase{"parentLastSlash", "maps/..", false},
        SafePathCase{"currentFolder", "maps\\.\\x", false},
        SafePathCase{"emptyComponent", "maps\\\\x", false},
        SafePathCase{"trailingSeparator", "maps\\", false},
        SafePathCase{"nulByte", std::string("a\0b", 3), false}),
    [](const testing::TestParamInfo<SafePathCase>& testInfo) {
        return std::string(testInfo.param.name);
    });

// One name of an archive's or a record's path, as it may stand on the disk.
class SafeName : public testing::TestWithParam<SafePathCase>
{
};

TEST_P(SafeName, takesOnlyOnePlainName)
{
    EXPECT_EQ(platform::isSafeName(GetParam().path), GetParam().safe);
}

INSTANTIATE_TEST_SUITE_P(
    Platform, SafeName,
    testing::Values(SafePathCase{"plainName", "x.ufo", true},
                    SafePathCase{"dotsAndBlanks", "..a b..", true},
                    SafePathCase{"utf8", "\xC3\x84rger", true}, SafePathCase{"empty", "", false},
                    SafePathCase{"current", ".", false}, SafePathCase{"parent", "..", false},
                    SafePathCase{"backslash", "a\\b", false}, SafePathCase{"slash", "a/b", false},
                    SafePathCase{"colon", "c:", false}, SafePathCase{"tab", "a\tb", false},
                    SafePathCase{"delete", "a\x7F", false},
                    SafePathCase{"nulByte", std::string("a\0b", 3), false}),
    [](const testing::TestParamInfo<SafePathCase>& testInfo) {
        return std::string(testInfo.param.name);
    });

} // namespace

// One read of a folder tells what the three separate listings tell: hidden entries, links to
// files and folders and a dangling link included.
TEST(PlatformListing, oneReadGivesTheFilesFoldersAndLinksOfTheSeparateListings)
{
    GameFolder g(false);
    g.folder("D/Sub").folder("D/.hidden").folder("Target");
    g.file("D/b.txt", "b").file("D/A.ufo", "a").file("D/.dot", "d").file("T.txt", "t");
    std::error_code ec;
    stdfs::create_directory_symlink(g.root() / "Target", g.root() / "D/ToFolder", ec);
    const bool links = !ec;
    if (links) {
        stdfs::create_symlink(g.root() / "T.txt", g.root() / "D/ToFile");
        stdfs::create_symlink(g.root() / "gone", g.root() / "D/Dangling");
        stdfs::create_symlink(g.root() / "T.txt", g.root() / "D/.hiddenLink");
    }
    const std::string d = g.path("D");
    const auto one = platform::listFolder(d).toOptional();
    ASSERT_TRUE(one);
    EXPECT_EQ(one->files, platform::listFiles(d).value_or(std::vector<std::string>{}));
    EXPECT_EQ(one->folders, platform::listFolders(d).value_or(std::vector<std::string>{}));
    auto sorted = [](std::vector<std::string> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    EXPECT_EQ(sorted(one->links), sorted(platform::listLinks(d)));
    if (links) {
        EXPECT_EQ(sorted(one->links),
                  (std::vector<std::string>{".hiddenLink", "Dangling", "ToFile", "ToFolder"}));
    }
    EXPECT_FALSE(platform::listFolder(g.path("Missing")));
}

// A folder large enough for the listing's keyed sort comes back in the one name order:
// ignoring case, shorter before longer, names equal but for case in byte order.
TEST(PlatformListing, aLargeFolderIsListedInTheNameOrder)
{
#ifdef _WIN32
    constexpr bool kFoldsCase = true;
#else
    constexpr bool kFoldsCase = false;
#endif
    GameFolder g(false);
    std::vector<std::string> candidates{"b", "B", "bb", "b_", "Z", "[", "a"};
    for (int i = 0; i < 150; ++i)
        candidates.push_back((i % 3 ? "Unit" : "unit") + std::to_string(i % 50) +
                             (i % 5 == 0 ? "_" : "") + (i % 7 == 0 ? "\xc3\xa4" : "") + ".3DO");
    // Where the file system folds case, names equal but for case are one file.
    std::vector<std::string> names;
    for (const auto& n : candidates)
        if (std::none_of(names.begin(), names.end(), [&](const std::string& o) {
                return kFoldsCase ? platform::equalsIgnoreCase(o, n) : o == n;
            }))
            names.push_back(n);
    for (const auto& n : names)
        g.file("D/" + n, "x");
    auto expected = platform::listFiles(g.path("D")).value_or(std::vector<std::string>{});
    ASSERT_EQ(expected.size(), names.size());
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const std::size_t n = std::min(a.size(), b.size());
        for (std::size_t i = 0; i < n; ++i) {
            const auto x = static_cast<unsigned char>(platform::lowerByte(a[i]));
            const auto y = static_cast<unsigned char>(platform::lowerByte(b[i]));
            if (x != y)
                return x < y;
        }
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    EXPECT_EQ(expected, names);
}

#ifdef _WIN32
// Windows names are UTF-16: a name that is not UTF-8 names no file, so two such names can
// never become one, and what is asked of it fails.
TEST(NotUtf8, aNameThatIsNotUtf8NamesNoFileAndEveryUseOfItFails)
{
    GameFolder g(false);
    const std::string bad = g.path("a\xff.txt"), other = g.path("a\xfe.txt");
    EXPECT_FALSE(platform::writeFile(bad, "x"));
    EXPECT_FALSE(platform::makeFolder(g.path("d\xff")));
    EXPECT_FALSE(platform::exists(bad));
    EXPECT_TRUE(platform::writeFile(g.path("ok.txt"), "x"));
    EXPECT_FALSE(platform::moveItem(g.path("ok.txt"), other));
    EXPECT_TRUE(platform::exists(g.path("ok.txt")));
    EXPECT_EQ(std::distance(stdfs::directory_iterator(g.root()), stdfs::directory_iterator()), 1);
}
#endif
