/*
 * Turns a TAM package into a release folder. Each convert function for a type runs one Converter:
 * it starts the release from the data file's first lines, or for a lone .ufo from the file name,
 * copies the members and ends with `finish`. Files go into a staging folder, which `finish`
 * renames into place and a failed run discards. Refused and missing members are told to the player
 * without stopping the run, while one that could not be written fails it. job.lst3files names the
 * files by their final paths and is left empty when the run fails.
 */
#include "import/TamConversion.h"

#include "catalogue/InstallStaging.h"
#include "fs/Disk.h"
#include "fs/NameList.h"
#include "import/WizardRules.h"
#include "platform/Platform.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace korvan::importer {

namespace {

constexpr const char* kCrLf = "\r\n";

// The rows must stand in the order of TamType's values, because tamInfo uses the value as the
// index.
const std::array<TamTypeInfo, 6> kTamTypes{{
    {TamType::TC, "TAM TC", "TAM Total Conversion", "*.tc"},
    {TamType::AI, "TAM AI", "TAM Artificial Intelligence", "*.ai"},
    {TamType::Mutator, "TAM Mutator", "TAM Mutator", "*.tam"},
    {TamType::Map, "TAM Map", "TAM Map", "*.ufo"},
    {TamType::Unit, "TAM Unit", "TAM Unit", "*.ufo"},
    {TamType::UnitPack, "TAM Unit Pack", "TAM Unit Pack", "*.pac"},
}};

// What is said when the data file ends too early: noName for an empty file, noDescription when the
// second line is absent, noCodes when the third is.
struct OpeningTexts
{
    MsgId noName;
    MsgId noDescription;
    std::optional<MsgId> noCodes; // none: the type has no codes line
};

constexpr OpeningTexts kTcTexts{MsgId::TamTcNoName, MsgId::TamTcNoDescription, MsgId::TamTcNoCodes};
constexpr OpeningTexts kAiTexts{MsgId::TamAiNoName, MsgId::TamAiNoDescription, MsgId::TamAiNoCodes};
constexpr OpeningTexts kMutatorTexts{MsgId::TamMutNoName, MsgId::TamMutNoDescription,
                                     MsgId::TamMutNoCodes};
constexpr OpeningTexts kPackTexts{MsgId::TamPackNoName, MsgId::TamPackNoDescription, std::nullopt};

// The search goes on behind the inserted text, so a replacement that contains `from` is not
// replaced again. With "##" and CR LF, "a###b" becomes "a", CR LF, "#b". `from` must not be empty,
// or it would be found forever.
std::string replaceAll(std::string text, std::string_view from, std::string_view to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Why a member path from the data file may not be used; nothing when it stays inside.
std::optional<Message> unsafeReason(const std::string& path)
{
    // This check alone decides. What follows only picks the words for a path already refused.
    if (platform::isSafeRelativePath(path))
        return std::nullopt;
    if (path.empty())
        return Message(MsgId::PathEmpty);
    if (path.front() == '\\' || path.front() == '/')
        return Message(MsgId::PathAbsolute);
    if (path.find(':') != std::string::npos)
        return Message(MsgId::PathDrive);
    if (path.find('\0') != std::string::npos)
        return Message(MsgId::PathNul);
    size_t start = 0;
    MsgId reason = MsgId::PathEmptyComponent;
    // The "<=" lets a path that ends in a separator still yield its last, empty name. ".." returns
    // at once while "." is only noted, so ".\..\x" is reported for its "..". A path with neither
    // keeps PathEmptyComponent.
    while (start <= path.size()) {
        size_t end = path.find_first_of("\\/", start);
        if (end == std::string::npos)
            end = path.size();
        const std::string_view part = std::string_view(path).substr(start, end - start);
        if (part == "..")
            return Message(MsgId::PathDotDot);
        if (part == ".")
            reason = MsgId::PathDot;
        start = end + 1;
    }
    return Message(reason);
}

// One run of a conversion: the release being built, the data file held open under its
// lock, and what to tell at the end.
class Converter
{
public:
    // Empties what an earlier run may have left in the job's list. `cut` is used as a position
    // counted from 1: for "C:\p\x.tc" a cut of 5 keeps the first four characters, "C:\p". Without
    // a folder, `opening` and `makeRelease` stop the run.
    Converter(TamJob& job, const fs::FileOps& files)
        : job_(job), files_(files), kindWord_(catalogue::info(job.targetKind).shortWord)
    {
        job_.lst3files.clear();
        const int cut = fs::fIs(job_.dataFile, "\\");
        if (cut > 0)
            packageFolder_ = job_.dataFile.substr(0, static_cast<size_t>(cut - 1));
        hasFolder_ = cut > 0;
    }

    const TamReport& report() const { return report_; }
    const std::string& packageFolder() const { return packageFolder_; }
    const std::vector<std::string>& lines() const { return lines_; }

    // The opening of the four data-file types: name, release folder, "info.txt" and, when
    // the type has them, "ccodes.txt". False when the conversion has stopped.
    bool opening(const OpeningTexts& texts)
    {
        if (!hasFolder_ || !data_.open(job_.dataFile, fs::LockedFile::Mode::Read))
            return unexpected();
        auto bytes = data_.readAll();
        if (!bytes)
            return unexpected();
        lines_ = platform::splitLines(*bytes);
        if (lines_.empty())
            return stop(Message(texts.noName));

        const std::string& typed = lines_[0];
        const std::string cleaned = cleanDisplayName(typed);
        if (cleaned != typed)
            files_.host().tell(Message(MsgId::TamNameCleaned, typed, cleaned));
        // From here on a staging folder exists, so the stops below also throw away what has been
        // written into it.
        if (!makeRelease(cleaned))
            return false;

        if (lines_.size() < 2)
            return stop(Message(texts.noDescription));
        // The description is a single line in the data file, with "##" standing for each line
        // break.
        if (!writeDescription("info.txt", replaceAll(lines_[1], "##", kCrLf) + kCrLf))
            return false;

        if (texts.noCodes) {
            if (lines_.size() < 3)
                return stop(Message(*texts.noCodes));
            // The codes stand on one line with blanks between them and are written one to a line:
            // "A B" becomes "A" and "B", each ended by CR LF.
            if (!writeDescription("ccodes.txt", replaceAll(lines_[2], " ", kCrLf) + kCrLf))
                return false;
        }
        return true;
    }

    // The already-exists check (before anything is written) and the folder the release is
    // built in: a staging folder, renamed into place whole, so that neither a kill nor a power
    // cut leaves a half-made release listed.
    bool makeRelease(const std::string& name)
    {
        // With the word "Race" and the folder form "Foo" the folder is "Race-Foo" and a listed
        // file "\Korvan\Race-Foo\info.txt". The prefix names the final folder, not the staging
        // one, so the list is right once the rename is done.
        const std::string folderName = kindWord_ + "-" + fs::toFolderForm(name);
        finalFolder_ = job_.taDir + "\\Korvan\\" + folderName;
        entryPrefix_ = "\\Korvan\\" + folderName + "\\";
        if (files_.DoesFolderExist(finalFolder_))
            return stop(nameTaken());
        // A folder that cannot be made leaves nowhere to write to.
        if (!hasFolder_ || !staging_.make(job_.taDir + "\\Korvan"))
            return unexpected();
        releaseFolder_ = staging_.path();
        // True while a staging folder exists that is neither committed nor discarded; `finish` and
        // `end` act on it.
        madeFolder_ = true;
        return true;
    }

    // A member named by the data file: refused when its path would leave its folder.
    bool refuse(const std::string& member, const std::string& path)
    {
        auto reason = unsafeReason(path);
        if (!reason)
            return false;
        // `member` is the text reported and `path` the part that was checked. They differ for a
        // total conversion, whose lines hold two paths.
        report_.refused.push_back(member);
        refusedReasons_.push_back(Message(MsgId::TamMemberWhy, member, std::move(*reason)));
        return true;
    }

    // Copies a member into the release folder; only a file really created is listed.
    void copyMember(const std::string& source, const std::string& target)
    {
        // Only a file is a member: a folder of that name would copy a whole tree.
        fs::LockedFile readable;
        // Opening the file here sorts out an unreadable one as missing, which the release
        // survives. Left to the copy, it would count as unwritten and fail the whole conversion.
        if (!fs::isFile(source) || !readable.open(source, fs::LockedFile::Mode::Read)) {
            report_.missing.push_back(source);
            return;
        }
        readable.close();
        const std::string to = releaseFolder_ + "\\" + target;
        // Two members may name the same target, so a failed copy is removed only when no file
        // stood there before it.
        const bool wasThere = fs::exists(to);
        platform::Status copied = fs::copyPath(source, to);
        // A copy that reports success but differs in size from its source is treated as failed.
        if (copied && fs::fileSize(to) != fs::fileSize(source))
            copied = failure(Message(MsgId::CopyOtherSize));
        if (copied) {
            job_.lst3files.push_back(entryPrefix_ + target);
            return;
        }
        // A copy cut short (a full disk) never stands in the release as a whole member, and
        // a release missing one it could not write is no release: the conversion fails.
        if (!wasThere && fs::isFile(to))
            (void)fs::removeFile(to);
        unwritten_.push_back(Message(MsgId::TamMemberWhy, platform::shownPath(source), copied));
    }

    // Cleans up through `end(false)`, so a caller has nothing left to do but return; the constant
    // false allows `return stop(...)`. The player gets this message first, then a second one if
    // members were refused, missing or unwritten.
    bool stop(const Message& message)
    {
        files_.host().tell(message);
        end(false);
        return false;
    }
    bool unexpected() { return stop(Message(MsgId::TamUnexpected)); }
    TamReport finish()
    {
        // One unwritten member is enough to skip the rename; the `end` call below then gets false
        // and discards the staging folder.
        if (unwritten_.empty() && madeFolder_) {
            if (const platform::Status put = staging_.commit(finalFolder_); !put) {
                // The name was free in `makeRelease` but can have been taken since. madeFolder_ is
                // still true here, so `stop` discards the staging folder.
                stop(put.is(std::errc::file_exists) ? nameTaken() : Message(MsgId::TamUnexpected));
                return report_;
            }
            // The folder is now the release itself, and `end` must not discard it.
            madeFolder_ = false;
        }
        end(unwritten_.empty());
        return report_;
    }

private:
    Message nameTaken() const
    {
        return Message(MsgId::TamNameTaken, Message(catalogue::info(job_.targetKind).shortMsg));
    }

    // Unlike a member in `copyMember`, a description file that cannot be written ends the run at
    // once.
    bool writeDescription(const std::string& fileName, const std::string& bytes)
    {
        if (!fs::writeFile(releaseFolder_ + "\\" + fileName, bytes)) {
            (void)fs::removeFile(releaseFolder_ + "\\" + fileName); // a part of it
            return unexpected();
        }
        job_.lst3files.push_back(entryPrefix_ + fileName);
        return true;
    }

    // Closes the data file and tells, once, what was not copied.
    void end(bool finished)
    {
        data_.close();
        report_.finished = finished;
        // The listed files vanish with the staging folder, so the list is emptied along with it.
        if (!finished && madeFolder_) {
            staging_.discard();
            job_.lst3files.clear();
            madeFolder_ = false;
        }
        Message text(MsgId::Sequence);
        bool any = false;
        // Adds a heading and its items, one to a line, and nothing at all for an empty list. `any`
        // puts the separator before each paragraph but the first, and later tells whether there is
        // something to say.
        auto paragraph = [&](MsgId heading, const std::vector<Message>& items) {
            if (items.empty())
                return;
            if (any)
                text.add(kParagraph);
            any = true;
            text.add(Message(heading));
            for (const auto& item : items)
                text.add(kCrLf).add(item);
        };
        paragraph(MsgId::TamMembersOutside, refusedReasons_);
        std::vector<Message> missing;
        for (const auto& source : report_.missing)
            missing.push_back(Message(MsgId::TamMemberQuoted, platform::shownPath(source)));
        paragraph(MsgId::TamMembersMissing, missing);
        paragraph(MsgId::TamMembersUnwritten, unwritten_);
        if (any)
            files_.host().tell(text);
    }

    TamJob& job_;
    const fs::FileOps& files_;
    std::string kindWord_;
    std::string packageFolder_;
    bool hasFolder_ = false;
    bool madeFolder_ = false;
    std::string releaseFolder_; // where the files are written: the staging folder
    std::string finalFolder_;
    catalogue::StagingFolder staging_;
    std::string entryPrefix_;
    fs::LockedFile data_;
    std::vector<std::string> lines_;
    TamReport report_;
    std::vector<Message> refusedReasons_;
    std::vector<Message> unwritten_; // members with the reason they could not be written
};

// A name given in the job wins over the one in the path. A path without a backslash is taken
// whole.
std::string dataFileNameOf(const TamJob& job)
{
    if (!job.dataFileName.empty())
        return job.dataFileName;
    const size_t cut = job.dataFile.find_last_of('\\');
    return cut == std::string::npos ? job.dataFile : job.dataFile.substr(cut + 1);
}

// Drops an extension by its length, whatever the characters are: withoutLast("x.tc", 3) is "x". A
// text no longer than `count` gives an empty one instead of a length that wraps around.
std::string withoutLast(const std::string& text, size_t count)
{
    return text.substr(0, text.size() > count ? text.size() - count : 0);
}

} // namespace

const std::array<TamTypeInfo, 6>& tamTypes()
{
    return kTamTypes;
}

const TamTypeInfo& tamInfo(TamType type)
{
    // at() throws for a value that has no row instead of reading past the table.
    return kTamTypes.at(static_cast<size_t>(type));
}

// Reads the number a line begins with and rounds it to a whole one between -32768 and 32767. Text
// that begins with no number gives 0, a number outside the range gives none: "12 x" is 12, "abc"
// is 0, "1e5" is none.
std::optional<int> mutatorCount(std::string_view line)
{
    // Blanks anywhere are ignored; the number is read as far as it goes.
    std::string text;
    for (char c : line)
        if (c != ' ' && c != '\t')
            text += c;
    size_t end = 0;
    // Moves `end` past a run of digits and tells whether there was at least one.
    auto digits = [&] {
        const size_t from = end;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9')
            ++end;
        return end > from;
    };
    if (end < text.size() && (text[end] == '+' || text[end] == '-'))
        ++end;
    bool any = digits();
    if (end < text.size() && text[end] == '.') {
        ++end;
        // digits() has to stand first: with `any` already true from the "5" of "5.25", the other
        // order would skip the call and leave "25" unread.
        any = digits() || any;
    }
    if (!any)
        return 0;
    size_t mantissaEnd = end;
    bool negativeExponent = false;
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        ++end;
        if (end < text.size() && (text[end] == '+' || text[end] == '-'))
            negativeExponent = text[end++] == '-';
        // An "e" without digits is not part of the number, so "3e+" is read as 3.
        if (!digits())
            end = mantissaEnd;
    }
    // from_chars takes no leading "+".
    const size_t from = text[0] == '+' ? 1 : 0;
    double value = 0;
    auto [ptr, ec] = std::from_chars(text.data() + from, text.data() + end, value);
    (void)ptr;
    // from_chars gives the same error at both ends, and the exponent's sign tells them apart:
    // "1e999" is too large and gives none, "1e-999" is too small and becomes 0.
    if (ec == std::errc::result_out_of_range) {
        if (!negativeExponent)
            return std::nullopt;
        value = 0; // too small to represent: rounds to nothing
    } else if (ec != std::errc()) {
        return 0;
    }
    // Halves go to the even neighbour. 2.5 has the floor 2, which is even, and gives 2; 3.5 has
    // the floor 3 and gives 4; -2.5 has the floor -3 with a fraction of 0.5 and gives -2.
    double whole = std::floor(value);
    const double fraction = value - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0))
        whole += 1;
    // Checked after rounding, since 32767.5 has become 32768 by now and no longer fits.
    if (!(whole >= -32768 && whole <= 32767))
        return std::nullopt;
    return static_cast<int>(whole);
}

TamReport convertTAMTC(TamJob& job, const fs::FileOps& files)
{
    Converter c(job, files);
    if (!c.opening(kTcTexts))
        return c.report();
    const auto& lines = c.lines();
    for (size_t i = 3; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        // Split at the first blank, so the target may contain blanks and the source cannot. A line
        // without one, an empty line included, stops the conversion and discards what was copied
        // so far.
        const size_t blank = line.find(' ');
        if (blank == std::string::npos) {
            c.unexpected();
            return c.report();
        }
        const std::string source = line.substr(0, blank);
        const std::string target = line.substr(blank + 1);
        // The second check is not made once the first has refused, so a line with two bad halves
        // is reported once.
        if (c.refuse(line, source) || c.refuse(line, target))
            continue;
        c.copyMember(c.packageFolder() + "\\" + source, target);
    }
    return c.finish();
}

TamReport convertTAMAI(TamJob& job, const fs::FileOps& files)
{
    Converter c(job, files);
    if (!c.opening(kAiTexts))
        return c.report();
    // The packed members are numbered beside the data file: "C:\p\x.ai" leads to "C:\p\x(1)" for
    // the fourth line. The line itself only says what the file is called in the release.
    const std::string stem = withoutLast(job.dataFile, 3);
    const auto& lines = c.lines();
    int k = 1;
    // k advances for a refused line too, which keeps each number matched to its own line.
    for (size_t i = 3; i < lines.size(); ++i, ++k) {
        if (c.refuse(lines[i], lines[i]))
            continue;
        c.copyMember(stem + "(" + std::to_string(k) + ")", lines[i]);
    }
    return c.finish();
}

TamReport convertTAMMutator(TamJob& job, const fs::FileOps& files)
{
    Converter c(job, files);
    if (!c.opening(kMutatorTexts))
        return c.report();
    const std::string fileName = dataFileNameOf(job);
    const std::string base = withoutLast(fileName, 4);
    // The same name serves as source and as target, so one check covers both.
    auto member = [&](const std::string& name) {
        if (!c.refuse(name, name))
            c.copyMember(c.packageFolder() + "\\" + name, name);
    };
    // True only when the name starts with "}{". Such a mutator is one .ccx file; no .sm is copied
    // and the count line is not looked at.
    if (fileName.rfind("}{", 0) == 0) {
        member(base + ".ccx");
        return c.finish();
    }
    files.host().tell(
        Message(MsgId::TamSoftMutator, Message(catalogue::info(job.targetKind).shortMsg)));
    member(base + ".sm");
    const auto& lines = c.lines();
    // The fourth line holds the number of .ccx files, "x(1).ccx" onwards for "x.tam". Without that
    // line the count is 0, and 0 or less copies the .sm alone. A number out of range stops the
    // run.
    const auto count = lines.size() > 3 ? mutatorCount(lines[3]) : std::optional<int>(0);
    if (!count) {
        c.unexpected();
        return c.report();
    }
    for (int k = 1; k <= *count; ++k)
        member(base + "(" + std::to_string(k) + ")" + ".ccx");
    return c.finish();
}

TamReport convertTAMUnitPack(TamJob& job, const fs::FileOps& files)
{
    Converter c(job, files);
    if (!c.opening(kPackTexts))
        return c.report();
    const auto& lines = c.lines();
    // Members start at the third line, because this type has no codes line.
    for (size_t i = 2; i < lines.size(); ++i) {
        const std::string& unit = lines[i];
        // Checked before the extensions are added, so that an empty line is refused as an empty
        // path and does not turn into ".ufo".
        if (c.refuse(unit, unit))
            continue;
        c.copyMember(c.packageFolder() + "\\" + unit + ".ufo", unit + ".ufo");
        // The text file is optional. It is looked for first because `copyMember` would report an
        // absent one as missing.
        if (files.DoesFileExist(c.packageFolder() + "\\" + unit + ".txt"))
            c.copyMember(c.packageFolder() + "\\" + unit + ".txt", unit + ".txt");
    }
    return c.finish();
}

// Does without `opening`: no line of the data file is read, and the release takes its name from
// the file name less its last four characters, so "x.ufo" gives "x".
TamReport convertTAMUfo(TamJob& job, const fs::FileOps& files)
{
    Converter c(job, files);
    const size_t cut = job.dataFile.find_last_of('\\');
    const std::string name =
        withoutLast(cut == std::string::npos ? job.dataFile : job.dataFile.substr(cut + 1), 4);
    if (!c.makeRelease(name))
        return c.report();
    c.copyMember(c.packageFolder() + "\\" + name + ".ufo", name + ".ufo");
    const std::string about = c.packageFolder() + "\\" + name + ".txt";
    // Here the optional text beside the .ufo becomes the release's description, under the name the
    // other types write theirs to.
    if (files.DoesFileExist(about))
        c.copyMember(about, "info.txt");
    return c.finish();
}

TamReport convertTAM(TamType type, TamJob& job, const fs::FileOps& files)
{
    switch (type) {
    case TamType::TC:
        return convertTAMTC(job, files);
    case TamType::AI:
        return convertTAMAI(job, files);
    case TamType::Mutator:
        return convertTAMMutator(job, files);
    case TamType::Map:
    case TamType::Unit:
        return convertTAMUfo(job, files);
    case TamType::UnitPack:
        return convertTAMUnitPack(job, files);
    }
    // Reached only with a value that is none of the cases above; nothing has been read or written
    // then.
    return {};
}

} // namespace korvan::importer
