#include "engine/FileLister.h"

#include "fs/Disk.h"
#include "fs/NameList.h"
#include "platform/Platform.h"

namespace korvan::engine {

namespace {
constexpr const char* kCrLf = "\r\n";
// The file is written in pieces of this size rather than one call per line.
constexpr std::size_t kFilePiece = std::size_t{64} * 1024;
// What the out-of-space ending takes off the screen text before its marker.
constexpr std::size_t kOutOfSpaceCut = 100;

void removeEvery(std::string& text, const std::string& what)
{
    if (what.empty())
        return;
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(what, from)) != std::string::npos; from = at + what.size())
        out.append(text, from, at - from);
    out.append(text, from, std::string::npos);
    text.swap(out);
}
} // namespace

std::string xTimes(const std::string& theText, int numTimes)
{
    std::string out;
    for (int i = 0; i < numTimes; ++i)
        out += theText;
    return out;
}

FileLister::FileLister(const fs::FileOps& files, std::string taDir, std::size_t screenLimit)
    : files_(files), taDir_(std::move(taDir)), screenLimit_(screenLimit)
{
}

bool FileLister::run()
{
    outOfSpace_ = false;
    screen_.clear();
    pending_.clear();
    fileFailure_ = {};
    // The file exists while the listing runs, so it lists itself.
    const platform::Status opened = file_.open(fileListPath(), fs::LockedFile::Mode::Write);
    fileOk_ = opened.ok();
    if (!fileOk_)
        fileFailure_ = opened;
    files_.host().pump();
    // The program prepares a heading ("Files in ...") and empties the box before the first
    // tree line; the list here begins with the root line, as the file does.
    doFileList(taDir_, 0);
    flushFile();
    if (file_.isOpen())
        file_.close();

    if (outOfSpace_) {
        screen_.resize(screen_.size() > kOutOfSpaceCut ? screen_.size() - kOutOfSpaceCut : 0);
        screen_ += std::string(kOutOfSpaceMarker) + kCrLf +
                   english(Message(MsgId::ListOutOfSpace)) + kCrLf;
    }
    return fileOk_;
}

void FileLister::doFileList(const std::string& theDir, std::int16_t theLevel)
{
    addListLine(xTimes("| ", theLevel) + "+ " + theDir + "\\");
    fs::NameList names;
    if (files_.fileArray(names, theDir))
        for (const auto& f : names)
            addListLine(xTimes("| ", theLevel + 1) + "> " + theDir + "\\" + f);
    // A folder that cannot be listed contributes its own line only.
    files_.folderArray(names, theDir);
    const fs::NameList folders = names;
    for (const auto& s : folders) {
        // A link to a folder is listed as a folder of its own but not walked: links that
        // lead back up the tree would never end.
        if (fs::isLink(theDir + "\\" + s))
            addListLine(xTimes("| ", theLevel + 1) + "+ " + theDir + "\\" + s + "\\");
        else
            doFileList(theDir + "\\" + s, static_cast<std::int16_t>(theLevel + 1));
    }
}

void FileLister::addListLine(std::string line)
{
    removeEvery(line, taDir_);
    if (fileOk_) {
        pending_ += line;
        pending_ += kCrLf;
        if (pending_.size() >= kFilePiece)
            flushFile();
    }
    // A line the box cannot take is left out; the next one is tried again.
    if (screen_.size() + line.size() + 2 > screenLimit_) {
        outOfSpace_ = true;
        return;
    }
    screen_ += line;
    screen_ += kCrLf;
}

void FileLister::flushFile()
{
    if (!fileOk_ || pending_.empty())
        return;
    if (const platform::Status written = file_.write(pending_); !written) {
        fileOk_ = false;
        fileFailure_ = written;
    }
    pending_.clear();
}

} // namespace korvan::engine
