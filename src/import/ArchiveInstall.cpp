/*
 * Reads a downloaded archive into an ArchivePlan and installs such a plan as a release folder
 * under the game's "Korvan" directory. The work takes two passes over the archive. A scan
 * classifies the entries, unwraps an outer folder, settles the targets and guesses kind and name;
 * the install opens the archive again and writes just the planned files. The plan is the state
 * handed from the first pass to the second, so the scan must come first. Unpacking goes into a
 * staging folder that is put in place only when everything has succeeded, with the size limits
 * checked against the plan beforehand and against the real bytes while writing.
 */
#include "import/ArchiveInstall.h"

#include "catalogue/Catalogue.h"
#include "catalogue/InstallStaging.h"
#include "catalogue/OwnFiles.h"
#include "conflict/HpiArchive.h"
#include "fs/Disk.h"
#include "fs/NameList.h"
#include "import/WizardRules.h"
#include "platform/NewFile.h"
#include "platform/Platform.h"
#include "platform/SystemInfo.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <istream>
#include <map>
#include <set>
#include <streambuf>

namespace korvan::importer {

namespace {

using catalogue::ReleaseKind;

// Checked twice: against the size the entry states before reading, and against the bytes that
// really arrive in readSmall.
constexpr std::size_t kDescriptionCap = 1 << 20;      // a description file read for the wizard
constexpr std::uint32_t kHpiDirectoryCap = 16u << 20; // a game archive's directory peeked at
constexpr std::uint64_t kDiskMargin = 16ull << 20;    // left free on the disk after unpacking
// Bytes unpacked between two progress updates inside one file; the end of each file gives an
// update of its own.
constexpr std::uint64_t kProgressStep = 4ull << 20;

// Folders of the game itself: a download whose one top folder is one of these is laid out
// as the game folder already and is not unwrapped.
bool isGameFolderName(std::string_view name)
{
    static const char* const names[] = {"ai",       "anims",     "bitmaps",  "camps",   "download",
                                        "features", "fonts",     "gamedata", "guis",    "maps",
                                        "music",    "objects3d", "palettes", "scripts", "sounds",
                                        "textures", "unitpics",  "units",    "weapons", "sections"};
    for (const char* n : names)
        if (platform::equalsIgnoreCase(name, n))
            return true;
    return false;
}

// Rounds up, so a nonzero amount does not show as 0: 1 byte gives "1 MB", 1048576 bytes give "1
// MB" and 1048577 give "2 MB".
std::string mib(std::uint64_t bytes)
{
    return std::to_string((bytes + (1 << 20) - 1) >> 20) + " MB";
}

// A stream of `size` bytes whose first ones are known and the rest read as zeros: enough
// to list a game archive, whose directory comes first, without unpacking its data.
class PaddedBuffer : public std::streambuf
{
public:
    PaddedBuffer(std::string head, std::uint64_t size) : head_(std::move(head)), size_(size) {}

protected:
    // Serves the stream in windows. With a head of 5000 bytes and a size of 10000, the first
    // window is the whole head, the next 4096 zeros from offset 5000, the next the remaining 904
    // zeros from 9096, and at 10000 the stream ends.
    int_type underflow() override
    {
        // start_ is the stream offset of the window's first byte, so the next window begins where
        // this one ends. After a seek there is no window, and start_ itself is the position to
        // read from.
        const std::uint64_t at = eback() ? start_ + (egptr() - eback()) : start_;
        if (at >= size_)
            return traits_type::eof();
        start_ = at;
        if (at < head_.size()) {
            char* base = head_.data() + at;
            setg(base, base, head_.data() + head_.size());
        } else {
            const auto n =
                static_cast<std::size_t>(std::min<std::uint64_t>(zeros_.size(), size_ - at));
            setg(zeros_.data(), zeros_.data(), zeros_.data() + n);
        }
        return traits_type::to_int_type(*gptr());
    }
    // Seeking to the very end is allowed, and the next read then gives end of file. A target below
    // zero or past size_ returns -1 and leaves the position as it was.
    pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode) override
    {
        const std::int64_t current =
            static_cast<std::int64_t>(eback() ? start_ + (gptr() - eback()) : start_);
        const std::int64_t base = dir == std::ios_base::beg   ? 0
                                  : dir == std::ios_base::cur ? current
                                                              : static_cast<std::int64_t>(size_);
        const std::int64_t target = base + off;
        if (target < 0 || static_cast<std::uint64_t>(target) > size_)
            return pos_type(off_type(-1));
        start_ = static_cast<std::uint64_t>(target);
        // Dropping the window sends the next read through underflow, which builds a new one at
        // start_. With the old window kept, reads would go on from the old place.
        setg(nullptr, nullptr, nullptr);
        return pos_type(target);
    }
    pos_type seekpos(pos_type pos, std::ios_base::openmode which) override
    {
        return seekoff(off_type(pos), std::ios_base::beg, which);
    }

private:
    std::string head_;
    std::uint64_t size_;
    std::uint64_t start_ = 0;
    std::array<char, 4096> zeros_{};
};

class PaddedStream : public std::istream
{
public:
    PaddedStream(std::string head, std::uint64_t size)
        : std::istream(nullptr), buffer_(std::move(head), size)
    {
        // The istream base is constructed before buffer_ exists, so it starts with no buffer,
        // which sets badbit. Setting the buffer here, once the member is alive, also clears that
        // state; without it every read would fail.
        rdbuf(&buffer_);
    }

private:
    PaddedBuffer buffer_;
};

// Little-endian, built from the highest byte down: the bytes 14 00 00 00 (hex) give 20. There is
// no bounds check, so the caller must make sure that at + 3 lies inside `bytes`.
std::uint32_t le32(const std::string& bytes, std::size_t at)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return v;
}

// The paths a game archive holds, read from its directory alone.
std::optional<std::vector<std::string>> gameArchivePaths(ArchiveSource& source,
                                                         std::uint64_t entrySize)
{
    std::string head;
    Message error(MsgId::Empty);
    std::uint64_t want = 20;
    bool sized = false;
    while (head.size() < want) {
        std::string_view piece;
        if (!source.read(piece, error) || piece.empty())
            break;
        // The loop condition keeps head below `want`, which is at most the cap, so the subtraction
        // cannot wrap and each round adds at least one byte.
        head.append(piece.data(),
                    std::min<std::size_t>(piece.size(), kHpiDirectoryCap - head.size()));
        if (!sized && head.size() >= 20) {
            if (!looksLikeHpi(head))
                return std::nullopt;
            // The size comes from the file itself, so it is capped before it decides how much is
            // read into memory. A value below 20 could not even cover the header and is turned
            // down just after.
            want = std::min<std::uint64_t>(le32(head, 8), kHpiDirectoryCap);
            sized = true;
            if (want < 20)
                return std::nullopt;
        }
    }
    if (head.size() < want || head.size() < 20)
        return std::nullopt;
    std::string openError;
    auto archive = conflict::HpiArchive::open(
        std::make_unique<PaddedStream>(std::move(head), std::max<std::uint64_t>(entrySize, want)),
        openError);
    if (!archive)
        return std::nullopt;
    std::vector<std::string> paths;
    for (std::size_t i = 0; i < archive->entryCount(); ++i)
        paths.push_back(archive->path(i));
    return paths;
}

// None means that the read failed or the text went over the cap. The error stays local: the file
// is then installed like any other, and only its text is missing from the plan.
std::optional<std::string> readSmall(ArchiveSource& source)
{
    std::string bytes;
    Message error(MsgId::Empty);
    for (;;) {
        std::string_view piece;
        if (!source.read(piece, error))
            return std::nullopt;
        if (piece.empty())
            return bytes;
        if (bytes.size() + piece.size() > kDescriptionCap)
            return std::nullopt;
        bytes.append(piece);
    }
}

// The entry's names, "\" and "/" alike, with "." names left out.
std::vector<std::string> namesOf(const std::string& path)
{
    std::vector<std::string> names;
    std::string current;
    // The added "/" closes the last name, so it needs no handling after the loop.
    for (char c : path + "/") {
        if (c == '/' || c == '\\') {
            names.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    // A folder's trailing separator ends no name.
    if (names.size() > 1 && names.back().empty())
        names.pop_back();
    names.erase(std::remove(names.begin(), names.end(), std::string(".")), names.end());
    return names;
}

// Joins the names from index `from` on. When `from` is at or past the end the result is empty.
std::string join(const std::vector<std::string>& names, std::size_t from, char separator)
{
    std::string out;
    for (std::size_t i = from; i < names.size(); ++i)
        out += (i > from ? std::string(1, separator) : std::string()) + names[i];
    return out;
}

// One entry as the scan saw it. When `refusal` is set, the names, text and inner paths have not
// been filled in, so `refusal` must be looked at first.
struct Scanned
{
    ArchiveEntry entry;
    std::vector<std::string> names;
    std::optional<Message> refusal;
    std::optional<std::string> text;                    // a description file's bytes
    std::optional<std::vector<std::string>> innerPaths; // a game archive's paths
};

} // namespace

// Digits with an optional unit in either case: "512m" gives 512 << 20, which is 536870912 bytes.
// Without leading digits, or with an unknown unit (a space before the unit counts as part of it),
// the default limit stays.
InstallLimits InstallLimits::fromSettings()
{
    InstallLimits limits;
    if (auto text = platform::environment("KORVAN_INSTALL_LIMIT"); text && !text->empty()) {
        std::uint64_t value = 0;
        std::size_t i = 0;
        for (; i < text->size() && (*text)[i] >= '0' && (*text)[i] <= '9'; ++i)
            value = value * 10 + static_cast<std::uint64_t>((*text)[i] - '0');
        const std::string unit = platform::asciiLower(text->substr(i));
        const int shift = unit.empty() || unit == "b"   ? 0
                          : unit == "k" || unit == "kb" ? 10
                          : unit == "m" || unit == "mb" ? 20
                          : unit == "g" || unit == "gb" ? 30
                                                        : -1;
        if (i > 0 && shift >= 0)
            limits.maxBytes = value << shift;
    }
    return limits;
}

// The targets come first, then the refusals, each group in the order in which the scan met them.
std::vector<std::string> ArchivePlan::listing() const
{
    std::vector<std::string> lines;
    for (const auto& f : files)
        lines.push_back(f.target);
    for (const auto& r : refused)
        lines.push_back("Not installed: " + r);
    return lines;
}

// The first reason that applies is the one told: the type, then encryption, then the path. Only
// plain files and folders get as far as the path checks, and a path that passes them is relative
// and cannot climb out of the folder it is laid into by "..".
std::optional<Message> entryRefusalMessage(const ArchiveEntry& entry)
{
    switch (entry.type) {
    case ArchiveEntryType::Link:
        return Message(MsgId::RefusedLink);
    case ArchiveEntryType::Device:
        return Message(MsgId::RefusedDevice);
    case ArchiveEntryType::Pipe:
        return Message(MsgId::RefusedPipe);
    case ArchiveEntryType::Socket:
        return Message(MsgId::RefusedSocket);
    case ArchiveEntryType::Other:
        return Message(MsgId::RefusedOther);
    case ArchiveEntryType::File:
    case ArchiveEntryType::Folder:
        break;
    }
    if (entry.encrypted)
        return Message(MsgId::RefusedEncrypted);
    const std::string& p = entry.path;
    if (p.empty())
        return Message(MsgId::RefusedNoName);
    // Catches "/x", "\x", "\\server\x" and also "C:x", which has no separator but still names a
    // drive.
    if (p[0] == '/' || p[0] == '\\' ||
        (p.size() >= 2 && p[1] == ':' && std::isalpha(static_cast<unsigned char>(p[0]))))
        return Message(MsgId::RefusedAbsolute);
    // C0 controls, DEL, and the C1 controls as UTF-8 spells them.
    for (std::size_t i = 0; i < p.size(); ++i) {
        const auto c = static_cast<unsigned char>(p[i]);
        // A C2 byte is refused only together with the byte after it: C2 85 is a C1 control, while
        // C2 A0 is an ordinary no-break space. At the end of the path `after` is 0, which matches
        // nothing.
        const auto after = i + 1 < p.size() ? static_cast<unsigned char>(p[i + 1]) : 0;
        if (c < 0x20 || c == 0x7F || (c == 0xC2 && after >= 0x80 && after <= 0x9F))
            return Message(MsgId::RefusedControl);
    }
    const auto names = namesOf(p);
    for (const auto& n : names) {
        if (n == "..")
            return Message(MsgId::RefusedDotDot);
        // On Windows a colon inside a name addresses an alternate data stream of the file, so
        // "readme.txt:x" would not become a file of that name.
        if (n.find(':') != std::string::npos)
            return Message(MsgId::RefusedColon);
    }
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i].empty())
            return Message(MsgId::RefusedEmptyName);
    return std::nullopt;
}

// The same verdict as entryRefusalMessage, put into English text.
std::optional<std::string> entryRefusal(const ArchiveEntry& entry)
{
    if (auto why = entryRefusalMessage(entry))
        return english(*why);
    return std::nullopt;
}

std::optional<ArchivePlan> scanArchive(const std::string& archivePath, Message& error)
{
    auto source = ArchiveSource::open(archivePath, error);
    if (!source)
        return std::nullopt;
    // A file size that cannot be read counts as 0. The ratio check in installArchive then divides
    // by 1 instead of by zero.
    return scanArchive(*source, archivePath, fs::fileSize(archivePath).value_or(0), error);
}

// `error` is written on success as well, so the returned optional tells whether the scan worked,
// not the text.
std::optional<ArchivePlan> scanArchive(const std::string& archivePath, std::string& error)
{
    Message why(MsgId::Empty);
    auto plan = scanArchive(archivePath, why);
    error = english(why);
    return plan;
}

namespace {

// Every entry of a download, each with the reason it is refused (path, link, size, count,
// bomb) or its names, and the bytes of a description file or the paths inside a game archive.
// None when the archive cannot be read to its end.
std::optional<std::vector<Scanned>> readEntries(ArchiveSource& source, bool bareHpi, Message& error)
{
    std::vector<Scanned> entries;
    ArchiveEntry entry;
    while (source.next(entry, error)) {
        Scanned s;
        s.entry = entry;
        s.refusal = entryRefusalMessage(entry);
        if (!s.refusal) {
            s.names = namesOf(entry.path);
            if (s.names.empty()) // the archive's root itself ("./")
                continue;
            const std::string& last = s.names.back();
            if (entry.type == ArchiveEntryType::File) {
                // The stated size is only a first filter, since it may be unknown or wrong;
                // readSmall counts the real bytes again.
                if (isDescriptionFileName(last) && entry.size <= kDescriptionCap)
                    s.text = readSmall(source);
                else if (isGameArchiveName(last) || bareHpi)
                    s.innerPaths = gameArchivePaths(source, entry.size);
            }
        }
        entries.push_back(std::move(s));
    }
    // next() returns false both at the end of the archive and on a failure, and only the error's
    // id tells the two apart. A broken archive gives no plan at all, not one made of the entries
    // read so far.
    if (error.id() != MsgId::Empty)
        return std::nullopt;
    return entries;
}

// Whether every entry taken lies in one top folder `top` below the first `strip` names, and
// something lies inside it.
bool wrapsAll(const std::vector<Scanned>& entries, std::size_t strip, std::string& top)
{
    top.clear();
    bool holdsSomething = false;
    for (const auto& s : entries) {
        if (s.refusal)
            continue;
        if (s.names.size() <= strip)
            return false;
        const std::string& name = s.names[strip];
        if (top.empty())
            top = name;
        const bool inside = s.names.size() > strip + 1;
        if (!platform::equalsIgnoreCase(top, name) ||
            (!inside && s.entry.type != ArchiveEntryType::Folder))
            return false;
        holdsSomething |= inside;
    }
    // A game folder must stay in the targets: a release holding only "maps\x.ota" would lose its
    // "maps" if that were taken for a wrapper.
    return !top.empty() && holdsSomething && !isGameFolderName(top);
}

// A description file at the release's top: "info.txt" is its about text, "ccodes.txt" its
// codes.
void takeDescription(const std::string& name, const std::string& text, ArchivePlan& plan)
{
    const auto lines = platform::splitLines(text);
    if (platform::equalsIgnoreCase(name, "info.txt")) {
        std::string about;
        for (const auto& line : lines)
            about += line + "\r\n";
        plan.about = about;
    } else if (platform::equalsIgnoreCase(name, "ccodes.txt")) {
        std::string codes;
        for (std::size_t k = 0; k < lines.size(); ++k)
            codes += (k ? " " : "") + lines[k];
        plan.codes = codes;
    }
}

// The targets of a download's entries: folders merged ignoring case in the spelling met
// first; a file whose path another file or folder has already, ignoring case, is refused.
class Targets
{
public:
    Targets(ArchivePlan& plan, std::size_t strip) : plan_(plan), strip_(strip) {}

    // The folder of the names from `strip` up to `end`, each new one planned; the reason
    // when a file has the place of one.
    std::optional<Message> folder(const std::vector<std::string>& names, std::size_t end,
                                  std::string& target)
    {
        target.clear();
        for (std::size_t i = strip_; i < end; ++i) {
            const std::string candidate = (target.empty() ? "" : target + "\\") + names[i];
            const std::string lower = platform::asciiLower(candidate);
            if (auto f = files_.find(lower); f != files_.end())
                return Message(MsgId::RefusedFolderForFile, f->second);
            auto [it, added] = folders_.emplace(lower, candidate);
            if (added)
                plan_.folders.push_back(candidate);
            // Going on from the stored spelling, not from `candidate`, is what keeps everything
            // below a folder under one spelling.
            target = it->second;
        }
        return std::nullopt;
    }

    // A file `name` in the folder `target`, which becomes the file's path; the reason when a
    // file or folder has its place.
    std::optional<Message> file(const std::string& name, std::string& target)
    {
        target = (target.empty() ? "" : target + "\\") + name;
        const std::string lower = platform::asciiLower(target);
        // The same path in the same spelling is a plain duplicate; one that differs only in case
        // gets its own reason, which names the file already there.
        if (auto f = files_.find(lower); f != files_.end())
            return f->second == target ? Message(MsgId::RefusedEarlier)
                                       : Message(MsgId::RefusedCaseTwin, f->second);
        if (auto d = folders_.find(lower); d != folders_.end())
            return Message(MsgId::RefusedFileForFolder, d->second);
        files_.emplace(lower, target);
        return std::nullopt;
    }

private:
    ArchivePlan& plan_;
    std::size_t strip_;
    std::map<std::string, std::string> folders_; // lower -> target
    std::map<std::string, std::string> files_;   // lower -> target
};

enum class OwnPlace
{
    None,    // an entry of the release's own
    Passed,  // the folder "Korvan" itself: passed over
    Refused, // told as refused
};

// Laid into the game folder, a top folder "Korvan" would be the data directory and a top
// file of a program's name would replace Korvan's own.
OwnPlace ownPlace(const Scanned& s, std::size_t strip)
{
    const bool top = s.names.size() == strip + 1;
    const bool folder = s.entry.type == ArchiveEntryType::Folder;
    if (top && !folder)
        return catalogue::isProgramOrDataName(s.names[strip]) ? OwnPlace::Refused : OwnPlace::None;
    if (!platform::equalsIgnoreCase(s.names[strip], "Korvan"))
        return OwnPlace::None;
    // A file at the top has returned already, so `top` here means the folder itself. With strip 0,
    // "Korvan/" and "Korvan/x/a.txt" are Refused and so are listed to the user, while the
    // subfolder "Korvan/x/" is Passed and dropped silently. None of the three is planned.
    return top || !folder ? OwnPlace::Refused : OwnPlace::Passed;
}

// The kind and the name the download proposes for its release.
void settleKindAndName(ArchivePlan& plan, const std::vector<Scanned>& entries,
                       const std::vector<GuessFile>& guessFiles)
{
    plan.kind = guessKind(guessFiles);
    if (plan.bareHpi) {
        // The download is the map or unit file itself.
        const auto& inner = *entries[0].innerPaths;
        const bool maps = std::any_of(inner.begin(), inner.end(), [](const std::string& p) {
            // Compares the first name of each inner path. Without a backslash find gives npos, and
            // substr then takes the whole path.
            return platform::equalsIgnoreCase(p.substr(0, p.find('\\')), "maps");
        });
        const ReleaseKind kind = maps ? ReleaseKind::Map : ReleaseKind::Unit;
        plan.kind = {kind, true, {kind}};
    }
    // Without a separator find_last_of gives npos, and adding 1 wraps to 0, so the whole string is
    // taken as the file name.
    std::string fileName = plan.archive.substr(plan.archive.find_last_of("\\/") + 1);
    plan.name = guessName(plan.wrapFolder, fileName);
    // A folder spelled as a release folder is the author's word for the kind: it settles a
    // guess that had nothing or several kinds to go on; beside contents of another kind it
    // is proposed first, not taken as certain.
    if (const auto named = plan.name.kind) {
        auto& c = plan.kind.candidates;
        const bool agrees = c.empty() || std::find(c.begin(), c.end(), *named) != c.end();
        if (agrees)
            c.clear();
        // With candidates Map and Unit and a folder named as Unit, the list shrinks to Unit alone,
        // taken as certain. With Map as the only candidate it becomes Unit, Map and is not
        // certain.
        c.insert(c.begin(), *named);
        plan.kind = {*named, agrees, c};
    }
}

} // namespace

// Reads `source` to its end before planning anything, because the wrapping folder can only be
// judged with all entries known. Refused entries do not fail the scan: they are listed in the
// plan, which may even end up with no files, and installArchive turns such a plan down.
std::optional<ArchivePlan> scanArchive(ArchiveSource& source, const std::string& archivePath,
                                       std::uint64_t archiveSize, Message& error)
{
    ArchivePlan plan;
    plan.archive = archivePath;
    plan.bareHpi = source.bareHpi();
    plan.archiveSize = archiveSize;

    std::optional<std::vector<Scanned>> read = readEntries(source, plan.bareHpi, error);
    if (!read)
        return std::nullopt;
    std::vector<Scanned>& entries = *read;
    plan.format = source.formatName();
    if (plan.bareHpi && (entries.size() != 1 || !entries[0].innerPaths)) {
        error = Message(MsgId::ArchiveNoHpi);
        return std::nullopt;
    }

    // Unwrap the one top folder that holds everything, as often as there is one.
    std::size_t strip = 0;
    // For the single entry "MyMap/maps/x.ota", strip 0 finds the wrapper "MyMap", and strip 1
    // finds "maps", a game folder, and stops. So strip ends at 1 and the target is "maps\x.ota".
    // wrapFolder keeps the outermost name, from which guessName later proposes the release's name.
    for (std::string top; !plan.bareHpi && wrapsAll(entries, strip, top); ++strip)
        if (plan.wrapFolder.empty())
            plan.wrapFolder = top;

    Targets targets(plan, strip);
    auto refuse = [&](const std::string& path, Message why) {
        Message line(MsgId::EntryRefused, platform::printable(path), std::move(why));
        // The English line is made before the message is moved away. Both lists grow together, so
        // the same index means the same refusal in each.
        plan.refused.push_back(english(line));
        plan.refusedSaid.push_back(std::move(line));
    };
    std::vector<GuessFile> guessFiles;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto& s = entries[i];
        if (s.refusal) {
            refuse(s.entry.path, *s.refusal);
            continue;
        }
        if (s.names.size() <= strip)
            continue; // a wrapping folder's own entry
        // Asked before Targets sees the entry, so that a turned-down one leaves no folder or
        // claimed path behind in the plan.
        if (const OwnPlace own = ownPlace(s, strip); own != OwnPlace::None) {
            if (own == OwnPlace::Refused)
                refuse(s.entry.path, Message(MsgId::RefusedOwnPlace));
            continue;
        }
        std::string target;
        const bool folder = s.entry.type == ArchiveEntryType::Folder;
        // A folder entry plans all of its names; a file entry plans only its parents, and its last
        // name goes to targets.file.
        const std::size_t parentEnd = folder ? s.names.size() : s.names.size() - 1;
        if (auto clash = targets.folder(s.names, parentEnd, target)) {
            refuse(s.entry.path, *clash);
            continue;
        }
        if (folder)
            continue;
        if (auto clash = targets.file(s.names.back(), target)) {
            refuse(s.entry.path, *clash);
            continue;
        }
        PlannedFile f;
        f.entry = i;
        f.source = s.entry.path;
        f.target = target;
        f.size = s.entry.size;
        f.sizeKnown = s.entry.sizeKnown;
        f.mtime = s.entry.mtime;
        plan.totalSize += f.size;
        // Once one size is unknown this stays false, and totalSize may then fall short of what is
        // unpacked. That is why Unpacker counts the real bytes again.
        plan.sizesKnown &= f.sizeKnown;
        plan.files.push_back(f);
        // The guess sees paths without the wrapping folder and with "/" between the names, unlike
        // the targets, which use "\".
        guessFiles.push_back({join(s.names, strip, '/'), s.innerPaths});

        // The description files at the release's top.
        if (s.names.size() == strip + 1 && s.text)
            takeDescription(s.names.back(), *s.text, plan);
        if (s.names.size() == strip + 1 && platform::equalsIgnoreCase(s.names.back(), "readme.txt"))
            plan.hasReadme = true;
    }
    // Has to follow the loop, as the guess weighs all the planned files together.
    settleKindAndName(plan, entries, guessFiles);
    return plan;
}

// At any moment either the working window or the log is up, and the end closes whichever it is.
// Cancelling is possible only once the log has appeared, by closing it.
ScanResult readDownload(Host& host, const std::string& archivePath, const ScanOptions& options)
{
    ScanResult result;
    const std::uint64_t size = fs::fileSize(archivePath).value_or(0);
    bool logShown = false;
    // Quick reads stay under the working window; a long one would be a frozen window.
    host.showWorking();
    host.pump(); // to paint it
    const auto start = std::chrono::steady_clock::now();
    // Called by the source as it reads; returning false asks it to stop. It holds references to
    // locals of this function, and the source it is given to ends with the `if` below.
    auto onRead = [&](std::uint64_t bytesRead) {
        if (!logShown) {
            if (std::chrono::steady_clock::now() - start < options.progressAfter)
                return true;
            host.hideWorking();
            host.logOpen(Message(MsgId::InstallTitle),
                         Message(MsgId::InstallReading, platform::shownPath(archivePath)),
                         Message(MsgId::Empty));
            logShown = true;
        }
        host.logProgress(static_cast<std::size_t>(bytesRead >> 10),
                         static_cast<std::size_t>(std::max(size, bytesRead) >> 10));
        host.pump();
        result.cancelled = !host.logVisible();
        return !result.cancelled;
    };
    if (auto source = ArchiveSource::open(archivePath, result.said, onRead))
        result.plan = scanArchive(*source, archivePath, size, result.said);
    // A read that was stopped may have left an error or a partial result; both are cleared so that
    // the caller sees a cancel and not a broken archive.
    if (result.cancelled) {
        result.plan.reset();
        result.said = Message(MsgId::Empty);
    }
    result.error = english(result.said);
    if (logShown)
        host.logClose();
    else
        host.hideWorking();
    return result;
}

namespace {

// Unpacks the planned files below `root`; false with the reason (and `cancelled`).
class Unpacker
{
public:
    Unpacker(Host& host, const ArchivePlan& plan, const InstallLimits& limits,
             platform::NativePath root)
        : host_(host), plan_(plan), limits_(limits), root_(std::move(root))
    {
    }

    // Leaves behind what it has written when it fails; the caller discards the staging folder.
    // After a cancel `error` is not set, so `cancelled` must be checked first. `written` counts
    // only files that were completed and closed.
    bool run(Message& error, bool& cancelled, std::size_t& written)
    {
        for (const auto& folder : plan_.folders)
            if (const platform::Status made = fs::makeNewFolder(nativeOf(folder)); !made) {
                error = Message(MsgId::Sequence, made);
                return false;
            }
        Message reason(MsgId::Empty);
        auto source = ArchiveSource::open(plan_.archive, reason);
        if (!source) {
            error = std::move(reason);
            return false;
        }
        ArchiveEntry entry;
        std::size_t index = 0, next = 0;
        // Ends with the last planned file, so entries after it are not read.
        while (next < plan_.files.size()) {
            if (!source->next(entry, reason)) {
                // An empty reason means that the archive simply ended while planned files were
                // still due, so the message names the next one missing.
                error = reason.id() == MsgId::Empty
                            ? Message(MsgId::InstallArchiveEnded, plan_.files[next].source)
                            : std::move(reason);
                return false;
            }
            const PlannedFile& file = plan_.files[next];
            if (index++ != file.entry)
                continue;
            ++next;
            // The download may have changed since it was read: take only what was planned.
            if (entry.path != file.source || entry.type != ArchiveEntryType::File) {
                error = Message(MsgId::InstallArchiveChanged, platform::printable(entry.path));
                return false;
            }
            if (!unpack(*source, file, error, cancelled))
                return false;
            ++written;
        }
        return true;
    }

private:
    platform::NativePath nativeOf(const std::string& target) const
    {
        platform::NativePath p = root_;
        std::size_t start = 0;
        for (;;) {
            const std::size_t cut = target.find('\\', start);
            // Each name is converted and added by itself, so "maps\x.ota" becomes root / "maps" /
            // "x.ota" in the platform's own form. At the last name `cut` is npos, and substr cuts
            // the huge count down to the rest.
            p /= platform::nativeName(std::string_view(target).substr(start, cut - start));
            if (cut == std::string::npos)
                return p;
            start = cut + 1;
        }
    }

    // Every limit is tested on the real bytes and before the piece is written, so a wrong or
    // unknown size in the archive cannot carry the output past a limit.
    bool unpack(ArchiveSource& source, const PlannedFile& file, Message& error, bool& cancelled)
    {
        fs::NewFile out;
        if (const platform::Status created = out.create(nativeOf(file.target)); !created) {
            error = Message(MsgId::Sequence, created);
            return false;
        }
        Message reason(MsgId::Empty);
        std::uint64_t fileBytes = 0;
        for (;;) {
            std::string_view piece;
            if (!source.read(piece, reason)) {
                error = Message(MsgId::InstallEntryFailed, platform::printable(file.source),
                                std::move(reason));
                return false;
            }
            if (piece.empty())
                break;
            fileBytes += piece.size();
            total_ += piece.size();
            if (file.sizeKnown && fileBytes > file.size) {
                error = Message(MsgId::InstallEntryTooLong, platform::printable(file.source));
                return false;
            }
            // total_ runs over all files, so many small files reach the limit just as one big file
            // does.
            if (total_ > limits_.maxBytes) {
                error = Message(MsgId::InstallOverLimitWhile, mib(limits_.maxBytes));
                return false;
            }
            // Below the floor no ratio is judged, as small files may well pack extremely tightly.
            // The division is whole: with a maxRatio of 100 and 1000 bytes consumed, 100999 bytes
            // out still give 100 and pass, while 101000 give 101 and stop. max() guards against
            // dividing by zero before anything is counted as consumed.
            if (total_ > limits_.ratioFloor &&
                total_ / std::max<std::uint64_t>(source.consumed(), 1) > limits_.maxRatio) {
                error = Message(MsgId::InstallBombWhile, limits_.maxRatio);
                return false;
            }
            if (const platform::Status put = out.write(piece.data(), piece.size()); !put) {
                error = Message(MsgId::Sequence, put);
                return false;
            }
            // nextProgress_ starts at 0, so the first piece already gives an update; later ones
            // wait for another 4 MiB.
            if (total_ >= nextProgress_) {
                nextProgress_ = total_ + kProgressStep;
                if (!tick()) {
                    cancelled = true;
                    return false;
                }
            }
        }
        // Closing also hands over the entry's time. A failure here fails the whole install, so the
        // file is not counted as written.
        if (const platform::Status closed = out.close(file.mtime); !closed) {
            error = Message(MsgId::Sequence, closed);
            return false;
        }
        // The comma expression sets `cancelled` and yields false. Closing the window during the
        // last file therefore still cancels the install, although that file is complete.
        return tick() || (cancelled = true, false);
    }

    // Progress, and the player's chance to cancel by closing the window.
    bool tick()
    {
        host_.logProgress(
            static_cast<std::size_t>(total_ >> 10),
            static_cast<std::size_t>(std::max<std::uint64_t>(plan_.totalSize, total_) >> 10));
        host_.pump();
        return host_.logVisible();
    }

    Host& host_;
    const ArchivePlan& plan_;
    const InstallLimits& limits_;
    platform::NativePath root_;
    std::uint64_t total_ = 0;
    std::uint64_t nextProgress_ = 0;
};

// For refusals before the log is opened, so there is no log to close. The English text is taken
// before the message is moved into `said`.
InstallResult refuse(InstallStatus status, Message message, std::string folder = {})
{
    InstallResult r;
    r.status = status;
    r.message = english(message);
    r.said = std::move(message);
    r.folder = std::move(folder);
    return r;
}

} // namespace

// All the checks that need only the plan and the disk run before the staging folder is made, so a
// refusal there leaves nothing behind. From logOpen on, each way out must close the log, and each
// failure must discard the staging folder.
InstallResult installArchive(Host& host, const std::string& taDir, const ArchivePlan& plan,
                             ReleaseKind kind, const std::string& displayName,
                             const InstallOptions& options)
{
    const auto& k = catalogue::info(kind);
    // A name that cleaning would alter is refused, not altered silently, so the release gets
    // exactly the name that was shown.
    if (displayName.empty() || cleanDisplayName(displayName) != displayName)
        return refuse(InstallStatus::BadName, Message(MsgId::InstallBadName, displayName));
    if (plan.files.empty())
        return refuse(InstallStatus::Refused, Message(MsgId::InstallNothing));
    const std::string dataDir = taDir + "\\Korvan";
    const std::string folder =
        dataDir + "\\" + catalogue::folderPrefix(kind) + fs::toFolderForm(displayName);
    // What counts is the folder, not the display name: two names with the same folder form and the
    // same prefix collide here.
    if (fs::exists(folder))
        return refuse(InstallStatus::NameTaken,
                      Message(MsgId::InstallNameTaken, Message(k.nameMsg), displayName), folder);
    const InstallLimits& limits = options.limits;
    if (plan.totalSize > limits.maxBytes)
        return refuse(InstallStatus::Refused,
                      Message(MsgId::InstallOverLimit, mib(plan.totalSize), mib(limits.maxBytes)));
    // The early form of the test in Unpacker::unpack, with the whole archive's size in place of
    // the bytes consumed so far.
    if (plan.totalSize > limits.ratioFloor &&
        plan.totalSize / std::max<std::uint64_t>(plan.archiveSize, 1) > limits.maxRatio)
        return refuse(InstallStatus::Refused,
                      Message(MsgId::InstallBomb, mib(plan.totalSize), mib(plan.archiveSize)));
    const auto room =
        options.freeSpace ? options.freeSpace(dataDir) : fs::freeBytes(dataDir).toOptional();
    if (!room)
        return refuse(InstallStatus::Failed,
                      Message(MsgId::InstallNoFreeSpace, platform::shownPath(dataDir)));
    // 100 MiB of files need 116 MiB free; exactly that much is enough. An unknown amount of free
    // space has already been turned down above, separately from a full disk.
    if (*room < plan.totalSize + kDiskMargin)
        return refuse(InstallStatus::Refused,
                      Message(MsgId::InstallNoRoom, mib(plan.totalSize + kDiskMargin), mib(*room)));

    catalogue::StagingFolder staging;
    if (const platform::Status made = staging.make(dataDir); !made)
        return refuse(InstallStatus::Failed, Message(MsgId::InstallNoStaging, made));
    Message error(MsgId::Empty);

    host.logOpen(Message(MsgId::InstallTitle),
                 Message(MsgId::InstallInstalling, platform::shownPath(plan.archive)),
                 Message(MsgId::InstallAsThe, Message(k.nameMsg), displayName));
    for (const auto& r : plan.refusedSaid)
        host.logLine(Message(MsgId::InstallNotInstalled, r));
    bool cancelled = false;
    std::size_t written = 0;
    Unpacker unpacker(host, plan, limits, platform::toNative(staging.path()));
    const bool unpacked = unpacker.run(error, cancelled, written);
    InstallResult result;
    result.folder = folder;
    // Set before the outcome is known: after a failure or a cancel it tells how many files were
    // finished, although they have been discarded with the staging folder.
    result.filesWritten = written;
    if (!unpacked) {
        staging.discard();
        result.status = cancelled ? InstallStatus::Cancelled : InstallStatus::Failed;
        result.said = cancelled ? Message(MsgId::InstallCancelled)
                                : Message(MsgId::InstallFailedNothing, error);
        result.message = english(result.said);
        host.logLine(result.said);
        host.logClose();
        return result;
    }
    const platform::Status moved = staging.commit(folder);
    if (!moved) {
        staging.discard();
        // The folder was absent when checked above, but it can appear while the files are being
        // unpacked. That case is reported as a taken name, like the early check, and not as a
        // general failure.
        const bool taken = moved.is(std::errc::file_exists);
        result.status = taken ? InstallStatus::NameTaken : InstallStatus::Failed;
        result.said = taken ? Message(MsgId::InstallNameTaken, Message(k.nameMsg), displayName)
                            : Message(MsgId::InstallNotPutInPlace, moved);
        result.message = english(result.said);
        host.logLine(result.said);
        host.logClose();
        return result;
    }
    result.status = InstallStatus::Installed;
    host.logLine(Message(MsgId::InstallDone, written, platform::shownPath(folder)));
    host.logClose();
    return result;
}

} // namespace korvan::importer
