// The five file operations every caller uses: existence tests ignoring case, the move guard
// and its message, copies, deletes with and without the plain-delete marker.
#include "fs/FileOps.h"

#include "GameFolder.h"
#include "ScriptedHost.h"
#include "Unprivileged.h"
#include "fs/clsFileAPI.h"
#include "platform/FaultSeam.h"
#include "platform/Platform.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace stdfs = std::filesystem;
using korvan::fs::clsFileAPI;
using korvan::fs::FileOps;
using korvan::test::GameFolder;
using korvan::test::ScriptedHost;
namespace platform = korvan::platform;
namespace faults = korvan::platform::faults;

namespace {

// Rebuilds the refusal text, with both paths put through shownPath as the person sees them. The
// refusal tests compare it with the whole message list, so a change of wording or line breaks in
// MoveFile has to be made here too.
std::string moveMessage(const std::string& from, const std::string& to)
{
    return "I was trying to move \"" + korvan::platform::shownPath(from) + "\" to \"" +
           korvan::platform::shownPath(to) +
           "\" and failed.\r\n\r\nEither the source file was not found, or the destination "
           "file already exists";
}

// Gives the names directly in dir with their letter case as on disk. They are sorted because
// directory_iterator promises no order, and a comparison with a fixed list would otherwise depend
// on the file system.
std::vector<std::string> namesIn(const stdfs::path& dir)
{
    std::vector<std::string> names;
    for (const auto& e : stdfs::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// --- existence ------------------------------------------------------------------------

struct ExistCase
{
    const char* name;
    const char* path; // below the TA directory; "" is the empty path itself
    // True for a folder as well: "Korvan" is expected to answer yes to both questions, while a
    // file answers yes to this one alone.
    bool file;        // DoesFileExist
    bool folder;      // DoesFolderExist
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ExistCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const ExistCase& c, std::ostream* os)
{
    *os << c.name;
}

class Existence : public testing::TestWithParam<ExistCase>
{
};

TEST_P(Existence, findsEntriesIgnoringCase)
{
    const ExistCase& c = GetParam();
    GameFolder g;
    ScriptedHost host;
    FileOps files(host);
    // The empty row goes past g.path, which would turn it into the path of the game folder itself,
    // and that folder exists. The functions have to see a truly empty string here.
    const std::string path = c.path[0] ? g.path(c.path) : std::string();
    EXPECT_EQ(files.DoesFileExist(path), c.file);
    EXPECT_EQ(files.DoesFolderExist(path), c.folder);
}

// Two rows differ by one backslash: "Korvan" counts as a file entry and as a folder, "Korvan\" as
// a folder alone. The rows in other case hold on a case-sensitive file system only if each part of
// the path is matched ignoring case, the folders on the way included.
INSTANTIATE_TEST_SUITE_P(
    FileOps, Existence,
    testing::Values(ExistCase{"gameExecutableInOtherCase", "TOTALA.EXE", true, false},
                    ExistCase{"exactName", "totala.exe", true, false},
                    ExistCase{"folderCountsAsEntry", "Korvan", true, true},
                    ExistCase{"folderInOtherCase", "korvan\\tc-CAVEDOG ta", true, true},
                    ExistCase{"fileBelowFoldersInOtherCase", "KORVAN\\kvn-sel\\SELTC.TXT", true,
                              false},
                    ExistCase{"missing", "Korvan\\TC-None", false, false},
                    ExistCase{"missingFolderOnTheWay", "None\\totala.exe", false, false},
                    ExistCase{"trailingSeparatorNamesNoEntry", "Korvan\\", false, true},
                    ExistCase{"emptyPath", "", false, false}),
    [](const testing::TestParamInfo<ExistCase>& testInfo) {
        // The row's name becomes part of the test's name, so it must be unique in the table and
        // made of letters and digits.
        return std::string(testInfo.param.name);
    });

TEST(clsFileAPI, setFlagsClearsThenAddsAndAnswersFalse)
{
    clsFileAPI api;
    EXPECT_FALSE(api.SetFlags(true, true, true, true, true));
    EXPECT_EQ(api.flags(), 0x40 | 0x80 | 0x10 | 0x4 | 0x100);
    // The flags of the first call, 0x1D4, must not linger: with two arguments off and the fifth
    // left to its default, 0x40, 0x80 and 0x100 go and 0x14 stays. The false it returns says
    // nothing about success.
    EXPECT_FALSE(api.SetFlags(false, false, true, true));
    EXPECT_EQ(api.flags(), 0x10 | 0x4);
    api.SetFlags();
    EXPECT_EQ(api.flags(), 0);
}

TEST(clsFileAPI, operationsKeepTheirPathsAndAnswerTrue)
{
    GameFolder g(false);
    g.file("a.txt", "A");
    clsFileAPI api;
    EXPECT_TRUE(api.CopyFile(g.path("a.txt"), g.path("b.txt")));
    EXPECT_EQ(api.operation(), clsFileAPI::OpCopy);
    // An empty argument keeps the path set before.
    EXPECT_TRUE(api.DeleteFile());
    EXPECT_EQ(api.operation(), clsFileAPI::OpDelete);
    // The delete without an argument took the source kept from the copy, a.txt, and not the kept
    // destination, so b.txt is still there.
    EXPECT_FALSE(g.exists("a.txt"));
    EXPECT_TRUE(g.exists("b.txt"));
    EXPECT_TRUE(api.MoveFile(g.path("none.txt"), g.path("c.txt"))); // true whatever happens
    // The paths are kept even though the move had no source to work on, so they tell what was
    // asked for and not what was done.
    EXPECT_EQ(api.SourceFile(), g.path("none.txt"));
    EXPECT_EQ(api.DestinationFile(), g.path("c.txt"));
    EXPECT_TRUE(api.DoesFileExist(g.path("B.TXT")));
    EXPECT_TRUE(api.DoesFileExist());    // still B.TXT
    EXPECT_FALSE(api.DoesFolderExist()); // a file is no folder
    EXPECT_TRUE(api.DoesFolderExist(g.path("")));
}

// --- MoveFile ---------------------------------------------------------------------------

class MoveFileTest : public testing::Test
{
protected:
    GameFolder g;
    ScriptedHost host;
    // Built from host, so it must be declared after it: members are constructed in the order of
    // their declaration.
    FileOps files{host};
};

TEST_F(MoveFileTest, releaseFileLandsInTheGamesFolderOfOtherCase)
{
    // old.ufo is there to make the folder "Maps" exist before the move, so that the target
    // "maps\x.ufo" meets a folder spelt in another case.
    g.file("Maps/old.ufo", "O").file("Korvan/Map-Foo/maps/x.ufo", "X");
    (void)files.MoveFile(g.path("Korvan\\Map-Foo\\maps\\x.ufo"), g.path("maps\\x.ufo"));
    EXPECT_EQ(g.read("Maps/x.ufo"), "X");
    // The exact spelling is asked for here: a second folder "maps" beside "Maps" would mean that
    // the target's folder was created instead of found.
    EXPECT_FALSE(g.exists("maps"));
    EXPECT_FALSE(g.exists("Korvan/Map-Foo/maps/x.ufo"));
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(MoveFileTest, targetInOtherCaseRefusesWithTheMessage)
{
    g.file("Maps/X.UFO", "game").file("Korvan/Map-Foo/maps/x.ufo", "release");
    const std::string from = g.path("Korvan\\Map-Foo\\maps\\x.ufo");
    const std::string to = g.path("maps\\x.ufo");
    (void)files.MoveFile(from, to);
    // Comparing the whole list also proves that the refusal was told once and that nothing else
    // was shown.
    EXPECT_EQ(host.messages, std::vector<std::string>{moveMessage(from, to)});
    EXPECT_EQ(g.read("Maps/X.UFO"), "game");
    EXPECT_EQ(g.read("Korvan/Map-Foo/maps/x.ufo"), "release");
    // On a case-sensitive file system a plain rename would succeed and leave x.ufo beside X.UFO,
    // so the folder's listing is checked and not just the old file's content.
    EXPECT_EQ(namesIn(g.root() / "Maps"), std::vector<std::string>{"X.UFO"});
}

TEST_F(MoveFileTest, missingSourceRefusesWithTheMessage)
{
    const std::string from = g.path("Korvan\\Map-Foo\\maps\\none.ufo");
    const std::string to = g.path("maps\\none.ufo");
    (void)files.MoveFile(from, to);
    EXPECT_EQ(host.messages, std::vector<std::string>{moveMessage(from, to)});
    // A refused move must not leave the target's folder behind, empty.
    EXPECT_FALSE(g.exists("maps"));
}

// The system's own code reaches the caller, and its words the person.
TEST_F(MoveFileTest, aFailureOfTheSystemKeepsItsCodeAndIsToldWithItsReason)
{
    g.file("Korvan/Map-Foo/maps/x.ufo", "X").folder("Maps");
    // The source exists and the target is free, so the move passes the guard and fails only at the
    // rename, with the code given here.
    faults::setHook(faults::failFor(faults::Step::Rename, "x.ufo", ENOSPC));
    const platform::Status moved =
        files.MoveFile(g.path("Korvan\\Map-Foo\\maps\\x.ufo"), g.path("maps\\x.ufo"));
    // The hook stays set until it is replaced, so it is cleared before the first check: an ASSERT
    // that leaves the test early would otherwise carry the fault into later tests.
    faults::setHook({});
    EXPECT_TRUE(moved.is(std::errc::no_space_on_device)) << moved.message();
    // The file as the person's system writes it, not the program's backslash form.
    EXPECT_NE(moved.message().find(platform::shownPath(g.path("Korvan\\Map-Foo\\maps\\x.ufo"))),
              std::string::npos)
        << moved.message();
    ASSERT_EQ(host.messages.size(), 1u);
    // The message to the person closes with a blank line and the very text of the returned status,
    // so both tell the same reason.
    EXPECT_TRUE(host.messages[0].ends_with("\r\n\r\n" + moved.message())) << host.messages[0];
    EXPECT_NE(host.messages[0].find(std::strerror(ENOSPC)), std::string::npos);
    EXPECT_EQ(g.read("Korvan/Map-Foo/maps/x.ufo"), "X");
}

TEST_F(MoveFileTest, ontoItselfShowsNothingAndDoesNothing)
{
    const auto before = g.snapshot();
    (void)files.MoveFile(g.path("totala.exe"), g.path("totala.exe"));
    (void)files.MoveFile(g.path("Korvan\\TC-Cavedog TA"), g.path("Korvan\\TC-Cavedog TA"));
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(g.snapshot(), before);
}

// The same path spelt otherwise than on disk is still the path itself: no rename.
TEST_F(MoveFileTest, ontoItselfInOtherCaseThanOnDiskRenamesNothing)
{
    const auto before = g.snapshot();
    (void)files.MoveFile(g.path("TOTALA.EXE"), g.path("TOTALA.EXE"));
    (void)files.MoveFile(g.path("korvan\\tc-cavedog ta"), g.path("korvan\\tc-cavedog ta"));
    // Source and target are spelt alike here, so the entry found at the target is the source
    // itself and the guard must not refuse it. A rename would show in the snapshot as TOTALA.EXE
    // in place of totala.exe.
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(g.snapshot(), before);
}

TEST_F(MoveFileTest, emptyPathsShowNothing)
{
    const auto before = g.snapshot();
    (void)files.MoveFile("", g.path("x.txt"));
    (void)files.MoveFile(g.path("none.txt"), "");
    (void)files.MoveFile("", "");
    // An empty path on either side ends the move quietly, even with none.txt as the source, which
    // with a real target would bring up the refusal message.
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(g.snapshot(), before);
}

TEST_F(MoveFileTest, folderIsAValidSource)
{
    g.file("Korvan/Race-Foo/units/a.fbi", "A").file("Korvan/Race-Foo/info.txt", "I");
    (void)files.MoveFile(g.path("Korvan\\Race-Foo"), g.path("Korvan\\TC-Cavedog TA\\Race-Foo"));
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(g.read("Korvan/TC-Cavedog TA/Race-Foo/units/a.fbi"), "A");
    EXPECT_FALSE(g.exists("Korvan/Race-Foo"));
}

TEST_F(MoveFileTest, changeOfLetterCaseOnlyIsARename)
{
    // Ignoring case, the target already exists, but it is the source itself. The guard has to tell
    // this from a target that is another entry, and since the two spellings differ the rename must
    // go ahead.
    g.file("Korvan/race-foo/info.txt", "I");
    (void)files.MoveFile(g.path("Korvan\\race-foo"), g.path("Korvan\\Race-Foo"));
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(g.exists("Korvan/Race-Foo/info.txt"));
    EXPECT_FALSE(g.exists("Korvan/race-foo"));
}

TEST_F(MoveFileTest, makesTheTargetsMissingFolders)
{
    g.file("Korvan/Unit-Foo/units/a.fbi", "A");
    (void)files.MoveFile(g.path("Korvan\\Unit-Foo\\units\\a.fbi"), g.path("units\\a.fbi"));
    EXPECT_EQ(g.read("units/a.fbi"), "A");
    EXPECT_TRUE(host.messages.empty());
}

// A move to another file system is a copy first: when the copy cannot complete (here a file
// that cannot be read), the source stays whole and no half copy is left at the target.
TEST(MoveFileAcrossFileSystems, failedCopyLeavesTheSourceWholeAndNoHalfTarget)
{
    GameFolder g(false);
    struct stat a
    {
    }, b{};
    // Different device numbers prove that a rename cannot reach the target, which forces the copy
    // this test is about. On one file system the move would be a plain rename that never reads the
    // files.
    if (::stat("/dev/shm", &b) != 0 || ::stat(g.root().string().c_str(), &a) != 0 ||
        a.st_dev == b.st_dev)
        GTEST_SKIP() << "no second file system at /dev/shm";
    // The process id keeps test runs that go on at the same time out of each other's folder.
    const stdfs::path other =
        stdfs::path("/dev/shm") / ("korvan-move-" + std::to_string(::getpid()));
    stdfs::create_directory(other);
    // With readable files beside the unreadable one, the copy may get part of the way before it
    // fails, which is what could leave a half target.
    g.file("Korvan/Race-Foo/units/a.fbi", "A")
        .file("Korvan/Race-Foo/units/b.fbi", "B")
        .file("Korvan/Race-Foo/z.txt", "Z");
    const stdfs::path unreadable = g.root() / "Korvan/Race-Foo/units/b.fbi";
    ::chmod(g.root().string().c_str(), 0755);
    const std::string to = platform::toProgramPath(other) + "\\Race-Foo";
    // Root can read a file whatever its mode, so the move has to run as an unprivileged user for
    // mode 0 to make the copy fail.
    const int result = korvan::test::runUnprivileged({g.root(), other}, [&] {
        ::chmod(unreadable.string().c_str(), 0);
        ScriptedHost host;
        FileOps files(host);
        (void)files.MoveFile(g.path("Korvan\\Race-Foo"), to);
        return true;
    });
    ::chmod(unreadable.string().c_str(), 0644);
    // Noted before the clean-up removes the folder, and checked at the end.
    const bool halfTarget = stdfs::exists(other / "Race-Foo");
    std::error_code ec;
    stdfs::remove_all(other, ec);
    // The skip waits until the file's mode is restored and the second folder removed, so a skipped
    // run leaves nothing behind in /dev/shm.
    if (result == 77)
        GTEST_SKIP() << "cannot drop to an unprivileged user";
    EXPECT_EQ(g.read("Korvan/Race-Foo/units/a.fbi"), "A");
    EXPECT_EQ(g.read("Korvan/Race-Foo/units/b.fbi"), "B");
    EXPECT_EQ(g.read("Korvan/Race-Foo/z.txt"), "Z");
    EXPECT_FALSE(halfTarget);
}

// --- CopyFile ---------------------------------------------------------------------------

TEST(CopyFile, replacesAnExistingTargetSilently)
{
    GameFolder g(false);
    g.file("a.txt", "new").file("Guis/B.TXT", "old");
    ScriptedHost host;
    FileOps files(host);
    (void)files.CopyFile(g.path("a.txt"), g.path("guis\\b.txt"));
    EXPECT_EQ(g.read("Guis/B.TXT"), "new");
    EXPECT_EQ(g.read("a.txt"), "new");
    // The target keeps the name it had on disk: "guis\b.txt" replaces the content of Guis/B.TXT
    // and makes no b.txt beside it.
    EXPECT_EQ(namesIn(g.root() / "Guis"), std::vector<std::string>{"B.TXT"});
    EXPECT_TRUE(host.messages.empty());
}

TEST(CopyFile, withConfirmAsksBeforeReplacing)
{
    GameFolder g(false);
    g.file("a.txt", "new").file("b.txt", "old");
    ScriptedHost host;
    FileOps files(host);
    // The answer has to be set up before the copy, because the question comes up inside the call.
    host.expectYesNo(false);
    (void)files.CopyFile(g.path("a.txt"), g.path("b.txt"), true);
    EXPECT_EQ(g.read("b.txt"), "old");
    host.expectYesNo(true);
    (void)files.CopyFile(g.path("a.txt"), g.path("b.txt"), true);
    EXPECT_EQ(g.read("b.txt"), "new");
    (void)files.CopyFile(g.path("a.txt"), g.path("c.txt"), true); // nothing to replace: no question
    EXPECT_EQ(g.read("c.txt"), "new");
}

// --- DeleteFile -------------------------------------------------------------------------

struct DeleteCase
{
    const char* name;
    // Copied to the FileOps member of the same name. With it on, files are still deleted but a
    // folder is left alone, as the two "Sub/" rows show.
    bool dontXPSwitch;
    const char* made;    // a file, or a folder when it ends with "/"
    const char* deleted; // the path given
    bool doCheck;
    // Speaks of what was made, not of the path given: in the rows for a missing file b.txt is
    // deleted, and false means that a.txt is untouched.
    bool gone;
};

void PrintTo(const DeleteCase& c, std::ostream* os)
{
    *os << c.name;
}

class DeleteFileTable : public testing::TestWithParam<DeleteCase>
{
};

TEST_P(DeleteFileTable, deletesPermanently)
{
    const DeleteCase& c = GetParam();
    GameFolder g(false);
    std::string made = c.made;
    // A folder is made by way of a file inside it: "Sub/" becomes Sub/inner/x.txt, so deleting it
    // has to cope with nested content. back() needs a row whose made is not empty.
    if (made.back() == '/')
        g.file(made + "inner/x.txt");
    else
        g.file(made);
    ScriptedHost host;
    FileOps files(host);
    files.dontXPSwitch = c.dontXPSwitch;
    (void)files.DeleteFile(g.path(c.deleted), false, c.doCheck);
    EXPECT_EQ(!g.exists(made), c.gone);
    // Holds for the rows that delete nothing too: a missing file or a folder left in place is
    // passed over without a message or a question.
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(host.questions.empty());
}

INSTANTIATE_TEST_SUITE_P(
    FileOps, DeleteFileTable,
    testing::Values(DeleteCase{"shellDeletesAFile", false, "a.txt", "a.txt", false, true},
                    DeleteCase{"shellDeletesInOtherCase", false, "a.txt", "A.TXT", false, true},
                    DeleteCase{"shellDeletesAFolderWithContent", false, "Sub/", "sub", false, true},
                    DeleteCase{"plainDeletesAFile", true, "a.txt", "a.txt", false, true},
                    DeleteCase{"plainDeletesInOtherCase", true, "a.txt", "A.TXT", true, true},
                    DeleteCase{"plainLeavesAFolder", true, "Sub/", "Sub", false, false},
                    DeleteCase{"checkedDeletesWhatExists", false, "a.txt", "a.txt", true, true},
                    DeleteCase{"checkedMissingDoesNothing", false, "a.txt", "b.txt", true, false},
                    DeleteCase{"uncheckedMissingDoesNothing", true, "a.txt", "b.txt", false,
                               false}),
    [](const testing::TestParamInfo<DeleteCase>& testInfo) {
        return std::string(testInfo.param.name);
    });

} // namespace
