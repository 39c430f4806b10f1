/*
 * Carries out the commands on whole setups, saved profiles and removed releases. The setup
 * commands first read the saved selection into the session's catalogue, then take a setup from it
 * with the help of a print cache that is written back afterwards. Loading a setup file or a
 * profile changes the selection in the catalogue and saves it, while export, check and code leave
 * it alone. Removed releases are addressed by their position in a list that is read afresh by each
 * command.
 */
#include "cli/SetupCommands.h"

#include "catalogue/SelectionStore.h"
#include "cli/Forgiving.h"
#include "cli/ImportCommands.h"
#include "conflict/ExtractQueue.h"
#include "engine/Profiles.h"
#include "engine/Removed.h"
#include "engine/SetupFile.h"
#include "platform/Platform.h"

#include <charconv>

namespace korvan::cli {

namespace {

using catalogue::ReleaseKind;

// Hands back the exit code of usageError, so callers can return it directly.
int usage(std::FILE* err, const char* command)
{
    return usageError(err, std::string("These are not arguments ") + command +
                               " takes: korvan-cli help " + command + " shows them.");
}

// The saved selection and the data directory's folders, as the other commands read them.
void readCatalogue(engine::Session& session)
{
    auto& cat = session.cat();
    // Emptied first, so that no folder names from an earlier read stay in the list.
    cat.dataFolders.clear();
    session.files().folderArray(cat.dataFolders, cat.dataDir());
    catalogue::loadSels(cat);
}

// Loads the cache before taking the setup and leaves it filled for the caller, who saves it.
// Missing releases and other problems are only reported on err: the setup is still returned, and
// callers go on with it.
engine::Setup takeHere(engine::Session& session, engine::PrintCache& cache, std::FILE* err)
{
    auto& cat = session.cat();
    cache.load(cat.taDir);
    engine::Setup setup =
        engine::takeSetup(cat, session.files(), cache, conflict::extractionThreads());
    for (const auto& r : setup.releases)
        if (!r.found)
            std::fprintf(err, "The chosen %s \"%s\" is not in the game folder.\n",
                         catalogue::info(r.kind).longWord, platform::printable(r.name).c_str());
    for (const auto& p : setup.problems)
        std::fprintf(err, "%s\n", english(p).c_str());
    return setup;
}

void saveCache(const engine::PrintCache& cache, const std::string& taDir, std::FILE* err)
{
    // A cache that cannot be written costs time next time, nothing else.
    if (auto saved = cache.save(taDir); !saved)
        std::fprintf(err, "%s\n", saved.message().c_str());
}

// Shared by `setup check` and `setup load`: both need the setup of this folder and the file's
// releases as they are found here. They part only once both have been taken.
int checkOrLoad(engine::Session& session, const std::string& file, bool load, std::FILE* out,
                std::FILE* err)
{
    // The file is read first, so an unreadable one ends the command before any release is
    // examined.
    auto there = engine::readSetupFile(absoluteProgramPath(file));
    if (!there) {
        std::fprintf(err, "%s\n", english(there.failure()).c_str());
        return 1;
    }
    readCatalogue(session);
    auto& cat = session.cat();
    engine::PrintCache cache;
    const engine::Setup here = takeHere(session, cache, err);
    // The result runs parallel to the file's release list: the loop below pairs known[i] with
    // releases[i]. The cache already filled by takeHere is used again, which is why it is saved
    // only after this call.
    const auto known = engine::takeReleases(cat, session.files(), there.value().releases, cache,
                                            conflict::extractionThreads());
    saveCache(cache, cat.taDir, err);
    if (!load) {
        const auto differences = engine::compareSetups(here, known, there.value());
        for (const auto& d : differences)
            std::fprintf(out, "%s\n", english(d.text).c_str());
        if (differences.empty())
            std::fprintf(out, "%s\n",
                         english(Message(MsgId::SetupsIdentical, engine::setupCode(here))).c_str());
        // A difference gives 1 just as a failure does; the lines on out tell the two apart.
        return differences.empty() ? 0 : 1;
    }
    // Loading ticks releases only: nothing is moved, and a release that is not here whole
    // leaves the selection as it was.
    std::vector<std::string> first;
    // All releases are looked at before anything is decided, so the user gets the whole list at
    // once. With three releases, one missing and one with another fingerprint, two lines are
    // collected and the selection stays untouched.
    for (size_t i = 0; i < known.size(); ++i) {
        const auto& t = there.value().releases[i];
        if (!known[i].found)
            first.push_back(std::string(catalogue::info(t.kind).longWord) + " \"" +
                            platform::printable(t.name) + "\" (missing here)");
        else if (known[i].fingerprint != t.fingerprint)
            first.push_back(std::string(catalogue::info(t.kind).longWord) + " \"" +
                            platform::printable(t.name) + "\" (other contents here)");
    }
    if (!first.empty()) {
        std::fprintf(err, "Install these first; the selection is unchanged:\n");
        for (const auto& f : first)
            std::fprintf(err, "  %s\n", f.c_str());
        return 1;
    }
    // Differences in the game's own files do not stop the load, as choosing releases cannot mend
    // them; they are passed on as notes.
    for (const auto& d : engine::compareSetups(here, known, there.value()))
        if (d.gameFiles)
            std::fprintf(err, "Note: %s\n", english(d.text).c_str());
    catalogue::Selection& sel = cat.selection;
    // The old choices go before the file's are made, so the selection ends up holding the file's
    // releases and not a mixture of both.
    sel.reset();
    for (const auto& r : known)
        sel.choose(r.kind, r.name);
    sel.setMenuMod(there.value().marks);
    // The selection in memory is already changed here; when saving fails, the exit code says that
    // the change did not reach the disk.
    if (auto saved = catalogue::saveSels(cat); !saved) {
        std::fprintf(err, "%s\n", saved.message().c_str());
        return 1;
    }
    // The code comes from the file's setup because `here` was taken before the selection changed
    // and still describes the old one.
    std::fprintf(out, "The setup is chosen (code %s); the next run lays it in.\n",
                 engine::setupCode(there.value()).c_str());
    return 0;
}

} // namespace

int setupCommand(engine::Session& session, const std::vector<std::string>& rest, std::FILE* out,
                 std::FILE* err)
{
    // Only the code itself goes to out, with warnings on err, so a script can read the output as
    // it is.
    if (rest.size() == 1 && rest[0] == "code") {
        readCatalogue(session);
        engine::PrintCache cache;
        const engine::Setup setup = takeHere(session, cache, err);
        saveCache(cache, session.cat().taDir, err);
        std::fprintf(out, "%s\n", engine::setupCode(setup).c_str());
        return 0;
    }
    if (rest.size() == 2 && rest[0] == "export") {
        readCatalogue(session);
        engine::PrintCache cache;
        const engine::Setup setup = takeHere(session, cache, err);
        saveCache(cache, session.cat().taDir, err);
        // The code is printed after the file has been written, so a failed export prints no code.
        if (auto written =
                platform::atomicWrite(absoluteProgramPath(rest[1]), engine::formatSetup(setup));
            !written) {
            std::fprintf(err, "%s\n", written.message().c_str());
            return 1;
        }
        std::fprintf(out, "%s\n", engine::setupCode(setup).c_str());
        return 0;
    }
    if (rest.size() == 2 && (rest[0] == "check" || rest[0] == "load"))
        return checkOrLoad(session, rest[1], rest[0] == "load", out, err);
    return usage(err, "setup");
}

// The two lambdas below report failures for every branch: `name` checks a typed profile name and
// hands back the result, `told` turns an outcome into an exit code. Names pass through `name`
// before they reach the engine.
int profileCommand(engine::Session& session, const std::vector<std::string>& rest, std::FILE* out,
                   std::FILE* err)
{
    auto& cat = session.cat();
    auto name = [&](const std::string& typed) {
        auto n = engine::profileName(typed);
        if (!n)
            std::fprintf(err, "%s\n", english(n.failure()).c_str());
        return n;
    };
    auto told = [&](const Outcome<void>& s) {
        if (!s)
            std::fprintf(err, "%s\n", english(s.failure()).c_str());
        return s ? 0 : 1;
    };
    if (rest.size() == 1 && rest[0] == "list") {
        for (const auto& n : engine::listProfiles(cat.taDir))
            std::fprintf(out, "%s\n", platform::printable(n).c_str());
        return 0;
    }
    if (rest.size() == 2 && rest[0] == "save") {
        auto n = name(rest[1]);
        if (!n)
            return 1;
        // The saved selection has to be read first, as it is what the profile is made from.
        readCatalogue(session);
        return told(engine::saveProfile(cat.taDir, n.value(), cat.selection));
    }
    if (rest.size() == 2 && rest[0] == "load") {
        auto n = name(rest[1]);
        if (!n)
            return 1;
        readCatalogue(session);
        // Success carries a list of releases that are not here, which may be empty. Only a failure
        // of the load itself ends the command at once.
        auto missing = engine::loadProfile(cat, session.files(), n.value());
        if (!missing)
            return told(missing.failure());
        for (const auto& m : missing.value())
            std::fprintf(err, "Not in this game folder, left out: %s\n", english(m).c_str());
        // What could be chosen is saved even when some releases were left out. A profile of five
        // releases with one missing therefore saves the other four and still exits with 1.
        if (told(catalogue::saveSels(cat)) != 0)
            return 1;
        return missing.value().empty() ? 0 : 1;
    }
    if (rest.size() == 3 && rest[0] == "rename") {
        auto a = name(rest[1]);
        // When the first name is bad, its failed result is copied instead of checking the second,
        // so only one message appears.
        auto b = a ? name(rest[2]) : a;
        if (!a || !b)
            return 1;
        return told(engine::renameProfile(cat.taDir, a.value(), b.value()));
    }
    if (rest.size() == 2 && rest[0] == "delete") {
        auto n = name(rest[1]);
        return n ? told(engine::deleteProfile(cat.taDir, n.value())) : 1;
    }
    return usage(err, "profile");
}

int removedCommand(engine::Session& session, const std::vector<std::string>& rest, std::FILE* out,
                   std::FILE* err)
{
    if (!rest.empty())
        return usage(err, "removed");
    const auto removed = engine::removedReleases(session.cat().taDir);
    if (removed.empty())
        std::fprintf(out, "%s\n", english(Message(MsgId::RemovedNone)).c_str());
    // Numbers start at 1 and follow the order of removedReleases. restoreCommand relies on that
    // same order, so a number is good only as long as the list has not changed in between.
    for (size_t i = 0; i < removed.size(); ++i)
        std::fprintf(out, "%zu  %s\n", i + 1, english(removed[i].describe()).c_str());
    return 0;
}

// Turns the number shown by `removed` back into an entry of the list: 1 is removed[0], 3 is
// removed[2].
int restoreCommand(engine::Session& session, const std::vector<std::string>& rest, std::FILE* out,
                   std::FILE* err)
{
    size_t n = 0;
    // Parsing into an unsigned type also turns away "-1", and a number too large for size_t gives
    // an error code. Zero is refused because the numbering starts at 1; without that, n - 1 below
    // would wrap round.
    if (rest.size() != 1 ||
        std::from_chars(rest[0].data(), rest[0].data() + rest[0].size(), n).ec != std::errc() ||
        n == 0)
        return usage(err, "restore");
    const auto removed = engine::removedReleases(session.cat().taDir);
    // A well-formed number beyond the list is a failure (1), not a usage error (2).
    if (n > removed.size()) {
        std::fprintf(err, "There is no removed release %zu: `korvan-cli removed` lists them.\n", n);
        return 1;
    }
    if (auto back = engine::restoreRelease(session.cat().taDir, removed[n - 1]); !back) {
        std::fprintf(err, "%s\n", back.message().c_str());
        return 1;
    }
    std::fprintf(out, "%s\n",
                 english(Message(MsgId::RemovedPutBack, removed[n - 1].describe())).c_str());
    return 0;
}

} // namespace korvan::cli
