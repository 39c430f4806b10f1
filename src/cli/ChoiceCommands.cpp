#include "cli/ChoiceCommands.h"

#include "catalogue/Catalogue.h"
#include "cli/Forgiving.h"
#include "engine/MainModel.h"
#include "engine/SetupPreview.h"
#include "fs/FileOps.h"
#include "menumod/MenuMod.h"
#include "platform/Platform.h"

#include <algorithm>
#include <optional>

namespace korvan::cli {

namespace {

using catalogue::ReleaseKind;

struct Choice
{
    std::string option;              // "--race", "--untick", "--revert", "--menumod" ...
    std::optional<ReleaseKind> kind; // the release options and --untick
    std::string value;               // the release's name, or on / off
    std::string spelled() const      // as the person would recognise it in a warning
    {
        return value.empty() ? option : option + " \"" + platform::printable(value) + "\"";
    }
};

std::optional<bool> onOff(const std::string& word)
{
    if (word == "on")
        return true;
    if (word == "off")
        return false;
    return std::nullopt;
}

bool isMenuOption(const std::string& option)
{
    return option == "--menumod" || option == "--compress" || option == "--small";
}

// The choices of run and plan, in order, and --launch; 2 after a usage error, else 0.
int parseChoices(const std::vector<std::string>& rest, std::vector<Choice>& choices, bool& launch,
                 std::FILE* err)
{
    for (size_t i = 0; i < rest.size(); ++i) {
        const std::string& o = rest[i];
        const auto* known = std::find_if(std::begin(kChoiceOptions), std::end(kChoiceOptions),
                                         [&](const auto& k) { return o == k.first; });
        if (known == std::end(kChoiceOptions))
            return usageError(err, (o.rfind("--", 0) == 0 ? "Unknown option \"" + o + "\"."
                                                          : "Unexpected argument \"" + o + "\".") +
                                       didYouMean({"--tc", "--ai", "--race", "--mod", "--map",
                                                   "--unit", "--untick", "--menumod", "--compress",
                                                   "--small", "--revert", "--launch"},
                                                  o));
        if (i + known->second >= rest.size())
            return usageError(
                err, o + (known->second == 2 ? " needs a KIND and a NAME." : " needs a value."));
        Choice c{o, std::nullopt, known->second > 0 ? rest[i + 1] : std::string()};
        if (o == "--launch") {
            launch = true;
            continue;
        }
        if (o == "--untick") {
            c.kind = catalogue::kindFromName(rest[i + 1]);
            c.value = rest[i + 2];
            if (!c.kind)
                return usageError(err, "Unknown release kind \"" + rest[i + 1] +
                                           "\": KIND is tc, ai, race, mod, map or unit.");
        } else if (isMenuOption(o)) {
            if (!onOff(c.value))
                return usageError(err, o + " takes on or off.");
        } else if (o != "--revert") {
            c.kind = catalogue::kindFromName(o.substr(2));
        }
        choices.push_back(std::move(c));
        i += static_cast<size_t>(known->second);
    }
    return 0;
}

// Every release named is looked up in the data directory before anything happens, and
// takes the spelling the directory lists; false (told) when one is not there.
bool findNames(engine::Session& session, std::vector<Choice>& choices, std::FILE* err)
{
    auto& cat = session.cat();
    session.files().folderArray(cat.dataFolders, cat.dataDir());
    bool known = true;
    for (auto& c : choices) {
        if (!c.kind)
            continue;
        const auto names = catalogue::listReleases(cat, session.files(), *c.kind);
        if (auto found = findRelease(names, *c.kind, c.value, err))
            c.value = *found;
        else
            known = false;
    }
    return known;
}

struct Chosen
{
    ReleaseKind kind;
    std::string name;
};

std::vector<Chosen> chosenNow(const catalogue::Selection& s)
{
    std::vector<Chosen> all = {{ReleaseKind::TC, fs::toDisplayForm(s.selTC())},
                               {ReleaseKind::AI, fs::toDisplayForm(s.selAI())}};
    for (ReleaseKind kind :
         {ReleaseKind::Race, ReleaseKind::Mod, ReleaseKind::Map, ReleaseKind::Unit})
        for (const auto& name : s.chosen(kind))
            all.push_back({kind, name});
    return all;
}

// A later option that takes back what the line or the saved selection chose is told, as the
// window's lists show it by their marks: `--race X --revert` drops X, a TC unticks races.
// Left untold: a TC or AI replaced by one of its own kind, what --untick takes out by name,
// the defaults --revert was asked to return to.
void tellDropped(const catalogue::Selection& before, const catalogue::Selection& after,
                 const Choice& by, const std::vector<Choice>& earlier, std::FILE* err)
{
    if (!err)
        return;
    // A choice nearly always adds to the end of a list and keeps the names before it: a list
    // still starting with all it held dropped none of them (a run may name hundreds, each
    // checked after every choice).
    auto keptInOrder = [&](ReleaseKind kind) {
        const fs::NameList& was = before.chosen(kind);
        const fs::NameList& now = after.chosen(kind);
        return was.count() <= now.count() && std::equal(was.begin(), was.end(), now.begin());
    };
    std::optional<ReleaseKind> kindKept;
    for (const auto& was : chosenNow(before)) {
        if (!catalogue::info(was.kind).singleChoice && kindKept != was.kind &&
            keptInOrder(was.kind))
            kindKept = was.kind;
        if (kindKept == was.kind || after.isChosen(was.kind, was.name))
            continue;
        const auto& k = catalogue::info(was.kind);
        const bool gameOwn = was.name == catalogue::kDefaultTC || was.name == catalogue::kDefaultAI;
        if (k.singleChoice && (by.kind == was.kind || gameOwn))
            continue;
        if (by.option == "--untick" && by.kind == was.kind && by.value == was.name)
            continue;
        const auto named = std::find_if(earlier.rbegin(), earlier.rend(), [&](const Choice& c) {
            return c.option != "--untick" && c.kind == was.kind && c.value == was.name;
        });
        if (named != earlier.rend())
            std::fprintf(err, "Warning: %s drops %s, given before it.\n", by.spelled().c_str(),
                         named->spelled().c_str());
        else if (by.option != "--revert")
            std::fprintf(err, "Warning: %s drops the %s \"%s\" of the saved selection.\n",
                         by.spelled().c_str(), k.longWord, platform::printable(was.name).c_str());
    }
}

// One selection change as a click in the window's list makes it (a release chosen already
// stays chosen: the command line names what is wanted, it does not toggle). False, told,
// when the list does not hold the release.
bool choose(engine::MainModel& model, const Choice& c, std::FILE* err)
{
    const auto& k = catalogue::info(*c.kind);
    const bool chosen = model.selection().isChosen(*c.kind, c.value);
    bool listed = true;
    if (c.option != "--untick") {
        if (k.singleChoice || !chosen)
            listed = model.selectRelease(*c.kind, c.value);
    } else if (chosen && k.singleChoice) {
        // A TC or AI is never unticked to nothing: the game's own takes its place.
        listed = model.selectRelease(*c.kind, *c.kind == ReleaseKind::TC ? catalogue::kDefaultTC
                                                                         : catalogue::kDefaultAI);
    } else if (chosen) {
        listed = model.selectRelease(*c.kind, c.value);
    }
    if (!listed && err)
        std::fprintf(err, "There is no %s \"%s\" in the data directory.\n", k.longWord,
                     platform::printable(c.value).c_str());
    return listed;
}

// Makes the choices as the window would, telling what a later one drops (to `err`, when
// there is one); false when a release named is not in its list.
bool applyChoices(engine::MainModel& model, const std::vector<Choice>& choices, std::FILE* err)
{
    bool ok = true;
    for (size_t i = 0; i < choices.size(); ++i) {
        const Choice& c = choices[i];
        const catalogue::Selection before = model.selection();
        // A menu item is clicked only when its mark is not as asked.
        const catalogue::MenuModMarks& marks = before.menuMod();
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
            if (err && c.option == "--untick" && !before.isChosen(*c.kind, c.value))
                std::fprintf(err, "The %s \"%s\" is not chosen: there is nothing to untick.\n",
                             catalogue::info(*c.kind).longWord,
                             platform::printable(c.value).c_str());
            ok = choose(model, c, err) && ok;
        }
        tellDropped(before, model.selection(), c, {choices.begin(), choices.begin() + i}, err);
    }
    return ok;
}

// Whether a run of these choices would ask anything, planned as `plan` plans it (nothing on
// disk changes): remembered rules may decide every clash, and then nobody need answer.
bool runWouldAsk(const std::string& taDir, TerminalHost& host, const std::vector<Choice>& choices)
{
    engine::Session probe(host);
    probe.cat().taDir = taDir;
    if (probe.InitPreview(taDir) == engine::Next::EndProgram)
        return true;
    engine::MainModel model(probe);
    model.startLists();
    // The run itself tells what its choices drop.
    return !applyChoices(model, choices, nullptr) || !probe.previewFiles(false).questions.empty();
}

// The folders the build menu modifier made, which the next start removes ("anims, guis").
std::string madeFolderList(const std::string& taDir)
{
    std::string list;
    if (auto made = menumod::madeFolders(taDir))
        for (const auto& folder : *made)
            if (platform::isFolder(taDir + "\\" + folder))
                list += (list.empty() ? "" : ", ") + folder;
    return list;
}

} // namespace

std::string modifierFoldersLine(const std::string& taDir)
{
    const std::string list = madeFolderList(taDir);
    return list.empty() ? std::string()
                        : "The next start also removes the folders the build menu modifier "
                          "made: " +
                              list + ".\n";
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
    if (!findNames(session, choices, err))
        return 1;
    if (!host.canAnswer() && runWouldAsk(session.cat().taDir, host, choices)) {
        std::fprintf(err, "This run may ask questions and nothing can answer them: give "
                          "--answers, --yes-all or --no-all, or run it in a terminal.\n");
        return 2;
    }
    const std::string& ta = session.cat().taDir;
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

int planCommand(engine::Session& session, TerminalHost& host, TerminalHost::Policy policy,
                const std::vector<std::string>& rest, std::FILE* out, std::FILE* err)
{
    std::vector<Choice> choices;
    bool launch = false; // taken as run takes it; the plan starts nothing
    if (int bad = parseChoices(rest, choices, launch, err))
        return bad;
    const std::string& ta = session.cat().taDir;
    // Read before the preview, which plans against the folder as the reset would leave it.
    const std::string made = madeFolderList(ta);
    if (!findNames(session, choices, err) || session.InitPreview(ta) == engine::Next::EndProgram)
        return 1;
    engine::MainModel model(session);
    model.startLists();
    if (!applyChoices(model, choices, err))
        return 1;
    const auto preview = session.previewSetup(policy != TerminalHost::Policy::NoAll);
    // Streamed a line at a time: a whole line is what the separators' rule looks at.
    std::string pending;
    engine::previewText(preview, [&](std::string_view piece) {
        pending.append(piece);
        const std::size_t end = pending.rfind('\n');
        if (end == std::string::npos)
            return;
        const std::string shown = nativeSeparators(pending.substr(0, end + 1));
        std::fwrite(shown.data(), 1, shown.size(), out);
        pending.erase(0, end + 1);
    });
    std::fputs(nativeSeparators(pending).c_str(), out);
    if (!made.empty())
        std::fprintf(out,
                     "The reset before it removes the folders the build menu modifier made: "
                     "%s.\n",
                     made.c_str());
    if (model.selection().menuMod().mnuMMenable)
        std::fprintf(out, "The build menu modifier makes the folders anims, download and guis; "
                          "the next start removes them.\n");
    return host.unanswered() ? 1 : 0;
}

} // namespace korvan::cli
