// The one class through which files and folders are moved, copied, deleted and looked up.
// It keeps the shape of a shell file-operation request; the operations themselves are
// plain file-system calls of the platform layer.
#pragma once

#include "platform/Platform.h"

#include <cstdint>
#include <string>

namespace korvan::fs {

class clsFileAPI
{
public:
    enum Operation : std::uint32_t
    {
        OpMove = 1,
        OpCopy = 2,
        OpDelete = 3,
        OpRename = 4
    };
    enum Flag : std::uint16_t
    {
        AllowUndo = 0x40,
        FilesOnly = 0x80,
        NoConfirmation = 0x10,
        Silent = 0x4,
        SimpleProgress = 0x100
    };

    // Clears the flags, then sets those asked for. Always returns false.
    bool SetFlags(bool useAllowUndo = false, bool useFilesOnly = false,
                  bool useNoConfirmation = false, bool useSilent = false,
                  bool useSimpleProgress = false);

    const std::string& SourceFile() const { return source_; }
    void SourceFile(const std::string& path) { source_ = path; }
    const std::string& DestinationFile() const { return destination_; }
    void DestinationFile(const std::string& path) { destination_ = path; }

    // Each returns true whatever the file system reports, as callers test afterwards.
    bool CopyFile(const std::string& FromFile = "", const std::string& ToFile = "");
    bool DeleteFile(const std::string& FromFile = "");
    bool MoveFile(const std::string& FromFile = "", const std::string& ToFile = "");
    bool RenameFile(const std::string& FromFile = "", const std::string& ToFile = "");

    bool DoesFileExist(const std::string& FromFile = "");
    bool DoesFolderExist(const std::string& FromFolder = "");

    std::uint32_t operation() const { return operation_; }
    // How the last operation went (for a move, the guard and the move are one step).
    const platform::Status& lastStatus() const { return last_; }
    std::uint16_t flags() const { return flags_; }

private:
    bool findEntry(const std::string& filePath, const std::string& folderPath) const;
    // A non-empty argument replaces the source (and destination), then the operation runs.
    bool start(Operation operation, const std::string& FromFile, const std::string& ToFile);
    void run();

    void* ownerWindow_ = nullptr; // always none
    std::uint32_t operation_ = 0;
    std::string source_;
    std::string destination_;
    std::uint16_t flags_ = 0;
    bool aborted_ = false; // never read
    platform::Status last_;
};

} // namespace korvan::fs
