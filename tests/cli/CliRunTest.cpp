#include "CliRunner.h"
#include "GameFolder.h"
#include "Portable.h"
#include "cli/Cli.h"
#include "cli/Forgiving.h"
#include "platform/FaultSeam.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <gtest/gtest.h>
#include <thread>

using korvan::catalogue::ReleaseKind;
using korvan::test::GameFolder;

namespace {
using korvan::test::CliResult;

// Runs korvan-cli with no terminal on standard input.
CliResult cli(const GameFolder& game, std::vector<std::string> args)
{
    args.insert(args.begin(), {"--ta", korvan::test::utf8Of(game.root())});
    return korvan::test::runCliCaptured(args);
}

void buildClash(GameFolder& game)
{
    game.release(ReleaseKind::Race, "A", {.files = {{"anims/x.gaf", "A"}, {"a.ufo", "a"}}});
    game.release(ReleaseKind::Race, "B", {.files = {{"anims/x.gaf", "B"}}});
    game.loose(ReleaseKind::Map, "Desert.ufo", "desert");
}
} // namespace

TEST(CliRun, laysTheSetupInAndAResetTakesItOutAgain)
{
    GameFolder game;
    buildClash(game);
    const auto before = game.contentSnapshot();
    CliResult r =
        cli(game, {"--answers", "n", "run", "--race", "A", "--race", "B", "--map", "Desert.ufo"});
    // ASSERT rather than EXPECT, since the checks on the laid-in files and the later reset build
    // on this run.
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(game.read("anims/x.gaf"), "A"); // "B" named first; No keeps A
    EXPECT_EQ(game.read("Desert.ufo"), "desert");
    EXPECT_NE(r.out.find("Moving Files..."), std::string::npos);
    // Questions go to the error stream and progress to standard output, so the two can be told
    // apart when output is redirected.
    EXPECT_NE(r.err.find("Both the \"B\" Race and the \"A\" Race"), std::string::npos);
    EXPECT_EQ(game.read("Korvan/KVN-Sel/selRaces.txt"), "A\r\nB\r\n");

    // A new call that is given no races, so the names it prints come from the saved selection.
    CliResult status = cli(game, {"status"});
    EXPECT_EQ(status.code, 0);
    EXPECT_NE(status.out.find("\"A\" \"B\""), std::string::npos);

    CliResult reset = cli(game, {"reset"});
    ASSERT_EQ(reset.code, 0) << reset.err;
    // Compares with the state before the run, so files brought in by the run must be gone and
    // nothing else may be lost.
    EXPECT_EQ(game.contentSnapshot(), before);
    // The chosen setup is still saved for the next run.
    EXPECT_EQ(game.read("Korvan/KVN-Sel/selRaces.txt"), "A\r\nB\r\n");
}

// The game folder's name reaches the system as the letters it is, and the journal is the
// same as in any other folder.
TEST(CliRun, aGameFolderNamedWithNonAsciiLettersTakesTheSameMovesAndJournal)
{
    GameFolder plain;
    GameFolder spiel(true, u8"-Spiel-\u00C4\u00DF");
    buildClash(plain);
    buildClash(spiel);
    const auto before = spiel.contentSnapshot();
    const std::vector<std::string> run = {"--answers", "n", "run",   "--race",    "A",
                                          "--race",    "B", "--map", "Desert.ufo"};
    ASSERT_EQ(cli(plain, run).code, 0);
    CliResult r = cli(spiel, run);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(spiel.read("anims/x.gaf"), "A");
    EXPECT_EQ(spiel.read("Desert.ufo"), "desert");
    for (const char* journal : {"Korvan/KVN-Changes/Internal.txt", "Korvan/KVN-Changes/Human.txt"})
        EXPECT_EQ(spiel.read(journal), plain.read(journal)) << journal;
    // Nothing was made beside it under a garbled spelling of its name.
    const std::string start = korvan::test::utf8Of(spiel.root().filename()).substr(0, 20);
    int alike = 0;
    for (const auto& e : std::filesystem::directory_iterator(spiel.root().parent_path()))
        alike += korvan::test::utf8Of(e.path().filename()).starts_with(start);
    EXPECT_EQ(alike, 1);

    ASSERT_EQ(cli(spiel, {"reset"}).code, 0);
    EXPECT_EQ(spiel.contentSnapshot(), before);
}

TEST(CliRun, refusesBeforeChangingAnythingWhenNothingCanAnswer)
{
    GameFolder game;
    buildClash(game);
    game.file("Korvan/KVN-Changes/Internal.txt", "MKDIRS\r\nMOVES\r\nsomewhere\r\nelse\r\n");
    game.file("else", "x");
    const auto before = game.snapshot();
    // A and B both bring anims\x.gaf: the run would ask which wins.
    CliResult r = cli(game, {"run", "--race", "A", "--race", "B"});
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("nothing can answer"), std::string::npos);
    EXPECT_EQ(game.snapshot(), before);
}

TEST(CliRun, anUnknownReleaseFailsAndLaysNothingIn)
{
    GameFolder game;
    buildClash(game);
    // --no-all provides the answers, so the failure comes from the unknown name and not from the
    // lack of someone to ask.
    CliResult r = cli(game, {"--no-all", "run", "--race", "Nope"});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("There is no Race \"Nope\""), std::string::npos);
    EXPECT_FALSE(game.exists("a.ufo"));
}

TEST(CliRun, launchStartsTheGameThroughTheLauncher)
{
    KORVAN_POSIX_ONLY("the game starts through a launcher only outside Windows");
    GameFolder game;
    const auto marker = game.root() / "started";
    game.file("launcher.sh", "#!/bin/sh\necho \"$1\" > '" + marker.string() + "'\n");
    std::filesystem::permissions(game.root() / "launcher.sh", std::filesystem::perms::owner_all);
    korvan::test::setEnv("KORVAN_LAUNCHER", (game.root() / "launcher.sh").string());
    CliResult r = cli(game, {"--no-all", "run", "--launch"});
    korvan::test::unsetEnv("KORVAN_LAUNCHER");
    EXPECT_EQ(r.code, 0) << r.err;
    for (int i = 0; i < 100 && !game.exists("started"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(game.read("started"), (game.root() / "totala.exe").string() + "\n");
}

TEST(CliRun, cleanAsksAndMovesTheStrangers)
{
    GameFolder game;
    game.file("stranger.ufo");
    CliResult r = cli(game, {"--answers", "y", "clean"});
    EXPECT_EQ(r.code, 0) << r.err;
    // The stranger is moved aside and not deleted, while the game's own program stays where it is.
    EXPECT_TRUE(game.exists("CleanedFiles/stranger.ufo"));
    EXPECT_TRUE(game.exists("totala.exe"));
}

TEST(CliRun, badAnswersAndOptionsAreUsageErrors)
{
    GameFolder game;
    // An unknown answer, option value, option and command in turn. --yes-all in the middle two
    // rules out the missing-answer refusal, which also gives code 2.
    EXPECT_EQ(cli(game, {"--answers", "maybe", "run"}).code, 2);
    EXPECT_EQ(cli(game, {"--yes-all", "run", "--menumod", "sometimes"}).code, 2);
    EXPECT_EQ(cli(game, {"--yes-all", "run", "--bogus"}).code, 2);
    EXPECT_EQ(cli(game, {"frobnicate"}).code, 2);
}

// --- failures told as failures ------------------------------------------------------

TEST(CliRun, anUnknownNameLeavesTheAppliedSetupInPlace)
{
    GameFolder game;
    buildClash(game);
    ASSERT_EQ(cli(game, {"--no-all", "run", "--race", "A"}).code, 0);
    const auto applied = game.snapshot();
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--no-all", "run", "--race", "Nope"},
          std::vector<std::string>{"--no-all", "run", "--race", "A", "--map", "Nope.ufo"}}) {
        CliResult r = cli(game, args);
        EXPECT_EQ(r.code, 1) << r.err;
        EXPECT_NE(r.err.find("There is no"), std::string::npos) << r.err;
        EXPECT_EQ(game.snapshot(), applied);
    }
}

TEST(CliRun, aSelectionThatCannotBeSavedIsToldAndFails)
{
    GameFolder game;
    buildClash(game);
    std::filesystem::remove(game.root() / "Korvan/KVN-Sel/selRaces.txt");
    game.folder("Korvan/KVN-Sel/selRaces.txt/in-the-way");
    CliResult r = cli(game, {"--no-all", "run", "--race", "A"});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("could not save your selection"), std::string::npos) << r.err;
}

TEST(CliRun, aFailedMoveEndsTheRunWithItsReasonAndExitOne)
{
    GameFolder game;
    buildClash(game);
    // A folder of the same name stands where a release file goes: the check before the
    // apply finds it, and past it (--force) the move fails.
    game.folder("a.ufo/taken");
    CliResult r = cli(game, {"--no-all", "--force", "run", "--race", "A"});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("1 of 2 files could not be moved"), std::string::npos) << r.err;
    EXPECT_NE(r.out.find("Done, but 1 of 2 files could not be moved"), std::string::npos);
}

TEST(CliRun, commandsRefuseWhileTheJournalCannotBeRead)
{
    GameFolder game;
    buildClash(game);
    ASSERT_EQ(cli(game, {"--no-all", "run", "--race", "A"}).code, 0);
    const auto applied = game.snapshot();
    {
        // Another program holds the journal for as long as the commands run.
        korvan::platform::LockedFile held;
        ASSERT_TRUE(held.open(game.path("Korvan\\KVN-Changes\\Internal.txt"),
                              korvan::platform::LockedFile::Mode::Read));
        for (const char* command : {"clean", "run", "reset"}) {
            CliResult r = cli(game, {"--yes-all", command});
            EXPECT_EQ(r.code, 1) << command;
            EXPECT_NE(r.err.find("could not read its change journal"), std::string::npos)
                << command << r.err;
            EXPECT_EQ(game.snapshot(), applied) << command;
        }
    }
    EXPECT_EQ(cli(game, {"reset"}).code, 0);
    EXPECT_FALSE(game.exists("a.ufo"));
}

TEST(CliRun, aRunWhoseResetIsStuckLaysNothingInAndKeepsTheSelection)
{
    namespace faults = korvan::platform::faults;
    GameFolder game;
    buildClash(game);
    ASSERT_EQ(cli(game, {"--no-all", "run", "--race", "A"}).code, 0);
    faults::setHook(faults::failFor(faults::Step::Rename, "a.ufo", EACCES));
    CliResult r = cli(game, {"--no-all", "run", "--race", "B"});
    faults::setHook({});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("will not lay in a setup"), std::string::npos) << r.err;
    EXPECT_TRUE(game.exists("a.ufo"));        // the move the journal keeps
    EXPECT_FALSE(game.exists("anims/x.gaf")); // B's file was not laid in
    EXPECT_EQ(game.read("Korvan/KVN-Sel/selRaces.txt"), "A\r\n");
    EXPECT_EQ(cli(game, {"reset"}).code, 0);
    EXPECT_FALSE(game.exists("a.ufo"));
}

// The saved selection is written once a command, and only the files whose content changes:
// never cleared by the reset before it is written again, so a command killed half way
// leaves the saved choice whole.
TEST(CliRun, theSelectionIsWrittenOnceAndOnlyWhereItChanged)
{
    namespace faults = korvan::platform::faults;
    GameFolder game;
    buildClash(game);
    ASSERT_EQ(cli(game, {"--no-all", "run", "--race", "A"}).code, 0);
    struct Case
    {
        std::vector<std::string> args;
        std::vector<std::string> written;
    };
    const Case cases[] = {
        {{"--no-all", "run", "--race", "A"}, {}},
        {{"reset"}, {}},
        {{"--no-all", "run", "--race", "B"}, {"selRaces.txt"}},
        {{"--yes-all", "clean"}, {"selRaces.txt"}}, // the cleaner clears the choice
    };
    for (const Case& c : cases) {
        std::vector<std::string> written;
        faults::setHook([&](faults::Step step, std::string_view path) {
            if (step == faults::Step::AtomicWrite && path.find("KVN-Sel") != path.npos)
                written.emplace_back(path.substr(path.find_last_of("\\/") + 1));
            return 0;
        });
        CliResult r = cli(game, c.args);
        faults::setHook({});
        EXPECT_EQ(r.code, 0) << c.args.back() << r.err;
        EXPECT_EQ(written, c.written) << c.args.back();
    }
    EXPECT_EQ(game.read("Korvan/KVN-Sel/selRaces.txt"), "");
}

TEST(CliRun, aResetOfAJournalThatMakesNoSenseFailsOnceAndKeepsItAside)
{
    GameFolder game;
    game.file("Korvan/KVN-Changes/Internal.txt", "hello\r\n");
    CliResult r = cli(game, {"reset"});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("It was kept as"), std::string::npos) << r.err;
    EXPECT_EQ(cli(game, {"reset"}).code, 0); // the next start is a clean one
}

// A name holding control characters reaches the terminal as escapes wherever korvan-cli
// prints it: listed, named as passed over, in the log, in the saved selection.
TEST(CliRun, namesWithControlCharactersReachTheTerminalAsEscapes)
{
    KORVAN_POSIX_ONLY("Windows allows no control character in a name");
    GameFolder game;
    const std::string clear = "A\x1B[2JB"; // an escape sequence that clears the screen
    game.release(ReleaseKind::Race, clear, {.files = {{"a.ufo", "a"}}});
    game.release(ReleaseKind::Race, "C",
                 {.files = {{"c\xC2\x9B"
                             "2J.ufo",
                             "c"}}}); // C1 CSI
    auto noControls = [](const std::string& text) {
        return std::all_of(text.begin(), text.end(),
                           [](char c) {
                               const auto b = static_cast<unsigned char>(c);
                               return b == '\n' || (b >= 0x20 && b != 0x7F && b != 0x9B);
                           }) &&
               text.find("\xC2\x9B") == std::string::npos;
    };

    const CliResult listed = cli(game, {"list", "race"});
    EXPECT_EQ(listed.out, "  A\\x1B[2JB\n  C\n");

    const CliResult run = cli(game, {"--answers", "n", "run", "--race", clear, "--race", "C"});
    EXPECT_EQ(run.code, 0) << run.err << run.out;
    EXPECT_TRUE(noControls(run.out)) << run.out;
    EXPECT_TRUE(noControls(run.err)) << run.err;
    using korvan::cli::nativeSeparators; // paths shown with the system's separators
    EXPECT_NE(run.err.find(
                  nativeSeparators("Korvan\\Race-A\\x1B[2JB (its name holds a control character)")),
              std::string::npos)
        << run.err;
    EXPECT_NE(
        run.out.find(nativeSeparators("Korvan\\Race-C\\c\\xC2\\x9B2J.ufo to c\\xC2\\x9B2J.ufo")),
        std::string::npos)
        << run.out;
    EXPECT_EQ(game.read("c\xC2\x9B"
                        "2J.ufo"),
              "c"); // the journal carries it: it is laid in

    const CliResult status = cli(game, {"status"});
    EXPECT_TRUE(noControls(status.out)) << status.out;
    EXPECT_NE(status.out.find("\"A\\x1B[2JB\""), std::string::npos) << status.out;
}

// What a failed move says past the check before the apply (--force): the move's line names
// both files inside the game folder, then the system's own reason, never a guess.
TEST(CliRun, aForcedFailedMoveNamesBothFilesAndTheSystemsReason)
{
    namespace faults = korvan::platform::faults;
    const struct
    {
        const char* name;
        const char* inTheWay;     // a file of the game folder, or nullptr
        const char* failedRename; // a fault on this entry's rename, or nullptr
        const char* line;         // the failure as told; "@": the game folder's anims/x.gaf
    } cases[] = {
        {"aFileWhereAFolderMustGo", "anims", nullptr,
         "Korvan\\Race-A\\anims\\x.gaf to anims\\x.gaf: Cannot make the folder for "
         "\"@\": Not a directory"},
        {"aRenameRefused", nullptr, "a.ufo", "Korvan\\Race-A\\a.ufo to a.ufo: Permission denied"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameFolder game;
        buildClash(game);
        if (c.inTheWay)
            game.file(c.inTheWay, "the game's own");
        if (c.failedRename)
            faults::setHook(faults::failFor(faults::Step::Rename, c.failedRename, EACCES));
        const CliResult r = cli(game, {"--no-all", "--force", "run", "--race", "A"});
        faults::setHook({});
        EXPECT_EQ(r.code, 1);
        std::string line = korvan::cli::nativeSeparators(c.line);
        if (const auto at = line.find('@'); at != std::string::npos)
            line.replace(at, 1,
                         korvan::test::utf8Of((game.root() / "anims" / "x.gaf").make_preferred()));
        EXPECT_NE(r.err.find("\n" + line + "\n"), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("Input/output error"), std::string::npos) << r.err;
        if (c.inTheWay) {
            EXPECT_EQ(game.read(c.inTheWay), "the game's own");
        }
    }
}
