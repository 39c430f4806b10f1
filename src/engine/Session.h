// One run of Korvan: the catalogue and selection state, the file services and the
// routines that reset the TA directory at start, lay the setup in at the end, and end the
// run in its fixed ways. The window and korvan-cli both drive this object.
#pragma once

#include "catalogue/Catalogue.h"
#include "catalogue/ConflictRules.h"
#include "catalogue/OwnFiles.h"
#include "engine/MovePlan.h"
#include "engine/MoveRunner.h"
#include "engine/Preflight.h"
#include "engine/SetupPreview.h"
#include "fs/Disk.h"
#include "fs/FileOps.h"
#include "host/Host.h"
#include "platform/Platform.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace korvan::engine {

class MoveRunner;
class ResetView;

// What the front end does after a routine: go on, or end the program at once (without the
// window's closing steps, so an exit never applies twice).
enum class Next
{
    Continue,
    EndProgram
};

class Session
{
public:
    explicit Session(Host& host);

    Host& host() const { return host_; }
    fs::FileOps& files() { return files_; }
    const fs::FileOps& files() const { return files_; }
    catalogue::Catalogue& cat() { return cat_; }
    const catalogue::Catalogue& cat() const { return cat_; }

    // The running program, started again by a restart (set by the front end; by default
    // "Korvan.exe" in the TA directory on Windows, "korvan-gui" elsewhere).
    std::string selfProgram;
    // How long a start waits for another copy on the same game folder to end.
    std::chrono::milliseconds runLockWait{10000};
    // What the check before each apply looks at.
    PreflightOptions checks;

    // The startup: finds the TA directory, checks the data directory, reads the marker and
    // the command line, takes the game folder's run lock, loads the selection and undoes the
    // journal. `programFolder` is the folder of the running executable; `arguments` the whole
    // command line after the program name. May tell; shows the progress log.
    Next Init(const std::string& programFolder, const std::string& arguments);

    // Lays the current selection into the TA directory: the plan with its questions, the
    // journal, the folders, the moves, the build menu modifier. False when refused (an apply
    // running already, or the journal could not be written: then nothing changed). May ask.
    bool moveFiles();
    bool applying() const { return applying_; }
    // The last apply was cancelled by the person at one of its questions or at its check:
    // nothing changed, and the launch, exit or check that asked for it goes back to the
    // window.
    bool applyCancelled() const { return applyCancelled_; }

    // Launch: apply, start the game, save the selection, end. May ask.
    Next launch();
    // Exit: apply, save, end. May ask.
    Next exitRun();
    // The selection back to its defaults (the caller rebuilds its list). Never asks.
    void revert() { resetSels(); }
    // Offers (when asked to) a restart: defaults saved, a new copy started, end. May ask.
    Next RestartKVN(bool askUser = false);
    // The weapon-ID command: in a normal run applies, saves and starts "--WIDCF"; in the
    // "--WIDCF" run shows the report. May ask.
    Next mnuFCweapon_Click();
    // Moves every file and folder of the TA directory that belongs neither to the game nor
    // to Korvan into "CleanedFiles" (engine/Cleaner); false when refused or a move failed
    // (told). May ask.
    bool cmdClean_Click();
    // Puts back what the last clean moved and the selection it reset; false when nothing was
    // undone or a file stayed (told). May tell.
    bool undoLastClean();

    // Why the startup could not put the TA directory back (empty when it could): the apply,
    // the cleaner and the weapon check then refuse, so a journal still to undo is never
    // overwritten.
    std::string resetProblem() const { return resetProblem_ ? english(*resetProblem_) : ""; }
    // The startup found a journal it could not trust whole (kept aside) or files gone from
    // both places: told, and nothing waits for it, but the TA directory may not be as it was.
    bool resetIncomplete() const { return resetIncomplete_; }
    // The moves of the last apply that failed, as told in its summary.
    std::vector<std::string> failedMoves() const { return englishOf(failedMoves_); }

    // The selection to its defaults. A list that shows it is its owner's to rebuild.
    void resetSels();
    // Reads the data directory's folders again, after a release was added, renamed or
    // removed. Never asks.
    void rereadDataFolders();
    bool saveSels() const;

    // The game's executable, and its start (through the launcher outside Windows); false
    // after telling what could not be started and why.
    std::string gameProgram() const { return cat_.taDir + "\\totala.exe"; }
    bool startGame();

    // The fallback TA directory when the data directory is not beside the executable
    // (the setting KORVAN_TA_DIR, else the fixed path).
    static std::string fallbackTaDir();

    // --- Remembered clash answers and the preview ---

    // The remembered rules, read from the data directory on first use (lines that hold no
    // rule are told and skipped). May tell.
    catalogue::ConflictRules& rules();
    // Writes the rules; tells and returns false when they cannot be written. May tell.
    bool saveRules();
    // Decisions made in the preview that hold for the next apply only.
    catalogue::ConflictRules& nextApplyChoices() { return nextApply_; }
    // The rules follow a renamed release and go with a removed one (saved). May tell.
    void renameReleaseRules(catalogue::ReleaseKind kind, const std::string& oldName,
                            const std::string& newName);
    void removeReleaseRules(catalogue::ReleaseKind kind, const std::string& name);

    // The start of a preview run (korvan-cli plan): the TA directory, the release folders and
    // the saved selection, every read answered as the startup reset would leave the folder;
    // nothing is reset, locked or written. May tell.
    Next InitPreview(const std::string& programFolder);
    // What the next apply of the current selection would do, worked out without asking and
    // without changing anything; open questions are answered `assumeYes`. Never asks.
    SetupPreview previewSetup(bool assumeYes = true);
    // The same without its weapon part (`weapons` left empty, `archives` filled); the files
    // the plan puts at the top level go to `ahead` as it is built. Never asks.
    SetupPreview previewFiles(bool assumeYes = true, conflict::WeaponReadAhead* ahead = nullptr);

    // The apply's plan of the current selection, nothing moved: registers the game's files,
    // adds the selected releases and offers their EXEs; the clashes go to `decider`. Returns
    // the index of the EXE that became "totala.exe" or -1. A remembered answer for an EXE's
    // release is taken without asking. Asks what `decider` and `askExe` ask.
    // While `askExe` runs, `exeOffered()` is the release whose EXE it offers.
    int buildPlan(RuleDecider& decider, const std::function<bool(const Message&)>& askExe);
    const catalogue::ReleaseRef& exeOffered() const { return exeOffered_; }

private:
    friend class Cleaner;
    // The TA directory: the program's folder, else the fallback; tells when neither holds
    // the data directory.
    bool findTaDir(const std::string& programFolder);
    void undoJournal();
    bool refuseWhileUnclean(MsgId what);
    // Tells the one summary of an apply or an undo whose moves failed.
    void tellFailures(const Message& heading, size_t total);
    bool startOrTell(const Message& what, const std::string& program,
                     const std::vector<std::string>& args);
    bool startSelf(const std::vector<std::string>& args);
    // The apply's steps: the journal before any change (false, told, when it cannot be
    // written); the folders and the moves of the plan; the entries passed over, told.
    bool writeJournalFirst(std::vector<platform::FileStamp>& stamps);
    MoveRunner runPlan(const RuleDecider& decider);
    void tellPassedOver();
    // The preview's parts: what the plan does, and the top level it leaves.
    void recordPlan(SetupPreview& preview, const std::vector<ClashDecision>& clashes, int exe);
    void recordTopLevel(SetupPreview& preview, const ResetView* reset);
    void addReleaseFiles(catalogue::ReleaseKind kind, const std::string& name);
    bool acquireRunLock();
    // False (noted in passedOver_) for a release entry the journal cannot carry safely.
    // `previous`: the entry before it in the listing; `links`: the folder's links.
    bool takeReleaseEntry(const std::string& folderRel, const std::string& name,
                          std::string& previous, const std::vector<std::string>& links,
                          bool folder);

    Host& host_;
    fs::FileOps files_;
    catalogue::Catalogue cat_;
    MovePlan plan_;
    fs::NameList neededDirs_;
    bool applying_ = false;
    bool applyCancelled_ = false;
    fs::ProcessLock runLock_;
    std::optional<Message> resetProblem_;
    bool resetIncomplete_ = false;
    std::vector<Message> failedMoves_;
    // What the release listing passed over (links, control characters, case doubles), each
    // as a message shows it.
    std::vector<Message> passedOver_;
    // Release entries that would take the place of Korvan's own (the data directory, its
    // programs, what its installation brought), passed over; and those places, per plan.
    std::vector<std::string> offLimits_;
    bool isOffLimits(const std::string& folderRel, const std::string& name, bool topLevel);
    std::optional<catalogue::OwnFiles> ownFiles_;
    // The data directory's entries that are links, listed once per plan: only those release
    // folders can lead elsewhere.
    std::vector<std::string> dataDirLinks_;
    bool isDataDirLink(const std::string& folder) const;
    catalogue::ConflictRules rules_;
    bool rulesLoaded_ = false;
    catalogue::ConflictRules nextApply_;
    catalogue::ReleaseRef exeOffered_;
    SetupPreview* recording_ = nullptr; // the preview being built, if any
    // Told each file of the game folder or a release that the plan puts at the top level.
    std::function<void(std::string_view fromPath)> topLevelFile_;
    std::unique_ptr<fs::FolderView> previewView_;
};

} // namespace korvan::engine
