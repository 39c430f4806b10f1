/*
 * Renames or removes one release by driving the window's model. `targetOf` resolves the words to a
 * listed release, and `onFocused` then resets the game folder, focuses that release and runs the
 * click it is given. The click's own outcome is not used: each command passes a second function
 * that looks in the model's list afterwards. A question the host left unanswered also makes the
 * exit code 1.
 */
#include "cli/ReleaseCommands.h"

#include "catalogue/Catalogue.h"
#include "cli/Forgiving.h"
#include "engine/MainModel.h"
#include "fs/FileOps.h"
#include "fs/NameList.h"
#include "platform/Platform.h"

#include <functional>
#include <optional>

namespace korvan::cli {

namespace {

using catalogue::ReleaseKind;

// Holds the name and not a list index, since the lists are built anew after the reset and the
// position is looked up there.
struct Target
{
    ReleaseKind kind;
    std::string name; // as the data directory lists it
};

// KIND and NAME of the command line, looked up before anything changes.
std::optional<Target> targetOf(engine::Session& session, const std::string& command,
                               const std::string& kindWord, const std::string& given,
                               std::FILE* err, int& code)
{
    // Set ahead of each stage so that every early return leaves the right code: 2 for an unknown
    // kind, 1 for a name not found or protected. Callers read it only when no target comes back.
    code = 2;
    const auto kind = catalogue::kindFromName(kindWord);
    if (!kind) {
        usageError(err, "Unknown release kind \"" + kindWord +
                            "\": KIND is tc, ai, race, mod, map or unit.");
        return std::nullopt;
    }
    code = 1;
    auto& cat = session.cat();
    session.files().folderArray(cat.dataFolders, cat.dataDir());
    auto name =
        findRelease(catalogue::listReleases(cat, session.files(), *kind), *kind, given, err);
    if (!name)
        return std::nullopt;
    // Tested on the name found, not the one typed, so another spelling that the lookup accepts is
    // stopped as well.
    if (*name == catalogue::kDefaultTC || *name == catalogue::kDefaultAI) {
        std::fprintf(err, "\"%s\" is the game's own and cannot be %s.\n", name->c_str(),
                     command == "rename" ? "renamed" : "removed");
        return std::nullopt;
    }
    return Target{*kind, *name};
}

// The startup reset, the lists as the window shows them on the release's tab with the
// release focused, then `click`; the selection saved after it. False when the reset could
// not put the game folder back: a release whose files are still laid in is left alone.
bool onFocused(engine::Session& session, const Target& target,
               const std::function<void(engine::MainModel&)>& click,
               const std::function<bool(const engine::MainModel&)>& done, std::FILE* err)
{
    if (session.Init(session.cat().taDir, "") == engine::Next::EndProgram)
        return false;
    if (!session.resetProblem().empty() || session.resetIncomplete()) {
        (void)session.saveSels();
        std::fprintf(err,
                     "The game folder could not be put back as it was, so the %s \"%s\" "
                     "is left as it is.\n",
                     catalogue::info(target.kind).longWord,
                     platform::printable(target.name).c_str());
        return false;
    }
    engine::MainModel model(session);
    model.startLists();
    model.selectTab(target.kind);
    // The release may no longer be listed after the reset; then nothing is clicked.
    const int index = fs::findInList(model.view().entries, target.name);
    if (index == -1)
        return false;
    model.setFocused(index);
    click(model);
    // Kept in a variable so that the save runs even when `done` is false; inside the `&&` below it
    // would be skipped.
    const bool saved = session.saveSels();
    return done(model) && saved;
}

} // namespace

int renameCommand(engine::Session& session, TerminalHost& host,
                  const std::vector<std::string>& rest, std::FILE* err)
{
    if (rest.size() != 3)
        return usageError(err, "rename takes KIND OLD NEW.");
    int code = 0;
    const auto target = targetOf(session, "rename", rest[0], rest[1], err, code);
    if (!target)
        return code;
    // Taken to folder form and back so that it compares with names as the list shows them. The
    // test below is case-sensitive, so a change of case alone goes through as a rename.
    const std::string newName = fs::toDisplayForm(fs::toFolderForm(rest[2]));
    if (newName == target->name) {
        std::fprintf(err, "The %s is called \"%s\" already.\n",
                     catalogue::info(target->kind).longWord, platform::printable(newName).c_str());
        return 1;
    }
    // The text as typed, set only while the click runs and cleared afterwards so that it cannot
    // serve a later question.
    host.givenText = rest[2];
    const bool renamed = onFocused(
        session, *target, [](engine::MainModel& m) { (void)m.lblRename_Click(); },
        [&](const engine::MainModel& m) {
            // The new name must be listed and the old one gone. For "Alpha" to "alpha" the second
            // test is dropped, since a search that ignores case would find the new entry under the
            // old name.
            return fs::findInList(m.view().entries, newName) != -1 &&
                   (platform::equalsIgnoreCase(newName, target->name) ||
                    fs::findInList(m.view().entries, target->name) == -1);
        },
        err);
    host.givenText.reset();
    return renamed && !host.unanswered() ? 0 : 1;
}

int removeCommand(engine::Session& session, TerminalHost& host,
                  const std::vector<std::string>& rest, std::FILE* err)
{
    if (rest.size() != 2)
        return usageError(err, "remove takes KIND NAME.");
    int code = 0;
    const auto target = targetOf(session, "remove", rest[0], rest[1], err, code);
    if (!target)
        return code;
    // Checked before `onFocused`, so without a way to answer, not even the startup reset is made.
    if (!host.canAnswer()) {
        std::fprintf(err, "remove asks before it deletes anything and nothing can answer: give "
                          "--answers, --yes-all or --no-all, or run it in a terminal.\n");
        return 2;
    }
    const bool removed = onFocused(
        session, *target, [](engine::MainModel& m) { (void)m.cmdRemove_Click(); },
        [&](const engine::MainModel& m) {
            // Answering No leaves the release listed, so a refusal ends with 1 just as a failed
            // removal does.
            return fs::findInList(m.view().entries, target->name) == -1;
        },
        err);
    return removed && !host.unanswered() ? 0 : 1;
}

} // namespace korvan::cli
