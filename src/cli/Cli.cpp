/*
 * Turns one command line into one call of a command handler and an exit code: 0 for success, 1 for
 * a run that failed, 2 for a usage error raised here. readLine splits the words into program
 * options, the command and the command's own arguments. runCli then answers help requests, checks
 * the arguments, sets up the terminal host and, for commands that need it, finds the game folder
 * and builds a session. The handler receives all of this through a Context of references and
 * pointers to runCli's locals. Handlers that change the setup call Init on the session first and
 * save the selection last.
 */
#include "cli/Cli.h"

#include "catalogue/Catalogue.h"
#include "catalogue/SelectionStore.h"
#include "cli/ChoiceCommands.h"
#include "cli/Forgiving.h"
#include "cli/HpiCommands.h"
#include "cli/ImportCommands.h"
#include "cli/InstallCommand.h"
#include "cli/ReleaseCommands.h"
#include "cli/RuleCommands.h"
#include "cli/SetupCommands.h"
#include "cli/TerminalHost.h"
#include "cli/VerifyCommand.h"
#include "engine/Journal.h"
#include "engine/MainModel.h"
#include "engine/Session.h"
#include "fs/FileOps.h"
#include "platform/Platform.h"

#include <algorithm>
#include <optional>

namespace korvan::cli {

namespace {

using catalogue::ReleaseKind;

// Filled by readLine and not changed after it: the handlers see it as const through Context. The
// two optionals tell "not given" apart from "given but empty", which findTaDir and runCli treat
// differently.
struct Options
{
    std::optional<std::string> ta;
    std::optional<std::string> answers;
    TerminalHost::Policy policy = TerminalHost::Policy::Ask;
    bool remember = false;
    bool force = false;
    bool help = false;
    std::string command;
    std::vector<std::string> rest;
};

// The options of the whole program; they may stand anywhere on the line.
struct GlobalOption
{
    // Matched against a whole word, so "--ta=DIR" is not recognised as "--ta"; the value has to be
    // a word of its own.
    const char* name;
    const char* value; // its value's placeholder, or nullptr for a flag
    const char* help;
    // A plain function pointer, so the lambdas in the table may not capture anything. A flag's
    // setter is called too, with an empty value that it ignores.
    void (*set)(Options&, const std::string& value);
    const char* group; // options of one group replace each other
};

// --yes-all and --no-all share the group "policy" because both write Options::policy, so the later
// one holds. The -h row has a null help text, which keeps it out of the printed list while
// readLine still accepts it.
const GlobalOption kGlobalOptions[] = {
    {"--ta", "DIR", "the game folder (else the program's own, else the setting KORVAN_TA_DIR)",
     [](Options& o, const std::string& v) { o.ta = v; }, "--ta"},
    {"--answers", "y,n,...", "the answers to the questions, in the order they come",
     [](Options& o, const std::string& v) { o.answers = v; }, "--answers"},
    {"--yes-all", nullptr, "every question answered Yes",
     [](Options& o, const std::string&) { o.policy = TerminalHost::Policy::YesAll; }, "policy"},
    {"--no-all", nullptr, "every question answered No",
     [](Options& o, const std::string&) { o.policy = TerminalHost::Policy::NoAll; }, "policy"},
    {"--force", nullptr,
     "an apply goes on past the problems its check finds before the first move\n"
     "                  (without it the apply is refused and nothing moves)",
     [](Options& o, const std::string&) { o.force = true; }, "--force"},
    {"--remember", nullptr, "every clash answered in this run becomes a remembered rule",
     [](Options& o, const std::string&) { o.remember = true; }, "--remember"},
    {"--help", nullptr, "this text, or with a command the command's own",
     [](Options& o, const std::string&) { o.help = true; }, "--help"},
    {"-h", nullptr, nullptr, [](Options& o, const std::string&) { o.help = true; }, "--help"},
};

// What a command's handler is given.
struct Context
{
    // The Context is built by position in runCli, so the order of these members is part of the
    // contract. It owns nothing, and a handler must not keep it or its references after returning.
    const Options& options;
    TerminalHost& host;
    engine::Session* session; // nullptr for a command that needs no game folder
    const std::string& taDir;
    std::FILE* out;
    std::FILE* err;
    const std::vector<std::string>& rest;
};

// One command of korvan-cli. A new command is one row of kCommands.
struct Command
{
    // Matched exactly and with case by findCommand; a near miss gets a suggestion from takeCommand
    // instead of being run.
    const char* name;
    const char* help; // its lines in the help text
    // Its own options that take values, so that a value is never read as an option of the
    // whole program (`add race X --about --force` gives the about text "--force").
    std::vector<std::pair<const char*, int>> valueOptions;
    // Checked by runCli before the game folder is looked for, so such a handler never has to look
    // at Context::rest.
    bool takesNoArguments;
    // When false, Context::session is null and no folder is searched for, so the handler must not
    // dereference the session. The rows "help" and "hpi" are of this sort.
    bool needsGameFolder;
    // Returns the exit code of the whole program; runCli passes it on unchanged.
    int (*run)(const Context&);
};

// Makes the given folder absolute against the current directory and resolves "." and ".." by text
// alone. An empty name or a failed conversion gives an empty path, which the caller has to test
// for.
std::filesystem::path absoluteFolder(const std::string& given)
{
    std::error_code ec;
    auto p = std::filesystem::absolute(platform::fromUtf8(given), ec).lexically_normal();
    if (ec || given.empty())
        return {};
    // "C:\TA\" has an empty file name after its last separator, so its parent "C:\TA" is taken. A
    // bare root such as "C:\" has no relative part and keeps its separator, without which it would
    // mean something else.
    if (p.has_relative_path() && p.filename().empty())
        p = p.parent_path(); // no trailing separator
    return p;
}

// The game folder: --ta, else the program's own folder when it holds the data directory,
// else the setting KORVAN_TA_DIR.
std::optional<std::string> findTaDir(const std::optional<std::string>& given, std::FILE* err)
{
    // A folder counts as the game folder when it holds a "Korvan" folder; no game file is looked
    // for.
    auto hasData = [](const std::string& dir) { return platform::isFolder(dir + "\\Korvan"); };
    // A folder named with --ta is final: when it does not fit, the search ends with an error and
    // does not fall back to the other two places. Otherwise a mistyped folder could make the
    // command work on a different game.
    if (given) {
        std::string dir = platform::toProgramPath(absoluteFolder(*given));
        // The empty test comes first because hasData("") would look for "\Korvan" at the root of
        // the current drive.
        if (!dir.empty() && hasData(dir))
            return dir;
        // Two failures get two messages: a folder that is not there, most likely a typing slip,
        // and one that exists but has no data directory.
        if (!dir.empty() && !platform::isFolder(dir)) {
            std::fprintf(err, "The game folder \"%s\" does not exist.\n", given->c_str());
            return std::nullopt;
        }
        std::fprintf(err, "The Korvan Data Files seem to be missing in \"%s\".\n", given->c_str());
        return std::nullopt;
    }
    std::string exe = platform::executablePath();
    const size_t cut = exe.find_last_of('\\');
    // The cut drops the program's file name and the separator before it. A path without any "\"
    // has no folder to test and falls through to the setting.
    if (cut != std::string::npos && hasData(exe.substr(0, cut)))
        return exe.substr(0, cut);
    // A setting that is empty or names a folder without the data directory is passed over, and the
    // general message below is printed. The raw value is tested first and made absolute only once
    // it is accepted.
    if (auto env = platform::environment("KORVAN_TA_DIR"); env && !env->empty() && hasData(*env))
        return platform::toProgramPath(absoluteFolder(*env));
    std::fprintf(err, "The Korvan Data Files seem to be missing.\n"
                      "Name the game folder with --ta DIR or the setting KORVAN_TA_DIR.\n");
    return std::nullopt;
}

// Reads the data directory and the saved selection without calling Init, so listing does not
// trigger the startup reset. With several kinds each gets a caption and its names are indented;
// with one kind the bare list is printed, which is easier for a script to read.
int listCommand(catalogue::Catalogue& cat, fs::FileOps& files, const std::vector<std::string>& rest,
                std::FILE* out, std::FILE* err)
{
    std::vector<ReleaseKind> wanted;
    if (rest.empty()) {
        for (const auto& k : catalogue::kinds())
            wanted.push_back(k.kind);
    } else {
        auto kind = catalogue::kindFromName(rest[0]);
        // The kind is judged before surplus arguments, so "list foo bar" complains about "foo" and
        // "list race bar" about "bar".
        if (!kind)
            return usageError(err, "Unknown release kind \"" + rest[0] +
                                       "\": KIND is tc, ai, race, mod, map or unit.");
        if (rest.size() > 1)
            return usageError(err, "Unexpected argument \"" + rest[1] + "\".");
        wanted.push_back(*kind);
    }
    // Both have to be filled before the loop: the catalogue's folder list, and the selection that
    // isChosen reads for the "*" mark. Without loadSels the marks would not show what was saved.
    files.folderArray(cat.dataFolders, cat.dataDir());
    catalogue::loadSels(cat);
    for (auto kind : wanted) {
        const auto& k = catalogue::info(kind);
        if (wanted.size() > 1)
            std::fprintf(out, "%s:\n", k.tabCaption);
        for (const auto& name : catalogue::listReleases(cat, files, kind))
            std::fprintf(out, "%s%s%s\n", wanted.size() > 1 ? "  " : "",
                         cat.selection.isChosen(kind, name) ? "* " : "  ",
                         platform::printable(name).c_str());
    }
    return 0;
}

// What the next start undoes, as the journal tells it.
void journalStatus(const std::string& taDir, std::FILE* out)
{
    // The journal is only loaded here; nothing is undone. The three states without a usable
    // journal each return early, so the code below may rely on state.journal.
    const engine::JournalState state = engine::loadJournal(taDir);
    using Kind = engine::JournalState::Kind;
    if (state.kind == Kind::Missing) {
        std::fprintf(out, "There is no change journal: the next start undoes nothing.\n");
        return;
    }
    if (state.kind == Kind::Unreadable) {
        std::fprintf(out,
                     "The change journal cannot be read now (%s): the next start undoes "
                     "nothing and changes nothing until it can.\n",
                     english(state.reason).c_str());
        return;
    }
    if (state.kind == Kind::Malformed) {
        std::fprintf(out,
                     "The change journal cannot be undone (%s): the next start keeps it "
                     "aside under a dated name.\n",
                     english(state.reason).c_str());
        return;
    }
    const engine::Journal* journal = &state.journal;
    std::fprintf(out, "The next start undoes %zu move(s) and removes up to %zu folder(s):\n",
                 journal->moves.size(), journal->folders.size());
    // Moves are undone from the newest to the oldest, so they are printed in that order. Each pair
    // holds the old place first and the new place second, and the undo goes from second to first:
    // a journal of a→b, then b→c prints "c to b", then "b to a".
    for (auto it = journal->moves.rbegin(); it != journal->moves.rend(); ++it)
        std::fprintf(out, "  %s to %s\n", platform::shownPath(it->second).c_str(),
                     platform::shownPath(it->first).c_str());
    // The heading says "up to" for the folders, so a name in this list is no promise that the
    // folder will be removed.
    for (const auto& folder : journal->folders)
        std::fprintf(out, "  folder %s\n", platform::shownPath(folder).c_str());
}

// Reports what is saved and what is pending without calling Init, because Init would carry out the
// very reset that this command is meant to announce. It can therefore be run at any time between
// two other commands.
int statusCommand(catalogue::Catalogue& cat, std::FILE* out)
{
    catalogue::loadSels(cat);
    const catalogue::Selection& saved = cat.selection;
    std::fprintf(out, "Game folder: %s\n", platform::shownPath(cat.taDir).c_str());
    std::fprintf(out, "Saved selection:\n  TC: %s\n  AI: %s\n",
                 platform::printable(fs::toDisplayForm(saved.selTC())).c_str(),
                 platform::printable(fs::toDisplayForm(saved.selAI())).c_str());
    // These kinds can have several chosen releases, so each prints a line of quoted names; TC and
    // AI have a single value each and are printed above. With nothing chosen the line ends after
    // the colon.
    for (ReleaseKind kind :
         {ReleaseKind::Race, ReleaseKind::Mod, ReleaseKind::Map, ReleaseKind::Unit}) {
        std::fprintf(out, "  %s:", catalogue::info(kind).tabCaption);
        for (const auto& name : saved.chosen(kind))
            std::fprintf(out, " \"%s\"", platform::printable(name).c_str());
        std::fprintf(out, "\n");
    }
    const catalogue::MenuModMarks& marks = saved.menuMod();
    std::fprintf(out, "  Menu modifier: %s (compress %s, small %s)\n",
                 marks.mnuMMenable ? "on" : "off", marks.mnuMMcompress ? "on" : "off",
                 marks.mnuMMsmall ? "on" : "off");
    journalStatus(cat.taDir, out);
    std::fputs(modifierFoldersLine(cat.taDir).c_str(), out);
    return 0;
}

// Init does the actual work. The exit code is 0 only when the selection was saved and the session
// reports neither a reset problem nor an incomplete reset, so a script can tell a partial reset
// from a full one.
int resetCommand(engine::Session& session)
{
    if (session.Init(session.cat().taDir, "") == engine::Next::EndProgram)
        return 1;
    // A command-line reset keeps what was chosen: saved once, where it changed.
    const bool saved = session.saveSels();
    return saved && session.resetProblem().empty() && !session.resetIncomplete() ? 0 : 1;
}

// Handles both directions of the cleaner. Argument errors and the lack of anyone to answer are
// settled before Init, so a refused call leaves the game folder as it was.
int cleanCommand(engine::Session& session, TerminalHost& host, const std::vector<std::string>& rest,
                 std::FILE* err)
{
    // True only for "--undo" standing alone. "clean --undo x" therefore ends in the usage error
    // below, which names the first word even though the second is the surplus one.
    const bool undo = rest.size() == 1 && rest[0] == "--undo";
    if (!rest.empty() && !undo)
        return usageError(err, "clean takes only --undo: \"" + rest[0] + "\" is not known.");
    if (undo) {
        // Puts back without a question: the files go where they were, and the selection the
        // clean reset is saved again.
        if (session.Init(session.cat().taDir, "") == engine::Next::EndProgram)
            return 1;
        const bool undone = session.undoLastClean();
        // Called on a line of its own and not inside the return expression, where && would skip
        // the save after a failed undo.
        const bool saved = session.saveSels();
        return undone && saved ? 0 : 1;
    }
    // The same exit code as a usage error, since the remedy is a different command line. It has to
    // come before Init, which would otherwise already have reset the setup for a clean that cannot
    // go on.
    if (!host.canAnswer()) {
        std::fprintf(err, "The cleaner asks before it moves anything and nothing can answer: give "
                          "--answers, --yes-all or --no-all, or run it in a terminal.\n");
        return 2;
    }
    if (session.Init(session.cat().taDir, "") == engine::Next::EndProgram)
        return 1;
    // The same entry point as the window's button, so its questions go through the host. The
    // selection is saved afterwards whether or not the clean succeeded.
    const bool cleaned = session.cmdClean_Click();
    const bool saved = session.saveSels();
    // A question that found no answer, for instance when the --answers list ran out, makes the
    // exit code 1 even when the clean itself reports success.
    return cleaned && saved && !host.unanswered() ? 0 : 1;
}

// Adapts weaponIdsCommand to the handler signature; it works from the folder path and the host and
// leaves the session unused.
int weaponIds(const Context& c)
{
    return weaponIdsCommand(c.taDir, c.host, c.out, c.err);
}

// A copy of the choice options as a vector, the type Command::valueOptions needs. The rows "run"
// and "plan" both use it, so the two always agree on which words are values. It is filled during
// static initialisation, so commands() must not be called before that is done.
const std::vector<std::pair<const char*, int>> kRunOptions(std::begin(kChoiceOptions),
                                                           std::end(kChoiceOptions));

// Declared ahead because the "help" row of the table calls both functions, while both of them walk
// the table.
void printHelp(std::FILE* to, const Command* command);
const Command* findCommand(const std::string& name);

// The table is built on the first call and never changes afterwards, so the pointers that
// findCommand returns stay valid for the rest of the program. The order of the rows is the order
// of the help text. Each row lists its own value-taking options with the number of words that
// follow: a row with {"--about", 1} keeps one word after --about away from the program's options.
const std::vector<Command>& commands()
{
    static const std::vector<Command> table = {
        {"status",
         "  status          the saved selection, what the next start undoes and the folders it\n"
         "                  removes (changes nothing)\n",
         {},
         true,
         true,
         [](const Context& c) { return statusCommand(c.session->cat(), c.out); }},
        {"list",
         "  list [KIND]     the releases of a kind (all kinds when none is named), selected ones\n"
         "                  marked with '*'; KIND is tc, ai, race, mod, map or unit\n",
         {},
         false,
         true,
         [](const Context& c) {
             return listCommand(c.session->cat(), c.session->files(), c.rest, c.out, c.err);
         }},
        {"reset",
         "  reset           the startup reset: puts the last setup back; the selection is "
         "kept\n",
         {},
         true,
         true,
         [](const Context& c) { return resetCommand(*c.session); }},
        {"run",
         "  run [CHOICES] [--launch]\n"
         "                  one whole run: the reset, the choices as the window would make them,\n"
         "                  then the setup laid in and the selection saved; --launch also starts\n"
         "                  the game. CHOICES, in order: --revert, --tc NAME, --ai NAME, and\n"
         "                  repeatable --race NAME, --mod NAME, --map NAME, --unit NAME,\n"
         "                  --untick KIND NAME; --menumod on|off, --compress on|off,\n"
         "                  --small on|off. Names are found ignoring case; a choice that a later\n"
         "                  one drops is told\n",
         kRunOptions, false, true,
         [](const Context& c) { return runCommand(*c.session, c.host, c.rest, c.err); }},
        {"plan",
         "  plan [CHOICES]  what run with these choices would do, changing nothing: the files,\n"
         "                  the clashes and how each is decided, parked game files, the EXE, the\n"
         "                  weapon IDs the setup's archives share, the folders removed\n",
         kRunOptions, false, true,
         [](const Context& c) {
             return planCommand(*c.session, c.host, c.options.policy, c.rest, c.out, c.err);
         }},
        {"rename",
         "  rename KIND OLD NEW\n"
         "                  renames a release as the window does (after the reset)\n",
         {},
         false,
         true,
         [](const Context& c) { return renameCommand(*c.session, c.host, c.rest, c.err); }},
        {"remove",
         "  remove KIND NAME\n"
         "                  removes a release as the window does, after its question (after the\n"
         "                  reset); exit 0 when the release is gone\n",
         {},
         false,
         true,
         [](const Context& c) { return removeCommand(*c.session, c.host, c.rest, c.err); }},
        {"rules",
         "  rules | rules forget A B | rules flip A B | rules clear\n"
         "                  the remembered clash answers (--remember keeps a run's answers);\n"
         "                  A and B are KIND:NAME (race:Foo), or a NAME alone when one rule has "
         "it\n",
         {},
         false,
         true,
         [](const Context& c) { return rulesCommand(*c.session, c.rest, c.out, c.err); }},
        {"clean",
         "  clean [--undo]  the reset, then every file that is neither the game's nor Korvan's\n"
         "                  moved into CleanedFiles; --undo puts the last clean back\n",
         {},
         false,
         true,
         [](const Context& c) { return cleanCommand(*c.session, c.host, c.rest, c.err); }},
        {"weapon-ids",
         "  weapon-ids      the weapon-ID report of the game folder as it stands, and how many\n"
         "                  IDs more than one weapon uses; exit 0 when every archive was read\n"
         "                  (clashes or not), 1 when one could not be\n",
         {},
         true,
         true,
         weaponIds},
        {"verify",
         kVerifyUsage,
         {},
         false,
         true,
         [](const Context& c) {
             return verifyCommand(c.taDir, platform::executablePath(), c.rest, c.out, c.err);
         }},
        {"import-tam",
         kImportTamUsage,
         {},
         false,
         true,
         [](const Context& c) { return importTamCommand(c.taDir, c.host, c.rest, c.out, c.err); }},
        {"add",
         kAddUsage,
         {{"--about", 1}, {"--codes", 1}, {"--readme", 1}},
         false,
         true,
         [](const Context& c) { return addCommand(c.taDir, c.host, c.rest, c.out, c.err); }},
        {"install",
         kInstallUsage,
         {{"--kind", 1}, {"--name", 1}},
         false,
         true,
         [](const Context& c) { return installCommand(c.taDir, c.host, c.rest, c.out, c.err); }},
        {"help",
         "  help [COMMAND]  this text, or a command's own\n",
         {},
         false,
         false,
         [](const Context& c) {
             // An unknown name gives a null pointer from findCommand, so "help nosuch" prints the
             // full help and still exits with 0.
             printHelp(c.out, c.rest.empty() ? nullptr : findCommand(c.rest[0]));
             return 0;
         }},
        {"setup",
         kSetupHelp,
         {},
         false,
         true,
         [](const Context& c) { return setupCommand(*c.session, c.rest, c.out, c.err); }},
        {"profile",
         kProfileHelp,
         {},
         false,
         true,
         [](const Context& c) { return profileCommand(*c.session, c.rest, c.out, c.err); }},
        {"removed",
         kRemovedHelp,
         {},
         false,
         true,
         [](const Context& c) { return removedCommand(*c.session, c.rest, c.out, c.err); }},
        {"restore",
         kRestoreHelp,
         {},
         false,
         true,
         [](const Context& c) { return restoreCommand(*c.session, c.rest, c.out, c.err); }},
        {"hpi",
         "  hpi list ARCHIVE | hpi extract ARCHIVE DIR [FOLDER] |\n"
         "  hpi pack DIR ARCHIVE [--method none|lz77|zlib] [--key N]\n"
         "                  the game's archives\n",
         {{"--method", 1}, {"--key", 1}},
         false,
         false,
         [](const Context& c) { return hpiCommand(c.rest, c.out, c.err); }},
    };
    return table;
}

// Null when no name is equal; callers use that as "unknown command" or, in the help, as "all
// commands".
const Command* findCommand(const std::string& name)
{
    for (const auto& c : commands())
        if (c.name == name)
            return &c;
    return nullptr;
}

// The help: every command, or only `command`'s.
void printHelp(std::FILE* to, const Command* command)
{
    std::fputs("usage: korvan-cli COMMAND [ARGS] [OPTIONS]   (options may stand anywhere)\n", to);
    if (command) {
        std::fputs(command->help, to);
        return;
    }
    std::fputs("options:\n", to);
    for (const auto& g : kGlobalOptions) {
        // An alias such as -h has no text of its own and is left out.
        if (!g.help)
            continue;
        const std::string spelled =
            std::string(g.name) + (g.value ? std::string(" ") + g.value : std::string());
        // The help texts start at column 18: two spaces and a field of 16. "--ta DIR" has 8
        // characters and is padded. "--answers y,n,..." has 17, which would run into the text, so
        // the text goes to the next line behind 18 spaces.
        std::fprintf(
            to, "  %-16s%s%s\n", spelled.c_str(), spelled.size() > 15 ? "\n" : "",
            (spelled.size() > 15 ? std::string(18, ' ') + g.help : std::string(g.help)).c_str());
    }
    std::fputs("commands:\n", to);
    for (const auto& c : commands())
        std::fputs(c.help, to);
}

using GivenGroups = std::vector<std::pair<const char*, std::string>>; // group, as spelled

// A program option at args[i], its value (when it takes one) the word after it; of two
// options of one group the later holds, with a warning. 2 after a usage error, else 0.
int takeGlobalOption(const GlobalOption& g, const std::vector<std::string>& args, size_t& i,
                     Options& o, GivenGroups& given, std::FILE* err)
{
    const std::string& a = args[i];
    // Only a missing word is an error. A following word is taken as the value whatever it looks
    // like, so "--ta --force" names a folder called "--force".
    if (g.value && i + 1 == args.size())
        return usageError(err, a + " needs a value.");
    // The index belongs to readLine's loop, so moving it on here keeps the value from being read
    // again as a command or argument. The reference `a` still names the option word itself.
    const std::string value = g.value ? args[++i] : std::string();
    const std::string spelled = g.value ? a + " " + value : a;
    // Groups are compared by their text, not by pointer. "--yes-all --no-all" warns that --no-all
    // drops --yes-all, while the same option spelled the same way twice is silent. The record is
    // replaced so that a third option is compared with the one now in force.
    for (auto& [group, was] : given)
        if (group == std::string(g.group) && was != spelled) {
            std::fprintf(err, "Warning: %s drops %s, given before it.\n", spelled.c_str(),
                         was.c_str());
            was = spelled;
        }
    // First option of its group: it is recorded so that a later one has something to be compared
    // with.
    if (std::none_of(given.begin(), given.end(),
                     [&](const auto& p) { return p.first == std::string(g.group); }))
        given.emplace_back(g.group, spelled);
    g.set(o, value);
    return 0;
}

// The first word that is no program option names the command. 2 after a usage error, else 0.
int takeCommand(const std::string& a, bool optionsEnd, Options& o, const Command*& command,
                std::FILE* err)
{
    // A word starting with "-" before the command is taken for a mistyped option and gets
    // suggestions from the option names. A lone "-" is too short for that, and after "--" the test
    // is off, so both are looked up as commands.
    if (!optionsEnd && a.size() > 1 && a[0] == '-') {
        std::vector<std::string> names;
        for (const auto& option : kGlobalOptions)
            names.push_back(option.name);
        return usageError(err, "Unknown option \"" + a + "\"." + didYouMean(names, a));
    }
    command = findCommand(a);
    // The suggestions come from the command table itself, so a new row is offered without further
    // work.
    if (!command) {
        std::vector<std::string> names;
        for (const auto& c : commands())
            names.push_back(c.name);
        return usageError(err, "Unknown command \"" + a + "\"." + didYouMean(names, a));
    }
    o.command = a;
    return 0;
}

// The options of the whole program are taken out wherever they stand; the first other word
// is the command, and the rest its arguments, in order. A command's own options keep their
// values, and after "--" every word is the command's. 2 after a usage error, else 0.
int readLine(const std::vector<std::string>& args, Options& o, const Command*& command,
             std::FILE* err)
{
    GivenGroups given;
    // Set by the first "--", which is itself dropped. A second "--" is an ordinary word, and the
    // command may still be named after the first: "-- list" runs list.
    bool optionsEnd = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (!optionsEnd && a == "--") {
            optionsEnd = true;
            continue;
        }
        const GlobalOption* g = nullptr;
        for (const auto& option : kGlobalOptions)
            if (!optionsEnd && a == option.name)
                g = &option;
        // Program options are recognised before and after the command. In "--ta D list race
        // --force" the first two words set the folder, "list" becomes the command, "race" goes to
        // rest and --force is taken out again. Both helpers print their own error, so the code is
        // only handed back.
        if (g || !command) {
            if (const int bad = g ? takeGlobalOption(*g, args, i, o, given, err)
                                  : takeCommand(a, optionsEnd, o, command, err))
                return bad;
            continue;
        }
        o.rest.push_back(a);
        if (optionsEnd)
            continue;
        // The words after a command's own value option are copied without being looked at, so even
        // "--" or "--help" can be a value there. When the line ends too early, fewer words are
        // copied and the command has to notice the missing value. After "--" this step is not
        // needed, because every word goes to rest anyway.
        for (const auto& [name, count] : command->valueOptions)
            if (a == name)
                for (int k = 0; k < count && i + 1 < args.size(); ++k)
                    o.rest.push_back(args[++i]);
    }
    return 0;
}

} // namespace

int runCli(const std::vector<std::string>& args, std::FILE* out, std::FILE* err, std::FILE* in)
{
    Options o;
    const Command* command = nullptr;
    // Reading stops at the first bad word, so o.help is set here only when the help option stood
    // before it. The error has then been printed already, but the full help follows and the exit
    // code is 0.
    if (int bad = readLine(args, o, command, err))
        return o.help ? (printHelp(out, nullptr), 0) : bad;
    // Comes before the test for a missing command, since "--help" alone is a valid line. With a
    // command only that command's help is printed, and its arguments are not checked.
    if (o.help) {
        printHelp(out, command);
        return 0;
    }
    if (!command)
        return usageError(err, "No command given.");
    if (command->takesNoArguments && !o.rest.empty())
        return usageError(err, o.command + " takes no arguments: \"" + o.rest[0] +
                                   "\" is one too many.");

    // The host carries the answers, the policy and the --remember and --force switches to the
    // engine, so it has to be fully set before a session is built on it and before any handler
    // asks a question.
    TerminalHost host(out, err, in);
    host.setPolicy(o.policy);
    host.rememberAnswers = o.remember;
    host.force = o.force;
    // A list that cannot be read stops the run before any folder is touched, instead of failing at
    // the first question.
    if (o.answers && !host.setAnswers(*o.answers))
        return usageError(err, "--answers takes a list of y and n, separated by commas.");
    const std::string noFolder;
    // These commands run without a search for the folder, so "help" and "hpi" work on a machine
    // where the game is not installed.
    if (!command->needsGameFolder)
        return command->run({o, host, nullptr, noFolder, out, err, o.rest});
    // findTaDir has already printed the reason, so only the exit code is left to return.
    auto taDir = findTaDir(o.ta, err);
    if (!taDir)
        return 1;
    // The session refers to the host, which is declared earlier and so outlives it. The folder is
    // stored in the catalogue before the handler runs, because handlers pass session.cat().taDir
    // to Init or read the saved selection from it.
    engine::Session session(host);
    session.cat().taDir = *taDir;
    // Every command that changes the selection saves it at its end: the start leaves the
    // saved files alone, so a command killed half way keeps the saved selection.
    session.cat().selectionSavedAtEnd = true;
    return command->run({o, host, &session, *taDir, out, err, o.rest});
}

} // namespace korvan::cli
