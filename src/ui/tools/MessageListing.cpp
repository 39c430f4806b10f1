// Written by scripts/message-listing from src/host/Messages.def: do not edit.
#include "ui/tools/MessageText.h"

#include <QtGlobal>

namespace korvan::ui {

namespace {

// clang-format off
const char* const kListing[] = {
    QT_TRANSLATE_NOOP("Core", "... and %1 more"), // AndMore
    QT_TRANSLATE_NOOP("Core", "%1 %2 of %3 files could not be moved:%4"), // MovesFailed
    QT_TRANSLATE_NOOP("Core", "Korvan will not %1 while its last change journal is not undone:\n\n%2\n\nNothing was changed. Start Korvan again once the cause is mended."), // RefusedWhileUnclean
    QT_TRANSLATE_NOOP("Core", "lay in a setup"), // ActLayInSetup
    QT_TRANSLATE_NOOP("Core", "start the game"), // ActStartGame
    QT_TRANSLATE_NOOP("Core", "check the weapon IDs"), // ActCheckWeaponIds
    QT_TRANSLATE_NOOP("Core", "clean the TA directory"), // ActClean
    QT_TRANSLATE_NOOP("Core", "undo the last clean"), // ActUndoClean
    QT_TRANSLATE_NOOP("Core", "The TA directory holds only the game's and Korvan's own files: there is nothing to clean."), // CleanNothing
    QT_TRANSLATE_NOOP("Core", "This will move ALL non-CD/non-KVN files from your TA Directory into a CleanedFiles subdirectory.\n\nThese will be moved:%1\n\nAre you sure you want to do this?"), // CleanAsk
    QT_TRANSLATE_NOOP("Core", "Korvan could not write the record of the clean \"%1\", so nothing was moved.\n\n%2"), // CleanRecordNotWritten
    QT_TRANSLATE_NOOP("Core", "Clean TA Directory"), // CleanTitle
    QT_TRANSLATE_NOOP("Core", "Moved into CleanedFiles:"), // CleanMovedHeading
    QT_TRANSLATE_NOOP("Core", "Not moved (left in the TA directory):"), // CleanNotMoved
    QT_TRANSLATE_NOOP("Core", "The cleaner could not finish:"), // CleanCouldNotFinish
    QT_TRANSLATE_NOOP("Core", "Korvan could not finish the record of the clean \"%1\": the next start puts the cleaned files back.\n\n%2"), // CleanRecordNotFinished
    QT_TRANSLATE_NOOP("Core", "Korvan could not remove the record of the clean \"%1\".\n\n%2"), // CleanRecordNotRemoved
    QT_TRANSLATE_NOOP("Core", "Korvan could not update the record of the clean \"%1\".\n\n%2"), // CleanRecordNotUpdated
    QT_TRANSLATE_NOOP("Core", "There is no clean to undo."), // CleanNoUndo
    QT_TRANSLATE_NOOP("Core", "Korvan could not read the record of the clean \"%1\", so nothing was put back.\n\n%2"), // CleanRecordNotRead
    QT_TRANSLATE_NOOP("Core", "Its content makes no sense."), // CleanRecordSenseless
    QT_TRANSLATE_NOOP("Core", "Undo Last Clean"), // CleanUndoTitle
    QT_TRANSLATE_NOOP("Core", "Put back from CleanedFiles:"), // CleanPutBackHeading
    QT_TRANSLATE_NOOP("Core", "Left in CleanedFiles (their place in the TA directory is taken):"), // CleanLeftHeading
    QT_TRANSLATE_NOOP("Core", "These stay in CleanedFiles: their place in the TA directory is taken.%1"), // CleanStay
    QT_TRANSLATE_NOOP("Core", "Neither in CleanedFiles nor in the TA directory:"), // CleanLostHeading
    QT_TRANSLATE_NOOP("Core", "The last clean of the TA directory was stopped before it ended: what it had moved is back in place."), // CleanHealed
    QT_TRANSLATE_NOOP("Core", "The last clean of the TA directory was stopped before it ended. These could not be put back and stay in CleanedFiles (\"Undo Last Clean\" tries again):%1"), // CleanHealedPartly
    QT_TRANSLATE_NOOP("Core", "Could not move %1: %2"), // CouldNotMove
    QT_TRANSLATE_NOOP("Core", "%1: %2"), // MoveFailure
    QT_TRANSLATE_NOOP("Core", "Done"), // Done
    QT_TRANSLATE_NOOP("Core", "Done, but %1 of %2 files could not be moved"), // DoneButNotMoved
    QT_TRANSLATE_NOOP("Core", "Done, but %1 of %2 files could not be put back"), // DoneButNotPutBack
    QT_TRANSLATE_NOOP("Core", "Done, but the build menus could not be rebuilt"), // DoneButMenus
    QT_TRANSLATE_NOOP("Core", "Korvan could not lay in the whole setup:"), // ApplyIncomplete
    QT_TRANSLATE_NOOP("Core", "Korvan passed over these entries of the chosen releases; they would take the place of Korvan's own files:%1"), // ApplyPassedOverOwn
    QT_TRANSLATE_NOOP("Core", "Korvan passed over these entries of the chosen releases; the journal could not carry them back safely:%1"), // ApplyPassedOverUnsafe
    QT_TRANSLATE_NOOP("Core", "Korvan could not read its change journal \"%1\", so it has not put your TA directory back as it was.\n%2"), // JournalUnreadable
    QT_TRANSLATE_NOOP("Core", "Korvan's change journal \"%1\" cannot be undone (%2) and could not be kept aside.\n%3"), // JournalNotKeptAside
    QT_TRANSLATE_NOOP("Core", "Korvan's change journal \"%1\" cannot be undone (%2); nothing was put back. It was kept as \"%3\".%4"), // JournalKeptAside
    QT_TRANSLATE_NOOP("Core", "Korvan cannot update its change journal in \"%1\", so it has not put your TA directory back as it was.\n%2"), // JournalNotWritable
    QT_TRANSLATE_NOOP("Core", "Resetting TA Directory..."), // ResetTitle
    QT_TRANSLATE_NOOP("Core", "Undoing all changes..."), // ResetHeading
    QT_TRANSLATE_NOOP("Core", "Unmoving Files..."), // ResetUnmoving
    QT_TRANSLATE_NOOP("Core", "Removing Extra Subdirectories..."), // ResetRemovingFolders
    QT_TRANSLATE_NOOP("Core", "The journal was kept as \"%1\"."), // JournalKeptAs
    QT_TRANSLATE_NOOP("Core", "The journal could not be kept aside: %1"), // JournalNotKeptAs
    QT_TRANSLATE_NOOP("Core", "The moves could not be flushed to the disk: %1"), // MovesNotFlushed
    QT_TRANSLATE_NOOP("Core", "Korvan could not update its change journal \"%1\" after putting your TA directory back.\n%2"), // JournalNotUpdated
    QT_TRANSLATE_NOOP("Core", "Removing zoMenuMod Data Files..."), // ResetRemovingMenuMod
    QT_TRANSLATE_NOOP("Core", "The change journal holds entries that lead outside the TA directory or into Korvan's own folders; they were left alone:%1"), // JournalEntriesRefused
    QT_TRANSLATE_NOOP("Core", "These files were neither in the TA directory nor back where they came from, so nothing could be put back for them:%1"), // ResetLost
    QT_TRANSLATE_NOOP("Core", "Korvan could not put your TA directory back as it was:"), // ResetIncomplete
    QT_TRANSLATE_NOOP("Core", "%1 of %2 files could not be put back; they stay in the change journal and the next start tries again."), // ResetMovesLeft
    QT_TRANSLATE_NOOP("Core", "Korvan could not read its record of the moved files' sizes and times \"%1\" (%2), so the files put back were not checked."), // UndoRecordUnreadable
    QT_TRANSLATE_NOOP("Core", "No record of the moved files' sizes and times was found: the files put back were not checked."), // UndoNoRecord
    QT_TRANSLATE_NOOP("Core", "Checked %1 file(s) put back: all are as they were."), // UndoAllAsThey
    QT_TRANSLATE_NOOP("Core", "Checked %1 file(s) put back: %2 are not as they were:"), // UndoSomeDiffer
    QT_TRANSLATE_NOOP("Core", "Changed: %1"), // UndoChangedLine
    QT_TRANSLATE_NOOP("Core", "Not back: %1"), // UndoNotBackLine
    QT_TRANSLATE_NOOP("Core", "changed: %1"), // UndoChangedItem
    QT_TRANSLATE_NOOP("Core", "not back: %1"), // UndoNotBackItem
    QT_TRANSLATE_NOOP("Core", "These files are not as they were when the setup was laid in: the game or another program changed them while the setup was in, or they could not be put back. Korvan has left them as they are.%1"), // UndoDiffer
    QT_TRANSLATE_NOOP("Core", "I was trying to move \"%1\" to \"%2\" and failed.\n\nEither the source file was not found, or the destination file already exists"), // MoveFileNotFoundOrTaken
    QT_TRANSLATE_NOOP("Core", "I was trying to move \"%1\" to \"%2\" and failed.\n\n%3"), // MoveFileFailed
    QT_TRANSLATE_NOOP("Core", "The file \"%1\" exists already.\n\nReplace it?"), // CopyReplace
    QT_TRANSLATE_NOOP("Core", "Enabling zoMenuMod..."), // MenuEnabling
    QT_TRANSLATE_NOOP("Core", "Checking Folders"), // MenuCheckingFolders
    QT_TRANSLATE_NOOP("Core", "One of the conversions you have enabled includes a \"%1\" folder.\n\nThe zoMenuMod requires that this folder NOT EXIST in order to work, and therefore is NOT being activated."), // MenuFolderInTheWay
    QT_TRANSLATE_NOOP("Core", "Korvan could not record the folders of the build menu modifier, so it is not being activated.\n\n%1"), // MenuRecordNotWritten
    QT_TRANSLATE_NOOP("Core", "Extracting Data Files"), // MenuExtracting
    QT_TRANSLATE_NOOP("Core", "Copying Data Files"), // MenuCopying
    QT_TRANSLATE_NOOP("Core", "Getting units from GUIs"), // MenuUnitsFromGuis
    QT_TRANSLATE_NOOP("Core", "Getting units from download TDFs"), // MenuUnitsFromDownloads
    QT_TRANSLATE_NOOP("Core", "Compressing Menus"), // MenuCompressing
    QT_TRANSLATE_NOOP("Core", "Not Compressing Menus"), // MenuNotCompressing
    QT_TRANSLATE_NOOP("Core", "Build menu of %1 is full: %2 left out"), // MenuFull
    QT_TRANSLATE_NOOP("Core", "Converting GUI data to download TDF data"), // MenuConverting
    QT_TRANSLATE_NOOP("Core", "Writing download TDFs"), // MenuWritingDownloads
    QT_TRANSLATE_NOOP("Core", "Unit name \"%1\" is no file name: no download file"), // MenuUnitNameNoFile
    QT_TRANSLATE_NOOP("Core", "Could not write the build menus"), // MenuNotWritten
    QT_TRANSLATE_NOOP("Core", "The build menu modifier could not write its files, so it is not active:%1"), // MenuNotActive
    QT_TRANSLATE_NOOP("Core", "Not all ASCII characters are permitted in display names.\n\nThe offending characters have been removed, but you may want to change it."), // AddNameCleaned
    QT_TRANSLATE_NOOP("Core", "You have to enter a display name.\n\nPlease do so now."), // AddNameMissing
    QT_TRANSLATE_NOOP("Core", "The folder \"%1\" could not be made.\n\nPlease choose a different display name, or check that the Korvan folder can be written to."), // AddFolderNotMade
    QT_TRANSLATE_NOOP("Core", "The about text could not be written to \"%1\"."), // AddAboutNotWritten
    QT_TRANSLATE_NOOP("Core", "These entries of the archive were not installed:\n%1"), // AddEntriesRefused
    QT_TRANSLATE_NOOP("Core", "The %1 %2 has been added successfully!"), // AddDone
    QT_TRANSLATE_NOOP("Core", "You must select both a TAM and KVN release type.\n\nPlease do so now."), // TamTypesMissing
    QT_TRANSLATE_NOOP("Core", "Sorry, it looks like that isn't a valid file.\n\nPlease choose a different one."), // TamNoFile
    QT_TRANSLATE_NOOP("Core", "That file doesn't have the right extension.\n\nPlease choose a different one."), // TamWrongExtension
    QT_TRANSLATE_NOOP("Core", "Illegal characters found in name \"%1\".\n\nIt has been changed to \"%2\"."), // TamNameCleaned
    QT_TRANSLATE_NOOP("Core", "You have selected a Mutator that includes a Soft Mutator.\n\nKorvan cannot yet process .sm files, so this %1 will most likely not work."), // TamSoftMutator
    QT_TRANSLATE_NOOP("Core", "Both the \"%1\" %2 and the \"%3\" %4 include a file destined for \"%5\".\n\nDo you want to use the \"%6\" one instead of the \"%7\" one?\n(Choose Yes if you're not sure)"), // ClashQuestion
    QT_TRANSLATE_NOOP("Core", "Korvan has checked the setup before moving anything, and it would not go in whole:%1\n\nNothing has been moved yet. Cancel changes nothing; Continue lays the setup in all the same, and the moves that fail are skipped and told."), // PreflightReport
    QT_TRANSLATE_NOOP("Core", "These files differ only in letter case and would land on one place, which the game sees as one file. Keep one of each (remove or rename the other):"), // PreflightCaseTwins
    QT_TRANSLATE_NOOP("Core", "These files are no longer where the setup expects them (something changed the folders after Korvan listed them). Close Korvan and start it again, so that it lists the releases anew:"), // PreflightGone
    QT_TRANSLATE_NOOP("Core", "These places in the game folder are taken by files the setup does not move away. Move them out of the game folder (\"Clean TA Directory\" does it for files that are not the game's):"), // PreflightTaken
    QT_TRANSLATE_NOOP("Core", "These files stand where the setup needs a folder. Move them out of the game folder (\"Clean TA Directory\" does it for files that are not the game's):"), // PreflightFileForFolder
    QT_TRANSLATE_NOOP("Core", "Korvan may not make or remove files in these folders. Give your user the right to write in them (or make the drive writable):"), // PreflightNoRight
    QT_TRANSLATE_NOOP("Core", "Korvan could not find out whether it may write in these folders:"), // PreflightRightUnknown
    QT_TRANSLATE_NOOP("Core", "Korvan could not find out how much room there is for the files it copies onto another drive:"), // PreflightRoomUnknown
    QT_TRANSLATE_NOOP("Core", "Windows cannot hold these names. Rename the files in their release:"), // PreflightWindowsNames
    QT_TRANSLATE_NOOP("Core", "These paths are longer than the 259 characters the game and most Windows programs can open. Move the game to a shorter folder or shorten the names:"), // PreflightTooLong
    QT_TRANSLATE_NOOP("Core", "Korvan could not find out whether the game is running:"), // PreflightRunningUnknown
    QT_TRANSLATE_NOOP("Core", "The game is running from this game folder. Close it first, then lay the setup in:"), // PreflightRunning
    QT_TRANSLATE_NOOP("Core", "There is not enough room on the drive of \"%1\": the setup copies %2 file(s) of %3 there from another drive, and %4 are free (Korvan keeps %5 spare). Free some room, or keep the releases on the game's drive:"), // PreflightNoRoom
    QT_TRANSLATE_NOOP("Core", "Install From Archive"), // InstallTitle
    QT_TRANSLATE_NOOP("Core", "Reading %1"), // InstallReading
    QT_TRANSLATE_NOOP("Core", "Installing %1"), // InstallInstalling
    QT_TRANSLATE_NOOP("Core", "as the %1 \"%2\""), // InstallAsThe
    QT_TRANSLATE_NOOP("Core", "Not installed: %1"), // InstallNotInstalled
    QT_TRANSLATE_NOOP("Core", "Installed %1 files into %2"), // InstallDone
    QT_TRANSLATE_NOOP("Core", "\"%1\" is no display name: use blanks, letters A to Z, digits and ( ) - . / _ only."), // InstallBadName
    QT_TRANSLATE_NOOP("Core", "The archive holds no file that can be installed. Nothing was installed."), // InstallNothing
    QT_TRANSLATE_NOOP("Core", "A %1 named \"%2\" exists already. Please choose another name."), // InstallNameTaken
    QT_TRANSLATE_NOOP("Core", "The archive unpacks to %1, more than %2, the limit of one release (the setting KORVAN_INSTALL_LIMIT)."), // InstallOverLimit
    QT_TRANSLATE_NOOP("Core", "The archive unpacks to %1 from %2, far more than any release packs to: it looks like an archive bomb."), // InstallBomb
    QT_TRANSLATE_NOOP("Core", "The free space on the disk of \"%1\" cannot be told."), // InstallNoFreeSpace
    QT_TRANSLATE_NOOP("Core", "The release needs %1 on the disk, which has %2 free. Nothing was installed."), // InstallNoRoom
    QT_TRANSLATE_NOOP("Core", "A temporary folder could not be made: %1"), // InstallNoStaging
    QT_TRANSLATE_NOOP("Core", "The installation was cancelled. Nothing was installed."), // InstallCancelled
    QT_TRANSLATE_NOOP("Core", "%1. Nothing was installed."), // InstallFailedNothing
    QT_TRANSLATE_NOOP("Core", "The release could not be put in place: %1"), // InstallNotPutInPlace
    QT_TRANSLATE_NOOP("Core", "The archive ended before \"%1\""), // InstallArchiveEnded
    QT_TRANSLATE_NOOP("Core", "The archive changed while it was installed (\"%1\")"), // InstallArchiveChanged
    QT_TRANSLATE_NOOP("Core", "\"%1\": %2"), // InstallEntryFailed
    QT_TRANSLATE_NOOP("Core", "\"%1\" holds more than the archive says it does"), // InstallEntryTooLong
    QT_TRANSLATE_NOOP("Core", "The archive unpacks to more than %1, the limit of one release (the setting KORVAN_INSTALL_LIMIT)"), // InstallOverLimitWhile
    QT_TRANSLATE_NOOP("Core", "The archive unpacks to far more than any release packs to (%1 times its size): it looks like an archive bomb"), // InstallBombWhile
    QT_TRANSLATE_NOOP("Core", "%1: %2"), // EntryRefused
    QT_TRANSLATE_NOOP("Core", "a link"), // RefusedLink
    QT_TRANSLATE_NOOP("Core", "a device"), // RefusedDevice
    QT_TRANSLATE_NOOP("Core", "a pipe"), // RefusedPipe
    QT_TRANSLATE_NOOP("Core", "a socket"), // RefusedSocket
    QT_TRANSLATE_NOOP("Core", "neither a file nor a folder"), // RefusedOther
    QT_TRANSLATE_NOOP("Core", "encrypted"), // RefusedEncrypted
    QT_TRANSLATE_NOOP("Core", "no name that can be read"), // RefusedNoName
    QT_TRANSLATE_NOOP("Core", "an absolute path"), // RefusedAbsolute
    QT_TRANSLATE_NOOP("Core", "a control character in its name"), // RefusedControl
    QT_TRANSLATE_NOOP("Core", "a \"..\" in its path"), // RefusedDotDot
    QT_TRANSLATE_NOOP("Core", "a \":\" in its name"), // RefusedColon
    QT_TRANSLATE_NOOP("Core", "an empty name in its path"), // RefusedEmptyName
    QT_TRANSLATE_NOOP("Core", "a folder of the name of the file \"%1\""), // RefusedFolderForFile
    QT_TRANSLATE_NOOP("Core", "a place of Korvan's own in the game folder"), // RefusedOwnPlace
    QT_TRANSLATE_NOOP("Core", "the path of an earlier entry"), // RefusedEarlier
    QT_TRANSLATE_NOOP("Core", "differs only in letter case from \"%1\""), // RefusedCaseTwin
    QT_TRANSLATE_NOOP("Core", "a file of the name of the folder \"%1\""), // RefusedFileForFolder
    QT_TRANSLATE_NOOP("Core", "Error: something bad happened"), // TamUnexpected
    QT_TRANSLATE_NOOP("Core", "Error: TAM TC Data File does not contain a TC Name."), // TamTcNoName
    QT_TRANSLATE_NOOP("Core", "Error: TAM TC Data File does not contain a TC Description."), // TamTcNoDescription
    QT_TRANSLATE_NOOP("Core", "Error: TAM TC Data File does not contain any compatability codes."), // TamTcNoCodes
    QT_TRANSLATE_NOOP("Core", "Error: TAM AI Data File does not contain an AI Name."), // TamAiNoName
    QT_TRANSLATE_NOOP("Core", "Error: TAM AI Data File does not contain a AI Description."), // TamAiNoDescription
    QT_TRANSLATE_NOOP("Core", "Error: TAM AI Data File does not contain any compatability codes."), // TamAiNoCodes
    QT_TRANSLATE_NOOP("Core", "Error: TAM Mutator Data File does not contain a Mutator Name."), // TamMutNoName
    QT_TRANSLATE_NOOP("Core", "Error: TAM Mutator Data File does not contain a Mutator Description."), // TamMutNoDescription
    QT_TRANSLATE_NOOP("Core", "Error: TAM MUT Data File does not contain any compatability codes."), // TamMutNoCodes
    QT_TRANSLATE_NOOP("Core", "Error: TAM Unit Pack Data File does not contain a Unit Pack Name."), // TamPackNoName
    QT_TRANSLATE_NOOP("Core", "Error: TAM UP Data File does not contain a UP Description."), // TamPackNoDescription
    QT_TRANSLATE_NOOP("Core", "Error: A %1 with this name already exists."), // TamNameTaken
    QT_TRANSLATE_NOOP("Core", "\"%1\": %2"), // TamMemberWhy
    QT_TRANSLATE_NOOP("Core", "\"%1\""), // TamMemberQuoted
    QT_TRANSLATE_NOOP("Core", "These members were not copied, because their paths would lead outside the package or the release folder:"), // TamMembersOutside
    QT_TRANSLATE_NOOP("Core", "These members were not copied, because they are missing in the package or could not be read:"), // TamMembersMissing
    QT_TRANSLATE_NOOP("Core", "These members could not be written into the release folder, so the conversion was taken back:"), // TamMembersUnwritten
    QT_TRANSLATE_NOOP("Core", "Korvan could not save your selection in \"%1\", so your choice is not kept.\n\n%2"), // SelectionNotSaved
    QT_TRANSLATE_NOOP("Core", "Korvan cannot write in its data directory \"%1\".\n\n%2"), // DataDirNotWritable
    QT_TRANSLATE_NOOP("Core", "Another copy of Korvan is running on this game folder (\"%1\").\n\nClose it first, then start Korvan again."), // AnotherCopyRunning
    QT_TRANSLATE_NOOP("Core", "The Korvan Data Files seem to be missing.\n\nPlease reinstall KVN."), // DataFilesMissing
    QT_TRANSLATE_NOOP("Core", "Korvan skipped what it could not read in its conflict rules \"%1\":%2"), // RulesSkipped
    QT_TRANSLATE_NOOP("Core", "Korvan could not save its conflict rules in \"%1\".\n\n%2"), // RulesNotSaved
    QT_TRANSLATE_NOOP("Core", "Korvan could not write its change journal in \"%1\", so it has changed nothing in your TA directory.\n\n%2"), // JournalNotWritten
    QT_TRANSLATE_NOOP("Core", "Rearranging TA Directory..."), // ApplyTitle
    QT_TRANSLATE_NOOP("Core", "Updating for chosen settings..."), // ApplyHeading
    QT_TRANSLATE_NOOP("Core", "Creating Needed Subdirectories..."), // ApplyMakingFolders
    QT_TRANSLATE_NOOP("Core", "Moving Files..."), // ApplyMoving
    QT_TRANSLATE_NOOP("Core", "%1 \"%2\""), // ReleaseNamed
    QT_TRANSLATE_NOOP("Core", "Line %1 of the setup file is longer than %2 characters: this is no setup file."), // SetupLineTooLong
    QT_TRANSLATE_NOOP("Core", "The setup file was written by a newer Korvan: update Korvan to read it."), // SetupNewer
    QT_TRANSLATE_NOOP("Core", "This is no Korvan setup file."), // SetupNotOne
    QT_TRANSLATE_NOOP("Core", "Line %1 of the setup file names no version."), // SetupNoVersion
    QT_TRANSLATE_NOOP("Core", "Line %1 of the setup file names no game file."), // SetupNoGameFile
    QT_TRANSLATE_NOOP("Core", "Line %1 of the setup file names no release kind (TC, AI, Race, Mod, Map or Unit)."), // SetupNoKind
    QT_TRANSLATE_NOOP("Core", "Line %1 of the setup file holds no fingerprint and name."), // SetupNoPrint
    QT_TRANSLATE_NOOP("Core", "Line %1 of the setup file names a release \"%2\" that no release can be called."), // SetupBadName
    QT_TRANSLATE_NOOP("Core", "Line %1 of the setup file names a file before any release."), // SetupFileFirst
    QT_TRANSLATE_NOOP("Core", "Line %1 of the setup file names no file."), // SetupNoFile
    QT_TRANSLATE_NOOP("Core", "Line %1 of the setup file holds no three menu modifier marks."), // SetupNoMarks
    QT_TRANSLATE_NOOP("Core", "Line %1 of the setup file is not understood (\"%2\")."), // SetupNotUnderstood
    QT_TRANSLATE_NOOP("Core", "The setup file ends early: it is cut short."), // SetupCutShort
    QT_TRANSLATE_NOOP("Core", "The setup file \"%1\" cannot be read."), // SetupUnreadable
    QT_TRANSLATE_NOOP("Core", "The file \"%1\" is far too large for a setup file."), // SetupTooLarge
    QT_TRANSLATE_NOOP("Core", "The setup file \"%1\" is written. Its code is %2."), // SetupWritten
    QT_TRANSLATE_NOOP("Core", "The setups are identical (code %1)."), // SetupsIdentical
    QT_TRANSLATE_NOOP("Core", "Compare With a Setup File"), // CompareTitle
    QT_TRANSLATE_NOOP("Core", "What differs from the setup file:"), // CompareHeading
    QT_TRANSLATE_NOOP("Core", "the game's file \"%1\""), // CompareGameFile
    QT_TRANSLATE_NOOP("Core", "missing here: %1"), // CompareMissingHere
    QT_TRANSLATE_NOOP("Core", "other game version: \"totala.exe\" differs"), // CompareOtherGame
    QT_TRANSLATE_NOOP("Core", "other contents: %1"), // CompareOtherContents
    QT_TRANSLATE_NOOP("Core", "here but not named: %1"), // CompareHereNotNamed
    QT_TRANSLATE_NOOP("Core", "  missing here: %1"), // CompareFileMissing
    QT_TRANSLATE_NOOP("Core", "  differs: %1"), // CompareFileDiffers
    QT_TRANSLATE_NOOP("Core", "  here but not named: %1"), // CompareFileHereNotNamed
    QT_TRANSLATE_NOOP("Core", "other menu modifier settings: here %1, there %2"), // CompareMarks
    QT_TRANSLATE_NOOP("Core", "\"%1\" is counted by its bytes: %2"), // FingerprintByBytes
    QT_TRANSLATE_NOOP("Core", "\"%1\" is counted by its bytes: %2: %3"), // FingerprintMemberByBytes
    QT_TRANSLATE_NOOP("Core", "\"%1\" cannot be read."), // FingerprintUnreadable
    QT_TRANSLATE_NOOP("Core", "There is no profile \"%1\"."), // ProfileNoSuch
    QT_TRANSLATE_NOOP("Core", "\"%1\" cannot be the name of a profile: a name needs letters or digits, at most 100 characters."), // ProfileBadName
    QT_TRANSLATE_NOOP("Core", "The profile \"%1\" is no profile file."), // ProfileNotOne
    QT_TRANSLATE_NOOP("Core", "There is a profile \"%1\" already."), // ProfileExists
    QT_TRANSLATE_NOOP("Core", "There is a profile \"%1\" already. Replace it with the current ticks?"), // ProfileReplace
    QT_TRANSLATE_NOOP("Core", "Delete the profile \"%1\"? Its file goes to the trash; the ticks stay as they are."), // ProfileDeleteAsk
    QT_TRANSLATE_NOOP("Core", "Please Enter The Name Of The Profile:"), // ProfileNamePrompt
    QT_TRANSLATE_NOOP("Core", "Save Profile"), // ProfileSaveTitle
    QT_TRANSLATE_NOOP("Core", "Please Enter The New Name For The Profile \"%1\":"), // ProfileRenamePrompt
    QT_TRANSLATE_NOOP("Core", "Rename Profile"), // ProfileRenameTitle
    QT_TRANSLATE_NOOP("Core", "The profile \"%1\" names releases this game folder does not have; the rest is chosen.\n\nMissing:%2"), // ProfileMissing
    QT_TRANSLATE_NOOP("Core", "No removed release can be put back."), // RemovedNone
    QT_TRANSLATE_NOOP("Core", "%1 \"%2\", removed %3"), // RemovedRelease
    QT_TRANSLATE_NOOP("Core", "Put back: %1"), // RemovedPutBack
    QT_TRANSLATE_NOOP("Core", "Cannot write the baseline \"%1\": %2"), // BaselineNotWritten
    QT_TRANSLATE_NOOP("Core", "There is no baseline of the game folder \"%1\" yet. Take one (\"verify --rebase\", or \"New Baseline\" in the window) while the folder is as it should be."), // BaselineNone
    QT_TRANSLATE_NOOP("Core", "The game folder \"%1\" compared with its baseline of %2 (%3 entries, the data directory left out):"), // BaselineHead
    QT_TRANSLATE_NOOP("Core", "The folder could not be read: %1"), // BaselineUnreadable
    QT_TRANSLATE_NOOP("Core", "Nothing has appeared, disappeared or changed since."), // BaselineNothing
    QT_TRANSLATE_NOOP("Core", "Appeared (%1):"), // BaselineAppeared
    QT_TRANSLATE_NOOP("Core", "Disappeared (%1):"), // BaselineDisappeared
    QT_TRANSLATE_NOOP("Core", "Changed (%1):"), // BaselineChanged
    QT_TRANSLATE_NOOP("Core", "%1  (%2)"), // BaselineEntryDetail
    QT_TRANSLATE_NOOP("Core", "%1  [the cleaner would move it]"), // BaselineEntryMarked
    QT_TRANSLATE_NOOP("Core", "%1  (%2)  [the cleaner would move it]"), // BaselineEntryDetailMarked
    QT_TRANSLATE_NOOP("Core", "a file before, a folder now"), // BaselineFileNowFolder
    QT_TRANSLATE_NOOP("Core", "a folder before, a file now"), // BaselineFolderNowFile
    QT_TRANSLATE_NOOP("Core", "%1 bytes before, %2 now"), // BaselineSize
    QT_TRANSLATE_NOOP("Core", "modified %1 before, %2 now"), // BaselineModified
    QT_TRANSLATE_NOOP("Core", "%1 difference(s) since the baseline."), // BaselineDifferences
    QT_TRANSLATE_NOOP("Core", "%1 difference(s) since the baseline. \"Clean TA Directory\" moves what is marked into \"CleanedFiles\"."), // BaselineDifferencesMarked
    QT_TRANSLATE_NOOP("Core", "A new baseline was taken: %1 entries."), // BaselineTaken
    QT_TRANSLATE_NOOP("Core", "No new baseline was taken: %1"), // BaselineNotTaken
    QT_TRANSLATE_NOOP("Core", "The apply would refuse to run: the last change journal is not undone (%1)."), // PreviewRefuses
    QT_TRANSLATE_NOOP("Core", "Releases:"), // PreviewReleases
    QT_TRANSLATE_NOOP("Core", "%1: %2 file(s)"), // PreviewReleaseFiles
    QT_TRANSLATE_NOOP("Core", "Clashes: %1"), // PreviewClashes
    QT_TRANSLATE_NOOP("Core", "%1: %2 / %3: %4"), // PreviewClash
    QT_TRANSLATE_NOOP("Core", "Game files parked: %1"), // PreviewParked
    QT_TRANSLATE_NOOP("Core", "EXE in place of the game's: %1"), // PreviewExe
    QT_TRANSLATE_NOOP("Core", "EXE in place of the game's: %1 (will ask)"), // PreviewExeWillAsk
    QT_TRANSLATE_NOOP("Core", "none"), // PreviewNoExe
    QT_TRANSLATE_NOOP("Core", "Questions the apply will ask: %1"), // PreviewQuestions
    QT_TRANSLATE_NOOP("Core", "Questions the apply will ask: %1 (the moves below assume %2)"), // PreviewQuestionsAssume
    QT_TRANSLATE_NOOP("Core", "Yes"), // PreviewYes
    QT_TRANSLATE_NOOP("Core", "No"), // PreviewNo
    QT_TRANSLATE_NOOP("Core", "Passed over, Korvan's own places: %1"), // PreviewOffLimits
    QT_TRANSLATE_NOOP("Core", "Folders made: %1"), // PreviewFolders
    QT_TRANSLATE_NOOP("Core", "Moves: %1"), // PreviewMoves
    QT_TRANSLATE_NOOP("Core", "%1 to %2"), // MoveFromTo
    QT_TRANSLATE_NOOP("Core", "Not checked for weapon IDs: %1"), // PreviewNotChecked
    QT_TRANSLATE_NOOP("Core", "Weapon ID clashes: %1"), // PreviewWeaponClashes
    QT_TRANSLATE_NOOP("Core", "ID %1: %2"), // PreviewWeaponClash
    QT_TRANSLATE_NOOP("Core", "The archive \"%1\" could not be opened: %2"), // WeaponArchiveNotOpened
    QT_TRANSLATE_NOOP("Core", "The startup reset would not undo:"), // PreviewResetWouldNot
    QT_TRANSLATE_NOOP("Core", "%1 wins (rule)"), // DecisionRule
    QT_TRANSLATE_NOOP("Core", "%1 wins (this time)"), // DecisionThisTime
    QT_TRANSLATE_NOOP("Core", "%1 wins (answered)"), // DecisionAnswered
    QT_TRANSLATE_NOOP("Core", "will ask"), // DecisionWillAsk
    QT_TRANSLATE_NOOP("Core", "%1 wins"), // ClashWins
    QT_TRANSLATE_NOOP("Core", "Decided by the rule: %1"), // DecidedByRule
    QT_TRANSLATE_NOOP("Core", "the whole journal, which makes no sense (%1): the start keeps it aside"), // ResetWholeJournal
    QT_TRANSLATE_NOOP("Core", "the change journal cannot be read"), // JournalCannotBeRead
    QT_TRANSLATE_NOOP("Core", "it holds NUL bytes"), // JournalHoldsNul
    QT_TRANSLATE_NOOP("Core", "it lacks its \"MKDIRS\" or \"MOVES\" line"), // JournalLacksSections
    QT_TRANSLATE_NOOP("Core", "\"%1\" %2"), // RuleReleaseNamed
    QT_TRANSLATE_NOOP("Core", "%1 wins over %2"), // RuleWinsOver
    QT_TRANSLATE_NOOP("Core", "%1: its EXE is used in place of the game's"), // ExeRuleUse
    QT_TRANSLATE_NOOP("Core", "%1: the game's EXE is kept"), // ExeRuleKeep
    QT_TRANSLATE_NOOP("Core", "four fields separated by tabs expected"), // RuleFourFields
    QT_TRANSLATE_NOOP("Core", "unknown release kind \"%1\""), // RuleUnknownKind
    QT_TRANSLATE_NOOP("Core", "\"%1\" cannot name a release"), // RuleCannotName
    QT_TRANSLATE_NOOP("Core", "a release cannot win over itself"), // RuleOverItself
    QT_TRANSLATE_NOOP("Core", "\"use\" or \"keep\" expected"), // RuleUseOrKeep
    QT_TRANSLATE_NOOP("Core", "line %1: %2"), // RulesLine
    QT_TRANSLATE_NOOP("Core", "\"%1\" cannot be read: %2"), // RulesUnreadable
    QT_TRANSLATE_NOOP("Core", "Nothing is moved in a preview"), // NothingMovedInPreview
    QT_TRANSLATE_NOOP("Core", "No free name for a temporary folder in \"%1\""), // NoFreeTemporaryName
    QT_TRANSLATE_NOOP("Core", "the copy came out of another size"), // CopyOtherSize
    QT_TRANSLATE_NOOP("Core", "Out of onscreen space.  Check file for more."), // ListOutOfSpace
    QT_TRANSLATE_NOOP("Core", "Korvan could not write the file list \"%1\".\n\n%2\n\nThe list is shown all the same; copy it with \"Copy To Clipboard\"."), // ListNotWritten
    QT_TRANSLATE_NOOP("Core", "No folder given"), // PlatformNoFolderGiven
    QT_TRANSLATE_NOOP("Core", "No target given"), // PlatformNoTargetGiven
    QT_TRANSLATE_NOOP("Core", "The folder \"%1\" is full."), // PlatformFolderFull
    QT_TRANSLATE_NOOP("Core", "The file \"%1\" is in use by another program"), // PlatformFileInUse
    QT_TRANSLATE_NOOP("Core", "The file is not open"), // PlatformFileNotOpen
    QT_TRANSLATE_NOOP("Core", "\"%1\" is no file"), // PlatformNoFile
    QT_TRANSLATE_NOOP("Core", "\"%1\" is no folder"), // PlatformNoFolder
    QT_TRANSLATE_NOOP("Core", "\"%1\" is a folder"), // PlatformIsFolder
    QT_TRANSLATE_NOOP("Core", "\"%1\" is missing"), // PlatformIsMissing
    QT_TRANSLATE_NOOP("Core", "The source \"%1\" is missing"), // PlatformSourceMissing
    QT_TRANSLATE_NOOP("Core", "The target \"%1\" exists already"), // PlatformTargetExists
    QT_TRANSLATE_NOOP("Core", "The copy of \"%1\" came out %2 of %3 bytes long"), // PlatformCopyShort
    QT_TRANSLATE_NOOP("Core", "Cannot move \"%1\": %2"), // PlatformCannotMoveBecause
    QT_TRANSLATE_NOOP("Core", "Cannot flush \"%1\""), // PlatformCannotFlushFile
    QT_TRANSLATE_NOOP("Core", "Cannot start \"%1\": it is not an executable program"), // PlatformNotExecutable
    QT_TRANSLATE_NOOP("Core", "Cannot start \"%1\": no such program on the PATH"), // PlatformNotOnPath
    QT_TRANSLATE_NOOP("Core", "Cannot start \"%1\": Invalid or incomplete multibyte or wide character"), // PlatformNameNotUtf8
    QT_TRANSLATE_NOOP("Core", "Invalid or incomplete multibyte or wide character"), // PlatformBadCharacters
    QT_TRANSLATE_NOOP("Core", "\"%1\" is locked by another program"), // PlatformLockedByOther
    QT_TRANSLATE_NOOP("Core", "\"%1\" is held by another program"), // PlatformHeldByOther
    QT_TRANSLATE_NOOP("Core", "The Recycle Bin did not take \"%1\" (%2)."), // PlatformRecycleBinRefused
    QT_TRANSLATE_NOOP("Core", "Put \"%1\" back from the Recycle Bin."), // PlatformPutBackFromRecycleBin
    QT_TRANSLATE_NOOP("Core", "no value"), // PlatformNoValue
    QT_TRANSLATE_NOOP("Core", "Cannot write \"%1\": %2"), // StepCannotWrite
    QT_TRANSLATE_NOOP("Core", "Cannot read \"%1\": %2"), // StepCannotRead
    QT_TRANSLATE_NOOP("Core", "Cannot make the folder \"%1\": %2"), // StepCannotMakeTheFolder
    QT_TRANSLATE_NOOP("Core", "Cannot make the folder for \"%1\": %2"), // StepCannotMakeTheFolderFor
    QT_TRANSLATE_NOOP("Core", "Cannot list \"%1\": %2"), // StepCannotList
    QT_TRANSLATE_NOOP("Core", "Cannot list the folder \"%1\": %2"), // StepCannotListTheFolder
    QT_TRANSLATE_NOOP("Core", "Cannot start \"%1\": %2"), // StepCannotStart
    QT_TRANSLATE_NOOP("Core", "Cannot copy \"%1\": %2"), // StepCannotCopy
    QT_TRANSLATE_NOOP("Core", "Cannot replace \"%1\": %2"), // StepCannotReplace
    QT_TRANSLATE_NOOP("Core", "Cannot open \"%1\": %2"), // StepCannotOpen
    QT_TRANSLATE_NOOP("Core", "Cannot create \"%1\": %2"), // StepCannotCreate
    QT_TRANSLATE_NOOP("Core", "Cannot create the lock file \"%1\": %2"), // StepCannotCreateTheLockFile
    QT_TRANSLATE_NOOP("Core", "Cannot lock \"%1\": %2"), // StepCannotLock
    QT_TRANSLATE_NOOP("Core", "Cannot close \"%1\": %2"), // StepCannotClose
    QT_TRANSLATE_NOOP("Core", "Cannot delete \"%1\": %2"), // StepCannotDelete
    QT_TRANSLATE_NOOP("Core", "Cannot rename \"%1\": %2"), // StepCannotRename
    QT_TRANSLATE_NOOP("Core", "Cannot remove the moved file \"%1\": %2"), // StepCannotRemoveTheMovedFile
    QT_TRANSLATE_NOOP("Core", "Cannot remove the folder \"%1\": %2"), // StepCannotRemoveTheFolder
    QT_TRANSLATE_NOOP("Core", "Moved, but cannot remove all of \"%1\": %2"), // StepMovedButCannotRemoveAllOf
    QT_TRANSLATE_NOOP("Core", "Cannot flush \"%1\": %2"), // StepCannotFlush
    QT_TRANSLATE_NOOP("Core", "Cannot flush the folder \"%1\": %2"), // StepCannotFlushTheFolder
    QT_TRANSLATE_NOOP("Core", "Cannot flush the file system of \"%1\": %2"), // StepCannotFlushTheFileSystemOf
    QT_TRANSLATE_NOOP("Core", "Cannot look at \"%1\": %2"), // StepCannotLookAt
    QT_TRANSLATE_NOOP("Core", "Cannot look at the drive of \"%1\": %2"), // StepCannotLookAtTheDriveOf
    QT_TRANSLATE_NOOP("Core", "Cannot check the rights on \"%1\": %2"), // StepCannotCheckTheRightsOn
    QT_TRANSLATE_NOOP("Core", "Cannot ask for the free space of \"%1\": %2"), // StepCannotAskForTheFreeSpaceOf
    QT_TRANSLATE_NOOP("Core", "Cannot list the processes in \"%1\": %2"), // StepCannotListTheProcessesIn
    QT_TRANSLATE_NOOP("Core", "Cannot write: %1"), // StepCannotWriteNoFile
    QT_TRANSLATE_NOOP("Core", "Cannot close: %1"), // StepCannotCloseNoFile
    QT_TRANSLATE_NOOP("Core", "Cannot list the processes: %1"), // StepCannotListTheProcessesNoFile
    QT_TRANSLATE_NOOP("Core", "Unknown error %1"), // ReasonUnknownError
    QT_TRANSLATE_NOOP("Core", "Success"), // ReasonSuccess
    QT_TRANSLATE_NOOP("Core", "Operation not permitted"), // ReasonOperationNotPermitted
    QT_TRANSLATE_NOOP("Core", "No such file or directory"), // ReasonNoSuchFileOrDirectory
    QT_TRANSLATE_NOOP("Core", "No such process"), // ReasonNoSuchProcess
    QT_TRANSLATE_NOOP("Core", "Interrupted system call"), // ReasonInterruptedSystemCall
    QT_TRANSLATE_NOOP("Core", "Input/output error"), // ReasonInputOutputError
    QT_TRANSLATE_NOOP("Core", "No such device or address"), // ReasonNoSuchDeviceOrAddress
    QT_TRANSLATE_NOOP("Core", "Argument list too long"), // ReasonArgumentListTooLong
    QT_TRANSLATE_NOOP("Core", "Exec format error"), // ReasonExecFormatError
    QT_TRANSLATE_NOOP("Core", "Bad file descriptor"), // ReasonBadFileDescriptor
    QT_TRANSLATE_NOOP("Core", "Resource temporarily unavailable"), // ReasonResourceTemporarilyUnavailable
    QT_TRANSLATE_NOOP("Core", "Cannot allocate memory"), // ReasonCannotAllocateMemory
    QT_TRANSLATE_NOOP("Core", "Permission denied"), // ReasonPermissionDenied
    QT_TRANSLATE_NOOP("Core", "Bad address"), // ReasonBadAddress
    QT_TRANSLATE_NOOP("Core", "Device or resource busy"), // ReasonDeviceOrResourceBusy
    QT_TRANSLATE_NOOP("Core", "File exists"), // ReasonFileExists
    QT_TRANSLATE_NOOP("Core", "Invalid cross-device link"), // ReasonInvalidCrossDeviceLink
    QT_TRANSLATE_NOOP("Core", "No such device"), // ReasonNoSuchDevice
    QT_TRANSLATE_NOOP("Core", "Not a directory"), // ReasonNotADirectory
    QT_TRANSLATE_NOOP("Core", "Is a directory"), // ReasonIsADirectory
    QT_TRANSLATE_NOOP("Core", "Invalid argument"), // ReasonInvalidArgument
    QT_TRANSLATE_NOOP("Core", "Too many open files in system"), // ReasonTooManyOpenFilesInSystem
    QT_TRANSLATE_NOOP("Core", "Too many open files"), // ReasonTooManyOpenFiles
    QT_TRANSLATE_NOOP("Core", "Text file busy"), // ReasonTextFileBusy
    QT_TRANSLATE_NOOP("Core", "File too large"), // ReasonFileTooLarge
    QT_TRANSLATE_NOOP("Core", "No space left on device"), // ReasonNoSpaceLeftOnDevice
    QT_TRANSLATE_NOOP("Core", "Illegal seek"), // ReasonIllegalSeek
    QT_TRANSLATE_NOOP("Core", "Read-only file system"), // ReasonReadOnlyFileSystem
    QT_TRANSLATE_NOOP("Core", "Too many links"), // ReasonTooManyLinks
    QT_TRANSLATE_NOOP("Core", "Broken pipe"), // ReasonBrokenPipe
    QT_TRANSLATE_NOOP("Core", "File name too long"), // ReasonFileNameTooLong
    QT_TRANSLATE_NOOP("Core", "Directory not empty"), // ReasonDirectoryNotEmpty
    QT_TRANSLATE_NOOP("Core", "Too many levels of symbolic links"), // ReasonTooManyLevelsOfSymbolicLinks
    QT_TRANSLATE_NOOP("Core", "Operation not supported"), // ReasonOperationNotSupported
    QT_TRANSLATE_NOOP("Core", "Operation canceled"), // ReasonOperationCanceled
    QT_TRANSLATE_NOOP("Core", "Disk quota exceeded"), // ReasonDiskQuotaExceeded
    QT_TRANSLATE_NOOP("Core", "Stale file handle"), // ReasonStaleFileHandle
    QT_TRANSLATE_NOOP("Core", "Connection timed out"), // ReasonConnectionTimedOut
    QT_TRANSLATE_NOOP("Core", "Value too large for defined data type"), // ReasonValueTooLargeForDefinedDataType
    QT_TRANSLATE_NOOP("Core", "Function not implemented"), // ReasonFunctionNotImplemented
    QT_TRANSLATE_NOOP("Core", "No locks available"), // ReasonNoLocksAvailable
    QT_TRANSLATE_NOOP("Core", "its first line is not a record's"), // UndoRecordFirstLine
    QT_TRANSLATE_NOOP("Core", "line %1 is not a record's line"), // UndoRecordBadLine
    QT_TRANSLATE_NOOP("Core", "an empty path"), // PathEmpty
    QT_TRANSLATE_NOOP("Core", "an absolute path"), // PathAbsolute
    QT_TRANSLATE_NOOP("Core", "a drive or \":\""), // PathDrive
    QT_TRANSLATE_NOOP("Core", "a NUL character"), // PathNul
    QT_TRANSLATE_NOOP("Core", "an empty component"), // PathEmptyComponent
    QT_TRANSLATE_NOOP("Core", "a \"..\" component"), // PathDotDot
    QT_TRANSLATE_NOOP("Core", "a \".\" component"), // PathDot
    QT_TRANSLATE_NOOP("Core", "Please note that TAM Releases are not supported, and likely will NOT work unless you manually create a monolithic totala1.hpi file.  Also, any TAM-format release that includes a soft mutator will not work at all."), // TamOpeningNotice
    QT_TRANSLATE_NOOP("Core", "Add A TAM-Format Release"), // TamWindowTitle
    QT_TRANSLATE_NOOP("Core", "(TAM Data File Location)"), // TamLocationText
    QT_TRANSLATE_NOOP("Core", "Select %1 Data File:"), // TamBrowseTitle
    QT_TRANSLATE_NOOP("Core", "Korvan could not start %1 \"%2\".\n\n%3"), // StartFailed
    QT_TRANSLATE_NOOP("Core", "Korvan could not start the game \"%1\".\n\nThe file is missing from the TA directory."), // GameMissing
    QT_TRANSLATE_NOOP("Core", "Korvan could not start the game \"%1\".\n\nNo launcher was found: install Wine, or name the program that starts the game in the setting KORVAN_LAUNCHER."), // NoLauncher
    QT_TRANSLATE_NOOP("Core", "It is suggested that you close and then restart Korvan now.\n\nWould you like to do so?"), // RestartSuggested
    QT_TRANSLATE_NOOP("Core", "The %1 %2 has been removed successfully."), // ReleaseRemoved
    QT_TRANSLATE_NOOP("Core", "Korvan could not remove all of the %1 %2: \"%3\" could not be deleted.\n\nClose any program that uses its files, then try again."), // ReleaseNotRemoved
    QT_TRANSLATE_NOOP("Core", "\"%1\" is a loose file of \"%2\": loose files have no compatibility codes and are taken as universal."), // LooseFileNoCodes
    QT_TRANSLATE_NOOP("Core", "The readme \"%1\" could not be read."), // ReadmeUnreadable
    QT_TRANSLATE_NOOP("Core", "TC"), // WordTC
    QT_TRANSLATE_NOOP("Core", "AI"), // WordAI
    QT_TRANSLATE_NOOP("Core", "Race"), // WordRace
    QT_TRANSLATE_NOOP("Core", "Mod"), // WordMod
    QT_TRANSLATE_NOOP("Core", "Map"), // WordMap
    QT_TRANSLATE_NOOP("Core", "Unit"), // WordUnit
    QT_TRANSLATE_NOOP("Core", "Total Conversion"), // WordTotalConversion
    QT_TRANSLATE_NOOP("Core", "Modification"), // WordModification
    QT_TRANSLATE_NOOP("Core", "total conversion"), // WordTotalConversionLower
    QT_TRANSLATE_NOOP("Core", "the game"), // WordTheGame
    QT_TRANSLATE_NOOP("Core", "Korvan"), // WordKorvan
    QT_TRANSLATE_NOOP("Core", "Total Conversions"), // TabTCs
    QT_TRANSLATE_NOOP("Core", "AIs"), // TabAIs
    QT_TRANSLATE_NOOP("Core", "Races"), // TabRaces
    QT_TRANSLATE_NOOP("Core", "Mods"), // TabMods
    QT_TRANSLATE_NOOP("Core", "Maps"), // TabMaps
    QT_TRANSLATE_NOOP("Core", "Units"), // TabUnits
    QT_TRANSLATE_NOOP("Core", "%1 3rd Party Races Selected"), // RacesSelected
    QT_TRANSLATE_NOOP("Core", "%1 3rd Party Races Enabled"), // RacesEnabled
    QT_TRANSLATE_NOOP("Core", "%1 Modifications Selected"), // ModsSelected
    QT_TRANSLATE_NOOP("Core", "%1 Modifications Enabled"), // ModsEnabled
    QT_TRANSLATE_NOOP("Core", "%1 3rd Party Maps Selected"), // MapsSelected
    QT_TRANSLATE_NOOP("Core", "%1 3rd Party Maps Enabled"), // MapsEnabled
    QT_TRANSLATE_NOOP("Core", "%1 3rd Party Units Selected"), // UnitsSelected
    QT_TRANSLATE_NOOP("Core", "%1 3rd Party Units Enabled"), // UnitsEnabled
    QT_TRANSLATE_NOOP("Core", "Avaliable Total Conversions:"), // DesignList
    QT_TRANSLATE_NOOP("Core", "(Rename Selected XXX)"), // DesignRename
    QT_TRANSLATE_NOOP("Core", "Add New TC"), // DesignAdd
    QT_TRANSLATE_NOOP("Core", "%1 Mods Enabled"), // DesignModsEnabled
    QT_TRANSLATE_NOOP("Core", "%1 Maps Enabled"), // DesignMapsEnabled
    QT_TRANSLATE_NOOP("Core", "%1 Units Enabled"), // DesignUnitsEnabled
    QT_TRANSLATE_NOOP("Core", "Available Total Conversions:"), // ListTCs
    QT_TRANSLATE_NOOP("Core", "Available AIs:"), // ListAIs
    QT_TRANSLATE_NOOP("Core", "Available Races:"), // ListRaces
    QT_TRANSLATE_NOOP("Core", "Available Mods:"), // ListMods
    QT_TRANSLATE_NOOP("Core", "Available Maps:"), // ListMaps
    QT_TRANSLATE_NOOP("Core", "Available Units:"), // ListUnits
    QT_TRANSLATE_NOOP("Core", "(Rename This Total Conversion)"), // RenameTC
    QT_TRANSLATE_NOOP("Core", "(Rename This AI)"), // RenameAI
    QT_TRANSLATE_NOOP("Core", "(Rename This Race)"), // RenameRace
    QT_TRANSLATE_NOOP("Core", "(Rename This Modification)"), // RenameMod
    QT_TRANSLATE_NOOP("Core", "(Rename This Map)"), // RenameMap
    QT_TRANSLATE_NOOP("Core", "(Rename This Unit)"), // RenameUnit
    QT_TRANSLATE_NOOP("Core", "View This TC's Files"), // ExploreTC
    QT_TRANSLATE_NOOP("Core", "View This AI's Files"), // ExploreAI
    QT_TRANSLATE_NOOP("Core", "View This Race's Files"), // ExploreRace
    QT_TRANSLATE_NOOP("Core", "View This Mod's Files"), // ExploreMod
    QT_TRANSLATE_NOOP("Core", "View This Map's Files"), // ExploreMap
    QT_TRANSLATE_NOOP("Core", "View This Unit's Files"), // ExploreUnit
    QT_TRANSLATE_NOOP("Core", "Remove This TC"), // RemoveTC
    QT_TRANSLATE_NOOP("Core", "Remove This AI"), // RemoveAI
    QT_TRANSLATE_NOOP("Core", "Remove This Race"), // RemoveRace
    QT_TRANSLATE_NOOP("Core", "Remove This Mod"), // RemoveMod
    QT_TRANSLATE_NOOP("Core", "Remove This Map"), // RemoveMap
    QT_TRANSLATE_NOOP("Core", "Remove This Unit"), // RemoveUnit
    QT_TRANSLATE_NOOP("Core", "Add A New TC"), // AddTC
    QT_TRANSLATE_NOOP("Core", "Add A New AI"), // AddAI
    QT_TRANSLATE_NOOP("Core", "Add A New Race"), // AddRace
    QT_TRANSLATE_NOOP("Core", "Add A New Mod"), // AddMod
    QT_TRANSLATE_NOOP("Core", "Add A New Map"), // AddMap
    QT_TRANSLATE_NOOP("Core", "Add A New Unit"), // AddUnit
    QT_TRANSLATE_NOOP("Core", "Help with TCs"), // HelpTC
    QT_TRANSLATE_NOOP("Core", "Help with AIs"), // HelpAI
    QT_TRANSLATE_NOOP("Core", "Help with Races"), // HelpRace
    QT_TRANSLATE_NOOP("Core", "Help with Mods"), // HelpMod
    QT_TRANSLATE_NOOP("Core", "Help with Maps"), // HelpMap
    QT_TRANSLATE_NOOP("Core", "Help with Units"), // HelpUnit
    QT_TRANSLATE_NOOP("Core", "Information:"), // Information
    QT_TRANSLATE_NOOP("Core", "About %1:"), // AboutEntry
    QT_TRANSLATE_NOOP("Core", "About Races:"), // AboutRaces
    QT_TRANSLATE_NOOP("Core", "About Modifications:"), // AboutMods
    QT_TRANSLATE_NOOP("Core", "About Maps:"), // AboutMaps
    QT_TRANSLATE_NOOP("Core", "About Units:"), // AboutUnits
    QT_TRANSLATE_NOOP("Core", "Races add entire new sides to play as to TA.\n\nPlease be sure to note the difference between EXE races and Warpgate Races:\n  - EXE races use a custom exe to add another side.  These Races are VERY RARELY compatible with one another.  Even under the best conditions, there can be a maximum of 2 enabled.\n  - Warpgate Races provide a commander built from a Warpgate.  These races require the Warpgate mod to be activated, but CAN coexist with each other, although they can still conflict with each other like any other unit pack.\n\nMake sure that there are no races selected in this dialog when adding/removing races"), // OverviewRaces
    QT_TRANSLATE_NOOP("Core", "Modifications generally change something put in place by the TC.\n\nMake sure that there are no modifications selected in this dialog when adding/removing modifications"), // OverviewMods
    QT_TRANSLATE_NOOP("Core", "Maps add new fields of battle for TA.\n\nMake sure that there are no maps selected in this dialog when adding/removing maps"), // OverviewMaps
    QT_TRANSLATE_NOOP("Core", "Units are new structures or mobile units to play with.\n\nMake sure that there are no units selected in this dialog when adding/removing units"), // OverviewUnits
    QT_TRANSLATE_NOOP("Core", "* No Information Available *"), // NoInformation
    QT_TRANSLATE_NOOP("Core", "* No Information Available (\"%1\" could not be read) *"), // InformationUnreadable
    QT_TRANSLATE_NOOP("Core", "* None Specified, Assuming Universal *"), // NoCodes
    QT_TRANSLATE_NOOP("Core", "Author Readme"), // AuthorReadme
    QT_TRANSLATE_NOOP("Core", "No Readme Available"), // NoReadme
    QT_TRANSLATE_NOOP("Core", "Launch"), // Launch
    QT_TRANSLATE_NOOP("Core", "Apply Settings\nand Launch\n%1"), // LaunchWith
    QT_TRANSLATE_NOOP("Core", "The \"%1\" %2 is listed as selected but could not be found.\n\nKorvan has selected \"%3\" in its place."), // ChoiceMissing
    QT_TRANSLATE_NOOP("Core", "The \"%1\" race is listed as selected but could not be found.\n\nKorvan has removed it from the selected races list, but reminds you that you should disable ALL races before adding or removing any."), // RaceMissing
    QT_TRANSLATE_NOOP("Core", "The \"%1\" modification is listed as selected but could not be found.\n\nKorvan has removed it from the selected modifications list, but reminds you that you should disable ALL modifications before adding or removing any."), // ModMissing
    QT_TRANSLATE_NOOP("Core", "The \"%1\" map is listed as selected but could not be found.\n\nKorvan has removed it from the selected maps list, but reminds you that you should disable ALL maps before adding or removing any."), // MapMissing
    QT_TRANSLATE_NOOP("Core", "The \"%1\" unit is listed as selected but could not be found.\n\nKorvan has removed it from the selected units list, but reminds you that you should disable ALL units before adding or removing any."), // UnitMissing
    QT_TRANSLATE_NOOP("Core", "The selected %1 is not listed as compatible with the currently selected TC.\n\nWould you like to disable it?"), // NotCompatible
    QT_TRANSLATE_NOOP("Core", "Are you VERY VERY sure you want to remove the %1 %2?\n\nIt can be put back afterwards."), // RemoveAsk
    QT_TRANSLATE_NOOP("Core", "Are you VERY VERY sure you want to remove the %1 %2?\n\nIt can be put back afterwards.\n\nKorvan will move the folder \"%3\" with all its files to the trash."), // RemoveAskFolder
    QT_TRANSLATE_NOOP("Core", "Are you VERY VERY sure you want to remove the %1 %2?\n\nIt can be put back afterwards.\n\nKorvan will move the file \"%3\" to the trash."), // RemoveAskFile
    QT_TRANSLATE_NOOP("Core", "Are you VERY VERY sure you want to remove the %1 %2?\n\nIt can be put back afterwards.\n\nKorvan will move the file \"%3\" and its description \"%4\" to the trash."), // RemoveAskFileAndAbout
    QT_TRANSLATE_NOOP("Core", "Please Enter The New Name For The \"%1\" %2:"), // RenamePrompt
    QT_TRANSLATE_NOOP("Core", "Rename This %1"), // RenameTitle
    QT_TRANSLATE_NOOP("Core", "\"%1\" has been successfully renamed to \"%2\"."), // Renamed
    QT_TRANSLATE_NOOP("Core", "Korvan could not rename \"%1\" to \"%2\".\n\nThe %3 has not been renamed."), // RenameFailed
    QT_TRANSLATE_NOOP("Core", "\"%1\" cannot be the name of a %2: a name needs letters or digits.\n\nThe %3 has not been renamed."), // RenameNoLetters
    QT_TRANSLATE_NOOP("Core", "A name may not hold \"\\\" or \":\": \"%1\" cannot be used.\n\nThe %2 has not been renamed."), // RenameSeparator
    QT_TRANSLATE_NOOP("Core", "\"%1\" is a loose file of \"%2\" and has no folder of its own to rename.\n\nThe %3 has not been renamed."), // RenameLooseFile
    QT_TRANSLATE_NOOP("Core", "The folder \"%1\" could not be found.\n\nThe %2 has not been renamed."), // RenameNoFolder
    QT_TRANSLATE_NOOP("Core", "The folder \"%1\" exists already.\n\nThe %2 has not been renamed."), // RenameFolderExists
    QT_TRANSLATE_NOOP("Core", "Show Readme"), // ReadmeTitle
    QT_TRANSLATE_NOOP("Core", "Author Readme for %1:"), // ReadmeHeading
    QT_TRANSLATE_NOOP("Core", "About"), // AboutTitle
    QT_TRANSLATE_NOOP("Core", "About Korvan"), // AboutHeading
    QT_TRANSLATE_NOOP("Core", "%1\nWritten in 2025 by the Korvan developers, for the players of TA.\n\n%2"), // AboutText
    QT_TRANSLATE_NOOP("Core", "*****  About File Not Found!  *****\n"), // AboutNotFound
    QT_TRANSLATE_NOOP("Core", "Weapon IDs"), // WeaponTitle
    QT_TRANSLATE_NOOP("Core", "List of Weapon IDs and their assignments: %1 IDs in conflict"), // WeaponHeading
    QT_TRANSLATE_NOOP("Core", "List of Weapon IDs and their assignments: %1 ID in conflict"), // WeaponHeadingOne
    QT_TRANSLATE_NOOP("Core", "The \"%1\" %2 includes an EXE file.\n\nDo you want to use this EXE (%3) instead of the CaveDog one?"), // ExeQuestion
    QT_TRANSLATE_NOOP("Core", "Add A %1"), // AddCaption
    QT_TRANSLATE_NOOP("Core", "Locate Readme File"), // ReadmeDialogTitle
    QT_TRANSLATE_NOOP("Core", "Plain Text (*.txt)|*.txt|All Files (*.*)|*.*"), // ReadmeDialogFilter
    QT_TRANSLATE_NOOP("Core", "Already There"), // ReadmeAlreadyThere
    QT_TRANSLATE_NOOP("Core", "%1 (decided by the rule: %2)"), // MoveDecidedByRule
    QT_TRANSLATE_NOOP("Core", "%1 (%2)"), // NamedWhy
    QT_TRANSLATE_NOOP("Core", "its name holds a control character"), // WhyControlCharacter
    QT_TRANSLATE_NOOP("Core", "another entry differs from it only in letter case"), // WhyCaseTwin
    QT_TRANSLATE_NOOP("Core", "it is a link to a folder"), // WhyFolderLink
    QT_TRANSLATE_NOOP("Core", "it is a link"), // WhyLink
    QT_TRANSLATE_NOOP("Core", "it leads to a folder that holds Korvan's data directory"), // WhyHoldsDataDir
    QT_TRANSLATE_NOOP("Core", "it leads into Korvan's own folders"), // WhyIntoOwnFolders
    QT_TRANSLATE_NOOP("Core", "ends in a dot or a blank"), // WhyDotOrBlank
    QT_TRANSLATE_NOOP("Core", "holds a character Windows refuses"), // WhyWindowsCharacter
    QT_TRANSLATE_NOOP("Core", "a name Windows keeps for a device"), // WhyDeviceName
    QT_TRANSLATE_NOOP("Core", "%1 (process %2)"), // RunningProcess
    QT_TRANSLATE_NOOP("Core", "Removing Directory \"%1\""), // RemovingFolder
    QT_TRANSLATE_NOOP("Core", "The archive is damaged"), // ArchiveDamaged
    QT_TRANSLATE_NOOP("Core", "The archive's data is damaged"), // ArchiveDataDamaged
    QT_TRANSLATE_NOOP("Core", "The file cannot be read"), // ArchiveFileUnreadable
    QT_TRANSLATE_NOOP("Core", "The file is no archive Korvan can read"), // ArchiveUnknownFormat
    QT_TRANSLATE_NOOP("Core", "The archive cannot be read"), // ArchiveUnreadable
    QT_TRANSLATE_NOOP("Core", "The file is no HPI archive the game can read"), // ArchiveNoHpi
    QT_TRANSLATE_NOOP("Core", "The file \"%1\" cannot be opened"), // ArchiveFileNotOpened
    QT_TRANSLATE_NOOP("Core", "\"%1\" cannot be installed:\n\n%2."), // ArchiveCannotBeInstalled
    QT_TRANSLATE_NOOP("Core", "Cannot write \"%1\": the copy did not arrive whole"), // CopyNotWhole
    QT_TRANSLATE_NOOP("Core", "Cannot put back \"%1\": %2"), // StepCannotPutBack
    QT_TRANSLATE_NOOP("Core", "Cannot move to the trash \"%1\": %2"), // StepCannotMoveToTheTrash
    QT_TRANSLATE_NOOP("Core", "No trash takes \"%1\": %2"), // StepNoTrashTakes
    QT_TRANSLATE_NOOP("Core", "Cannot remove \"%1\": %2"), // StepCannotRemove
};
// clang-format on

} // namespace

std::span<const char* const> messageListing()
{
    return kListing;
}

} // namespace korvan::ui
