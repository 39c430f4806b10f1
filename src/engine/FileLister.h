// The file lister's work without its window: the tree of every file and folder below the
// TA directory, written to "FileList.txt" there and kept as the text the window shows.
#pragma once

#include "fs/Disk.h"
#include "fs/FileOps.h"
#include "host/Message.h"
#include "platform/Platform.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace korvan::engine {

inline constexpr const char* kFileListName = "FileList.txt";
// The most the window's text box takes, in bytes of its text (line breaks included); the
// toolkit's box has no limit of its own, so the listing sets one.
inline constexpr std::size_t kFileListScreenLimit = 1'000'000;
inline constexpr const char* kOutOfSpaceMarker = "*****";

// `theText` repeated `numTimes` times; the empty string for 0 or less. Never asks.
std::string xTimes(const std::string& theText, int numTimes);

class FileLister
{
public:
    FileLister(const fs::FileOps& files, std::string taDir,
               std::size_t screenLimit = kFileListScreenLimit);

    // Lists the whole TA directory: "FileList.txt" (created or replaced, locked while
    // written) gets every line, the screen text as many as fit, then the out-of-space lines.
    // False when "FileList.txt" could not be written (`fileError()` says why; the screen
    // text is complete all the same). Pumps once per folder entry; never asks.
    bool run();

    // The tree as the window shows it, lines ending with CR LF; a list cut short ends with
    // the marker and the English of MsgId::ListOutOfSpace.
    const std::string& screenText() const { return screen_; }
    bool outOfSpace() const { return outOfSpace_; }
    const platform::Status& fileFailure() const { return fileFailure_; }
    const std::string& fileError() const { return fileFailure_.message(); }
    std::string fileListPath() const
    {
        return listFile_.empty() ? taDir_ + "\\" + kFileListName : listFile_;
    }
    // Writes the list to this file (a program path) instead of the TA directory's.
    void writeTo(std::string listFile) { listFile_ = std::move(listFile); }

private:
    void doFileList(const std::string& theDir, std::int16_t theLevel = 0);
    void addListLine(std::string line);
    void flushFile();

    const fs::FileOps& files_;
    std::string taDir_;
    std::size_t screenLimit_;
    std::string listFile_;
    fs::LockedFile file_;
    std::string pending_; // file bytes not yet written (written in large pieces)
    bool fileOk_ = false;
    platform::Status fileFailure_;
    std::string screen_;
    bool outOfSpace_ = false;
};

} // namespace korvan::engine
