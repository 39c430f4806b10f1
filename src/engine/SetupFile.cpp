#include "engine/SetupFile.h"

#include "engine/Journal.h"
#include "fs/Disk.h"
#include "import/WizardRules.h"
#include "platform/Platform.h"

#include <algorithm>
#include <set>

#ifndef KORVAN_VERSION
#define KORVAN_VERSION "unknown"
#endif

namespace korvan::engine {

namespace {

using catalogue::ReleaseKind;

constexpr const char* kHead = "Korvan setup file 1";

// The game's own archives are known by these endings.
bool isGameArchive(const std::string& lowerName)
{
    for (const char* end : {".hpi", ".ufo", ".ccx", ".gp3", ".gpf"})
        if (lowerName.size() > 4 && lowerName.ends_with(end))
            return true;
    return false;
}

const char* onOff(bool on)
{
    return on ? "on" : "off";
}

// A name from outside as a typed name would be taken: printable, no path separator or drive,
// no "." or ".." part, letters or digits in it.
bool acceptableName(const std::string& name, bool allowBackslash)
{
    if (name.empty() || name.size() > 255 || platform::printable(name) != name)
        return false;
    if (name.find(':') != std::string::npos && !allowBackslash)
        return false;
    if (!allowBackslash && name.find('\\') != std::string::npos)
        return false;
    size_t at = 0;
    while (true) {
        const size_t end = name.find_first_of(allowBackslash ? "/\\:" : "/", at);
        const std::string part = name.substr(at, end - at);
        if (part == "." || part == "..")
            return false;
        if (end == std::string::npos)
            break;
        at = end + 1;
    }
    return allowBackslash || !importer::cleanDisplayName(name).empty();
}

std::string describe(ReleaseKind kind, const std::string& name)
{
    return std::string(catalogue::info(kind).shortWord) + " \"" + platform::printable(name) + "\"";
}

} // namespace

const char* korvanVersion()
{
    return KORVAN_VERSION;
}

std::string releasePath(const catalogue::Catalogue& cat, const fs::FileOps& files, ReleaseKind kind,
                        const std::string& name)
{
    std::string folder = cat.releaseFolder(kind, name);
    const char* loose = catalogue::info(kind).looseFolder;
    if (loose[0] == '\0' || files.DoesFileExist(folder) || name.find('\\') != std::string::npos)
        return folder;
    return cat.dataDir() + "\\" + loose + "\\" + name;
}

std::vector<SetupRelease> takeReleases(const catalogue::Catalogue& cat, const fs::FileOps& files,
                                       const std::vector<SetupRelease>& wanted, PrintCache& cache,
                                       unsigned threads)
{
    std::vector<PrintItem> items;
    std::vector<SetupRelease> out = wanted;
    std::map<ReleaseKind, std::vector<std::string>> lists;
    for (auto& r : out) {
        // Only a release the catalogue lists is looked at: a name never reaches a path else.
        if (!lists.count(r.kind))
            lists[r.kind] = catalogue::listReleases(cat, files, r.kind);
        const auto& listed = lists[r.kind];
        const auto it = std::find_if(listed.begin(), listed.end(), [&](const std::string& n) {
            return platform::equalsIgnoreCase(n, r.name);
        });
        r.found = it != listed.end();
        if (r.found)
            r.name = *it;
        items.push_back({r.found ? releasePath(cat, files, r.kind, r.name) : std::string(), true});
    }
    std::vector<PrintItem> present;
    for (const auto& item : items)
        if (!item.path.empty())
            present.push_back(item);
    auto prints = takePrints(present, cache, threads);
    size_t next = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        if (items[i].path.empty())
            continue;
        auto& print = prints[next++];
        out[i].found = print.found;
        out[i].fingerprint = print.fingerprint;
        out[i].files = std::move(print.files);
    }
    return out;
}

Setup takeSetup(const catalogue::Catalogue& cat, const fs::FileOps& files, PrintCache& cache,
                unsigned threads)
{
    Setup setup;
    setup.korvanVersion = korvanVersion();
    setup.marks = cat.selection.menuMod();
    const auto& sel = cat.selection;
    std::vector<SetupRelease> wanted;
    wanted.push_back({ReleaseKind::TC, fs::toDisplayForm(sel.selTC())});
    wanted.push_back({ReleaseKind::AI, fs::toDisplayForm(sel.selAI())});
    for (ReleaseKind kind :
         {ReleaseKind::Race, ReleaseKind::Mod, ReleaseKind::Map, ReleaseKind::Unit})
        for (const auto& name : sel.chosen(kind))
            wanted.push_back({kind, name});
    setup.releases = takeReleases(cat, files, wanted, cache, threads);

    // The game's files as they stand when no setup is laid in: what the journal laid in is
    // passed over, what it parked is read where it lies.
    std::map<std::string, std::string> parked;
    std::set<std::string> laidIn;
    const std::string top = platform::asciiLower(cat.taDir) + "\\";
    auto topName = [&](const std::string& path) -> std::optional<std::string> {
        const std::string lower = platform::asciiLower(path);
        if (!lower.starts_with(top) || lower.find('\\', top.size()) != std::string::npos)
            return std::nullopt;
        return lower.substr(top.size());
    };
    if (auto journal = readJournal(cat.taDir))
        for (const auto& [from, to] : journal->moves) {
            if (auto name = topName(to); name && !topName(from))
                laidIn.insert(*name);
            if (auto name = topName(from))
                parked[*name] = to;
        }
    std::vector<std::string> names{"totala.exe"};
    if (auto listed = fs::listFiles(cat.taDir))
        for (const auto& n : listed.value())
            if (const std::string lower = platform::asciiLower(n); isGameArchive(lower))
                names.push_back(lower);
    for (const auto& [name, where] : parked)
        if (name == "totala.exe" || isGameArchive(name))
            names.push_back(name);
    std::sort(names.begin() + 1, names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    std::erase_if(names, [&](const std::string& n) { return laidIn.count(n) && !parked.count(n); });
    std::vector<PrintItem> items;
    for (const auto& n : names)
        items.push_back({parked.count(n) ? parked[n] : cat.taDir + "\\" + n, false});
    auto prints = takePrints(items, cache, threads);
    for (size_t i = 0; i < names.size(); ++i) {
        // A parked file keeps its own name in the print.
        std::vector<FileDigest> digests = prints[i].files;
        const std::string own =
            platform::asciiLower(items[i].path.substr(items[i].path.find_last_of('\\') + 1));
        for (auto& d : digests)
            if (d.name.starts_with(own))
                d.name = names[i] + d.name.substr(own.size());
        setup.game.push_back({names[i], prints[i].found, fingerprintOf(digests)});
        for (auto& p : prints[i].problems)
            setup.problems.push_back(std::move(p));
    }
    return setup;
}

std::string formatSetup(const Setup& setup)
{
    std::vector<std::string> lines{kHead, "korvan " + setup.korvanVersion};
    for (const auto& g : setup.game)
        if (g.found)
            lines.push_back("game " + platform::toHex(g.fingerprint) + " " + g.name);
    for (const auto& r : setup.releases) {
        if (!r.found)
            continue;
        lines.push_back("release " + std::string(catalogue::info(r.kind).shortWord) + " " +
                        platform::toHex(r.fingerprint) + " " + r.name);
        for (const auto& f : r.files)
            lines.push_back("file " + platform::toHex(f.digest) + " " + f.name);
    }
    lines.push_back(std::string("menumod ") + onOff(setup.marks.mnuMMenable) + " " +
                    onOff(setup.marks.mnuMMcompress) + " " + onOff(setup.marks.mnuMMsmall));
    lines.push_back("end");
    return platform::joinLines(lines);
}

// Above the complexity gate: a reader of the setup file's lines in their order, one branch
// for each kind of line, each refusing a bad one with its line number.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
platform::Result<Setup> parseSetup(std::string_view text)
{
    Setup setup;
    size_t number = 0;
    bool ended = false;
    auto fail = [&](const std::string& why) {
        return platform::Status::message("Line " + std::to_string(number) + " of the setup file " +
                                         why + ".");
    };
    for (size_t at = 0; at < text.size() && !ended;) {
        ++number;
        size_t end = text.find_first_of("\r\n", at);
        if (end == std::string_view::npos)
            end = text.size();
        if (end - at > kMaxSetupLine)
            return fail("is longer than " + std::to_string(kMaxSetupLine) +
                        " characters: this is no setup file");
        const std::string line(text.substr(at, end - at));
        at = end;
        if (at < text.size() && text[at] == '\r')
            ++at;
        if (at < text.size() && text[at] == '\n')
            ++at;
        if (number == 1) {
            const bool newer = line.starts_with(std::string(kHead).substr(0, 18));
            if (line != kHead)
                return platform::Status::message(
                    newer
                        ? "The setup file was written by a newer Korvan: update Korvan to read it."
                        : "This is no Korvan setup file.");
            continue;
        }
        const size_t blank = line.find(' ');
        const std::string word = line.substr(0, blank);
        const std::string rest = blank == std::string::npos ? "" : line.substr(blank + 1);
        // "<fingerprint> <name>"
        auto printAndName = [&](std::string_view r, platform::Sha256Digest& d, std::string& name) {
            auto digest = platform::fromHex(r.substr(0, 64));
            if (!digest || r.size() < 66 || r[64] != ' ')
                return false;
            d = *digest;
            name = std::string(r.substr(65));
            return true;
        };
        if (word == "korvan") {
            if (rest.empty() || platform::printable(rest) != rest || rest.size() > 64)
                return fail("names no version");
            setup.korvanVersion = rest;
        } else if (word == "game") {
            SetupGameFile g;
            if (!printAndName(rest, g.fingerprint, g.name) || !acceptableName(g.name, false) ||
                g.name.find('/') != std::string::npos)
                return fail("names no game file");
            setup.game.push_back(g);
        } else if (word == "release") {
            const size_t b = rest.find(' ');
            auto kind = catalogue::kindFromShortWord(rest.substr(0, b));
            SetupRelease r;
            if (!kind || b == std::string::npos)
                return fail("names no release kind (TC, AI, Race, Mod, Map or Unit)");
            r.kind = *kind;
            if (!printAndName(std::string_view(rest).substr(b + 1), r.fingerprint, r.name))
                return fail("holds no fingerprint and name");
            if (!acceptableName(r.name, false))
                return fail("names a release \"" + platform::printable(r.name) +
                            "\" that no release can be called");
            setup.releases.push_back(r);
        } else if (word == "file") {
            FileDigest f;
            if (setup.releases.empty())
                return fail("names a file before any release");
            if (!printAndName(rest, f.digest, f.name) || !acceptableName(f.name, true))
                return fail("names no file");
            setup.releases.back().files.push_back(f);
        } else if (word == "menumod") {
            auto& m = setup.marks;
            std::vector<std::string> words;
            for (size_t a = 0; a <= rest.size();) {
                const size_t e = std::min(rest.find(' ', a), rest.size());
                words.push_back(rest.substr(a, e - a));
                a = e + 1;
            }
            if (words.size() != 3)
                return fail("holds no three menu modifier marks");
            bool* marks[] = {&m.mnuMMenable, &m.mnuMMcompress, &m.mnuMMsmall};
            for (size_t i = 0; i < 3; ++i) {
                if (words[i] != "on" && words[i] != "off")
                    return fail("holds no three menu modifier marks");
                *marks[i] = words[i] == "on";
            }
        } else if (word == "end") {
            ended = true;
        } else {
            return fail("is not understood (\"" + platform::printable(word.substr(0, 40)) + "\")");
        }
    }
    if (!ended)
        return platform::Status::message("The setup file ends early: it is cut short.");
    return setup;
}

platform::Result<Setup> readSetupFile(const std::string& programPath)
{
    const auto size = fs::fileSize(programPath);
    if (!size)
        return platform::Status::message("The setup file \"" + platform::shownPath(programPath) +
                                         "\" cannot be read.");
    if (*size > kMaxSetupFile)
        return platform::Status::message("The file \"" + platform::shownPath(programPath) +
                                         "\" is far too large for a setup file.");
    auto text = fs::readFile(programPath);
    if (!text)
        return text.status();
    return parseSetup(text.value());
}

std::string setupCode(const Setup& setup)
{
    std::vector<std::string> parts;
    for (const auto& g : setup.game)
        parts.push_back("game " + g.name + " " +
                        (g.found ? platform::toHex(g.fingerprint) : std::string("missing")));
    for (const auto& r : setup.releases)
        parts.push_back(std::string("release ") + catalogue::info(r.kind).shortWord + " " +
                        (r.found ? platform::toHex(r.fingerprint) : "missing " + r.name));
    std::sort(parts.begin(), parts.end());
    platform::Sha256 h;
    for (const auto& p : parts) {
        h.update(p);
        h.update("\n", 1);
    }
    h.update(std::string("menumod ") + onOff(setup.marks.mnuMMenable) +
             onOff(setup.marks.mnuMMcompress) + onOff(setup.marks.mnuMMsmall));
    const auto digest = h.finish();
    std::uint64_t value = 0;
    for (int i = 0; i < 8; ++i)
        value = value << 8 | digest[static_cast<size_t>(i)];
    const std::string_view alphabet = kCodeAlphabet;
    std::string code;
    for (int i = 0; i < 12; ++i) {
        code += alphabet[value % alphabet.size()];
        value /= alphabet.size();
    }
    return code;
}

std::vector<std::string> compareSetups(const Setup& here, const std::vector<SetupRelease>& known,
                                       const Setup& there)
{
    std::vector<std::string> out;
    for (const auto& g : there.game) {
        const auto it = std::find_if(here.game.begin(), here.game.end(),
                                     [&](const SetupGameFile& h) { return h.name == g.name; });
        if (it == here.game.end() || !it->found)
            out.push_back("missing here: the game's file \"" + g.name + "\"");
        else if (it->fingerprint != g.fingerprint)
            out.push_back(g.name == "totala.exe"
                              ? "other game version: \"totala.exe\" differs"
                              : "other contents: the game's file \"" + g.name + "\"");
    }
    for (const auto& h : here.game)
        if (h.found && std::none_of(there.game.begin(), there.game.end(),
                                    [&](const SetupGameFile& g) { return g.name == h.name; }))
            out.push_back("here but not named: the game's file \"" + h.name + "\"");

    auto same = [](const SetupRelease& a, const SetupRelease& b) {
        return a.kind == b.kind && platform::equalsIgnoreCase(a.name, b.name);
    };
    for (size_t i = 0; i < there.releases.size(); ++i) {
        const SetupRelease& t = there.releases[i];
        const SetupRelease* k = i < known.size() ? &known[i] : nullptr;
        if (!k || !k->found) {
            out.push_back("missing here: " + describe(t.kind, t.name));
            continue;
        }
        if (k->fingerprint == t.fingerprint)
            continue;
        out.push_back("other contents: " + describe(t.kind, t.name));
        std::map<std::string, const FileDigest*> mine;
        for (const auto& f : k->files)
            mine[f.name] = &f;
        for (const auto& f : t.files) {
            auto it = mine.find(f.name);
            if (it == mine.end())
                out.push_back("  missing here: " + platform::printable(f.name));
            else if (it->second->digest != f.digest)
                out.push_back("  differs: " + platform::printable(f.name));
            if (it != mine.end())
                mine.erase(it);
        }
        for (const auto& [name, f] : mine)
            out.push_back("  here but not named: " + platform::printable(name));
    }
    for (const auto& h : here.releases) {
        const bool named = std::any_of(there.releases.begin(), there.releases.end(),
                                       [&](const SetupRelease& t) { return same(t, h); });
        if (!named)
            out.push_back("here but not named: " + describe(h.kind, h.name));
    }
    const auto& a = here.marks;
    const auto& b = there.marks;
    if (!(a == b))
        out.push_back(std::string("other menu modifier settings: here ") + onOff(a.mnuMMenable) +
                      "/" + onOff(a.mnuMMcompress) + "/" + onOff(a.mnuMMsmall) + ", there " +
                      onOff(b.mnuMMenable) + "/" + onOff(b.mnuMMcompress) + "/" +
                      onOff(b.mnuMMsmall));
    return out;
}

} // namespace korvan::engine
