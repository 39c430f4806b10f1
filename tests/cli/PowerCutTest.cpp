// Power cuts at every step of every command: each command runs once under the recorder, and
// every disk a cut before any of its steps may leave (under the journal rules of ext4 and
// xfs, and the logged rules of btrfs) is started again and must keep Korvan's promise.
#include "PowerCut.h"

#include "../menumod/MenuModFixture.h"
#include "ArchiveMaker.h"
#include "CliRunner.h"
#include "GameFolder.h"
#include "Portable.h"
#include "TamPackage.h"
#include "conflict/HpiWriter.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <numeric>
#include <random>
#include <set>
#include <sstream>

// The recorder tells files apart by their inode numbers: POSIX only.
#ifndef _WIN32

namespace korvan::cli {
namespace {

namespace stdfs = std::filesystem;
using catalogue::ReleaseKind;
using test::GameFolder;
using test::powercut::Recorder;
using test::powercut::Rules;

test::CliResult cli(const stdfs::path& ta, std::vector<std::string> args)
{
    args.insert(args.begin(), {"--ta", test::utf8Of(ta)});
    return test::runCliCaptured(args);
}

std::string hpi(const std::vector<conflict::HpiWriteEntry>& entries)
{
    std::string error;
    std::string bytes = conflict::buildHpi(entries, {}, &error);
    EXPECT_FALSE(bytes.empty()) << error;
    return bytes;
}

// Every file below `root` ("/" separated, folders as "path/"), leaving out what a start may
// rewrite at will: the journal, the selection, the baseline, logs and the program's locks.
std::map<std::string, std::string> tree(const stdfs::path& root)
{
    std::map<std::string, std::string> out;
    std::error_code ec;
    for (stdfs::recursive_directory_iterator it(root, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string rel = test::utf8Of(it->path().lexically_relative(root));
        if (it->is_directory())
            out[rel + "/"] = "";
        else
            out[rel] = test::powercut::bytesOf(it->path());
    }
    return out;
}

bool isKorvans(const std::string& rel)
{
    return rel.rfind("Korvan/", 0) == 0 || rel == "Korvan/";
}

bool isRelease(const std::string& rel)
{
    // Korvan's own folders are "KVN-..."; everything else of the data directory is a release.
    return isKorvans(rel) && rel.rfind("Korvan/KVN-", 0) != 0 && rel.back() != '/' &&
           rel.find('/', 7) != std::string::npos;
}

// The game folder's own part: what the game sees.
std::map<std::string, std::string> gamePart(const std::map<std::string, std::string>& all)
{
    std::map<std::string, std::string> out;
    for (const auto& [rel, bytes] : all)
        if (!isKorvans(rel))
            out.emplace(rel, bytes);
    return out;
}

std::string baseName(const std::string& rel)
{
    const auto cut = rel.find_last_of('/');
    return cut == std::string::npos ? rel : rel.substr(cut + 1);
}

// The lines without the marks of the selection.
std::set<std::string> linesOf(const std::string& text)
{
    std::set<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (const auto start = line.find_first_not_of(" *"); start != std::string::npos)
            out.insert(line.substr(start));
    return out;
}

bool journalUndoesNothing(const stdfs::path& ta)
{
    const std::string text = test::powercut::bytesOf(ta / "Korvan/KVN-Changes/Internal.txt");
    const auto moves = text.find("MOVES");
    return moves != std::string::npos &&
           text.find_first_not_of("\r\n", moves + 5) == std::string::npos;
}

// What a start leaves of one disk: the tree and what `list` shows.
struct AfterStart
{
    int code = 0;
    std::string err;
    std::map<std::string, std::string> all;
    std::set<std::string> listed;
};

AfterStart startOn(const stdfs::path& ta)
{
    AfterStart a;
    const auto r = cli(ta, {"reset"});
    a.code = r.code;
    a.err = r.err;
    a.all = tree(ta);
    a.listed = linesOf(cli(ta, {"list"}).out);
    return a;
}

struct Command
{
    const char* name;
    // Lays out what the command starts from (earlier commands may run here).
    std::function<void(GameFolder&)> setup;
    std::function<std::vector<std::string>(const GameFolder&)> args;
    // The command leaves the game folder changed on purpose and a start keeps that (the
    // cleaner and its undo): the game folder must then be as before or as after.
    bool movesGameFiles = false;
    // A command that makes a release: after a cut that left none, it must work again.
    bool retry = false;
    // A larger case: this many of its crash points, picked at random (0: every one).
    std::size_t points = 0;
    // Stopped half way, the command run again finishes it (the clean's undo, which the next
    // start leaves for the person to repeat).
    bool againFinishes = false;
    int code = 0; // the command's exit code
};

void PrintTo(const Command& c, std::ostream* os)
{
    *os << c.name;
}

// Every test starts from this: the game, a race with a clash against a game file, a map.
void base(GameFolder& g)
{
    g.file("anims/x.gaf", "the game's x").file("maps/lakes.ufo", "lakes");
    g.release(ReleaseKind::Race, "A",
              {.files = {{"anims/x.gaf", "A's x"}, {"units/a.fbi", "unit a"}, {"a.ufo", "a"}}});
    g.release(ReleaseKind::Race, "B", {.files = {{"anims/x.gaf", "B's x"}}});
    g.loose(ReleaseKind::Map, "Desert.ufo", "desert");
}

void laidIn(GameFolder& g)
{
    base(g);
    ASSERT_EQ(cli(g.root(), {"--yes-all", "run", "--race", "A"}).code, 0);
}

void toClean(GameFolder& g)
{
    laidIn(g);
    g.file("stray.txt", "stray").file("guis/old.gui", "old gui");
}

// The larger case: three races of 40 files each over folders of their own and the game's,
// half of them clashing with the game's files or each other's.
void large(GameFolder& g)
{
    base(g);
    for (const char* race : {"L1", "L2", "L3"}) {
        GameFolder::Release r;
        for (int i = 0; i < 40; ++i)
            r.files[(i % 2 ? "units/u" : std::string("objects3d/") + race + "o") +
                    std::to_string(i) + ".fbi"] = std::string(race) + std::to_string(i);
        g.release(ReleaseKind::Race, race, r);
    }
    for (int i = 1; i < 40; i += 4)
        g.file("units/u" + std::to_string(i) + ".fbi", "the game's " + std::to_string(i));
}

std::vector<std::string> runLarge()
{
    return {"--yes-all", "run", "--race", "L1", "--race", "L2", "--race", "L3"};
}

std::string downloads(const GameFolder& g)
{
    return test::utf8Of(g.root().parent_path() / (g.root().filename().string() + "-downloads"));
}

// One row per command; a command being built elsewhere is one more row here (the profiles
// save and load, and the clean's undo, once they are merged).
const std::vector<Command>& commands()
{
    static const std::vector<Command> table = {
        {"apply", base,
         [](const GameFolder&) {
             return std::vector<std::string>{"--yes-all", "run", "--race", "A"};
         }},
        {"reset", laidIn, [](const GameFolder&) { return std::vector<std::string>{"reset"}; }},
        {"selectionAndRulesSave", [](GameFolder& g) { base(g); },
         [](const GameFolder&) {
             return std::vector<std::string>{"--yes-all", "--remember", "run", "--race",
                                             "A",         "--race",     "B"};
         }},
        {"rulesClear",
         [](GameFolder& g) {
             base(g);
             ASSERT_EQ(
                 cli(g.root(), {"--yes-all", "--remember", "run", "--race", "A", "--race", "B"})
                     .code,
                 0);
         },
         [](const GameFolder&) {
             return std::vector<std::string>{"rules", "clear"};
         }},
        {"cleaner", toClean,
         [](const GameFolder&) {
             return std::vector<std::string>{"--yes-all", "clean"};
         },
         true},
        {"cleanUndo",
         [](GameFolder& g) {
             toClean(g);
             ASSERT_EQ(cli(g.root(), {"--yes-all", "clean"}).code, 0);
         },
         [](const GameFolder&) {
             return std::vector<std::string>{"clean", "--undo"};
         },
         true, false, 0, true},
        // One place taken since: the undo refuses that file and keeps it in its record.
        {"cleanUndoRefusingOne",
         [](GameFolder& g) {
             toClean(g);
             ASSERT_EQ(cli(g.root(), {"--yes-all", "clean"}).code, 0);
             g.file("stray.txt", "a new stray");
         },
         [](const GameFolder&) {
             return std::vector<std::string>{"clean", "--undo"};
         },
         true, false, 0, true, 1},
        {"install",
         [](GameFolder& g) {
             base(g);
             test::writeArchive(stdfs::path(downloads(g)) / "Arm Plus.zip", test::PackFormat::Zip,
                                {{.path = "units/ARMPCOM.fbi", .bytes = "commander"},
                                 {.path = "gamedata/sidedata.tdf", .bytes = "sides"},
                                 {.path = "info.txt", .bytes = "Arm"}});
         },
         [](const GameFolder& g) {
             return std::vector<std::string>{"install", downloads(g) + "/Arm Plus.zip"};
         },
         false, true},
        {"tamConversion",
         [](GameFolder& g) {
             base(g);
             test::TamPackage pkg(stdfs::path(downloads(g)) / "pkg");
             pkg.dataFile("mytc.tc", {"My TC", "d", "mytc any", "a.hpi a.hpi", "b.hpi b.hpi"})
                 .file("a.hpi", "archive a")
                 .file("b.hpi", "archive b");
         },
         [](const GameFolder& g) {
             return std::vector<std::string>{"import-tam", "tc", "race",
                                             downloads(g) + "/pkg/mytc.tc"};
         },
         false, true},
        {"menuRebuild",
         [](GameFolder& g) {
             // The modifier stands back where the game or a release has an "anims" folder.
             g.file("maps/lakes.ufo", "lakes");
             g.release(ReleaseKind::Race, "A",
                       {.files = {{"units/a.fbi", "unit a"}, {"a.ufo", "a"}}});
             g.file("Korvan/KVN-zoXM/BUILDM.GUI", test::kLargeLayout)
                 .file("Korvan/KVN-zoXM/800x600/BUILDM.GUI", test::kSmallLayout)
                 .file("Korvan/KVN-zoXM/ARMGEN.GUI", test::kLargeGen)
                 .file("Korvan/KVN-zoXM/800x600/ARMGEN.GUI", test::kSmallGen)
                 .file("Korvan/KVN-zoXM/commongui.GAF", test::kLargeArt)
                 .file("Korvan/KVN-zoXM/800x600/commongui.GAF", test::kSmallArt)
                 .file("Korvan/KVN-zoXM/dlKILL.TDF", test::kEmptyDownload);
             g.file("totala1.hpi",
                    hpi({{"guis\\ARMCOM1.GUI", test::page({"ARMSOLAR", "ARMMEX"})},
                         {"download\\ARMX.TDF", test::entry(1, "ARMCOM", 1, 1, "ARMX")}}));
         },
         [](const GameFolder&) {
             return std::vector<std::string>{"--yes-all", "run", "--race", "A", "--menumod", "on"};
         }},
        {"weaponCheck",
         [](GameFolder& g) {
             base(g);
             g.file("totala1.hpi", hpi({{"weapons\\game.tdf", "[GUN]\r\nid=7;\r\n"}}));
         },
         [](const GameFolder&) { return std::vector<std::string>{"weapon-ids"}; }},
        {"verifyRebase", base,
         [](const GameFolder&) {
             return std::vector<std::string>{"verify", "--rebase"};
         }},
        {"profileSave", laidIn,
         [](const GameFolder&) {
             return std::vector<std::string>{"profile", "save", "Evening"};
         }},
        {"profileLoad",
         [](GameFolder& g) {
             base(g);
             ASSERT_EQ(cli(g.root(), {"--yes-all", "run", "--race", "A", "--race", "B"}).code, 0);
             ASSERT_EQ(cli(g.root(), {"profile", "save", "Evening"}).code, 0);
             ASSERT_EQ(cli(g.root(), {"--yes-all", "run", "--revert"}).code, 0);
         },
         [](const GameFolder&) {
             return std::vector<std::string>{"profile", "load", "Evening"};
         }},
        {"applyLarger", large, [](const GameFolder&) { return runLarge(); }, false, false, 40},
        {"resetLarger",
         [](GameFolder& g) {
             large(g);
             ASSERT_EQ(cli(g.root(), runLarge()).code, 0);
         },
         [](const GameFolder&) { return std::vector<std::string>{"reset"}; }, false, false, 40},
    };
    return table;
}

class PowerCut : public ::testing::TestWithParam<Command>
{
protected:
    void TearDown() override
    {
        std::error_code ec;
        stdfs::remove_all(cut_, ec);
        stdfs::remove_all(downloads(game_), ec);
    }

    // Every disk a cut may leave, started again; the failures as messages.
    void sweep(std::size_t perPoint)
    {
        const Command& c = GetParam();
        c.setup(game_);
        if (::testing::Test::HasFatalFailure())
            return;
        Recorder rec(game_.root());
        const auto done = cli(game_.root(), c.args(game_));
        rec.finish();
        ASSERT_EQ(done.code, c.code) << done.err;
        // On a memory file system where there is one: the starts flush what they change.
        std::error_code ec;
        const stdfs::path shm = "/dev/shm";
        cut_ = (stdfs::is_directory(shm, ec) ? shm : game_.root().parent_path()) /
               (game_.root().filename().string() + "-cut");
        Recorder::materialise(rec.start(), cut_);
        const AfterStart fromStart = startOn(cut_);
        Recorder::materialise(rec.end(), cut_);
        const AfterStart fromEnd = startOn(cut_);
        ASSERT_EQ(fromStart.code, 0) << fromStart.err;
        ASSERT_EQ(fromEnd.code, 0) << fromEnd.err;
        const auto pristine = gamePart(fromStart.all);
        if (!c.movesGameFiles) {
            ASSERT_EQ(gamePart(fromEnd.all), pristine);
        }
        // Whole bytes a file may have: what any file of that name had at the start or the end.
        std::map<std::string, std::set<std::string>> whole;
        for (const auto* disk : {&rec.start(), &rec.end()}) {
            Recorder::materialise(*disk, cut_);
            for (const auto& [rel, bytes] : tree(cut_))
                whole[baseName(rel)].insert(bytes);
        }
        std::set<std::string> listed = fromStart.listed;
        listed.insert(fromEnd.listed.begin(), fromEnd.listed.end());

        std::vector<std::size_t> points(rec.steps().size() + 1);
        std::iota(points.begin(), points.end(), 0);
        if (c.points && c.points < points.size()) {
            std::shuffle(points.begin(), points.end() - 1, std::mt19937(28));
            points.erase(points.begin() + static_cast<std::ptrdiff_t>(c.points) - 1,
                         points.end() - 1); // the end stays
        }
        std::size_t states = 0, failures = 0;
        for (const Rules rules : {Rules::Journal, Rules::Logged})
            for (const std::size_t point : points)
                for (const auto& state : rec.statesAt(point, rules, perPoint, 28)) {
                    ++states;
                    Recorder::materialise(state.disk, cut_);
                    const std::string problem = check(c, pristine, gamePart(fromEnd.all), fromStart,
                                                      whole, listed, states % 4 == 0);
                    if (!problem.empty() && ++failures <= 5)
                        ADD_FAILURE()
                            << (rules == Rules::Journal ? "journal" : "logged")
                            << " rules, cut before step " << point << " of " << rec.steps().size()
                            << ", " << rec.describe(point) << " (" << state.how << "): " << problem;
                }
        std::printf("[ power cut ] %s: %zu steps, %zu crash states, %zu broke the promise\n",
                    c.name, rec.steps().size(), states, failures);
    }

    // The promise on the disk at cut_: a start restores the game folder, loses and cuts no
    // file, lists nothing half-made, leaves no move to undo, and the next run works.
    std::string check(const Command& c, const std::map<std::string, std::string>& pristine,
                      const std::map<std::string, std::string>& after, const AfterStart& fromStart,
                      const std::map<std::string, std::set<std::string>>& whole,
                      const std::set<std::string>& listed, bool runAfter)
    {
        AfterStart a = startOn(cut_);
        if (a.code != 0)
            return "the start failed: " + a.err;
        auto game = gamePart(a.all);
        if (c.againFinishes && game != pristine && game != after) {
            const auto again = cli(cut_, c.args(game_));
            if (again.code != c.code)
                return "the command failed when tried again: " + again.err;
            a.all = tree(cut_);
            game = gamePart(a.all);
        }
        if (!c.movesGameFiles && game != pristine)
            return "the game folder is not as before the run";
        if (c.movesGameFiles && game != pristine && game != after)
            return "the game folder is neither as before nor as after";
        // No file lost: every file of the start is still somewhere, whole.
        std::multiset<std::pair<std::string, std::string>> have;
        for (const auto& [rel, bytes] : a.all)
            have.emplace(baseName(rel), bytes);
        for (const auto& [rel, bytes] : fromStart.all)
            if (rel.back() != '/' && (isRelease(rel) || !isKorvans(rel)) &&
                !have.count({baseName(rel), bytes}))
                return "\"" + rel + "\" is lost";
        for (const auto& [rel, bytes] : a.all) {
            if (rel.back() == '/' || !(isRelease(rel) || !isKorvans(rel)))
                continue;
            const auto w = whole.find(baseName(rel));
            if (w == whole.end() || !w->second.count(bytes))
                return "\"" + rel + "\" is not whole (" + std::to_string(bytes.size()) + " bytes)";
        }
        for (const auto& line : a.listed)
            if (!listed.count(line))
                return "a release is listed that was never whole: " + line;
        if (!journalUndoesNothing(cut_))
            return "the journal still holds moves";
        if (runAfter && c.retry && a.listed == fromStart.listed) {
            const auto again = cli(cut_, c.args(game_));
            if (again.code != 0)
                return "the command failed when tried again: " + again.err;
        }
        if (runAfter) {
            const auto run = cli(cut_, {"--yes-all", "run", "--race", "A"});
            if (run.code != 0)
                return "the next run failed: " + run.err;
            const auto reset = cli(cut_, {"reset"});
            if (reset.code != 0)
                return "the next reset failed: " + reset.err;
            if (!c.movesGameFiles && gamePart(tree(cut_)) != pristine)
                return "the next run and reset left the game folder changed";
        }
        return {};
    }

    GameFolder game_;
    stdfs::path cut_;
};

TEST_P(PowerCut, everyCutStateStartsAgainWithTheGameFolderWholeAndKorvanUsable)
{
    sweep(6);
}

INSTANTIATE_TEST_SUITE_P(EveryCommand, PowerCut, ::testing::ValuesIn(commands()),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

} // namespace
} // namespace korvan::cli
#endif
