/*
 * Tests the check of a move plan that runs before the first file is moved, partly through a whole
 * session and partly by handing plans to preflight(). A refusal case lays one fault into a fresh
 * game folder, stamps the tree, lets the apply ask whether to continue, answers No and compares
 * the stamps. The fault must be arranged after the rig has started and before the stamps are
 * taken, or its own changes would count as moves. The direct tests read the problems and stamps of
 * the report; others try the helpers for names and program paths.
 */
#include "engine/Preflight.h"

#include "../fs/Unprivileged.h"
#include "EngineRig.h"
#include "Portable.h"
#include "RunningGame.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <sys/stat.h>

namespace stdfs = std::filesystem;
using korvan::catalogue::ReleaseKind;
using korvan::test::EngineRig;
using korvan::test::RunningGame;

namespace {

// Names, sizes and times of everything below the game folder, links as they stand: what
// "nothing moved" means, without reading the files' bytes.
std::map<std::string, std::string> stamps(const stdfs::path& root)
{
    std::map<std::string, std::string> out;
    // The iterator does not descend into linked folders by default, so a link to another drive is
    // recorded as one entry and nothing behind it is walked.
    for (auto it = stdfs::recursive_directory_iterator(root); it != stdfs::end(it); ++it) {
#ifdef _WIN32
        // No links there: the entry's own size and time.
        std::error_code ec;
        // A folder has no file size to ask for, so it counts as 0 and is told by its time alone.
        const auto size = it->is_directory(ec) ? 0 : stdfs::file_size(it->path(), ec);
        out[stdfs::relative(it->path(), root).string()] =
            std::to_string(size) + "/" +
            std::to_string(stdfs::last_write_time(it->path(), ec).time_since_epoch().count());
#else
        // lstat stamps a link itself, where stat would stamp its target. With the nanoseconds, a
        // file rewritten at the same size within one second still shows.
        struct stat st;
        ::lstat(it->path().c_str(), &st);
        out[stdfs::relative(it->path(), root).string()] = std::to_string(st.st_size) + "/" +
                                                          std::to_string(st.st_mtim.tv_sec) + "." +
                                                          std::to_string(st.st_mtim.tv_nsec);
#endif
    }
    return out;
}

// What a case has to clear away beyond the rig's own folder. The test declares it after the rig,
// so it is destroyed first, while the game folder still stands.
struct Arranged
{
    std::vector<stdfs::path> removeAfter;
    std::unique_ptr<RunningGame> game;
    ~Arranged()
    {
        game.reset();
        for (const auto& p : removeAfter) {
            // The error_code form keeps remove_all from throwing out of the destructor; a folder
            // that will not go is left.
            std::error_code ec;
            stdfs::remove_all(p, ec);
        }
    }
};

// One fault and the message it must bring. `arrange` returns an empty string when the fault is in
// place, and every part in `says` must occur in the one question asked. `unprivileged` runs the
// apply as an ordinary user, since permission bits do not hold root back; `windowsNames` switches
// the session's check of Windows names.
struct RefusalCase
{
    std::string name;
    // Lays the fault out; a reason when this machine cannot show it.
    std::function<std::string(EngineRig&, Arranged&)> arrange;
    std::vector<std::string> says; // parts of the one message
    bool unprivileged = false;
    bool windowsNames = false;
};

// GoogleTest prints a parameter through this operator, so a failing case shows its name.
std::ostream& operator<<(std::ostream& os, const RefusalCase& c)
{
    return os << c.name;
}

// Adds a unit release and chooses it. The result is an empty reason every time, so that an arrange
// function can end by returning it.
std::string unitWith(EngineRig& rig, const std::string& name,
                     std::map<std::string, std::string> files)
{
    rig.game.release(ReleaseKind::Unit, name, {.files = std::move(files)});
    rig.cat().selection.choose(ReleaseKind::Unit, name);
    return {};
}

std::string noRoomOnASecondDrive(EngineRig& rig, Arranged& a)
{
#ifdef _WIN32
    (void)rig;
    (void)a;
    return "no second file system at /dev/shm";
#else
    // Equal device numbers mean both paths are on one file system, and then there is no second
    // drive to run out of room.
    struct stat shm, game;
    if (::stat("/dev/shm", &shm) != 0 || ::stat(rig.game.root().string().c_str(), &game) != 0 ||
        shm.st_dev == game.st_dev)
        return "no second file system at /dev/shm";
    // The random number keeps test runs at the same time out of each other's folder.
    const stdfs::path other = "/dev/shm/korvan-preflight-" + std::to_string(std::random_device{}());
    stdfs::create_directories(other);
    // Noted as soon as it exists, so the folder is removed even when a later step fails or the
    // case is skipped.
    a.removeAfter.push_back(other);
    // The game's folder lives on the other drive; the release file is far larger than it.
    stdfs::create_directory_symlink(other, rig.game.root() / "objects3d");
    unitWith(rig, "Big", {{"objects3d/big.3do", "x"}});
    std::error_code ec;
    // Growing the file by its size alone leaves a hole that takes no room on a file system with
    // sparse files. 1 << 40 bytes are 1048576 MB, the figure the message must name. A file system
    // that refuses such a size skips the case.
    stdfs::resize_file(rig.game.root() / "Korvan/Unit-Big/objects3d/big.3do", 1ull << 40, ec);
    return ec ? "no sparse file of 1 TB here" : "";
#endif
}

std::string readOnlyTargetFolder(EngineRig& rig, Arranged&)
{
    // The folder and the release are made before the write permission goes. 0555 still lets a user
    // list and enter objects3d, so what fails is making a file in it.
    rig.game.folder("objects3d");
    unitWith(rig, "R", {{"objects3d/r.3do", "r"}});
    ::chmod(rig.game.root().string().c_str(), 0755);
    ::chmod((rig.game.root() / "objects3d").string().c_str(), 0555);
    return {};
}

std::string aFileWhereAFolderMustGo(EngineRig& rig, Arranged&)
{
    // The release's f.3do needs objects3d as a folder, but a plain file has that name.
    rig.game.file("objects3d", "a file, not a folder");
    return unitWith(rig, "F", {{"objects3d/f.3do", "f"}});
}

std::string namesWindowsRefuses(EngineRig& rig, Arranged&)
{
#ifdef _WIN32
    (void)rig;
    return "Windows itself makes no such names";
#else
    // A name of 244 characters in a sub-folder: past 259 with any game folder before it.
    return unitWith(rig, "Dev",
                    {{"objects3d/con.3do", "c"},
                     {"tail.", "t"},
                     {"fine.ufo", "f"},
                     {"objects3d/" + std::string(240, 'n') + ".3do", "n"}});
#endif
}

// Needs a file system that keeps both spellings side by side; elsewhere the second file would
// overwrite the first.
std::string twoSpellingsOnOnePlace(EngineRig& rig, Arranged&)
{
    if (!korvan::test::namesDifferInCase(rig.game.root()))
        return "the file system itself ignores letter case";
    // The release brings a third spelling, lakes.ufo. Once it has won over one of the game's
    // files, the other still holds the same place for anything that ignores letter case.
    rig.game.file("Lakes.ufo", "one").file("LAKES.UFO", "two");
    rig.game.release(ReleaseKind::Map, "Lakes", {.files = {{"lakes.ufo", "map"}}});
    rig.cat().selection.choose(ReleaseKind::Map, "Lakes");
    rig.host.expectYesNo(true); // the map's file wins over the game's first spelling
    return {};
}

std::string theGameRunning(EngineRig& rig, Arranged& a)
{
    // Held by `arranged` and not by a local, which would be destroyed on return, before the apply
    // looks for a running game.
    a.game = std::make_unique<RunningGame>(rig.game.root() / "totala.exe");
    unitWith(rig, "U", {{"u.ufo", "u"}});
    return a.game->started() ? "" : "cannot start a stand-in game";
}

std::string theGameRunningUnderWine(EngineRig& rig, Arranged& a)
{
#ifdef _WIN32
    (void)rig;
    (void)a;
    return "Wine's command lines are seen from Linux";
#else
    // Wine's loader is the image; the command line names the game as Windows sees it.
    std::string word = "Z:" + (rig.game.root() / "totala.exe").string();
    std::replace(word.begin(), word.end(), '/', '\\');
    a.game = std::make_unique<RunningGame>(rig.game.root() / "wine-preloader", word);
    unitWith(rig, "U", {{"u.ufo", "u"}});
    return a.game->started() ? "" : "cannot start a stand-in game";
#endif
}

class ApplyRefusedBeforeTheFirstMove : public ::testing::TestWithParam<RefusalCase>
{
};

TEST_P(ApplyRefusedBeforeTheFirstMove, withOneMessageNamingTheProblem)
{
    const RefusalCase& c = GetParam();
    EngineRig rig;
    rig.start();
    // Set by the case and not left to the platform, so Windows' rules can be tried on Linux.
    rig.session.checks.windowsNames = c.windowsNames;
    Arranged arranged;
    if (const std::string why = c.arrange(rig, arranged); !why.empty())
        GTEST_SKIP() << why;
    // Taken once the fault is in place: from here on the tree must stay as it is.
    const auto before = stamps(rig.game.root());

    // The outcome is a bool and not an assertion, so one body serves the direct run and
    // runUnprivileged(), which gives it back as a number: 0 for true, 77 when the user could not
    // be changed.
    auto refused = [&] {
        rig.host.expectContinue(false);
        const bool applied = rig.session.moveFiles();
        // Exactly one question is wanted. The test also guards the index below, as an apply that
        // asked nothing leaves the list empty.
        if (applied || rig.host.continueAsked.size() != 1)
            return false;
        const std::string& text = rig.host.continueAsked[0];
        return std::all_of(c.says.begin(), c.says.end(), [&](const std::string& part) {
            return text.find(part) != std::string::npos;
        });
    };
    if (c.unprivileged) {
        // The write permission on objects3d comes back right after the run, before the skip can
        // leave the test. Changing a mode does not touch the modification time, so the stamps
        // still compare equal.
        const int result = korvan::test::runUnprivileged({rig.game.root()}, refused);
        ::chmod((rig.game.root() / "objects3d").string().c_str(), 0755);
        if (result == 77)
            GTEST_SKIP() << "cannot drop to an unprivileged user";
        EXPECT_EQ(result, 0) << "the apply went on, or its message did not name the problem";
    } else {
        EXPECT_TRUE(refused()) << (rig.host.continueAsked.empty() ? std::string("not refused")
                                                                  : rig.host.continueAsked[0]);
    }
    EXPECT_EQ(stamps(rig.game.root()), before); // no byte moved, no journal written
}

// The case names become part of the test names, so they hold only letters and digits. Some parts
// are cut on purpose: "objects3d\r\n" demands that the path ends there, naming the file in the way
// and not a file below it, and "(process " stops before a number that differs in every run.
INSTANTIATE_TEST_SUITE_P(
    Faults, ApplyRefusedBeforeTheFirstMove,
    ::testing::Values(
        RefusalCase{.name = "NoRoomOnASecondDrive",
                    .arrange = noRoomOnASecondDrive,
                    .says = {"There is not enough room on the drive of",
                             "1 file(s) of 1048576.0 MB", "objects3d"}},
        RefusalCase{.name = "ReadOnlyTargetFolderForAnOrdinaryUser",
                    .arrange = readOnlyTargetFolder,
                    .says = {"Korvan may not make or remove files in these folders", "objects3d"},
                    .unprivileged = true},
        RefusalCase{.name = "AFileWhereAFolderMustGo",
                    .arrange = aFileWhereAFolderMustGo,
                    .says = {"These files stand where the setup needs a folder", "objects3d\r\n"}},
        RefusalCase{.name = "NamesWindowsRefuses",
                    .arrange = namesWindowsRefuses,
                    .says = {"Windows cannot hold these names",
                             "con.3do (a name Windows keeps for a device)",
                             "tail. (ends in a dot or a blank)",
                             "These paths are longer than the 259 characters",
                             std::string(240, 'n') + ".3do\r\n"},
                    .windowsNames = true},
        RefusalCase{.name = "TwoSpellingsOnOnePlace",
                    .arrange = twoSpellingsOnOnePlace,
                    .says = {"differ only in letter case", "\"Korvan\\Map-Lakes\\lakes.ufo\""}},
        RefusalCase{.name = "TheGameRunning",
                    .arrange = theGameRunning,
                    .says = {"The game is running from this game folder", "totala.exe (process "}},
        RefusalCase{.name = "TheGameRunningUnderWine",
                    .arrange = theGameRunningUnderWine,
                    .says = {"The game is running from this game folder", "totala.exe (process "}}),
    [](const ::testing::TestParamInfo<RefusalCase>& testInfo) { return testInfo.param.name; });

// The same fault as in TheGameRunning, but answered Yes: the check asks and does not forbid, and
// the whole setup is then laid in.
TEST(Preflight, continuePastTheProblemsLaysTheSetupIn)
{
    EngineRig rig;
    rig.start();
    RunningGame game(rig.game.root() / "totala.exe");
    if (!game.started())
        GTEST_SKIP() << "cannot start a stand-in game";
    unitWith(rig, "U", {{"u.ufo", "u"}});
    rig.host.expectContinue(true, "Korvan has checked the setup before moving anything*");
    EXPECT_TRUE(rig.session.moveFiles());
    EXPECT_EQ(rig.game.read("u.ufo"), "u");
}

// Three moves are planned but two stamps come back, in the order of the plan, with 5 bytes for
// "12345" and 1 for "1". The move of totala.exe onto itself touches nothing and gets none.
TEST(Preflight, aPlanWithoutFaultsAsksNothingAndHandsOverEverySourcesStamp)
{
    EngineRig rig;
    rig.start();
    unitWith(rig, "U", {{"u.ufo", "12345"}, {"objects3d/u.3do", "1"}});
    korvan::engine::MovePlan plan;
    plan.addMove("Korvan\\Unit-U\\u.ufo", "u.ufo", "Unit", "U");
    plan.addMove("Korvan\\Unit-U\\objects3d\\u.3do", "objects3d\\u.3do", "Unit", "U");
    plan.addMove("totala.exe", "totala.exe", "TC", "Cavedog TA"); // stays: no stamp
    const auto report = korvan::engine::preflight(rig.game.taDir(), plan);
    EXPECT_TRUE(report.passed()) << report.message();
    ASSERT_EQ(report.stamps.size(), 2u);
    EXPECT_EQ(report.stamps[0].size, 5u);
    EXPECT_EQ(report.stamps[1].size, 1u);
}

TEST(Preflight, aSourceGoneAndAPlaceTakenAreNamedButNotWhatAnEarlierMoveMends)
{
    korvan::test::GameFolder game;
    game.file("Korvan/Unit-U/u.ufo", "u")
        .file("Korvan/Unit-U/free.ufo", "f")
        .file("Korvan/Unit-U/chain.ufo", "c")
        .file("u.ufo", "the user's own")         // not moved away: taken
        .file("free.ufo", "a game file parked"); // moved away first: free
    // The check has to follow the plan in order. free.ufo is parked before the release's copy
    // needs its place, and step.ufo is brought by the move just before the one that takes it,
    // though it is not on the disk yet. With either pair swapped there would be more than two
    // problems.
    korvan::engine::MovePlan plan;
    plan.addMove("Korvan\\Unit-U\\gone.ufo", "gone.ufo", "Unit", "U"); // listed, then deleted
    plan.addMove("Korvan\\Unit-U\\u.ufo", "u.ufo", "Unit", "U");
    plan.addMove("free.ufo", "Korvan\\TC-Cavedog TA\\free.ufo", "TC", "Cavedog TA");
    plan.addMove("Korvan\\Unit-U\\free.ufo", "free.ufo", "Unit", "U");
    // A source that an earlier move brings is there when its turn comes.
    plan.addMove("Korvan\\Unit-U\\chain.ufo", "Korvan\\Unit-U\\step.ufo", "Unit", "U");
    plan.addMove("Korvan\\Unit-U\\step.ufo", "chain.ufo", "Unit", "U");
    const auto report = korvan::engine::preflight(game.taDir(), plan);
    // The report names files with the platform's own separator, so the expected path is turned the
    // same way.
    const auto native = [&](const char* relative) {
        return (game.root() / relative).make_preferred().string();
    };
    ASSERT_EQ(report.problems.size(), 2u) << report.message();
    EXPECT_NE(report.problems[0].text.find("no longer where the setup expects them"),
              std::string::npos);
    EXPECT_EQ(report.problems[0].files, std::vector<std::string>{native("Korvan/Unit-U/gone.ufo")});
    EXPECT_NE(report.problems[1].text.find("taken by files the setup does not move away"),
              std::string::npos);
    EXPECT_EQ(report.problems[1].files, std::vector<std::string>{native("u.ufo")});
}

// Windows counts its path limit in UTF-16 units, not in UTF-8 bytes: in a game folder beyond
// ASCII a path of 259 units passes and one of 260 does not, named as the player knows it.
TEST(Preflight, thePathLimitIsCountedInUtf16UnitsInAFolderBeyondAscii)
{
    korvan::test::GameFolder game(true, u8" \u00dcbung Gr\u00f6\u00dfe");
    const std::string taDir = game.taDir();
    // Ü, ö and ß take two bytes each in UTF-8 but one unit in UTF-16, so a count of bytes would
    // refuse the path that just fits.
    const size_t dirUnits = korvan::platform::utf16Length(taDir);
    // Leaves room for the subtractions in target(), which are unsigned: with at most 218 units for
    // the folder, `left` starts at 32 or more.
    ASSERT_LT(dirUnits + 40, size_t(259)) << taDir;
    // "maps\<folders of at most 100 letters>\<name>.tnt", `total` units with the game folder.
    auto target = [&](size_t total) {
        std::string path = "maps";
        // With a game folder of 50 units and a total of 259, left is 259 - 50 - 1 - 4 - 4 = 200.
        // One folder takes 100 of it and the name the other 100, its backslash included.
        size_t left = total - dirUnits - 1 - path.size() - 4; // the "\" after it, ".tnt"
        // Stopping at 101 leaves at least 2 after each round (102 - 100), so left - 2 below cannot
        // wrap around.
        while (left > 101) {
            path += "\\" + std::string(99, 'd');
            left -= 100;
        }
        path += "\\" + std::string(left - 2, 'f') + "\xC3\xBC"; // one unit, two bytes
        return path + ".tnt";
    };
    const std::string fits = target(259), over = target(260);
    ASSERT_EQ(dirUnits + 1 + korvan::platform::utf16Length(fits), 259u);
    korvan::engine::MovePlan plan;
    plan.addMove("Korvan\\Map-L\\" + fits, fits, "Map", "L");
    plan.addMove("Korvan\\Map-L\\" + over, over, "Map", "L");
    korvan::engine::PreflightOptions options;
    options.windowsNames = true;
    const auto report = korvan::engine::preflight(taDir, plan, options);
    // Neither source is on the disk, so the report may hold other problems; only the one about
    // length is picked out.
    std::vector<std::string> tooLong;
    for (const auto& p : report.problems)
        if (p.text.find("longer than the 259 characters") != std::string::npos)
            tooLong = p.files;
    // The source of the path that fits is 13 units longer than its target, 272 in all, and is
    // still not listed: the limit is held against where a file goes.
    EXPECT_EQ(tooLong, std::vector<std::string>{korvan::platform::shownPath(taDir + "\\" + over)});
    for (const auto& shown : tooLong)
        EXPECT_EQ(shown.find("\\\\?\\"), std::string::npos) << shown;
}

TEST(Preflight, windowsNameRules)
{
    using korvan::engine::windowsNameProblem;
    // Near misses: "console" and "nul_map" only begin like a device, "lpt" has no digit, and com0
    // is accepted.
    for (const char* fine : {"totala.exe", "console.ufo", "com0.ufo", "lpt.txt", "nul_map.ufo"})
        EXPECT_EQ(windowsNameProblem(fine), "") << fine;
    // A device name counts in any letter case and with any extension, even with a blank before the
    // dot as in "prn .x". The others end in a dot or a blank, or hold a character Windows forbids.
    for (const char* bad : {"CON", "nul.txt", "Aux.ufo", "com1", "LPT9.gp3", "prn .x", "a.", "b ",
                            "what?.ufo", "a:b"})
        EXPECT_NE(windowsNameProblem(bad), "") << bad;
}

TEST(Preflight, aWinePathOnAnotherDriveIsFoundThroughThePrefix)
{
    KORVAN_POSIX_ONLY("a Wine prefix and its drive links are a POSIX matter");
    korvan::test::GameFolder root(false);
    root.file("prefix/drive_c/Games/TA/totala.exe", "game");
    root.folder("prefix/dosdevices");
    // A relative link is resolved from the folder it stands in, so ../drive_c in dosdevices leads
    // to prefix/drive_c.
    stdfs::create_directory_symlink("../drive_c", root.root() / "prefix/dosdevices/c:");
    const std::string taDir = root.path("prefix\\drive_c\\Games\\TA");
    // The drive letter has to be followed through the link, and GAMES\TA matched to Games/TA
    // without regard to letter case.
    const auto named = korvan::engine::programNamedBy("C:\\GAMES\\TA\\TOTALA.EXE", taDir);
    // equivalent() compares the files and not the spellings, so a path through the c: link is as
    // good as one through drive_c.
    EXPECT_TRUE(stdfs::equivalent(named, root.root() / "prefix/drive_c/Games/TA/totala.exe"));
    // A bare word that is no path to a program gives an empty result.
    EXPECT_TRUE(korvan::engine::programNamedBy("sleep", taDir).empty());
}

// A No at the check must stop the launch before any program is started, and Next::Continue keeps
// the session open.
TEST(Preflight, aLaunchCancelledAtTheCheckStartsNothingAndKeepsTheRunGoing)
{
    EngineRig rig;
    rig.start();
    RunningGame game(rig.game.root() / "totala.exe");
    if (!game.started())
        GTEST_SKIP() << "cannot start a stand-in game";
    unitWith(rig, "U", {{"u.ufo", "u"}});
    rig.host.expectContinue(false);
    EXPECT_EQ(rig.session.launch(), korvan::engine::Next::Continue);
    EXPECT_TRUE(rig.host.starts.empty());
    EXPECT_FALSE(rig.game.exists("u.ufo"));
    // Leaving runs the check again and asks again, so a second answer is needed; No keeps the run
    // going here too.
    rig.host.expectContinue(false);
    EXPECT_EQ(rig.session.exitRun(), korvan::engine::Next::Continue);
}

} // namespace

// Two release files differing only in a letter beyond ASCII are one place on a file system
// that folds such letters (NTFS, exFAT, FAT), and two on one that does not.
TEST(Preflight, letterCaseBeyondAsciiClashesWhereTheFileSystemFoldsIt)
{
    korvan::test::GameFolder game;
    game.file("Korvan/Map-A/maps/\xC3\x84rger.ufo", "upper") // "Ärger"
        .file("Korvan/Map-B/MAPS/\xC3\xA4rger.ufo", "lower") // "ärger"
        .file("Korvan/Map-B/maps/\xC3\xB6l.ufo", "alone");   // "öl"
    korvan::engine::MovePlan plan;
    // A and B differ in Ä and ä, bytes C3 84 and C3 A4, and also in maps and MAPS. The third file
    // shares only the folder and must not be named.
    plan.addMove("Korvan\\Map-A\\maps\\\xC3\x84rger.ufo", "maps\\\xC3\x84rger.ufo", "Map", "A");
    plan.addMove("Korvan\\Map-B\\MAPS\\\xC3\xA4rger.ufo", "MAPS\\\xC3\xA4rger.ufo", "Map", "B");
    plan.addMove("Korvan\\Map-B\\maps\\\xC3\xB6l.ufo", "maps\\\xC3\xB6l.ufo", "Map", "B");
    for (const bool folds : {true, false}) {
        SCOPED_TRACE(folds);
        korvan::engine::PreflightOptions options;
        // Set by hand for both passes, so the result does not hang on the file system the test
        // runs on.
        options.caseBeyondAscii = folds;
        const auto report = korvan::engine::preflight(game.taDir(), plan, options);
        // Only the case check counts here (a system whose file names are no UTF-8 finds the
        // sources changed as well).
        std::vector<std::string> clashes;
        for (const auto& p : report.problems)
            if (p.text.find("differ only in letter case") != std::string::npos)
                clashes = p.files;
        // Without folding beyond ASCII there is no clash at all, though maps and MAPS still
        // differ: the spelling of a folder alone is not a clash.
        if (!folds) {
            EXPECT_TRUE(clashes.empty()) << report.message();
            continue;
        }
        // The pair gives one entry, which names the source of the later move, B's.
        ASSERT_EQ(clashes.size(), 1u) << report.message();
        EXPECT_NE(clashes[0].find("\"Korvan\\Map-B\\MAPS\\\xC3\xA4rger.ufo\""), std::string::npos)
            << clashes[0];
    }
}

TEST(Preflight, upcaseNameFoldsLettersBeyondAsciiAndKeepsOtherBytes)
{
    using korvan::platform::upcaseName;
    // Plain letters and ä are raised together, C3 A4 becoming C3 84; the backslash and the dot
    // stay as they are.
    EXPECT_EQ(upcaseName("maps\\\xC3\xA4rger.ufo"), "MAPS\\\xC3\x84RGER.UFO");
    EXPECT_EQ(upcaseName("\xD0\xB4\xCE\xBB"), "\xD0\x94\xCE\x9B"); // Cyrillic de, Greek lambda
    // E4 would open a sequence of three bytes and FF occurs nowhere in UTF-8, so both bytes are
    // kept and not taken for letters of another encoding.
    EXPECT_EQ(upcaseName("\xE4\xFF"), "\xE4\xFF");                 // no UTF-8: as it stands
}
