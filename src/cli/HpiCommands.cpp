/*
 * Lists, extracts and packs the game's archives and prints the weapon-ID report of a game folder.
 * hpiCommand picks the subcommand by the first word and hands on the whole argument list, so
 * args[0] is the subcommand in each of them. Problems go to the error stream and results to the
 * output stream; the exit code is 1 when the work failed in whole or part and 2 for a wrong call.
 * Names read from archives pass through a conversion to terminal text before they are listed.
 */
#include "cli/HpiCommands.h"

#include "cli/Forgiving.h"
#include "conflict/ExtractQueue.h"
#include "conflict/HpiArchive.h"
#include "conflict/HpiWriter.h"
#include "conflict/WeaponIdFinder.h"
#include "fs/FileOps.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

namespace korvan::cli {

namespace {

// Shared by the subcommands, so one text answers every wrong number of arguments.
const char* kHpiUsage = "hpi takes list ARCHIVE, extract ARCHIVE DIR [FOLDER] or pack DIR ARCHIVE "
                        "[--method none|lz77|zlib] [--key N].";

// Windows-1252 bytes 0x80 to 0x9F (the rest of the upper half is Latin-1); the five the
// code page leaves undefined show as the C1 controls of the same number.
const char16_t kCp1252[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                              0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                              0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                              0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Checks lead bytes and the number and form of the bytes that follow. 0xC0 and 0xC1 are refused
// because they could only start an overlong form, and bytes above 0xF4 because they lie beyond
// Unicode. An empty text is valid.
bool validUtf8(const std::string& s)
{
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t extra = 0;
        if (c < 0x80)
            extra = 0;
        else if (c >= 0xC2 && c <= 0xDF)
            extra = 1;
        else if (c >= 0xE0 && c <= 0xEF)
            extra = 2;
        else if (c >= 0xF0 && c <= 0xF4)
            extra = 3;
        else
            return false;
        // Makes sure the loop below stays inside the string when a sequence is cut off at its end.
        if (s.size() - i - 1 < extra)
            return false;
        for (std::size_t k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return false;
        i += extra + 1;
    }
    return true;
}

// Writes one to three bytes, which covers code points below 0x10000; the callers pass no more than
// 0x2122. For 0x20AC the parts are 2, 0x02 and 0x2C, giving the bytes E2 82 AC.
void appendUtf8(std::string& out, unsigned cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Archive names as a terminal shows them: UTF-8 where they are valid UTF-8, Windows-1252
// otherwise, and control bytes written out so a hostile name cannot drive the terminal.
std::string forDisplay(const std::string& name)
{
    // Decided once for the whole name, so a single invalid byte makes all its upper bytes be read
    // as Windows-1252. A name with the lone byte 0xE9 shows U+00E9, written as C3 A9, and the byte
    // 0x80 takes the first entry of the table, U+20AC.
    const bool utf8 = validUtf8(name);
    std::string out;
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7F) {
            // Four characters and the end mark, as in "\x1B", fit easily.
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\x%02X", c);
            out += esc;
        } else if (c < 0x80 || utf8) {
            out += static_cast<char>(c);
        } else if (c < 0xA0) {
            appendUtf8(out, kCp1252[c - 0x80]);
        } else {
            appendUtf8(out, c);
        }
    }
    return out;
}

// Opens the archive or prints why it cannot be opened and returns null. Warnings do not stop
// anything: they are printed and the archive is still handed to the caller, who owns it.
std::unique_ptr<conflict::HpiArchive> openArchive(const std::string& given, std::FILE* err)
{
    std::string error;
    auto archive = conflict::HpiArchive::open(platform::absoluteProgramPath(given), error);
    if (!archive) {
        std::fprintf(err, "korvan-cli: \"%s\": %s\n", given.c_str(), error.c_str());
        return nullptr;
    }
    for (const auto& warning : archive->warnings())
        std::fprintf(err, "korvan-cli: \"%s\": warning: %s\n", given.c_str(),
                     forDisplay(warning).c_str());
    return archive;
}

int listCommand(const std::vector<std::string>& args, std::FILE* out, std::FILE* err)
{
    // The word "list" itself counts, so exactly one archive follows it.
    if (args.size() != 2) {
        return usageError(err, kHpiUsage);
    }
    auto archive = openArchive(args[1], err);
    if (!archive)
        return 1;
    for (std::size_t i = 0; i < archive->entryCount(); ++i) {
        // Folders carry no data of their own; they still show up as parts of the file paths.
        if (archive->isFolder(i))
            continue;
        const auto entry = archive->entry(i);
        std::fprintf(out, "%10u  %-6s  %s\n", static_cast<unsigned>(entry.size),
                     conflict::methodName(entry.method), forDisplay(entry.path).c_str());
    }
    return 0;
}

int extractCommand(const std::vector<std::string>& args, std::FILE* out, std::FILE* err)
{
    if (args.size() != 3 && args.size() != 4) {
        return usageError(err, kHpiUsage);
    }
    auto archive = openArchive(args[1], err);
    if (!archive)
        return 1;
    const std::string dir = platform::absoluteProgramPath(args[2]);
    // The folder may be typed with "/" and trailing separators, but the archive is searched with
    // "\" and none at the end. A folder of separators only becomes empty and means the whole
    // archive.
    std::string folder = args.size() == 4 ? args[3] : "";
    for (auto& c : folder)
        if (c == '/')
            c = '\\';
    while (!folder.empty() && folder.back() == '\\')
        folder.pop_back();
    if (!folder.empty()) {
        const auto found = archive->find(folder);
        if (!found || !archive->isFolder(*found)) {
            std::fprintf(err, "korvan-cli: \"%s\": no folder \"%s\" in the archive\n",
                         args[1].c_str(), folder.c_str());
            return 1;
        }
        // Takes the archive's own spelling and ends it with a separator, so that the prefix
        // "units\" does not also match "unitspics\a.pcx".
        folder = archive->path(*found) + "\\";
    }
    if (const platform::Status made = platform::makeFolders(dir); !made) {
        std::fprintf(err, "korvan-cli: cannot make \"%s\": %s\n", args[2].c_str(),
                     made.message().c_str());
        return 1;
    }
    // The queued callbacks change these two counters by reference and without a lock. They must
    // stay on this thread, and the counters must be declared before the queue so that they outlive
    // it.
    int failures = 0;
    int written = 0;
    // Files decode on the pool; every message and every folder happens here, in the
    // archive's order, as on one thread.
    conflict::WorkerPool pool;
    conflict::ExtractQueue queue(pool, *archive);
    for (std::size_t i = 0; i < archive->entryCount(); ++i) {
        // A copy, so its path can be moved into the callbacks without changing the archive.
        auto entry = archive->entry(i);
        if (!folder.empty() &&
            !platform::equalsIgnoreCase(entry.path.substr(0, folder.size()), folder))
            continue;
        // An entry is written only when both the archive's own mark and the platform's check
        // accept its path. The message is queued and not printed at once, so it appears in its
        // place among the files before and after it.
        if (!entry.safePath || !platform::isSafeRelativePath(entry.path)) {
            queue.then([&failures, err, path = std::move(entry.path)] {
                std::fprintf(err, "korvan-cli: skipped \"%s\": its path would leave the folder\n",
                             forDisplay(path).c_str());
                ++failures;
            });
            continue;
        }
        // Built before entry.path is moved into a callback below; the other way round the target
        // would be only the folder.
        std::string target = dir + "\\" + entry.path;
        if (entry.folder) {
            queue.then([&failures, err, path = std::move(entry.path), target = std::move(target)] {
                if (const platform::Status made = platform::makeFolders(target); !made) {
                    std::fprintf(err, "korvan-cli: cannot make \"%s\": %s\n",
                                 forDisplay(path).c_str(), made.message().c_str());
                    ++failures;
                }
            });
            continue;
        }
        queue.extractTo(i, target,
                        [&failures, &written, err,
                         path = std::move(entry.path)](conflict::ExtractQueue::File& file) {
                            if (!file.ok) {
                                std::fprintf(err, "korvan-cli: \"%s\": %s\n",
                                             forDisplay(path).c_str(), file.error.c_str());
                                ++failures;
                                return;
                            }
                            ++written;
                        });
    }
    // Has to come before the counters are read, since until then callbacks may still be waiting.
    queue.finish();
    std::fprintf(out, "%d file%s extracted\n", written, written == 1 ? "" : "s");
    return failures ? 1 : 0;
}

// "stored" is accepted as another word for "none". The names are compared with their case, so
// "ZLIB" is unknown.
std::optional<conflict::HpiMethod> methodFromName(const std::string& name)
{
    if (name == "none" || name == "stored")
        return conflict::HpiMethod::Stored;
    if (name == "lz77")
        return conflict::HpiMethod::Lz77;
    if (name == "zlib")
        return conflict::HpiMethod::Zlib;
    return std::nullopt;
}

// Options and the two paths may come in any order; what is not an option with a value is kept as a
// path. Everything is checked before the folder is read, and the archive is written last.
int packCommand(const std::vector<std::string>& args, std::FILE* out, std::FILE* err)
{
    std::vector<std::string> positional;
    conflict::HpiWriteOptions options;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--method" && i + 1 < args.size()) {
            auto method = methodFromName(args[++i]);
            if (!method) {
                return usageError(err, "Unknown method \"" + args[i] +
                                           "\": --method takes none, lz77 or zlib.");
            }
            options.method = *method;
        } else if (args[i] == "--key" && i + 1 < args.size()) {
            const std::string& text = args[++i];
            char* end = nullptr;
            // Base 0 lets the key be written as 31, 0x1F or 037. A number too large for long comes
            // back as the largest or smallest long and fails the range test. The empty text needs
            // its own test, because strtol would stop at once on its end mark and give a
            // valid-looking 0.
            const long key = std::strtol(text.c_str(), &end, 0);
            if (text.empty() || *end != '\0' || key < 0 || key > 255) {
                std::fprintf(err, "korvan-cli: the key must be a number from 0 to 255\n");
                return 2;
            }
            options.key = static_cast<std::uint8_t>(key);
        } else {
            positional.push_back(args[i]);
        }
    }
    if (positional.size() != 2) {
        return usageError(err, kHpiUsage);
    }
    const std::string dir = platform::absoluteProgramPath(positional[0]);
    if (!platform::isFolder(dir)) {
        std::fprintf(err, "korvan-cli: \"%s\" is no folder\n", positional[0].c_str());
        return 1;
    }
    std::vector<conflict::HpiWriteEntry> entries;
    std::string error;
    // The archive is written only when the whole folder could be read; both steps report through
    // the same error text.
    if (!conflict::readFolderEntries(dir, entries, &error) ||
        !conflict::writeHpi(platform::absoluteProgramPath(positional[1]), entries, options,
                            &error)) {
        std::fprintf(err, "korvan-cli: %s\n", error.c_str());
        return 1;
    }
    int count = 0;
    // Folders are entries too but are not counted, so the number matches what extract reports for
    // the same archive.
    for (const auto& e : entries)
        count += e.folder ? 0 : 1;
    std::fprintf(out, "%d file%s packed into \"%s\"\n", count, count == 1 ? "" : "s",
                 positional[1].c_str());
    return 0;
}

} // namespace

// Dispatches on the exact subcommand name. The empty list has to be handled first, since args[0]
// is read right after it.
int hpiCommand(const std::vector<std::string>& args, std::FILE* out, std::FILE* err)
{
    if (args.empty()) {
        return usageError(err, kHpiUsage);
    }
    if (args[0] == "list")
        return listCommand(args, out, err);
    if (args[0] == "extract")
        return extractCommand(args, out, err);
    if (args[0] == "pack")
        return packCommand(args, out, err);
    return usageError(err, "Unknown hpi command \"" + args[0] + "\": " + kHpiUsage);
}

namespace {

// Whether every byte is printable ASCII, judged by the smallest and largest byte of each 64,
// which the compiler finds side by side: the report's lines are long.
bool printableAscii(std::string_view text)
{
    constexpr std::size_t kBlock = 64;
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t i = 0;
    // Whole blocks first, then the remaining bytes one by one: a line of 130 bytes takes two
    // blocks and 2 single bytes. A tab is outside the range, so a line with one goes through
    // forDisplay.
    for (; i + kBlock <= text.size(); i += kBlock) {
        unsigned char lo = 0xFF, hi = 0;
        for (std::size_t k = 0; k < kBlock; ++k) {
            lo = std::min(lo, p[i + k]);
            hi = std::max(hi, p[i + k]);
        }
        if (lo < 0x20 || hi > 0x7E)
            return false;
    }
    for (; i < text.size(); ++i)
        if (p[i] < 0x20 || p[i] > 0x7E)
            return false;
    return true;
}

// Each line as forEachLine gives it (CR LF, CR or LF end one), the ends found with memchr.
template <class F> void forEachLongLine(std::string_view text, F f)
{
    const char* p = text.data();
    const char* const end = p + text.size();
    auto next = [end](const char* from, char c) {
        const void* at = std::memchr(from, c, static_cast<std::size_t>(end - from));
        return at ? static_cast<const char*>(at) : end;
    };
    // The next CR and the next LF are remembered and searched again only once the reading position
    // has passed them. In a text without any CR that search runs once and gives the end, instead
    // of scanning the whole rest for every line.
    const char* cr = next(p, '\r');
    const char* lf = next(p, '\n');
    while (p < end) {
        if (cr < p)
            cr = next(p, '\r');
        if (lf < p)
            lf = next(p, '\n');
        const char* e = std::min(cr, lf);
        f(std::string_view(p, static_cast<std::size_t>(e - p)));
        // CR LF is stepped over as one ending, so it yields no empty line in between. "a\n\nb\n"
        // gives "a", an empty line and "b"; the final line end adds no further line.
        p = e + (e + 1 < end && *e == '\r' && e[1] == '\n' ? 2 : 1);
    }
}

} // namespace

// Prints the full report even when some archives could not be read, and lists those problems after
// it. Only the problems decide the exit code; shared IDs are a finding and leave it at 0.
int weaponIdsCommand(const std::string& taDir, korvan::Host& host, std::FILE* out, std::FILE* err)
{
    // The finder's scratch folder lives in the data directory; without one there is no
    // game folder of ours to look at.
    if (!platform::isFolder(taDir + "\\Korvan")) {
        std::fprintf(err, "korvan-cli: no data directory \"Korvan\" in \"%s\"\n", taDir.c_str());
        return 1;
    }
    fs::FileOps files(host);
    std::vector<std::string> problems;
    int clashes = 0;
    const std::string report = conflict::findWeaponIDConflicts(files, taDir, &problems, &clashes);
    // Lines of printable ASCII (nearly all) go out as they are; forDisplay would not change
    // them.
    forEachLongLine(report, [&](std::string_view line) {
        if (printableAscii(line))
            std::fwrite(line.data(), 1, line.size(), out);
        else
            std::fputs(forDisplay(std::string(line)).c_str(), out);
        std::fputc('\n', out);
    });
    // The count follows the 256 lines, where a reader of the terminal is left.
    if (clashes == 0)
        std::fprintf(out, "No ID is used by more than one weapon\n");
    else
        std::fprintf(out, "%d %s used by more than one weapon\n", clashes,
                     clashes == 1 ? "ID" : "IDs");
    // Pushes the buffered report out before the problems are written, so they follow it when both
    // streams go to the same terminal.
    std::fflush(out);
    for (const auto& p : problems)
        std::fprintf(err, "korvan-cli: %s\n", p.c_str());
    return problems.empty() ? 0 : 1;
}

} // namespace korvan::cli
