#include "conflict/WeaponIdFinder.h"

#include "conflict/modHPIUtil.h"
#include "platform/Platform.h"

#include <algorithm>
#include <map>
#include <new>
#include <optional>
#include <string_view>
#include <vector>

namespace korvan::conflict {

namespace {

using platform::endsWithIgnoreCase;
using platform::startsWithIgnoreCase;

constexpr int kReported = 256; // IDs 0 to 255; the table holds 256 as well
const char* const kUnused = "Unused";
constexpr std::string_view kIdKey = "id=";
// Past every ID the table holds; keeps a long run of digits from overflowing.
constexpr std::int64_t kNumberCap = 1'000'000'000'000;

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Removes what the game's reader takes for comments: "//" to the end of the line and "/*"
// to the next "*/", which may be lines later (`inBlock` carries it), scanning left to right
// so a "/*" inside a "//" comment opens nothing. `kept` holds the text when some was cut.
std::string_view withoutComments(std::string_view line, bool& inBlock, std::string& kept)
{
    if (!inBlock && line.find('/') == std::string::npos)
        return line;
    kept.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        if (inBlock) {
            const std::size_t end = line.find("*/", i);
            if (end == std::string::npos)
                return kept;
            inBlock = false;
            i = end + 2;
            continue;
        }
        if (line[i] == '/' && i + 1 < line.size()) {
            if (line[i + 1] == '/')
                return kept;
            if (line[i + 1] == '*') {
                inBlock = true;
                i += 2;
                continue;
            }
        }
        kept += line[i++];
    }
    return kept;
}

// The number at the start of `text`: blanks (spaces and tabs) skipped, an optional sign,
// digits with at most one decimal point, stopping at the first character that cannot go on;
// no number is 0. Rounded to the nearest whole number, a half to the even neighbour.
std::int64_t readNumber(std::string_view text)
{
    std::size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && isBlank(text[i]))
            ++i;
    };
    skipBlanks();
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::int64_t whole = 0;
    bool point = false;
    int firstDecimal = -1;     // the tenths digit decides the rounding ...
    bool laterNonZero = false; // ... with any non-zero digit after it
    for (;;) {
        skipBlanks();
        if (i >= text.size())
            break;
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            if (!point)
                whole = std::min(whole * 10 + (c - '0'), kNumberCap);
            else if (firstDecimal < 0)
                firstDecimal = c - '0';
            else if (c != '0')
                laterNonZero = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
        ++i;
    }
    if (firstDecimal > 5 || (firstDecimal == 5 && (laterNonZero || whole % 2 == 1)))
        ++whole;
    return negative ? -whole : whole;
}

void scanLine(std::string_view line, std::string& currentName, std::vector<std::string>& weaponIDs)
{
    std::size_t begin = 0;
    while (begin < line.size() && isBlank(line[begin]))
        ++begin;
    std::size_t end = line.size();
    while (end > begin && (isBlank(line[end - 1]) || line[end - 1] == ';'))
        --end;
    const std::string_view text(line.data() + begin, end - begin);
    if (text.empty())
        return;
    if (text.front() == '[') {
        // A line that is only "[" has no name between brackets: the name becomes empty.
        currentName = text.size() >= 2 ? std::string(text.substr(1, text.size() - 2)) : "";
        return;
    }
    if (!startsWithIgnoreCase(text, kIdKey))
        return;
    const std::int64_t id = readNumber(text.substr(kIdKey.size()));
    // The table has no slot for other IDs: the line is passed over.
    if (id < 0 || id >= static_cast<std::int64_t>(weaponIDs.size()))
        return;
    std::string& entry = weaponIDs[static_cast<std::size_t>(id)];
    if (entry == kUnused)
        entry = currentName;
    else
        entry += " *CONFLICT* " + currentName;
}

// Bytes of the files written to the scratch folder, by their path below it in lower case.
using Written = std::map<std::string, std::string>;

void extractFolder(const fs::FileOps& files, const std::string& taDir, std::int32_t handle,
                   const std::string& folder, const std::string& extension,
                   const std::string& destination, bool inDataDirectory, Written* written)
{
    const std::string dest = inDataDirectory ? "Korvan\\" + destination : destination;
    const std::string base = dest.empty() ? taDir : taDir + "\\" + dest;
    platform::makeFolders(base + "\\" + folder);
    std::string name;
    std::int32_t kind = 0;
    std::int32_t size = 0;
    std::int32_t cursor = 0;
    for (;;) {
        cursor = HPIGetFiles(handle, cursor, name, kind, size);
        if (cursor == 0)
            break;
        files.host().pump();
        if (kind != 0 || !startsWithIgnoreCase(name, folder) ||
            !endsWithIgnoreCase(name, extension))
            continue;
        // An entry's path comes from outside: one that could leave the destination (an
        // absolute path, an empty, "." or ".." name, a ":") is never written.
        if (!platform::isSafeRelativePath(name))
            continue;
        // Only entries inside the folder: a root entry that merely starts like it
        // ("downloader.exe" for "download") would land beside the game's own files and
        // replace one of them, where nothing takes it away again.
        if (!folder.empty() && (name.size() <= folder.size() ||
                                (name[folder.size()] != '\\' && name[folder.size()] != '/')))
            continue;
        if (!written) {
            HPIExtractFile(handle, name, base + "\\" + name);
            continue;
        }
        std::string bytes;
        if (HPIExtractFileKeeping(handle, name, base + "\\" + name, bytes))
            (*written)[platform::asciiLower(name)] = std::move(bytes);
    }
}

} // namespace

void extractHPIFolder(const fs::FileOps& files, const std::string& taDir, std::int32_t handle,
                      const std::string& folder, const std::string& extension,
                      const std::string& destination, bool inDataDirectory)
{
    extractFolder(files, taDir, handle, folder, extension, destination, inDataDirectory, nullptr);
}

void scanWeaponFile(Host& host, std::string_view bytes, WeaponIdScan& scan)
{
    bool inBlock = false; // a comment left open ends with its file
    std::string kept;
    platform::forEachLine(bytes, [&](std::string_view line) {
        host.pump();
        scanLine(withoutComments(line, inBlock, kept), scan.currentName, scan.names);
    });
}

namespace {

bool isArchiveName(const std::string& name)
{
    for (const char* ext : {".hpi", ".ufo", ".ccx", ".gp3", ".gpf"})
        if (platform::endsWithIgnoreCase(name, ext))
            return true;
    return false;
}

// The scratch folder made and written to, or why not.
std::string scratchProblem(const std::string& scratch)
{
    if (!platform::makeFolder(scratch))
        return "The scratch folder could not be made: " + platform::lastError();
    const std::string probe = scratch + "\\probe.tmp";
    const platform::Status written = platform::atomicWrite(probe, "probe");
    (void)platform::removeFile(probe);
    return written ? std::string() : "The scratch folder cannot be written: " + written.message();
}

std::string reportHead(const std::vector<std::string>& problems)
{
    if (problems.empty())
        return {};
    std::string head = "NOT EVERYTHING WAS CHECKED:\r\n";
    for (const auto& p : problems)
        head += p + "\r\n";
    return head + "\r\n";
}

} // namespace

std::string findWeaponIDConflicts(const fs::FileOps& files, const std::string& taDir,
                                  std::vector<std::string>* problemsOut)
{
    std::vector<std::string> localProblems;
    std::vector<std::string>& problems = problemsOut ? *problemsOut : localProblems;
    Host& host = files.host();
    WeaponIdScan scan;

    fs::NameList archives;
    files.fileArray(archives, taDir);
    const std::string scratch = taDir + "\\Korvan\\KVN-WID";
    // The scratch folder goes in one call, hidden entries too (a per-entry delete would leave
    // those and the folder, and takes twice as long over thousands of files); a leftover
    // from a run that stopped half-way goes the same way.
    (void)platform::removeTree(scratch);
    if (std::string problem = scratchProblem(scratch); !problem.empty()) {
        // Nothing can be checked: no table that would read as "no clashes".
        problems.push_back(std::move(problem));
        return reportHead(problems);
    }

    Written written;
    for (const auto& name : archives) {
        host.pump();
        const std::int32_t handle = HPIOpen(taDir + "\\" + name);
        // An archive whose bytes are no archive adds nothing for the game either; one that
        // cannot be read at all may hold anything.
        if (handle == 0 && isArchiveName(name) && !platform::readFile(taDir + "\\" + name))
            problems.push_back("The archive \"" + name +
                               "\" could not be opened: " + platform::lastError());
        if (handle != 0)
            extractFolder(files, taDir, handle, "weapons", "tdf", "KVN-WID", true, &written);
        HPIClose(handle);
    }

    fs::NameList weaponFiles;
    files.fileArray(weaponFiles, scratch + "\\weapons");
    for (const auto& name : weaponFiles) {
        host.pump();
        try {
            // What this run wrote is scanned from the copy it kept, the same bytes as on the
            // disk; anything else is read from the disk.
            std::optional<std::string> bytes;
            if (auto it = written.find("weapons\\" + platform::asciiLower(name));
                it != written.end())
                bytes = std::move(it->second);
            else
                bytes = platform::readFile(scratch + "\\weapons\\" + name);
            if (bytes) // a file that cannot be read adds nothing
                scanWeaponFile(host, *bytes, scan);
        } catch (const std::bad_alloc&) {
            // A file too large to hold is passed over like one that cannot be read.
        }
    }

    std::string report;
    for (int id = 0; id < kReported; ++id) {
        host.pump();
        report += "ID " + std::to_string(id) + ": " + scan.names[id] + "\r\n";
    }
    (void)platform::removeTree(scratch);
    return reportHead(problems) + report;
}

} // namespace korvan::conflict
