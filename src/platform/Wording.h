// The platform's words for the failures it finds itself (no call of the system failed, or
// the system's own reason would mislead): formats with %1 .. %3 where the file or the
// figures go. Each is also a message format of the core, so a host words it in the person's
// language; a test holds the two lists together.
#pragma once

namespace korvan::platform::wording {

inline constexpr const char* kNoFolderGiven = "No folder given";
inline constexpr const char* kNoTargetGiven = "No target given";
inline constexpr const char* kFolderFull = "The folder \"%1\" is full.";
inline constexpr const char* kFileInUse = "The file \"%1\" is in use by another program";
inline constexpr const char* kFileNotOpen = "The file is not open";
inline constexpr const char* kNoFile = "\"%1\" is no file";
inline constexpr const char* kNoFolder = "\"%1\" is no folder";
inline constexpr const char* kIsFolder = "\"%1\" is a folder";
inline constexpr const char* kIsMissing = "\"%1\" is missing";
inline constexpr const char* kSourceMissing = "The source \"%1\" is missing";
inline constexpr const char* kTargetExists = "The target \"%1\" exists already";
inline constexpr const char* kCopyShort = "The copy of \"%1\" came out %2 of %3 bytes long";
inline constexpr const char* kCannotMoveBecause = "Cannot move \"%1\": %2";
inline constexpr const char* kCannotFlushFile = "Cannot flush \"%1\"";
inline constexpr const char* kNotExecutable =
    "Cannot start \"%1\": it is not an executable program";
inline constexpr const char* kNotOnPath = "Cannot start \"%1\": no such program on the PATH";
inline constexpr const char* kNameNotUtf8 =
    "Cannot start \"%1\": Invalid or incomplete multibyte or wide character";
inline constexpr const char* kBadCharacters = "Invalid or incomplete multibyte or wide character";
inline constexpr const char* kLockedByOther = "\"%1\" is locked by another program";
inline constexpr const char* kHeldByOther = "\"%1\" is held by another program";
inline constexpr const char* kRecycleBinRefused = "The Recycle Bin did not take \"%1\" (%2).";
inline constexpr const char* kPutBackFromRecycleBin = "Put \"%1\" back from the Recycle Bin.";
inline constexpr const char* kNoValue = "no value";

inline constexpr const char* kAll[] = {kNoFolderGiven,
                                       kNoTargetGiven,
                                       kFolderFull,
                                       kFileInUse,
                                       kFileNotOpen,
                                       kNoFile,
                                       kNoFolder,
                                       kIsFolder,
                                       kIsMissing,
                                       kSourceMissing,
                                       kTargetExists,
                                       kCopyShort,
                                       kCannotMoveBecause,
                                       kCannotFlushFile,
                                       kNotExecutable,
                                       kNotOnPath,
                                       kNameNotUtf8,
                                       kBadCharacters,
                                       kLockedByOther,
                                       kHeldByOther,
                                       kRecycleBinRefused,
                                       kPutBackFromRecycleBin,
                                       kNoValue};

} // namespace korvan::platform::wording
