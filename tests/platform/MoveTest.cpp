// Moves of the platform layer: no replacing, missing folders made, letter-case renames, and
// moves to another file system done as copy, flush, remove.
#include "GameFolder.h"
#include "Portable.h"
#include "Succeeded.h"
#include "platform/Platform.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <string>
#include <sys/stat.h>

namespace stdfs = std::filesystem;
using korvan::test::GameFolder;
using korvan::test::succeeded;
namespace platform = korvan::platform;

namespace {

// Opens the file by its native path, past the platform layer under test. A missing file reads as
// empty text, so a comparison with the expected content fails.
std::string readNative(const stdfs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Gives the names as spelled on disk, which a lookup that ignores case could not show. They are
// sorted because directory_iterator has no set order.
std::vector<std::string> namesIn(const stdfs::path& dir)
{
    std::vector<std::string> names;
    for (const auto& e : stdfs::directory_iterator(dir))
        names.push_back(korvan::test::utf8Of(e.path().filename()));
    std::sort(names.begin(), names.end());
    return names;
}

TEST(PlatformMove, makesTheTargetsMissingFolders)
{
    GameFolder g(false);
    g.file("a.txt", "A");
    ASSERT_TRUE(platform::moveItem(g.path("a.txt"), g.path("New\\Sub\\a.txt")));
    EXPECT_EQ(g.read("New/Sub/a.txt"), "A");
    EXPECT_FALSE(g.exists("a.txt"));
}

TEST(PlatformMove, targetFoldersInOtherCaseAreReused)
{
    GameFolder g(false);
    g.file("a.txt", "A").folder("Korvan/TC-Cavedog TA");
    ASSERT_TRUE(platform::moveItem(g.path("a.txt"), g.path("KORVAN\\tc-cavedog ta\\Maps\\a.txt")));
    EXPECT_EQ(g.read("Korvan/TC-Cavedog TA/Maps/a.txt"), "A");
    // One entry at each level proves that no second folder was made in the spelling asked for.
    EXPECT_EQ(namesIn(g.root()), std::vector<std::string>{"Korvan"});
    EXPECT_EQ(namesIn(g.root() / "Korvan"), std::vector<std::string>{"TC-Cavedog TA"});
}

TEST(PlatformMove, neverReplacesAnExistingTarget)
{
    GameFolder g(false);
    g.file("a.txt", "A").file("Maps/B.TXT", "B");
    // The target differs from B.TXT in case alone. On a case-sensitive file system a plain rename
    // would succeed and leave b.txt beside it, so the listing below must still show one name.
    EXPECT_FALSE(platform::moveItem(g.path("a.txt"), g.path("maps\\b.txt")));
    EXPECT_EQ(g.read("a.txt"), "A");
    EXPECT_EQ(g.read("Maps/B.TXT"), "B");
    EXPECT_EQ(namesIn(g.root() / "Maps"), std::vector<std::string>{"B.TXT"});
}

TEST(PlatformMove, sourceSpelledInOtherCaseIsFound)
{
    GameFolder g(false);
    g.file("Maps/B.TXT", "B").folder("Korvan");
    // The source may be spelled in any case, but the file arrives under the target's spelling,
    // b.txt, and not under its old one.
    ASSERT_TRUE(succeeded(platform::moveItem(g.path("maps\\b.txt"), g.path("Korvan\\b.txt"))));
    EXPECT_EQ(g.read("Korvan/b.txt"), "B");
    EXPECT_TRUE(namesIn(g.root() / "Maps").empty());
}

TEST(PlatformMove, missingSourceFails)
{
    GameFolder g(false);
    EXPECT_FALSE(platform::moveItem(g.path("none.txt"), g.path("b.txt")));
    EXPECT_FALSE(g.exists("b.txt"));
}

TEST(PlatformMove, changeOfLetterCaseRenamesTheEntry)
{
    GameFolder g(false);
    g.file("Korvan/race-foo/info.txt", "I");
    // Ignoring case, the target is the source itself, so the rule against replacing must not count
    // it as an existing target.
    EXPECT_TRUE(
        succeeded(platform::moveItem(g.path("Korvan\\race-foo"), g.path("Korvan\\Race-Foo"))));
    EXPECT_EQ(namesIn(g.root() / "Korvan"), std::vector<std::string>{"Race-Foo"});
    EXPECT_EQ(g.read("Korvan/Race-Foo/info.txt"), "I");
}

// Within a batch the change reports are read only every few moves: a move must still see the
// moves before it at once, and a name another program put there within a few moves.
TEST(PlatformMove, inABatchEachMoveSeesTheOnesBeforeItAndAnOutsideNameSoonAfter)
{
    GameFolder g(false);
    // Forty files give the loop below enough moves for the batch to read its change reports on the
    // way.
    for (int i = 0; i < 40; ++i)
        g.file("src/f" + std::to_string(i), std::to_string(i));
    g.file("src/a", "A").file("src/b", "B").file("src/c", "C").folder("dest");
    // The batch lasts until the end of the test, so all the moves below belong to it.
    const platform::MoveBatch batch;
    ASSERT_TRUE(succeeded(platform::moveItem(g.path("src\\a"), g.path("dest\\x.txt"))));
    EXPECT_TRUE(
        platform::moveItem(g.path("src\\b"), g.path("dest\\X.TXT")).is(std::errc::file_exists));
    // There, back, and there again in another case. If the batch still remembered dest/b after the
    // second move, the third would be refused as an existing target.
    ASSERT_TRUE(succeeded(platform::moveItem(g.path("src\\b"), g.path("dest\\b"))));
    ASSERT_TRUE(succeeded(platform::moveItem(g.path("dest\\b"), g.path("src\\b"))));
    ASSERT_TRUE(succeeded(platform::moveItem(g.path("src\\b"), g.path("dest\\B"))));

    g.file("dest/Late.txt", "L"); // another program's
    for (int i = 0; i < 40; ++i)
        ASSERT_TRUE(succeeded(platform::moveItem(g.path("src\\f" + std::to_string(i)),
                                                 g.path("dest\\f" + std::to_string(i)))));
    // Checked after the forty moves and not at once, since a batch may learn of outside names a
    // little late. The refusal must name the existing file as its cause.
    EXPECT_TRUE(
        platform::moveItem(g.path("src\\c"), g.path("dest\\late.TXT")).is(std::errc::file_exists));
    EXPECT_EQ(g.read("dest/Late.txt"), "L");
    EXPECT_EQ(g.read("dest/B"), "B");
    EXPECT_FALSE(g.exists("dest/late.TXT"));
}

// A source folder's spelling on disk, kept through a batch, may be changed by another program
// in between: the move still finds the file.
TEST(PlatformMove, inABatchASourceFolderRespelledMeanwhileStillGivesItsFiles)
{
    GameFolder g(false);
    g.file("Src/a", "A").file("Src/b", "B").folder("dest");
    const platform::MoveBatch batch;
    // This move makes the batch learn the folder's spelling as Src, which the rename below turns
    // stale.
    ASSERT_TRUE(succeeded(platform::moveItem(g.path("src\\a"), g.path("dest\\a"))));
    stdfs::rename(g.root() / "Src", g.root() / "SRC");
    ASSERT_TRUE(succeeded(platform::moveItem(g.path("src\\b"), g.path("dest\\b"))));
    EXPECT_EQ(g.read("dest/b"), "B");
    EXPECT_TRUE(namesIn(g.root() / "SRC").empty());
}

// Names beyond ASCII reach the system as the letters they are, not byte by byte.
TEST(PlatformNames, aFolderNamedWithNonAsciiLettersTakesMovesCopiesAndListings)
{
    GameFolder g(false);
    // The u8 literal gives the path its letters whatever the system's own encoding is.
    const stdfs::path spiel = g.root() / stdfs::path(u8"Spiel-\u00C4");
    stdfs::create_directories(spiel / "Korvan/Race-Foo");
    std::ofstream(spiel / "Korvan/Race-Foo/a.ufo") << "A";
    const std::string ta = platform::toProgramPath(spiel);
    // Program paths hold UTF-8, where this letter is the two bytes C3 84.
    ASSERT_TRUE(ta.ends_with("Spiel-\xC3\x84")) << ta;
    ASSERT_TRUE(
        succeeded(platform::moveItem(ta + "\\Korvan\\Race-Foo\\a.ufo", ta + "\\Maps\\a.ufo")));
    EXPECT_EQ(readNative(spiel / "Maps/a.ufo"), "A");
    // The copy has to make the target's folder too, whose name arrives as UTF-8 bytes and is read
    // back below as the single letter U+00DC.
    ASSERT_TRUE(succeeded(platform::copyPath(ta + "\\Maps\\a.ufo", ta + "\\\xC3\x9C\\b.ufo")));
    EXPECT_EQ(readNative(spiel / stdfs::path(u8"\u00DC") / "b.ufo"), "A");
    EXPECT_EQ(platform::listFolders(ta).value_or(std::vector<std::string>{}),
              (std::vector<std::string>{"Korvan", "Maps", "\xC3\x9C"}));
    // Had the bytes been taken as one letter each, the move would have made another folder beside
    // the real one.
    EXPECT_EQ(namesIn(g.root()).size(), 1u) << "a second, garbled folder";
}

TEST(PlatformCopy, replacesWhatIsThere)
{
    GameFolder g(false);
    // The old content is the longer one, so a copy that wrote over it without cutting the file
    // would leave its tail behind.
    g.file("D/src.txt", "new").file("D/dst.txt", "an older and longer content");
    ASSERT_TRUE(succeeded(platform::copyPath(g.path("D\\src.txt"), g.path("D\\dst.txt"))));
    EXPECT_EQ(g.read("D/dst.txt"), "new");
    // A folder over a folder: its files replace theirs, the others stay.
    g.file("S/sub/a.txt", "A2").file("T/sub/a.txt", "A1, the old one").file("T/keep.txt", "k");
    ASSERT_TRUE(succeeded(platform::copyPath(g.path("S"), g.path("T"))));
    EXPECT_EQ(g.read("T/sub/a.txt"), "A2");
    EXPECT_EQ(g.read("T/keep.txt"), "k");
}

// Windows names a file past 260 characters only in its long form.
TEST(PlatformNames, pathsPastTheOldWindowsLimitWork)
{
    GameFolder g(false);
    std::string deep;
    // Six folders of 50 letters with a backslash each make 306 characters, and file.txt brings 314
    // before the root is added. Each single name stays short, so the length of the whole path is
    // what is tested.
    for (char c = 'a'; c < 'g'; ++c)
        deep += std::string(50, c) + "\\";
    const std::string file = g.path(deep + "file.txt");
    ASSERT_GT(file.size(), 300u);
    ASSERT_TRUE(succeeded(platform::makeFolders(g.path(deep))));
    ASSERT_TRUE(succeeded(platform::writeFile(file, "long")));
    EXPECT_EQ(platform::readFile(file).value_or(""), "long");
    ASSERT_TRUE(succeeded(platform::moveItem(file, g.path(deep + "moved.txt"))));
    EXPECT_FALSE(platform::exists(file));
    EXPECT_EQ(platform::readFile(g.path(deep + "moved.txt")).value_or(""), "long");
    EXPECT_EQ(platform::listFiles(g.path(deep)).value_or(std::vector<std::string>{}),
              std::vector<std::string>{"moved.txt"});
}

// Two file systems: the test folder and /dev/shm (a memory file system) when they differ.
class CrossDeviceMove : public testing::Test
{
protected:
    void SetUp() override
    {
        KORVAN_POSIX_ONLY("the second file system is /dev/shm");
#ifndef _WIN32
        // The word struct is needed because a function is called stat too.
        struct stat a
        {
        }, b{};
        // Equal device numbers mean one file system, where a plain rename would do and the copying
        // route would not be tested.
        if (::stat("/dev/shm", &b) != 0 || !S_ISDIR(b.st_mode) ||
            ::stat(g.root().c_str(), &a) != 0 || a.st_dev == b.st_dev)
            GTEST_SKIP() << "no second file system at /dev/shm";
        std::random_device rd;
        other = stdfs::path("/dev/shm") / ("korvan-move-" + std::to_string(rd()));
        std::error_code ec;
        // A folder already there also gives false, so the test is skipped rather than run in a
        // folder it did not make.
        if (!stdfs::create_directory(other, ec))
            GTEST_SKIP() << "cannot write to /dev/shm";
#endif
    }
    void TearDown() override
    {
        // TearDown runs after a skip as well, when other may still be empty. The error code keeps
        // a failed cleanup from throwing.
        std::error_code ec;
        if (!other.empty())
            stdfs::remove_all(other, ec);
    }
    std::string otherPath(const std::string& rel) const
    {
        return platform::toProgramPath(other) + "\\" + rel;
    }

    GameFolder g{false};
    stdfs::path other;
};

TEST_F(CrossDeviceMove, fileArrivesWithItsTimesAndTheSourceGoes)
{
    g.file("Maps/x.ufo", std::string(300000, 'm'));
    // Set 50 hours back, so that a copy stamped with the present time cannot pass by chance.
    const auto when = stdfs::last_write_time(g.root() / "Maps/x.ufo") - std::chrono::hours(50);
    stdfs::last_write_time(g.root() / "Maps/x.ufo", when);

    ASSERT_TRUE(succeeded(
        platform::moveItem(g.path("Maps\\x.ufo"), otherPath("TC-Cavedog TA\\Maps\\x.ufo"))));
    EXPECT_FALSE(g.exists("Maps/x.ufo"));
    EXPECT_EQ(readNative(other / "TC-Cavedog TA/Maps/x.ufo"), std::string(300000, 'm'));
    EXPECT_EQ(stdfs::last_write_time(other / "TC-Cavedog TA/Maps/x.ufo"), when);
}

TEST_F(CrossDeviceMove, folderArrivesWholeAndTheSourceGoes)
{
    g.file("Korvan/Race-Foo/units/a.fbi", "A")
        .file("Korvan/Race-Foo/units/b.fbi", "B")
        .file("Korvan/Race-Foo/info.txt", "I")
        .folder("Korvan/Race-Foo/empty");
    ASSERT_TRUE(succeeded(platform::moveItem(g.path("Korvan\\Race-Foo"), otherPath("Race-Foo"))));
    EXPECT_FALSE(g.exists("Korvan/Race-Foo"));
    EXPECT_EQ(readNative(other / "Race-Foo/units/a.fbi"), "A");
    EXPECT_EQ(readNative(other / "Race-Foo/units/b.fbi"), "B");
    EXPECT_EQ(readNative(other / "Race-Foo/info.txt"), "I");
    EXPECT_TRUE(stdfs::is_directory(other / "Race-Foo/empty"));
    // The resolver knows both sides afterwards.
    EXPECT_TRUE(platform::isFile(otherPath("RACE-FOO\\UNITS\\A.FBI")));
    // The source must be gone from what the resolver remembers as well as from the disk.
    EXPECT_FALSE(platform::exists(g.path("korvan\\race-foo")));
}

TEST_F(CrossDeviceMove, refusesAnExistingTargetThere)
{
    g.file("a.txt", "A");
    stdfs::create_directories(other / "Maps");
    std::ofstream(other / "Maps/A.TXT") << "other";
    // Across file systems there is no rename to refuse the move, so the target has to be looked
    // up, ignoring case, before anything is copied over it.
    EXPECT_FALSE(platform::moveItem(g.path("a.txt"), otherPath("maps\\a.txt")));
    EXPECT_EQ(g.read("a.txt"), "A");
    EXPECT_EQ(readNative(other / "Maps/A.TXT"), "other");
}

// A read-only file (as copied from a CD) moves between drives like any other, both ways, and
// keeps its mark; the delete of one goes through too. Under Wine the second drive is Z:'s
// /dev/shm.
TEST(ReadOnlyMove, aReadOnlyFileMovesBetweenDrivesBothWaysAndKeepsItsMark)
{
    GameFolder g(false);
#ifdef _WIN32
    const stdfs::path shm = "Z:\\dev\\shm";
#else
    const stdfs::path shm = "/dev/shm";
#endif
    std::error_code ec;
    if (!stdfs::is_directory(shm, ec))
        GTEST_SKIP() << "no second drive at " << shm.string();
    std::random_device rd;
    const stdfs::path other = shm / ("korvan-readonly-" + std::to_string(rd()));
    if (!stdfs::create_directory(other, ec))
        GTEST_SKIP() << "cannot write to " << shm.string();
    // Clears up however the test ends, a failed ASSERT included. The write permission is given
    // back first because Windows does not delete read-only files.
    struct Gone
    {
        stdfs::path p;
        ~Gone()
        {
            std::error_code ignored;
            for (const auto& e : stdfs::recursive_directory_iterator(p, ignored))
                stdfs::permissions(e.path(), stdfs::perms::owner_write, stdfs::perm_options::add,
                                   ignored);
            stdfs::remove_all(p, ignored);
        }
    } gone{other};
    auto readOnly = [](const stdfs::path& p) {
        return (stdfs::status(p).permissions() & stdfs::perms::owner_write) == stdfs::perms::none;
    };
    g.file("a.ufo", "from the CD");
    stdfs::permissions(g.root() / "a.ufo",
                       stdfs::perms::owner_write | stdfs::perms::group_write |
                           stdfs::perms::others_write,
                       stdfs::perm_options::remove);
    ASSERT_TRUE(readOnly(g.root() / "a.ufo"));
    // Taken before the first move, to be compared with the time of the file that arrives.
    const auto when = stdfs::last_write_time(g.root() / "a.ufo");
    const std::string there = platform::toProgramPath(other) + "\\Race-A\\a.ufo";

    // The source must go although it is read-only, and the copy must get the mark only after its
    // content is written.
    ASSERT_TRUE(succeeded(platform::moveItem(g.path("a.ufo"), there)));
    EXPECT_FALSE(g.exists("a.ufo"));
    EXPECT_EQ(readNative(other / "Race-A" / "a.ufo"), "from the CD");
    EXPECT_TRUE(readOnly(other / "Race-A" / "a.ufo"));
    EXPECT_EQ(stdfs::last_write_time(other / "Race-A" / "a.ufo"), when);

    ASSERT_TRUE(succeeded(platform::moveItem(there, g.path("a.ufo"))));
    EXPECT_FALSE(stdfs::exists(other / "Race-A" / "a.ufo"));
    EXPECT_EQ(g.read("a.ufo"), "from the CD");
    EXPECT_TRUE(readOnly(g.root() / "a.ufo"));
    // The folder must be quite empty: neither the file nor a leftover of the copying may stay.
    EXPECT_EQ(namesIn(other / "Race-A"), std::vector<std::string>{});

    EXPECT_TRUE(succeeded(platform::removeFile(g.path("a.ufo"))));
    EXPECT_FALSE(g.exists("a.ufo"));
}

} // namespace
