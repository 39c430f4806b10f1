// Release folders and journals made to break the undo: what the journal cannot carry back
// safely is passed over and named, a journal that cannot be trusted is kept aside and told,
// and the game folder and the data directory come out whole.
#include "../fs/Unprivileged.h"
#include "EngineRig.h"
#include "Portable.h"
#include "engine/Journal.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

namespace stdfs = std::filesystem;
using korvan::catalogue::ReleaseKind;
using korvan::engine::Next;
using korvan::engine::Session;
using korvan::test::EngineRig;
using korvan::test::GameFolder;
using korvan::test::ScriptedHost;

namespace {

// A folder beside the game folder that nothing may touch.
struct Outside
{
    // The game folder's own path with "-outside" added, so it lies beside that folder and not in
    // it: a root of /tmp/g gives /tmp/g-outside.
    stdfs::path dir;
    explicit Outside(const GameFolder& game) : dir(game.root().string() + "-outside")
    {
        // Makes dir and "deep" in one call. It has to come first, since opening an ofstream
        // creates a file but no folders.
        stdfs::create_directories(dir / "deep");
        std::ofstream(dir / "deep" / "secret.ufo") << "secret";
        std::ofstream(dir / "file.ufo") << "outside file";
    }
    // Runs after the test's sessions are gone. The error_code form is used because an exception
    // leaving a destructor would end the whole test program.
    ~Outside()
    {
        std::error_code ec;
        stdfs::remove_all(dir, ec);
    }
};

// Plain substring search in the messages the host has collected so far. Letter case counts, and a
// match in one message is enough.
bool anyMessageHas(const ScriptedHost& host, const std::string& text)
{
    for (const auto& m : host.messages)
        if (m.find(text) != std::string::npos)
            return true;
    return false;
}

// One hostile release and what the engine should make of it. The entries are made before the first
// start, so they belong to the state the undo has to bring back.
struct ReleaseCase
{
    // Also becomes the last part of the test's name, where GoogleTest takes letters, digits and
    // underscores but no spaces.
    const char* name;
    // Adds the hostile entries to race "A" (which also holds "good.ufo").
    std::function<void(const stdfs::path& release, const Outside& outside)> make;
    const char* passedOver; // named in the message; nullptr: nothing is passed over
    // Counts the journal's moves that start in Korvan\Race-A\, "good.ufo" included. So 1 means
    // that nothing but "good.ufo" was taken.
    int moved;              // files of the release laid in
    bool posixOnly = false; // links, or names Windows cannot hold
};

// GoogleTest finds this by argument-dependent lookup when it prints the parameter. Without it a
// failing case would be shown as raw bytes.
void PrintTo(const ReleaseCase& c, std::ostream* os)
{
    *os << c.name;
}

class HostileRelease : public testing::TestWithParam<ReleaseCase>
{
};

// Two starts on one game folder. The first session lays the release in and goes away, the journal
// it left is read from disk, and the second start must undo the moves from that journal alone. The
// folder's content is then compared with what it was before the first start.
TEST_P(HostileRelease, isPassedOverNamedAndUndoneWhole)
{
    const ReleaseCase& c = GetParam();
#ifdef _WIN32
    // The skip comes before make() runs, because making the entries is already the step that fails
    // on Windows.
    if (c.posixOnly)
        GTEST_SKIP() << "MinGW's library makes no links, and Windows allows no such names";
#endif
    GameFolder game;
    GameFolder::Release a;
    a.files["good.ufo"] = "good";
    game.release(ReleaseKind::Race, "A", a);
    Outside outside(game);
    c.make(game.root() / "Korvan" / "Race-A", outside);
    // Taken after make(), so the hostile entries are part of what must be found again, and before
    // the first Init, which may already change the folder.
    const auto before = game.contentSnapshot();

    {
        // A session of its own, so its run lock is gone before the next start.
        ScriptedHost host;
        // The session is given the host, so the host is declared first and therefore outlives it.
        Session session(host);
        session.runLockWait = std::chrono::milliseconds(0);
        // ASSERT and not EXPECT: with no session started, the steps below would fail for reasons
        // that say nothing about the release.
        ASSERT_EQ(session.Init(game.taDir(), ""), Next::Continue);
        session.cat().selection.choose(ReleaseKind::Race, "A");
        ASSERT_TRUE(session.moveFiles());
        // Checked in both directions: a case with nothing to refuse must not produce a "passed
        // over" message either.
        EXPECT_EQ(anyMessageHas(host, "passed over"), c.passedOver != nullptr)
            << testing::PrintToString(host.messages);
        if (c.passedOver) {
            EXPECT_TRUE(anyMessageHas(host, c.passedOver)) << testing::PrintToString(host.messages);
        }
    }
    const auto journal = korvan::engine::parseJournal(game.read("Korvan/KVN-Changes/Internal.txt"));
    // parseJournal gives back an empty result for text it does not accept, so this must hold
    // before journal is dereferenced below.
    ASSERT_TRUE(journal);
    int fromA = 0;
    // Both ends of a pair are tested, because the undo takes a file from "to" and puts it back at
    // "from". A path it could not use at either end would leave the file stranded.
    for (const auto& [from, to] : journal->moves) {
        EXPECT_TRUE(korvan::engine::isUndoablePath(from)) << from;
        EXPECT_TRUE(korvan::engine::isUndoablePath(to)) << to;
        // rfind with position 0 can match nowhere but at the start, so this is a prefix test. The
        // bool adds 1 or 0, and moves that start in other folders are left out of the count.
        fromA += from.rfind("Korvan\\Race-A\\", 0) == 0;
    }
    EXPECT_EQ(fromA, c.moved);
    // The refused entry must not keep its harmless neighbour from being laid in.
    EXPECT_EQ(game.read("good.ufo"), "good");

    ScriptedHost host;
    Session next(host);
    // This Init does the undoing. It uses a new session and host, so what it knows of the earlier
    // moves comes from disk.
    ASSERT_EQ(next.Init(game.taDir(), ""), Next::Continue);
    EXPECT_TRUE(next.resetProblem().empty()) << next.resetProblem();
    // Equality covers both directions: "good.ufo" is back in its release folder, and the refused
    // entries still lie where make() put them.
    EXPECT_EQ(game.contentSnapshot(), before);
    // Had a link been followed, these files would have been moved into the game folder or removed
    // along with the release.
    EXPECT_TRUE(stdfs::exists(outside.dir / "deep" / "secret.ufo"));
    EXPECT_TRUE(stdfs::exists(outside.dir / "file.ufo"));
    EXPECT_TRUE(game.exists("Korvan/KVN-Changes/Internal.txt"));
}

// Six cases hold an entry to be refused and the last one holds none. That last case guards against
// a check so strict that it would also refuse an ordinary sub folder.
INSTANTIATE_TEST_SUITE_P(
    Releases, HostileRelease,
    testing::Values(
        ReleaseCase{.name = "folderLinkToTheJournal",
                    .make =
                        [](const stdfs::path& r, const Outside&) {
                            // A relative link target is resolved from the folder that holds the
                            // link. From Korvan/Race-A, "../KVN-Changes" is therefore
                            // Korvan/KVN-Changes, where the journal itself lies.
                            stdfs::create_directory_symlink("../KVN-Changes", r / "gamedata");
                        },
                    .passedOver = "gamedata (it is a link to a folder)",
                    .moved = 1,
                    .posixOnly = true},
        ReleaseCase{.name = "folderLinkOutsideTheGameFolder",
                    .make =
                        [](const stdfs::path& r, const Outside& o) {
                            stdfs::create_directory_symlink(o.dir / "deep", r / "maps");
                        },
                    .passedOver = "maps (it is a link to a folder)",
                    .moved = 1,
                    .posixOnly = true},
        ReleaseCase{.name = "fileLinkOutsideTheGameFolder",
                    .make =
                        [](const stdfs::path& r, const Outside& o) {
                            // A link to a file is refused with the shorter reason "it is a link",
                            // while the two folder cases above expect "it is a link to a folder".
                            stdfs::create_symlink(o.dir / "file.ufo", r / "linked.ufo");
                        },
                    .passedOver = "linked.ufo (it is a link)",
                    .moved = 1,
                    .posixOnly = true},
        ReleaseCase{.name = "lineFeedInAName",
                    .make = [](const stdfs::path& r,
                               const Outside&) { std::ofstream(r / "totala1.hpi\nx.ufo") << "x"; },
                    .passedOver = "control character",
                    .moved = 1,
                    .posixOnly = true},
        ReleaseCase{.name = "tabAndCarriageReturnInNames",
                    .make =
                        [](const stdfs::path& r, const Outside&) {
                            std::ofstream(r / "a\tb.ufo") << "x";
                            // Here the control character is in the folder's name and "m.ufo"
                            // inside is harmless. With moved = 1 the file must stay behind too,
                            // because its path would carry the folder's name into the journal.
                            stdfs::create_directories(r / "maps\r");
                            std::ofstream(r / "maps\r" / "m.ufo") << "m";
                        },
                    .passedOver = "control character",
                    .moved = 1,
                    .posixOnly = true},
        ReleaseCase{.name = "namesDifferingOnlyInCase",
                    .make =
                        [](const stdfs::path& r, const Outside&) {
                            // Two separate files where letter case counts, but one and the same
                            // name where it does not. One of them is taken and the other named, so
                            // moved is 2: "good.ufo" and one of this pair.
                            std::ofstream(r / "Foo.ufo") << "upper";
                            std::ofstream(r / "foo.ufo") << "lower";
                        },
                    .passedOver = "differs from it only in letter case",
                    .moved = 2,
                    .posixOnly = true},
        ReleaseCase{.name = "plainSubFolderIsTaken",
                    .make =
                        [](const stdfs::path& r, const Outside&) {
                            // The ordinary case: moved = 2 stands for "good.ufo" and one move for
                            // the sub folder's content.
                            stdfs::create_directories(r / "maps");
                            std::ofstream(r / "maps" / "m.ufo") << "m";
                        },
                    .passedOver = nullptr,
                    .moved = 2}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(HostileRelease, aReleaseWhoseNameHoldsALineFeedIsPassedOverWhole)
{
    KORVAN_POSIX_ONLY("Windows allows no line feed in a name");
    EngineRig rig;
    GameFolder::Release a;
    // The file's name is harmless, so a refusal can come from the release folder's name alone.
    a.files["a.ufo"] = "a";
    rig.game.release(ReleaseKind::Race, "A\nB", a);
    rig.start();
    rig.cat().selection.choose(ReleaseKind::Race, "A\nB");
    // Passing a release over is no failure: moveFiles still reports success, and the message is
    // how the person learns of it.
    ASSERT_TRUE(rig.session.moveFiles());
    EXPECT_TRUE(anyMessageHas(rig.host, "control character"))
        << testing::PrintToString(rig.host.messages);
    EXPECT_FALSE(rig.game.exists("a.ufo"));
    const auto journal =
        korvan::engine::parseJournal(rig.game.read("Korvan/KVN-Changes/Internal.txt"));
    ASSERT_TRUE(journal);
    // The journal holds one path to a line. A line feed inside a path would make two lines of it
    // and shift the pairing of the lines that follow.
    for (const auto& [from, to] : journal->moves)
        EXPECT_EQ(from.find('\n'), std::string::npos) << from;
}

// A release folder may be a link, but one leading to Korvan's own folders or to a folder that
// holds the data directory would send Korvan's files, the journal among them, into the TA
// directory: it is passed over whole.
struct LinkedFolderCase
{
    // Used as the test's name suffix, so it keeps to letters.
    const char* name;
    const char* folder; // in the data directory, made a link
    // The link lies directly in the data directory, so "." is that directory itself and ".." is
    // the game folder around it.
    const char* target; // relative to the data directory
    ReleaseKind kind;
    // For the loose maps folder this is a file's name and not a release's: "Internal.txt" would be
    // the journal, seen through the link as a loose map.
    const char* choose; // the name chosen
    const char* why;    // named in the message
};

void PrintTo(const LinkedFolderCase& c, std::ostream* os)
{
    *os << c.name;
}

class LinkedReleaseFolder : public testing::TestWithParam<LinkedFolderCase>
{
};

// Follows the same two starts as the test above, but here the release folder itself is the link.
// The journal must therefore hold no move at all, and the second start must find nothing to bring
// back.
TEST_P(LinkedReleaseFolder, isPassedOverWholeAndKorvansFilesStay)
{
    KORVAN_POSIX_ONLY("MinGW's library makes no links");
    const LinkedFolderCase& c = GetParam();
    GameFolder game;
    const stdfs::path link = game.root() / "Korvan" / c.folder;
    // Clears the place first, because creating a link fails where a folder of that name already
    // stands.
    stdfs::remove_all(link);
    stdfs::create_directory_symlink(c.target, link);
    // Korvan's own folders as a whole: what the selection and the journal hold changes.
    auto outsideKorvansFolders = [&game] {
        auto all = game.snapshot();
        for (auto it = all.begin(); it != all.end();) {
            // Leaves out paths that start with "Korvan/KVN-" and paths with ".lock" in them. The
            // link and the rest of the game folder stay in the comparison.
            const bool own = it->first.rfind("Korvan/KVN-", 0) == 0 ||
                             it->first.find(".lock") != std::string::npos;
            // erase returns the iterator after the erased element. Advancing the erased one
            // instead would be undefined behaviour.
            it = own ? all.erase(it) : std::next(it);
        }
        return all;
    };
    const auto before = outsideKorvansFolders();
    {
        ScriptedHost host;
        Session session(host);
        session.runLockWait = std::chrono::milliseconds(0);
        ASSERT_EQ(session.Init(game.taDir(), ""), Next::Continue);
        session.cat().selection.choose(c.kind, c.choose);
        ASSERT_TRUE(session.moveFiles());
        // Builds the expected entry from the row, for example "Mod-Evil (it leads into Korvan's
        // own folders)".
        EXPECT_TRUE(anyMessageHas(host, std::string(c.folder) + " (" + c.why + ")"))
            << testing::PrintToString(host.messages);
    }
    const auto journal = korvan::engine::parseJournal(game.read("Korvan/KVN-Changes/Internal.txt"));
    ASSERT_TRUE(journal);
    // The link is the one thing chosen besides the defaults, so a single move here would mean that
    // it was followed.
    EXPECT_TRUE(journal->moves.empty());
    EXPECT_TRUE(game.exists("Korvan/KVN-Sel/selTC.txt"));

    ScriptedHost host;
    Session next(host);
    ASSERT_EQ(next.Init(game.taDir(), ""), Next::Continue);
    EXPECT_TRUE(next.resetProblem().empty()) << next.resetProblem();
    EXPECT_EQ(outsideKorvansFolders(), before);
    // These two would lie in the game folder if a link had been followed: "KVN-Changes" through a
    // link to the data directory, "Internal.txt" through one to the journal's folder.
    EXPECT_FALSE(game.exists("KVN-Changes"));
    EXPECT_FALSE(game.exists("Internal.txt"));
}

// Two targets lead upwards, to the data directory or the folder around it, and two lead down into
// the journal's folder. Each pair has a reason text of its own.
INSTANTIATE_TEST_SUITE_P(
    Links, LinkedReleaseFolder,
    testing::Values(LinkedFolderCase{.name = "toTheDataDirectory",
                                     .folder = "Race-Evil",
                                     .target = ".",
                                     .kind = ReleaseKind::Race,
                                     .choose = "Evil",
                                     .why = "it leads to a folder that holds Korvan's data "
                                            "directory"},
                    LinkedFolderCase{.name = "toTheGameFolder",
                                     .folder = "Race-Evil",
                                     .target = "..",
                                     .kind = ReleaseKind::Race,
                                     .choose = "Evil",
                                     .why = "it leads to a folder that holds Korvan's data "
                                            "directory"},
                    LinkedFolderCase{.name = "toTheJournalsFolder",
                                     .folder = "Mod-Evil",
                                     .target = "KVN-Changes",
                                     .kind = ReleaseKind::Mod,
                                     .choose = "Evil",
                                     .why = "it leads into Korvan's own folders"},
                    LinkedFolderCase{.name = "looseMapsToTheJournalsFolder",
                                     .folder = "Map-Misc",
                                     .target = "KVN-Changes",
                                     .kind = ReleaseKind::Map,
                                     .choose = "Internal.txt",
                                     .why = "it leads into Korvan's own folders"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// --- journals that cannot be trusted ---------------------------------------------------

struct JournalCase
{
    const char* name;
    // A std::string and not a char pointer, because one case has a NUL byte in the middle, where a
    // C string would end.
    std::string internal; // the bytes of Internal.txt
    bool keptAside;       // kept under a dated name and told
    // Can be true together with keptAside: when one pair is refused, the sound pairs beside it are
    // still undone.
    bool restores;        // "a.ufo" goes back into race "A"
    // For a journal that is sound in form but names a file found in neither place.
    bool told = false;    // a message without keeping it aside
};

void PrintTo(const JournalCase& c, std::ostream* os)
{
    *os << c.name;
}

class HostileJournal : public testing::TestWithParam<JournalCase>
{
};

// Sets up what a run with race "A" leaves behind, "a.ufo" in the game folder and an empty Race-A,
// and puts the case's bytes where the journal belongs. A single start then has to deal with them.
TEST_P(HostileJournal, isKeptAsideAndToldOrUndoneAndNeverTouchesTheDataDirectory)
{
    const JournalCase& c = GetParam();
    EngineRig rig;
    rig.game.folder("Korvan/Race-A").file("a.ufo", "a");
    rig.game.file("Korvan/KVN-Changes/Internal.txt", c.internal);
    // The journal has to be in place by now, since this start is what reads it and undoes its
    // moves.
    rig.start();

    std::vector<std::string> aside;
    // The hyphen in "Internal-" keeps the journal itself, Internal.txt, out of the list.
    for (const auto& e : stdfs::directory_iterator(rig.game.root() / "Korvan/KVN-Changes"))
        if (e.path().filename().string().rfind("Internal-", 0) == 0)
            aside.push_back(e.path().filename().string());
    // ASSERT, because aside[0] is read below and must exist.
    ASSERT_EQ(aside.size(), c.keptAside ? 1u : 0u);
    if (c.keptAside) {
        // The copy kept aside must be the same byte for byte, so that a person can still see what
        // the journal held.
        EXPECT_EQ(rig.game.read("Korvan/KVN-Changes/" + aside[0]), c.internal);
        EXPECT_TRUE(anyMessageHas(rig.host, aside[0])) << testing::PrintToString(rig.host.messages);
    } else {
        // Without a copy the number of messages is exact: one for the missing file, none for a
        // journal that was undone in full.
        EXPECT_EQ(rig.host.messages.size(), c.told ? 1u : 0u)
            << testing::PrintToString(rig.host.messages);
    }
    EXPECT_EQ(rig.game.exists("Korvan/Race-A/a.ufo"), c.restores);
    // Together with the line above this puts "a.ufo" in exactly one place: if restores is true it
    // is in Race-A and gone from the game folder, otherwise the reverse.
    EXPECT_NE(rig.game.exists("a.ufo"), c.restores);
    EXPECT_EQ(rig.game.read("totala.exe"), "game executable");
    EXPECT_TRUE(rig.game.exists("Korvan/KVN-Sel/selTC.txt"));
    // Whatever it held, the journal now undoes nothing: the next start is quiet.
    const auto now = korvan::engine::parseJournal(rig.game.read("Korvan/KVN-Changes/Internal.txt"));
    ASSERT_TRUE(now);
    // If old moves stayed in the journal, the next start would try them again.
    EXPECT_TRUE(now->moves.empty());
    EXPECT_TRUE(rig.session.resetProblem().empty()) << rig.session.resetProblem();
}

// After MOVES the lines come in pairs, first where a file came from and then where it was put.
// Undoing "Korvan\Race-A\a.ufo", "a.ufo" therefore moves "a.ufo" back into Race-A. The pair aimed
// at the journal spells "korvan\kvn-changes" in lower case, so the refusal must not depend on
// letter case. Line ends of \r\r\n are accepted as they are.
INSTANTIATE_TEST_SUITE_P(
    Journals, HostileJournal,
    testing::Values(
        JournalCase{.name = "garbage",
                    .internal = "hello\r\nworld\r\n",
                    .keptAside = true,
                    .restores = false},
        JournalCase{.name = "empty", .internal = "", .keptAside = true, .restores = false},
        JournalCase{.name = "noMovesWord",
                    .internal = "MKDIRS\r\nmaps\r\n",
                    .keptAside = true,
                    .restores = false},
        JournalCase{
            .name = "nulBytes",
            .internal = std::string("MKDIRS\r\nMOVES\r\nKorvan\\Race-A\\a.ufo\0\r\na.ufo\r\n", 40),
            .keptAside = true,
            .restores = false},
        JournalCase{.name = "doubledLineEnds",
                    .internal = "MKDIRS\r\r\nMOVES\r\r\nKorvan\\Race-A\\a.ufo\r\r\na.ufo\r\r\n",
                    .keptAside = false,
                    .restores = true},
        JournalCase{.name = "pairTargetingTheDataDirectory",
                    .internal = "MKDIRS\r\nMOVES\r\nKorvan\\Race-A\\a.ufo\r\na.ufo\r\nelsewhere\r\n"
                                "Korvan\r\n",
                    .keptAside = true,
                    .restores = true},
        JournalCase{.name = "pairTargetingTheJournal",
                    .internal = "MKDIRS\r\nMOVES\r\ngamedata\\Internal.txt\r\nkorvan\\kvn-changes\\"
                                "Internal.txt\r\nKorvan\\Race-A\\a.ufo\r\na.ufo\r\n",
                    .keptAside = true,
                    .restores = true},
        JournalCase{.name = "fileGoneFromBothPlaces",
                    .internal = "MKDIRS\r\nMOVES\r\nKorvan\\Race-A\\gone.ufo\r\ngone.ufo\r\n"
                                "Korvan\\Race-A\\a.ufo\r\na.ufo\r\n",
                    .keptAside = false,
                    .restores = true,
                    .told = true},
        JournalCase{.name = "tabInAPath",
                    .internal = "MKDIRS\r\nMOVES\r\nKorvan\\Race-A\\a\tb.ufo\r\na.ufo\r\n",
                    .keptAside = true,
                    .restores = false}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// --- right reasons --------------------------------------------------------------------

TEST(RunLock, aDataDirectoryThatCannotBeWrittenIsToldAtOnceNotAsAnotherCopy)
{
    GameFolder game;
    // Permission bits do not hold back the superuser, so the check runs as an ordinary user. The
    // lambda's true arrives here as 0, and 77 says that such a user could not be had.
    const int outcome = korvan::test::runUnprivileged({game.root()}, [&] {
        // Leaves the owner read and search rights but no write right, so the folder can be looked
        // into while nothing can be created in it.
        stdfs::permissions(game.root() / "Korvan",
                           stdfs::perms::owner_read | stdfs::perms::owner_exec |
                               stdfs::perms::group_read | stdfs::perms::others_read);
        ScriptedHost host;
        Session session(host);
        // Deliberately longer than the two seconds allowed below: a session that took the failure
        // for a lock held by another copy would wait too long and fail the test.
        session.runLockWait = std::chrono::milliseconds(5000);
        const auto started = std::chrono::steady_clock::now();
        const bool ended = session.Init(game.taDir(), "") == Next::EndProgram;
        const bool atOnce = std::chrono::steady_clock::now() - started < std::chrono::seconds(2);
        // The checks are folded into one bool, which is all the lambda hands back. The size test
        // stands before messages[0], so an empty list is never indexed.
        return ended && atOnce && host.messages.size() == 1 &&
               host.messages[0].find("cannot write in its data directory") != std::string::npos &&
               host.messages[0].find("Permission denied") != std::string::npos;
    });
    if (outcome == 77)
        GTEST_SKIP() << "cannot run as an ordinary user here";
    EXPECT_EQ(outcome, 0);
}

} // namespace

// The message that names what was passed over shows a name's control characters as escapes:
// a line feed would split one entry into two lines, an escape sequence would reach the
// terminal korvan-cli prints it on.
TEST(HostileRelease, controlCharactersInPassedOverNamesAreShownAsEscapes)
{
    KORVAN_POSIX_ONLY("Windows allows no control character in a name");
    const struct
    {
        const char* release; // race folder name after "Race-"
        // May hold a folder: "maps\t/m.ufo" is a file in a folder whose name ends in a tab. The
        // message then names the folder and not the file.
        const char* entry;   // a file made in it
        const char* line;    // the message's line for it
    } cases[] = {
        {"A\nB", "a.ufo", "Korvan\\Race-A\\x0AB (its name holds a control character)"},
        {"A", "\x1B]0;owned\x07.ufo",
         "Korvan\\Race-A\\\\x1B]0;owned\\x07.ufo (its name holds a control character)"},
        {"A", "maps\t/m.ufo", "Korvan\\Race-A\\maps\\x09 (its name holds a control character)"},
        {"A", "csi\xC2\x9B.ufo", nullptr}, // a C1 control is no byte below 0x20: it is taken
    };
    // A new rig for each row, so that messages and moved files of one case cannot show up in the
    // next.
    for (const auto& c : cases) {
        EngineRig rig;
        GameFolder::Release a;
        a.files[c.entry] = "x";
        a.files["good.ufo"] = "g";
        rig.game.release(ReleaseKind::Race, c.release, a);
        rig.start();
        rig.cat().selection.choose(ReleaseKind::Race, c.release);
        ASSERT_TRUE(rig.session.moveFiles()) << c.entry;
        std::string all;
        for (const auto& m : rig.host.messages)
            all += m;
        // The bytes are read as unsigned char, since a signed char would turn 0xC2 and 0x9B into
        // negative numbers that fail the test. CR and LF are let through because the message uses
        // them between its own lines.
        for (const unsigned char b : all)
            EXPECT_TRUE(b >= 0x20 || b == '\r' || b == '\n') << c.entry << ": " << all;
        if (!c.line) {
            EXPECT_TRUE(rig.host.messages.empty()) << all;
            continue;
        }
        ASSERT_EQ(rig.host.messages.size(), 1u) << all;
        // The leading "\r\n" ties the entry to the start of a line. For the second row the text
        // holds two backslashes in a row, "Race-A\\x1B": the first separates the path, the second
        // begins the escape.
        EXPECT_NE(rig.host.messages[0].find("\r\n" + std::string(c.line)), std::string::npos)
            << rig.host.messages[0];
    }
}
