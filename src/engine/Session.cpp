/*
 * Carries the program's state from start to end: the catalogue with its selection, the run lock,
 * the conflict rules and the outcome of the startup reset. Init finds the TA directory, takes the
 * lock and only then changes anything on the disk, undoing the last run's journal before the user
 * can go on. What that undo reports is kept in resetProblem_, which later makes refuseWhileUnclean
 * turn actions down. Conflict rules are read on first use, not in Init.
 */
#include "engine/Session.h"

#include "catalogue/InstallStaging.h"
#include "catalogue/SelectionStore.h"
#include "engine/Cleaner.h"
#include "engine/FolderBaseline.h"
#include "engine/MoveRunner.h"
#include "engine/Preflight.h"
#include "engine/StartupReset.h"

#include <chrono>
#include <system_error>
#include <thread>

namespace korvan::engine {

using catalogue::ReleaseKind;

Session::Session(Host& host) : host_(host), files_(host) {}

std::string Session::fallbackTaDir()
{
    if (auto setting = platform::environment("KORVAN_TA_DIR"); setting && !setting->empty())
        return *setting;
    return "P:\\Halvard\\virginTA";
}

// Changes the selection in memory only; the stored one stays until saveSels is called.
void Session::resetSels()
{
    cat_.selection.reset();
}

void Session::rereadDataFolders()
{
    cat_.dataFolders.clear();
    files_.folderArray(cat_.dataFolders, cat_.dataDir());
}

bool Session::saveSels() const
{
    const platform::Status saved = catalogue::saveSels(cat_);
    if (saved)
        return true;
    host_.tell(Message(MsgId::SelectionNotSaved, platform::shownPath(cat_.dataDir() + "\\KVN-Sel"),
                       saved));
    return false;
}

bool Session::acquireRunLock()
{
    // A restart starts the new copy just before the old one ends: wait for it a while.
    const std::string lockPath = cat_.dataDir() + "\\.korvan-run.lock";
    // The deadline is checked after an attempt, so the lock is tried at least once. With a wait of
    // 250 ms, attempts come at about 0, 100, 200 and 300 ms, and the last one gives up.
    const auto deadline = std::chrono::steady_clock::now() + runLockWait;
    for (;;) {
        const platform::Status locked = runLock_.acquire(lockPath);
        if (locked)
            return true;
        // Only this error means that another copy holds the lock, so only this one is worth
        // retrying.
        if (!locked.is(std::errc::resource_unavailable_try_again)) {
            // No other copy: the folder itself cannot be written. Told at once.
            host_.tell(
                Message(MsgId::DataDirNotWritable, platform::shownPath(cat_.dataDir()), locked));
            return false;
        }
        if (std::chrono::steady_clock::now() >= deadline)
            break;
        host_.pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    host_.tell(Message(MsgId::AnotherCopyRunning, platform::shownPath(cat_.taDir)));
    return false;
}

bool Session::findTaDir(const std::string& programFolder)
{
    // The program's own folder wins over the fallback. cat_.taDir is set either way, and the rest
    // of Init builds its paths from it.
    cat_.taDir = programFolder;
    if (!files_.DoesFolderExist(cat_.taDir + "\\Korvan"))
        cat_.taDir = fallbackTaDir();
    if (files_.DoesFolderExist(cat_.taDir + "\\Korvan"))
        return true;
    host_.tell(Message(MsgId::DataFilesMissing));
    return false;
}

Next Session::Init(const std::string& programFolder, const std::string& arguments)
{
    cat_.selection.restore({});
    cat_.dataFolders.clear();
    cat_.tcCodes.clear();
    cat_.relCodes.clear();

    if (!findTaDir(programFolder))
        return Next::EndProgram;
    if (selfProgram.empty()) {
        selfProgram = cat_.taDir + "\\" + platform::windowProgramName();
    }
    // Must come before the clean-up and the undo below, which would otherwise work on files
    // another copy is still using.
    if (!acquireRunLock())
        return Next::EndProgram;
    files_.dontXPSwitch = files_.DoesFileExist(cat_.dataDir() + "\\DontXPSwitch.txt");

    cat_.widcfMode = false;
    if (arguments == "--WIDCF") {
        // The check runs on the setup the previous run applied: no reset, no selection.
        cat_.widcfMode = true;
        // With widcfMode set this shows the report and returns. The copy started afterwards has no
        // arguments, so it goes through the normal path and undoes the journal.
        mnuFCweapon_Click();
        runLock_.release();
        startSelf({});
        return Next::EndProgram;
    }

    // A release whose installation was killed never reached its place: drop what it left.
    catalogue::removeLeftoverStaging(cat_.dataDir());
    // So do the temporaries of whole-file writes killed half way.
    removeWriteLeftovers(cat_);
    // Read after the leftovers are dropped, so the list reflects the data directory as cleaned up.
    files_.folderArray(cat_.dataFolders, cat_.dataDir());
    catalogue::loadSels(cat_);
    // Sets resetProblem_, so it has to run before the baseline test below; a baseline taken from a
    // directory still holding applied files would make later comparisons wrong.
    undoJournal();
    // A clean stopped half way is taken back, with the selection it had reset.
    Cleaner(*this).healInterrupted();
    // Only a folder with nothing of a setup left in it is the one later checks compare with.
    if (!resetProblem_)
        takeBaselineIfMissing(cat_.taDir);
    return Next::Continue;
}

void Session::tellFailures(const Message& heading, size_t total)
{
    tellMoveFailures(host_, heading, failedMoves_, total);
}

// True means the action was refused and the user told why, so callers just return.
bool Session::refuseWhileUnclean(MsgId what)
{
    if (!resetProblem_)
        return false;
    host_.tell(Message(MsgId::RefusedWhileUnclean, Message(what), *resetProblem_));
    return true;
}

void Session::undoJournal()
{
    ResetOutcome reset = resetTaDir(host_, files_, cat_);
    resetProblem_ = std::move(reset.problem);
    resetIncomplete_ = reset.incomplete;
    failedMoves_ = std::move(reset.failedMoves);
}

catalogue::ConflictRules& Session::rules()
{
    if (!rulesLoaded_) {
        // Set before loading, so a rules file with problems is read and reported once, not on each
        // call.
        rulesLoaded_ = true;
        std::vector<Message> problems;
        rules_.load(cat_.taDir, problems);
        if (!problems.empty()) {
            Message list(MsgId::Sequence);
            for (auto& p : problems)
                list.add("\r\n").add(std::move(p));
            host_.tell(Message(MsgId::RulesSkipped,
                               platform::shownPath(catalogue::ConflictRules::fileOf(cat_.taDir)),
                               list));
        }
    }
    return rules_;
}

bool Session::saveRules()
{
    // Going through rules() loads the file first if nothing has yet; saving rules_ directly could
    // overwrite stored rules with an unloaded set.
    const platform::Status saved = rules().save(cat_.taDir);
    if (saved)
        return true;
    host_.tell(Message(MsgId::RulesNotSaved,
                       platform::shownPath(catalogue::ConflictRules::fileOf(cat_.taDir)), saved));
    return false;
}

void Session::renameReleaseRules(catalogue::ReleaseKind kind, const std::string& oldName,
                                 const std::string& newName)
{
    // The file is written only when a rule really changed. nextApply_ is updated in either case,
    // as it may name the release when the stored rules do not.
    if (rules().renameRelease({kind, oldName}, newName))
        saveRules();
    nextApply_.renameRelease({kind, oldName}, newName);
}

void Session::removeReleaseRules(catalogue::ReleaseKind kind, const std::string& name)
{
    if (rules().removeRelease({kind, name}))
        saveRules();
    nextApply_.removeRelease({kind, name});
}

bool Session::cmdClean_Click()
{
    return Cleaner(*this).clean();
}

bool Session::undoLastClean()
{
    return Cleaner(*this).undo();
}

} // namespace korvan::engine
