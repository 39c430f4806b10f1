/*
 * Records which releases and game files a game folder has in use, writes that down as text, reads
 * such text back and tells two setups apart. takeSetup gathers the data from the catalogue, the
 * journal and the print cache; formatSetup and parseSetup turn it into lines and back, and
 * setupCode shortens it to twelve characters. compareSetups pairs releases by position, so its
 * known list must stand in the order of the other setup's releases, as takeReleases returns them.
 * Text from outside is checked in parseSetup before a name gets into a Setup.
 */
#include "engine/SetupFile.h"

#include "engine/Journal.h"
#include "fs/Disk.h"
#include "import/WizardRules.h"
#include "platform/Platform.h"

#include <algorithm>
#include <set>

#ifndef KORVAN_VERSION
// Used only if the build defines no version. The word ends up in the korvan line of a setup file,
// where parseSetup takes any printable text of up to 64 characters.
#define KORVAN_VERSION "unknown"
#endif

namespace korvan::engine {

namespace {

using catalogue::ReleaseKind;

// parseSetup also compares the first 18 characters of this on their own, so a change to the words
// before the number must change that length too.
constexpr const char* kHead = "Korvan setup file 1";

// The game's own archives are known by these endings.
bool isGameArchive(const std::string& lowerName)
{
    // The name must already be in lower case. More than four characters are asked for, so a file
    // called just ".hpi" is no archive.
    for (const char* end : {".hpi", ".ufo", ".ccx", ".gp3", ".gpf"})
        if (lowerName.size() > 4 && lowerName.ends_with(end))
            return true;
    return false;
}

// parseSetup accepts exactly these two words in a menumod line and setupCode hashes them, so other
// words here would change both the file format and the codes.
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
        // With backslashes allowed the name is cut at all three separators; without them only "/"
        // can still be in it. "a/../b" gives "a" and then "..", which is refused, while "a..b" is
        // a single part and passes.
        const size_t end = name.find_first_of(allowBackslash ? "/\\:" : "/", at);
        // For the last part end is npos and substr shortens the count to what is left. After a
        // closing separator at equals the size, which substr allows and answers with an empty
        // part.
        const std::string part = name.substr(at, end - at);
        if (part == "." || part == "..")
            return false;
        if (end == std::string::npos)
            break;
        at = end + 1;
    }
    return allowBackslash || !importer::cleanDisplayName(name).empty();
}

std::string marksText(const catalogue::MenuModMarks& m)
{
    return std::string(onOff(m.mnuMMenable)) + "/" + onOff(m.mnuMMcompress) + "/" +
           onOff(m.mnuMMsmall);
}

} // namespace

Message namedRelease(ReleaseKind kind, const std::string& name)
{
    return Message(MsgId::ReleaseNamed, catalogue::info(kind).shortWord, platform::printable(name));
}

const char* korvanVersion()
{
    return KORVAN_VERSION;
}

std::string releasePath(const catalogue::Catalogue& cat, const fs::FileOps& files, ReleaseKind kind,
                        const std::string& name)
{
    std::string folder = cat.releaseFolder(kind, name);
    const char* loose = catalogue::info(kind).looseFolder;
    // A kind without a loose folder, a folder that exists and a name with a backslash all give the
    // release folder. The loose path is returned without a look at the disk, so it may name a file
    // that is not there.
    if (loose[0] == '\0' || files.DoesFileExist(folder) || name.find('\\') != std::string::npos)
        return folder;
    return cat.dataDir() + "\\" + loose + "\\" + name;
}

std::vector<SetupRelease> takeReleases(const catalogue::Catalogue& cat, const fs::FileOps& files,
                                       const std::vector<SetupRelease>& wanted, PrintCache& cache,
                                       unsigned threads)
{
    std::vector<PrintItem> items;
    // The result keeps the order and length of wanted, with missing releases left in as
    // found=false, so a caller can pair the two lists by index.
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
        // The catalogue's spelling replaces the wanted one, so "arm" becomes "Arm" if it is listed
        // that way.
        if (r.found)
            r.name = *it;
        // An empty path holds the place of a release that is not listed, which keeps items and out
        // on the same indexes.
        items.push_back({r.found ? releasePath(cat, files, r.kind, r.name) : std::string(), true});
    }
    std::vector<PrintItem> present;
    for (const auto& item : items)
        if (!item.path.empty())
            present.push_back(item);
    auto prints = takePrints(present, cache, threads);
    // prints has entries for the listed releases only, so next moves on only when one is used.
    // With releases 0 and 2 listed and 1 not, prints[0] goes to out[0] and prints[1] to out[2].
    size_t next = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        if (items[i].path.empty())
            continue;
        auto& print = prints[next++];
        // Being listed is not enough: what the print found replaces the catalogue's answer.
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
    // The TC and AI entries are added in any case; the other kinds add one for each chosen name,
    // perhaps none.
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
    // The closing backslash keeps neighbouring folders out: "c:\ta2\x.hpi" does not start with
    // "c:\ta\".
    const std::string top = platform::asciiLower(cat.taDir) + "\\";
    auto topName = [&](const std::string& path) -> std::optional<std::string> {
        const std::string lower = platform::asciiLower(path);
        // Only files directly in the game folder have a top name. "c:\ta\maps\x.ufo" has a further
        // backslash after the folder and gives none.
        if (!lower.starts_with(top) || lower.find('\\', top.size()) != std::string::npos)
            return std::nullopt;
        return lower.substr(top.size());
    };
    // A move into the game folder from elsewhere brought a file in; a move out of it took one
    // away, and its target is where that file lies now. Without a journal both sets stay empty and
    // the folder counts as it stands.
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
    // A name that was laid in drops out unless a file of the same name was parked. If a release's
    // "x.gp3" took the place of the game's own, the name stays and the print below is read from
    // the parked file.
    std::erase_if(names, [&](const std::string& n) { return laidIn.count(n) && !parked.count(n); });
    // names, items and prints share one index from here on, so names must not change any more.
    std::vector<PrintItem> items;
    for (const auto& n : names)
        items.push_back({parked.count(n) ? parked[n] : cat.taDir + "\\" + n, false});
    auto prints = takePrints(items, cache, threads);
    for (size_t i = 0; i < names.size(); ++i) {
        // A parked file keeps its own name in the print.
        std::vector<FileDigest> digests = prints[i].files;
        // The parked file may have another name on disk. Digest names that begin with it get the
        // game folder's name in its place: parked as "x.hpi.old", an entry "x.hpi.old" becomes
        // "x.hpi" and whatever follows is kept.
        const std::string own =
            platform::asciiLower(items[i].path.substr(items[i].path.find_last_of('\\') + 1));
        for (auto& d : digests)
            if (d.name.starts_with(own))
                d.name = names[i] + d.name.substr(own.size());
        // Made anew from the renamed digests, as the fingerprint in prints[i] was taken before the
        // names were put back.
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
        // These lines must stand right after their release, because parseSetup adds a file to the
        // last release it has read.
        for (const auto& f : r.files)
            lines.push_back("file " + platform::toHex(f.digest) + " " + f.name);
    }
    lines.push_back(std::string("menumod ") + onOff(setup.marks.mnuMMenable) + " " +
                    onOff(setup.marks.mnuMMcompress) + " " + onOff(setup.marks.mnuMMsmall));
    // Without this line parseSetup takes the text for one that was cut short.
    lines.push_back("end");
    return platform::joinLines(lines);
}

// Above the complexity gate: a reader of the setup file's lines in their order, one branch
// for each kind of line, each refusing a bad one with its line number.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
Outcome<Setup> parseSetup(std::string_view text)
{
    // Only the head and the end line are required. Between them the lines may come in any order,
    // except that a file line needs a release before it; without a korvan or menumod line the
    // defaults stay.
    Setup setup;
    size_t number = 0;
    bool ended = false;
    // number is captured by reference, so a refusal names the line being read at that moment.
    auto fail = [&](MsgId why, auto&&... parts) {
        return Message(why, number, std::forward<decltype(parts)>(parts)...);
    };
    // The end line stops the loop, and text after it is not looked at.
    for (size_t at = 0; at < text.size() && !ended;) {
        ++number;
        size_t end = text.find_first_of("\r\n", at);
        if (end == std::string_view::npos)
            end = text.size();
        // Checked before the line is copied, so an overlong line is refused without a copy being
        // made.
        if (end - at > kMaxSetupLine)
            return fail(MsgId::SetupLineTooLong, kMaxSetupLine);
        const std::string line(text.substr(at, end - at));
        at = end;
        // CR LF, a lone LF and a lone CR each end one line, so the numbers agree whichever is
        // used. An empty line is counted as well, and refused because its word is empty.
        if (at < text.size() && text[at] == '\r')
            ++at;
        if (at < text.size() && text[at] == '\n')
            ++at;
        if (number == 1) {
            // The 18 characters are "Korvan setup file " with the last blank. "Korvan setup file
            // 2" is therefore reported as newer, and a text that starts otherwise as no setup
            // file.
            const bool newer = line.starts_with(std::string(kHead).substr(0, 18));
            if (line != kHead)
                return Message(newer ? MsgId::SetupNewer : MsgId::SetupNotOne);
            continue;
        }
        const size_t blank = line.find(' ');
        const std::string word = line.substr(0, blank);
        const std::string rest = blank == std::string::npos ? "" : line.substr(blank + 1);
        // "<fingerprint> <name>"
        auto printAndName = [&](std::string_view r, platform::Sha256Digest& d, std::string& name) {
            auto digest = platform::fromHex(r.substr(0, 64));
            // 64 hex digits, a blank and at least one character of name make 66. All after the
            // blank is the name, so names may have blanks in them.
            if (!digest || r.size() < 66 || r[64] != ' ')
                return false;
            d = *digest;
            name = std::string(r.substr(65));
            return true;
        };
        if (word == "korvan") {
            if (rest.empty() || platform::printable(rest) != rest || rest.size() > 64)
                return fail(MsgId::SetupNoVersion);
            setup.korvanVersion = rest;
        } else if (word == "game") {
            SetupGameFile g;
            // acceptableName lets "/" through, but a game file lies directly in the game folder,
            // so it is refused here.
            if (!printAndName(rest, g.fingerprint, g.name) || !acceptableName(g.name, false) ||
                g.name.find('/') != std::string::npos)
                return fail(MsgId::SetupNoGameFile);
            setup.game.push_back(g);
        } else if (word == "release") {
            const size_t b = rest.find(' ');
            auto kind = catalogue::kindFromShortWord(rest.substr(0, b));
            SetupRelease r;
            // If there is no blank, b is npos and the whole rest was tried as a kind. This check
            // must come before b + 1 is used as a position.
            if (!kind || b == std::string::npos)
                return fail(MsgId::SetupNoKind);
            r.kind = *kind;
            if (!printAndName(std::string_view(rest).substr(b + 1), r.fingerprint, r.name))
                return fail(MsgId::SetupNoPrint);
            if (!acceptableName(r.name, false))
                return fail(MsgId::SetupBadName, platform::printable(r.name));
            setup.releases.push_back(r);
        } else if (word == "file") {
            FileDigest f;
            // back() needs a release to be there.
            if (setup.releases.empty())
                return fail(MsgId::SetupFileFirst);
            if (!printAndName(rest, f.digest, f.name) || !acceptableName(f.name, true))
                return fail(MsgId::SetupNoFile);
            setup.releases.back().files.push_back(f);
        } else if (word == "menumod") {
            auto& m = setup.marks;
            std::vector<std::string> words;
            // "on off on" is cut at 2, 6 and its end at 9 into three words. Two blanks in a row or
            // one at the end give an empty extra word, and the count of 3 refuses them.
            for (size_t a = 0; a <= rest.size();) {
                const size_t e = std::min(rest.find(' ', a), rest.size());
                words.push_back(rest.substr(a, e - a));
                a = e + 1;
            }
            if (words.size() != 3)
                return fail(MsgId::SetupNoMarks);
            bool* marks[] = {&m.mnuMMenable, &m.mnuMMcompress, &m.mnuMMsmall};
            for (size_t i = 0; i < 3; ++i) {
                if (words[i] != "on" && words[i] != "off")
                    return fail(MsgId::SetupNoMarks);
                *marks[i] = words[i] == "on";
            }
        } else if (word == "end") {
            ended = true;
        } else {
            return fail(MsgId::SetupNotUnderstood, platform::printable(word.substr(0, 40)));
        }
    }
    // An empty text does not enter the loop and is refused here as well.
    if (!ended)
        return Message(MsgId::SetupCutShort);
    return setup;
}

Outcome<Setup> readSetupFile(const std::string& programPath)
{
    const auto size = fs::fileSize(programPath);
    if (!size)
        return Message(MsgId::SetupUnreadable, platform::shownPath(programPath));
    if (*size > kMaxSetupFile)
        return Message(MsgId::SetupTooLarge, platform::shownPath(programPath));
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
    // A found release goes in without its name, so a renamed copy with the same contents gives the
    // same code. A missing one has only its name to go by.
    for (const auto& r : setup.releases)
        parts.push_back(std::string("release ") + catalogue::info(r.kind).shortWord + " " +
                        (r.found ? platform::toHex(r.fingerprint) : "missing " + r.name));
    // Sorting takes the order of the selection out of the code.
    std::sort(parts.begin(), parts.end());
    platform::Sha256 h;
    for (const auto& p : parts) {
        h.update(p);
        // Marks where a part ends, so that different parts cannot run together into the same
        // bytes.
        h.update("\n", 1);
    }
    h.update(std::string("menumod ") + onOff(setup.marks.mnuMMenable) +
             onOff(setup.marks.mnuMMcompress) + onOff(setup.marks.mnuMMsmall));
    const auto digest = h.finish();
    std::uint64_t value = 0;
    // The first eight bytes of the digest, highest first, fill the 64-bit value.
    for (int i = 0; i < 8; ++i)
        value = value << 8 | digest[static_cast<size_t>(i)];
    const std::string_view alphabet = kCodeAlphabet;
    std::string code;
    // Writes the value in base 29, the length of the alphabet, lowest digit first. A value of 60
    // leaves 2, then 2, then zeros, which gives "44" and ten times "2". What is left after twelve
    // digits is dropped.
    for (int i = 0; i < 12; ++i) {
        code += alphabet[value % alphabet.size()];
        value /= alphabet.size();
    }
    return code;
}

std::vector<SetupDifference>
compareSetups(const Setup& here, const std::vector<SetupRelease>& known, const Setup& there)
{
    std::vector<SetupDifference> out;
    auto add = [&](Message text, bool gameFiles = false) {
        out.push_back({std::move(text), gameFiles});
    };
    auto gameFile = [](const std::string& name) { return Message(MsgId::CompareGameFile, name); };
    for (const auto& g : there.game) {
        const auto it = std::find_if(here.game.begin(), here.game.end(),
                                     [&](const SetupGameFile& h) { return h.name == g.name; });
        if (it == here.game.end() || !it->found)
            add(Message(MsgId::CompareMissingHere, gameFile(g.name)), true);
        else if (it->fingerprint != g.fingerprint)
            add(g.name == "totala.exe" ? Message(MsgId::CompareOtherGame)
                                       : Message(MsgId::CompareOtherContents, gameFile(g.name)),
                true);
    }
    // The other direction: files found here that the other setup does not name.
    for (const auto& h : here.game)
        if (h.found && std::none_of(there.game.begin(), there.game.end(),
                                    [&](const SetupGameFile& g) { return g.name == h.name; }))
            add(Message(MsgId::CompareHereNotNamed, gameFile(h.name)), true);

    auto same = [](const SetupRelease& a, const SetupRelease& b) {
        return a.kind == b.kind && platform::equalsIgnoreCase(a.name, b.name);
    };
    for (size_t i = 0; i < there.releases.size(); ++i) {
        const SetupRelease& t = there.releases[i];
        // known[i] is this folder's copy of there.releases[i]; a list that is too short counts as
        // missing releases.
        const SetupRelease* k = i < known.size() ? &known[i] : nullptr;
        if (!k || !k->found) {
            add(Message(MsgId::CompareMissingHere, namedRelease(t.kind, t.name)));
            continue;
        }
        if (k->fingerprint == t.fingerprint)
            continue;
        add(Message(MsgId::CompareOtherContents, namedRelease(t.kind, t.name)));
        // Each file the other setup names is taken out of mine once compared, so what remains at
        // the end is only here. The pointers stay good because known is not changed.
        std::map<std::string, const FileDigest*> mine;
        for (const auto& f : k->files)
            mine[f.name] = &f;
        for (const auto& f : t.files) {
            auto it = mine.find(f.name);
            if (it == mine.end())
                add(Message(MsgId::CompareFileMissing, platform::printable(f.name)));
            else if (it->second->digest != f.digest)
                add(Message(MsgId::CompareFileDiffers, platform::printable(f.name)));
            if (it != mine.end())
                mine.erase(it);
        }
        for (const auto& [name, f] : mine)
            add(Message(MsgId::CompareFileHereNotNamed, platform::printable(name)));
    }
    // known covers only what the other setup names, so releases chosen only here must come from
    // here.releases.
    for (const auto& h : here.releases) {
        const bool named = std::any_of(there.releases.begin(), there.releases.end(),
                                       [&](const SetupRelease& t) { return same(t, h); });
        if (!named)
            add(Message(MsgId::CompareHereNotNamed, namedRelease(h.kind, h.name)));
    }
    if (!(here.marks == there.marks))
        add(Message(MsgId::CompareMarks, marksText(here.marks), marksText(there.marks)));
    return out;
}

} // namespace korvan::engine
