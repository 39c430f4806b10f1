#include "cli/Cli.h"

#include "catalogue/Catalogue.h"
#include "catalogue/SelectionStore.h"
#include "cli/HpiCommands.h"
#include "cli/ImportCommands.h"
#include "cli/InstallCommand.h"
#include "cli/RuleCommands.h"
#include "cli/TerminalHost.h"
#include "cli/VerifyCommand.h"
#include "engine/Journal.h"
#include "engine/MainModel.h"
#include "engine/Session.h"
#include "fs/FileOps.h"
#include "platform/Platform.h"

#include <optional>

namespace korvan::cli {

namespace {

using catalogue::ReleaseKind;

const char* kUsage =
    "usage: korvan-cli [--ta DIR] [--answers y,n,...|--yes-all|--no-all] [--force] [--remember]\n"
    "                  COMMAND [ARGS]\n"
    "  --force         an apply goes on past the problems its check finds before the first\n"
    "                  move (without it the apply is refused and nothing moves)\n"
    "  --remember      every clash answered in this run becomes a remembered rule\n"
    "commands:\n"
    "  status          the saved selection and what the journal would undo (changes nothing)\n"
    "  list [KIND]     the releases of a kind (all kinds when none is named), selected ones\n"
    "                  marked with '*'; KIND is tc, ai, race, mod, map or unit\n"
    "  reset           the startup reset: puts the last setup back; the selection is kept\n"
    "  run [CHOICES] [--launch]\n"
    "                  one whole run: the reset, the choices as the window would make them,\n"
    "                  then the setup laid in and the selection saved; --launch also starts\n"
    "                  the game. CHOICES, in order: --revert, --tc NAME, --ai NAME, and\n"
    "                  repeatable --race NAME, --mod NAME, --map NAME, --unit NAME;\n"
    "                  --menumod on|off, --compress on|off, --small on|off\n"
    "  plan [CHOICES]  what run with these choices would do, changing nothing: the files,\n"
    "                  the clashes and how each is decided, parked game files, the EXE, the\n"
    "                  weapon IDs the setup's archives share\n"
    "  rules | rules forget A B | rules clear\n"
    "                  the remembered clash answers (--remember keeps a run's answers);\n"
    "                  A and B are KIND:NAME (race:Foo), or a NAME alone when one rule has it\n"
    "  clean           the reset, then every file that is neither the game's nor Korvan's\n"
    "                  moved into CleanedFiles\n"
    "  weapon-ids      the weapon-ID report of the game folder as it stands\n"
    "  hpi list ARCHIVE | hpi extract ARCHIVE DIR [FOLDER] |\n"
    "  hpi pack DIR ARCHIVE [--method none|lz77|zlib] [--key N]\n"
    "                  the game's archives\n";

// After a usage error: every command, those of the import front end too.
void printUsage(std::FILE* to)
{
    std::fputs(kUsage, to);
    std::fputs(kImportUsage, to);
    std::fputs(kVerifyUsage, to);
}

// Commands that take no arguments say which one is too many.
bool noArguments(const std::vector<std::string>& rest, std::FILE* err)
{
    if (rest.empty())
        return true;
    std::fprintf(err, "unexpected argument \"%s\".\n", rest[0].c_str());
    printUsage(err);
    return false;
}

struct Options
{
    std::optional<std::string> ta;
    std::optional<std::string> answers;
    TerminalHost::Policy policy = TerminalHost::Policy::Ask;
    bool remember = false;
    bool force = false;
    std::string command;
    std::vector<std::string> rest;
};

std::filesystem::path absoluteFolder(const std::string& given)
{
    std::error_code ec;
    auto p = std::filesystem::absolute(platform::fromUtf8(given), ec).lexically_normal();
    if (ec || given.empty())
        return {};
    if (p.has_relative_path() && p.filename().empty())
        p = p.parent_path(); // no trailing separator
    return p;
}

// The game folder: --ta, else the program's own folder when it holds the data directory,
// else the setting KORVAN_TA_DIR.
std::optional<std::string> findTaDir(const std::optional<std::string>& given, std::FILE* err)
{
    auto hasData = [](const std::string& dir) { return platform::isFolder(dir + "\\Korvan"); };
    if (given) {
        std::string dir = platform::toProgramPath(absoluteFolder(*given));
        if (!dir.empty() && hasData(dir))
            return dir;
        if (!dir.empty() && !platform::isFolder(dir)) {
            std::fprintf(err, "The game folder \"%s\" does not exist.\n", given->c_str());
            return std::nullopt;
        }
        std::fprintf(err, "The Korvan Data Files seem to be missing in \"%s\".\n", given->c_str());
        return std::nullopt;
    }
    std::string exe = platform::executablePath();
    const size_t cut = exe.find_last_of('\\');
    if (cut != std::string::npos && hasData(exe.substr(0, cut)))
        return exe.substr(0, cut);
    if (auto env = platform::environment("KORVAN_TA_DIR"); env && !env->empty() && hasData(*env))
        return platform::toProgramPath(absoluteFolder(*env));
    std::fprintf(err, "The Korvan Data Files seem to be missing.\n"
                      "Name the game folder with --ta DIR or the setting KORVAN_TA_DIR.\n");
    return std::nullopt;
}

int listCommand(catalogue::Catalogue& cat, fs::FileOps& files, const std::vector<std::string>& rest,
                std::FILE* out, std::FILE* err)
{
    std::vector<ReleaseKind> wanted;
    if (rest.empty()) {
        for (const auto& k : catalogue::kinds())
            wanted.push_back(k.kind);
    } else {
        auto kind = catalogue::kindFromName(rest[0]);
        if (!kind) {
            std::fprintf(err, "Unknown release kind \"%s\".\n", rest[0].c_str());
            printUsage(err);
            return 2;
        }
        if (!noArguments({rest.begin() + 1, rest.end()}, err))
            return 2;
        wanted.push_back(*kind);
    }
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

int statusCommand(catalogue::Catalogue& cat, std::FILE* out)
{
    catalogue::loadSels(cat);
    const catalogue::Selection& saved = cat.selection;
    std::fprintf(out, "Game folder: %s\n", platform::toNative(cat.taDir).string().c_str());
    std::fprintf(out, "Saved selection:\n  TC: %s\n  AI: %s\n",
                 platform::printable(fs::toDisplayForm(saved.selTC())).c_str(),
                 platform::printable(fs::toDisplayForm(saved.selAI())).c_str());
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
    const engine::JournalState state = engine::loadJournal(cat.taDir);
    using Kind = engine::JournalState::Kind;
    if (state.kind == Kind::Missing) {
        std::fprintf(out, "There is no change journal: the next start undoes nothing.\n");
        return 0;
    }
    if (state.kind == Kind::Unreadable) {
        std::fprintf(out,
                     "The change journal cannot be read now (%s): the next start undoes "
                     "nothing and changes nothing until it can.\n",
                     state.reason.c_str());
        return 0;
    }
    if (state.kind == Kind::Malformed) {
        std::fprintf(out,
                     "The change journal cannot be undone (%s): the next start keeps it "
                     "aside under a dated name.\n",
                     state.reason.c_str());
        return 0;
    }
    const engine::Journal* journal = &state.journal;
    std::fprintf(out, "The next start undoes %zu move(s) and removes up to %zu folder(s):\n",
                 journal->moves.size(), journal->folders.size());
    for (auto it = journal->moves.rbegin(); it != journal->moves.rend(); ++it)
        std::fprintf(out, "  %s to %s\n", platform::printable(it->second).c_str(),
                     platform::printable(it->first).c_str());
    for (const auto& folder : journal->folders)
        std::fprintf(out, "  folder %s\n", platform::printable(folder).c_str());
    return 0;
}

// One selection change as a click in the window's list makes it (a release chosen already
// stays chosen: the command line names what is wanted, it does not toggle).
bool choose(engine::MainModel& model, ReleaseKind kind, const std::string& name, std::FILE* err)
{
    if (!catalogue::info(kind).singleChoice && model.selection().isChosen(kind, name))
        return true;
    if (model.selectRelease(kind, name))
        return true;
    std::fprintf(err, "There is no %s \"%s\" in the data directory.\n",
                 catalogue::info(kind).longWord, platform::printable(name).c_str());
    return false;
}

std::optional<bool> onOff(const std::string& word)
{
    if (word == "on")
        return true;
    if (word == "off")
        return false;
    return std::nullopt;
}

struct Choice
{
    std::string option, value;
};

// The choices of run and plan, in order, and --launch. 2 (with the usage told) on an option
// that is unknown or incomplete, else 0.
int parseChoices(const std::vector<std::string>& rest, std::vector<Choice>& choices, bool& launch,
                 std::FILE* err)
{
    for (size_t i = 0; i < rest.size(); ++i) {
        const std::string& o = rest[i];
        if (o == "--launch")
            launch = true;
        else if (o == "--revert")
            choices.push_back({o, ""});
        else if ((o == "--tc" || o == "--ai" || o == "--race" || o == "--mod" || o == "--map" ||
                  o == "--unit" || o == "--menumod" || o == "--compress" || o == "--small") &&
                 i + 1 < rest.size())
            choices.push_back({o, rest[++i]});
        else {
            std::fprintf(err, "Unknown or incomplete option \"%s\".\n", o.c_str());
            printUsage(err);
            return 2;
        }
    }
    for (const auto& c : choices) {
        if ((c.option == "--menumod" || c.option == "--compress" || c.option == "--small") &&
            !onOff(c.value)) {
            std::fprintf(err, "%s takes on or off.\n", c.option.c_str());
            return 2;
        }
    }
    return 0;
}

// Makes the choices as the window would; false when a release named is not there.
bool applyChoices(engine::MainModel& model, const std::vector<Choice>& choices, std::FILE* err)
{
    bool ok = true;
    for (const auto& c : choices) {
        // A menu item is clicked only when its mark is not as asked.
        const catalogue::MenuModMarks& marks = model.selection().menuMod();
        if (c.option == "--revert")
            model.cmdRevert_Click();
        else if (c.option == "--menumod") {
            if (marks.mnuMMenable != *onOff(c.value))
                model.mnuMMenable_Click();
        } else if (c.option == "--compress") {
            if (marks.mnuMMcompress != *onOff(c.value))
                model.mnuMMcompress_Click();
        } else if (c.option == "--small") {
            if (marks.mnuMMsmall != *onOff(c.value))
                model.mnuMMsmall_Click();
        } else {
            const ReleaseKind kind = *catalogue::kindFromName(c.option.substr(2));
            ok = choose(model, kind, c.value, err) && ok;
        }
    }
    return ok;
}

// Whether a run of these choices would ask anything, planned as `plan` plans it (nothing on
// disk changes): remembered rules may decide every clash, and then nobody need answer.
bool runWouldAsk(const std::string& taDir, TerminalHost& host, const std::vector<Choice>& choices,
                 std::FILE* err)
{
    engine::Session probe(host);
    probe.cat().taDir = taDir;
    if (probe.InitPreview(taDir) == engine::Next::EndProgram)
        return true;
    engine::MainModel model(probe);
    model.startLists();
    return !applyChoices(model, choices, err) || !probe.previewFiles(false).questions.empty();
}

int runCommand(engine::Session& session, TerminalHost& host, const std::vector<std::string>& rest,
               std::FILE* err)
{
    std::vector<Choice> choices;
    bool launch = false;
    if (int bad = parseChoices(rest, choices, launch, err))
        return bad;
    // Every name is checked before the reset takes the current setup out: a run that cannot
    // be chosen as asked changes nothing.
    {
        auto& cat = session.cat();
        session.files().folderArray(cat.dataFolders, cat.dataDir());
        bool known = true;
        for (const auto& c : choices) {
            const auto kind = c.option.size() > 2 && c.option != "--revert" &&
                                      c.option != "--menumod" && c.option != "--compress" &&
                                      c.option != "--small"
                                  ? catalogue::kindFromName(c.option.substr(2))
                                  : std::nullopt;
            if (!kind)
                continue;
            const auto names = catalogue::listReleases(cat, session.files(), *kind);
            if (fs::findInList(names, c.value) == -1) {
                std::fprintf(err, "There is no %s \"%s\" in the data directory.\n",
                             catalogue::info(*kind).longWord, platform::printable(c.value).c_str());
                known = false;
            }
        }
        if (!known)
            return 1;
    }
    if (!host.canAnswer() && runWouldAsk(session.cat().taDir, host, choices, err)) {
        std::fprintf(err, "This run may ask questions and nothing can answer them: give "
                          "--answers, --yes-all or --no-all, or run it in a terminal.\n");
        return 2;
    }
    const std::string& ta = session.cat().taDir;
    session.cat().selectionSavedAtEnd = true;
    if (session.Init(ta, "") == engine::Next::EndProgram)
        return 1;
    if (!session.resetProblem().empty()) {
        // A setup laid over a journal still to undo would lose it: the apply refuses with its
        // reason, and the selection the reset cleared is saved as it was loaded.
        (void)session.moveFiles();
        (void)session.saveSels();
        return 1;
    }
    engine::MainModel model(session);
    model.startLists();
    if (!applyChoices(model, choices, err)) {
        // Nothing is laid in for a run that could not be chosen as asked; what was loaded
        // stays saved.
        session.saveSels();
        return 1;
    }
    const bool applied = session.moveFiles();
    // A run cancelled at the check before its first move starts no game either.
    const bool started = !launch || (!session.applyCancelled() && session.startGame());
    const bool saved = session.saveSels();
    return applied && started && saved && !host.unanswered() ? 0 : 1;
}

// What run with the same choices would do, against the folder as its reset would leave it;
// nothing on the disk changes. Open questions are shown and answered Yes (No with --no-all).
int planCommand(engine::Session& session, TerminalHost& host, TerminalHost::Policy policy,
                const std::vector<std::string>& rest, std::FILE* out, std::FILE* err)
{
    std::vector<Choice> choices;
    bool launch = false; // taken as run takes it; the plan starts nothing
    if (int bad = parseChoices(rest, choices, launch, err))
        return bad;
    if (session.InitPreview(session.cat().taDir) == engine::Next::EndProgram)
        return 1;
    engine::MainModel model(session);
    model.startLists();
    if (!applyChoices(model, choices, err))
        return 1;
    const auto preview = session.previewSetup(policy != TerminalHost::Policy::NoAll);
    engine::previewText(preview, [out](std::string_view piece) {
        std::fwrite(piece.data(), 1, piece.size(), out);
    });
    return host.unanswered() ? 1 : 0;
}

int resetCommand(engine::Session& session)
{
    session.cat().selectionSavedAtEnd = true;
    if (session.Init(session.cat().taDir, "") == engine::Next::EndProgram)
        return 1;
    // A command-line reset keeps what was chosen: saved once, where it changed.
    const bool saved = session.saveSels();
    return saved && session.resetProblem().empty() && !session.resetIncomplete() ? 0 : 1;
}

int cleanCommand(engine::Session& session, TerminalHost& host, std::FILE* err)
{
    if (!host.canAnswer()) {
        std::fprintf(err, "The cleaner asks before it moves anything and nothing can answer: give "
                          "--answers, --yes-all or --no-all, or run it in a terminal.\n");
        return 2;
    }
    session.cat().selectionSavedAtEnd = true;
    if (session.Init(session.cat().taDir, "") == engine::Next::EndProgram)
        return 1;
    const bool cleaned = session.cmdClean_Click();
    const bool saved = session.saveSels();
    return cleaned && saved && !host.unanswered() ? 0 : 1;
}

} // namespace

int runCli(const std::vector<std::string>& args, std::FILE* out, std::FILE* err, std::FILE* in)
{
    Options o;
    size_t i = 0;
    for (; i < args.size(); ++i) {
        const std::string& a = args[i];
        if ((a == "--ta" || a == "--answers") && i + 1 == args.size()) {
            std::fprintf(err, "%s needs a value.\n", a.c_str());
            printUsage(err);
            return 2;
        }
        if (a == "--ta")
            o.ta = args[++i];
        else if (a == "--answers")
            o.answers = args[++i];
        else if (a == "--yes-all")
            o.policy = TerminalHost::Policy::YesAll;
        else if (a == "--no-all")
            o.policy = TerminalHost::Policy::NoAll;
        else if (a == "--remember")
            o.remember = true;
        else if (a == "--force")
            o.force = true;
        else if (a == "--help" || a == "-h") {
            printUsage(out);
            return 0;
        } else
            break;
    }
    if (i == args.size()) {
        printUsage(err);
        return 2;
    }
    o.command = args[i];
    o.rest.assign(args.begin() + static_cast<long>(i) + 1, args.end());

    if (o.command == "hpi")
        return hpiCommand(o.rest, out, err);

    TerminalHost host(out, err, in);
    host.setPolicy(o.policy);
    host.rememberAnswers = o.remember;
    host.force = o.force;
    if (o.answers && !host.setAnswers(*o.answers)) {
        std::fprintf(err, "--answers takes a list of y and n, separated by commas.\n");
        return 2;
    }
    const bool takesNone = o.command == "status" || o.command == "reset" || o.command == "clean" ||
                           o.command == "weapon-ids";
    if (takesNone && !noArguments(o.rest, err))
        return 2;
    auto taDir = findTaDir(o.ta, err);
    if (!taDir)
        return 1;
    engine::Session session(host);
    session.cat().taDir = *taDir;

    if (o.command == "list")
        return listCommand(session.cat(), session.files(), o.rest, out, err);
    if (o.command == "status")
        return statusCommand(session.cat(), out);
    if (o.command == "reset")
        return resetCommand(session);
    if (o.command == "run")
        return runCommand(session, host, o.rest, err);
    if (o.command == "clean")
        return cleanCommand(session, host, err);
    if (o.command == "plan")
        return planCommand(session, host, o.policy, o.rest, out, err);
    if (o.command == "rules")
        return rulesCommand(session, o.rest, out, err);
    if (o.command == "verify")
        return verifyCommand(*taDir, platform::executablePath(), o.rest, out, err);
    if (o.command == "weapon-ids")
        return weaponIdsCommand(*taDir, host, out, err);
    if (o.command == "import-tam")
        return importTamCommand(*taDir, host, o.rest, out, err);
    if (o.command == "add")
        return addCommand(*taDir, host, o.rest, out, err);
    if (o.command == "install")
        return installCommand(*taDir, host, o.rest, out, err);
    std::fprintf(err, "Unknown command \"%s\".\n", o.command.c_str());
    printUsage(err);
    return 2;
}

} // namespace korvan::cli
