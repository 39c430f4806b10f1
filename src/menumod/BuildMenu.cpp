#include "menumod/BuildMenu.h"

#include "fs/Disk.h"
#include "fs/NameList.h"
#include "menumod/MenuMod.h"
#include "platform/Platform.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace korvan::menumod {

namespace {

using platform::startsWithIgnoreCase;

// The keys the readers look for, as the game writes them.
constexpr std::string_view kNameKey = "name=";
constexpr std::string_view kUnitMenuKey = "unitmenu=";
constexpr std::string_view kMenuKey = "menu=";
constexpr std::string_view kButtonKey = "button=";
constexpr std::string_view kUnitNameKey = "unitname=";
// A layout's name is the builder's, a page digit and ".GUI".
constexpr std::size_t kLayoutSuffix = 5;

// One of the modifier's resource files, laid over each file it replaces. The bytes are read
// once: a copy per file would flush every one to the disk, for files that are rebuilt at
// every apply anyway. When the resource cannot be read, nothing is replaced, as a failed
// copy would leave the file.
class Replacement
{
public:
    explicit Replacement(const std::string& resource) : bytes_(fs::readFile(resource).toOptional())
    {
    }
    void over(const fs::FolderFiles& folder, const std::string& name,
              std::vector<Message>* failures) const
    {
        if (!bytes_)
            return;
        if (const platform::Status written = folder.write(name, *bytes_); !written && failures)
            failures->push_back(Message(MsgId::Sequence, written));
    }

private:
    std::optional<std::string> bytes_;
};

std::string emptyDownloadFile(const std::string& taDir)
{
    return taDir + "\\Korvan\\KVN-zoXM\\dlKILL.TDF";
}

void noteIfLeftOut(Host& host, BuildMenuTable& table, const std::string& builder,
                   const std::string& unit, int page, int button)
{
    if (!addToBuildMenu(table, builder, unit, page, button) && table.firstLeftOut(builder, unit))
        logStep(host, Message(MsgId::MenuFull, builder, unit));
}

} // namespace

bool isPlaceholder(std::string_view unit)
{
    return platform::equalsIgnoreCase(unit, kPlaceholder);
}

int BuildMenuTable::append(const std::string& unitMenu)
{
    // Growing the vector may move the records, so a BuildMenu reference taken before an append
    // must not be used after it. Indexes stay valid.
    records_.emplace_back();
    records_.back().unitMenu = unitMenu;
    const int index = count();
    // try_emplace leaves an existing entry alone, so when two records share a name, the lookup
    // keeps giving the first.
    firstByName_.try_emplace(platform::asciiLower(unitMenu), index);
    return index;
}

int BuildMenuTable::indexOf(const std::string& lowerName) const
{
    const auto it = firstByName_.find(lowerName);
    return it == firstByName_.end() ? -1 : it->second;
}

bool BuildMenuTable::firstLeftOut(const std::string& builder, const std::string& unit)
{
    // "\n" cannot be part of a name read from a line, so the pair key is unambiguous.
    return leftOut_.insert(platform::asciiLower(builder) + "\n" + platform::asciiLower(unit))
        .second;
}

int findBuildMenu(const BuildMenuTable& table, const std::string& builder)
{
    const int hit = table.indexOf(platform::asciiLower(builder));
    // Covers the miss as well: -1 is below 1 and goes straight back without a scan.
    if (hit < 1 || platform::equalsIgnoreCase(table[hit].unitMenu, builder))
        return hit;
    // A hit is stale only when a caller renamed a record against the rule; scan then.
    for (int i = 1; i <= table.count(); ++i)
        if (platform::equalsIgnoreCase(table[i].unitMenu, builder))
            return i;
    return -1;
}

bool isOnBuildMenu(const BuildMenuTable& table, const std::string& builder, const std::string& unit)
{
    const int index = findBuildMenu(table, builder);
    if (index < 1)
        return false;
    for (const auto& page : table[index].slots)
        for (const auto& name : page)
            if (platform::equalsIgnoreCase(name, unit))
                return true;
    return false;
}

bool addToBuildMenu(BuildMenuTable& table, const std::string& builder, const std::string& unit,
                    int page, int button)
{
    // A unit stands once on a menu; placeholders are no units, and each keeps its place
    // (else only a page's first empty slot would hold one).
    if (!isPlaceholder(unit) && isOnBuildMenu(table, builder, unit))
        return true;
    // Looked up before the reference is taken below, because append may move the records.
    int index = findBuildMenu(table, builder);
    if (index < 1)
        index = table.append(builder);
    BuildMenu& menu = table[index];
    // Takes over the latest spelling of the name. It differs from the stored one at most in letter
    // case, so the lower-cased lookup key still fits.
    menu.unitMenu = builder;

    const bool asked =
        page >= kFirstPage && page <= kLastPage && button >= 0 && button < kButtonsPerPage;
    // A taken button does not send the unit to the next one along: the search starts again at page
    // 2, button 0. If page 3, button 2 is taken and page 2, button 4 is free, the unit can land on
    // page 2.
    if (!asked || !menu.slot(page, button).empty()) {
        page = -1;
        button = -1;
        // The inner break leaves only the button loop; the test on page ends the outer one, so the
        // first free button wins.
        for (int p = kFirstPage; p <= kLastPage && page == -1; ++p)
            for (int b = 0; b < kButtonsPerPage; ++b)
                if (menu.slot(p, b).empty()) {
                    page = p;
                    button = b;
                    break;
                }
        // All 42 buttons are taken: the unit stays off this menu.
        if (page == -1)
            return false;
    }
    menu.slot(page, button) = unit;
    return true;
}

void findNextUnit(const BuildMenuTable& table, int index, int page, int button, int& foundPage,
                  int& foundButton)
{
    foundPage = -1;
    foundButton = -1;
    if (index < 1 || index > table.count())
        return;
    const BuildMenu& menu = table[index];
    for (int p = std::max(page, kFirstPage); p <= kLastPage; ++p) {
        // The starting button counts only on the starting page; later pages are searched from
        // button 0. A page below 2 also starts at page 2, button 0.
        for (int b = p == page ? std::max(button, 0) : 0; b < kButtonsPerPage; ++b) {
            const std::string& name = menu.slot(p, b);
            if (!name.empty() && !isPlaceholder(name)) {
                foundPage = p;
                foundButton = b;
                return;
            }
        }
    }
}

// Fills each gap with the next real unit behind it, which keeps the units in order. A page holding
// "", "A", "igpatch", "B" becomes "A", "B", "igpatch", "": A moves to button 0, B to button 1, and
// then nothing is left to move. Placeholders in front of the last unit are overwritten, while
// those behind it stay.
void compressMenus(BuildMenuTable& table)
{
    for (int i = 1; i <= table.count(); ++i) {
        BuildMenu& menu = table[i];
        bool done = false;
        for (int p = kFirstPage; p <= kLastPage && !done; ++p) {
            for (int b = 0; b < kButtonsPerPage; ++b) {
                std::string& here = menu.slot(p, b);
                if (!here.empty() && !isPlaceholder(here))
                    continue;
                int fp = -1, fb = -1;
                findNextUnit(table, i, p, b, fp, fb);
                // No unit lies behind this gap, so the rest of the menu needs no look; done also
                // ends the page loop.
                if (fp == -1) {
                    done = true;
                    break;
                }
                // The source is never this same slot, since a slot with a real unit was skipped
                // above. The explicit clear is needed because a moved-from string has no
                // guaranteed content, and only an empty one counts as free.
                here = std::move(menu.slot(fp, fb));
                menu.slot(fp, fb).clear();
            }
        }
    }
}

std::string padRight(const std::string& text, int width)
{
    if (static_cast<int>(text.size()) >= width)
        return text;
    // The early return keeps this subtraction from wrapping around, as size_t has no negative
    // values.
    return text + std::string(static_cast<size_t>(width) - text.size(), ' ');
}

std::string menuReportText(const BuildMenuTable& table)
{
    std::string out;
    for (int i = 1; i <= table.count(); ++i) {
        const BuildMenu& menu = table[i];
        out += "Build Menu for " + menu.unitMenu + ":\r\n";
        for (int p = kFirstPage; p <= kLastPage; ++p) {
            out += "M#" + std::to_string(p) + ": ";
            // Columns are 10 wide; a name of 10 or more characters runs into the next with no
            // blank between.
            for (int b = 0; b < kButtonsPerPage; ++b)
                out += padRight(menu.slot(p, b), 10);
            out += "\r\n";
        }
        // A line that is itself a CR LF pair: two empty lines end the block.
        out += "\r\n\r\n";
    }
    return out;
}

bool writeMenuReport(const BuildMenuTable& table, const std::string& taDir,
                     const std::string& fileName)
{
    // A report for the reader, written anew at every rebuild: not flushed to the disk.
    fs::LockedFile out;
    return out.open(taDir + "\\Korvan\\" + fileName, fs::LockedFile::Mode::Write) &&
           out.write(menuReportText(table));
}

std::string_view LinePreparer::operator()(std::string_view line)
{
    std::string_view kept = line;
    // Comments first, in one pass from the left as the game's reader scans them: "//*" is
    // a line comment, and a "/*" inside a line comment opens nothing.
    if (inBlockComment_ || line.find('/') != std::string_view::npos) {
        buffer_.clear();
        size_t i = 0;
        while (i < line.size()) {
            if (inBlockComment_) {
                // Without a closing mark the rest of the line is dropped, and the flag stays set
                // for the next line.
                const size_t close = line.find("*/", i);
                if (close == std::string_view::npos)
                    break;
                inBlockComment_ = false;
                i = close + 2;
                continue;
            }
            const size_t slash = line.find('/', i);
            // With no slash left, or one as the very last character, nothing more can open a
            // comment, so the rest is kept whole.
            if (slash == std::string_view::npos || slash + 1 >= line.size()) {
                buffer_.append(line.substr(i));
                break;
            }
            buffer_.append(line.substr(i, slash - i));
            if (line[slash + 1] == '/')
                break;
            if (line[slash + 1] == '*') {
                inBlockComment_ = true;
                i = slash + 2;
            } else {
                // A single slash is ordinary text. Only it is consumed, so the character after it
                // is scanned in the next round.
                buffer_.push_back('/');
                i = slash + 1;
            }
        }
        kept = buffer_;
    }

    // Blanks in front of the semicolon stay: "height=64 ;" gives "height=64 ", which does not
    // equal "height=64".
    const size_t semicolon = kept.find(';');
    if (semicolon != std::string_view::npos)
        kept = kept.substr(0, semicolon);
    size_t first = 0;
    while (first < kept.size() && (kept[first] == ' ' || kept[first] == '\t'))
        ++first;
    return kept.substr(first);
}

double leadingNumber(std::string_view text)
{
    // Gathered into plain form first, so from_chars reads it exactly and whatever locale
    // the window has set plays no part.
    std::string number;
    bool digits = false, point = false;
    size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
            ++i;
    };
    skipBlanks();
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-')
            number.push_back('-');
        // A plus sign is passed over but not stored, since from_chars accepts only a minus.
        ++i;
    }
    for (;; ++i) {
        // Blanks are skipped between digits too, so "1 2" reads as 12.
        skipBlanks();
        if (i >= text.size())
            break;
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digits = true;
            number.push_back(c);
        } else if (c == '.' && !point) {
            point = true;
            number.push_back(c);
        } else {
            break;
        }
    }
    if (!digits)
        return 0;
    double value = 0;
    // A number beyond the range of double leaves value untouched, so the result is 0.
    std::from_chars(number.data(), number.data() + number.size(), value);
    return std::nearbyint(value); // the default rounding: to the nearest, a half to even
}

int foldPage(double value)
{
    // The same as adding or taking 7 until the page lies in 2 to 8, without looping on a
    // huge value.
    if (!std::isfinite(value))
        return kFirstPage;
    // fmod keeps the sign of its first operand, hence the correction below. Page 0 gives fmod(-2,
    // 7) = -2, then 5, then page 7.
    double r = std::fmod(value - kFirstPage, kPages);
    if (r < 0)
        r += kPages;
    return kFirstPage + static_cast<int>(r);
}

int foldButton(double value)
{
    if (!std::isfinite(value))
        return 0;
    // Button 7 becomes 1; button -1 stays -1 in fmod and becomes 5 with the correction.
    double r = std::fmod(value, kButtonsPerPage);
    if (r < 0)
        r += kButtonsPerPage;
    return static_cast<int>(r);
}

bool readGuiText(Host& host, std::string_view bytes, const std::string& builder,
                 BuildMenuTable& table, bool compress)
{
    std::string current;
    bool unitFound = false;
    LinePreparer prepare;
    platform::forEachLine(bytes, [&](std::string_view raw) {
        host.pump();
        const std::string_view line = prepare(raw);
        if (startsWithIgnoreCase(line, kNameKey)) {
            if (!(compress && platform::equalsIgnoreCase(line, "name=igpatch")))
                current = line.substr(kNameKey.size());
        }
        if (!current.empty() && platform::equalsIgnoreCase(line, "height=64")) {
            unitFound = true;
            noteIfLeftOut(host, table, builder, current, -1, -1);
            current.clear();
        }
    });
    return unitFound;
}

void readDownloadText(Host& host, std::string_view bytes, BuildMenuTable& table)
{
    std::string builder, unit;
    int page = -1, button = -1;
    LinePreparer prepare;
    platform::forEachLine(bytes, [&](std::string_view raw) {
        host.pump();
        const std::string_view line = prepare(raw);
        if (startsWithIgnoreCase(line, kUnitMenuKey))
            builder = line.substr(kUnitMenuKey.size());
        if (startsWithIgnoreCase(line, kMenuKey))
            page = foldPage(leadingNumber(line.substr(kMenuKey.size())));
        if (startsWithIgnoreCase(line, kButtonKey))
            button = foldButton(leadingNumber(line.substr(kButtonKey.size())));
        if (startsWithIgnoreCase(line, kUnitNameKey))
            unit = line.substr(kUnitNameKey.size());
        if (!builder.empty() && !unit.empty() && page != -1 && button != -1) {
            noteIfLeftOut(host, table, builder, unit, page, button);
            builder.clear();
            unit.clear();
            page = -1;
            button = -1;
        }
    });
}

void readGuiFiles(const fs::FileOps& files, const std::string& taDir, BuildMenuTable& table,
                  bool compress, bool small, std::vector<Message>* failures)
{
    Host& host = files.host();
    const std::string folder = taDir + "\\guis";
    const Replacement layout(resourceFolder(taDir, small) + "\\BUILDM.GUI");
    fs::NameList names;
    files.fileArray(names, folder);
    // The modifier's own folder: its files need no lock.
    const fs::FolderFiles guis(folder);
    for (const std::string& name : names) {
        host.pump();
        const auto bytes = guis.read(name);
        if (!bytes)
            continue;
        // A binary left among the layouts (shipped data has one) is no page of units.
        if (bytes->find('\0') != std::string::npos)
            continue;
        const std::string builder =
            name.size() > kLayoutSuffix ? name.substr(0, name.size() - kLayoutSuffix) : "";
        if (readGuiText(host, *bytes, builder, table, compress))
            layout.over(guis, name, failures);
        else
            (void)files.DeleteFile(folder + "\\" + name, false,
                                   true); // one left over is read and passed over
    }
}

void readDownloadFiles(const fs::FileOps& files, const std::string& taDir, BuildMenuTable& table,
                       std::vector<std::string>* readNames, std::vector<Message>* failures)
{
    Host& host = files.host();
    const std::string folder = taDir + "\\download";
    std::optional<Replacement> empty;
    if (!readNames)
        empty.emplace(emptyDownloadFile(taDir));
    fs::NameList names;
    files.fileArray(names, folder);
    const fs::FolderFiles downloads(folder);
    for (const std::string& name : names) {
        if (!platform::endsWithIgnoreCase(name, ".tdf"))
            continue;
        host.pump();
        const auto bytes = downloads.read(name);
        if (!bytes)
            continue;
        readDownloadText(host, *bytes, table);
        if (readNames)
            readNames->push_back(name);
        else
            empty->over(downloads, name, failures);
    }
}

void neutraliseDownloadFiles(const std::string& taDir, const std::vector<std::string>& readNames,
                             const std::set<std::string>& rewritten, std::vector<Message>* failures)
{
    const fs::FolderFiles downloads(taDir + "\\download");
    const Replacement empty(emptyDownloadFile(taDir));
    for (const std::string& name : readNames)
        if (!rewritten.count(platform::asciiLower(name)))
            empty.over(downloads, name, failures);
}

void buildMenuGrids(const fs::FileOps& files, const std::string& taDir, BuildMenuTable& table,
                    bool compress, bool small, std::vector<std::string>* readDownloads,
                    std::vector<Message>* failures)
{
    Host& host = files.host();
    logStep(host, Message(MsgId::MenuUnitsFromGuis));
    readGuiFiles(files, taDir, table, compress, small, failures);
    logStep(host, Message(MsgId::MenuUnitsFromDownloads));
    readDownloadFiles(files, taDir, table, readDownloads, failures);
    writeMenuReport(table, taDir, "MBefore.txt");
    if (compress) {
        logStep(host, Message(MsgId::MenuCompressing));
        compressMenus(table);
    } else {
        logStep(host, Message(MsgId::MenuNotCompressing));
    }
    writeMenuReport(table, taDir, "MAfter.txt");
}

} // namespace korvan::menumod
