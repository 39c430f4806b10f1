// The apply: the plan, its check, the journal, the folders, the moves and the modifier.
#include "engine/Journal.h"
#include "engine/MoveRunner.h"
#include "engine/Preflight.h"
#include "engine/Session.h"
#include "engine/UndoCheck.h"
#include "fs/Disk.h"
#include "menumod/MenuMod.h"

namespace korvan::engine {

bool Session::moveFiles()
{
    if (applying_)
        return false;
    if (refuseWhileUnclean(MsgId::ActLayInSetup))
        return false;
    applying_ = true;
    struct Done
    {
        bool& flag;
        ~Done() { flag = false; }
    } done{applying_};

    applyCancelled_ = false;
    failedMoves_.clear();
    // What the modifier made, by its record, goes before the plan: once release files are
    // moved in, those folders may hold them.
    menumod::removeMadeFolders(files_, cat_.taDir);
    RuleDecider decider(rules(), nextApply_, true);
    decider.remembered = [this] { saveRules(); };
    buildPlan(decider, [&](const Message& question) {
        if (decider.cancelled)
            return false;
        bool remember = false;
        const Answer answer = host_.askApplyQuestion(question, RememberBox::ForRelease, remember);
        decider.cancelled = answer == Answer::Cancel;
        if (remember && !decider.cancelled) {
            rules().setExe(exeOffered_, answer == Answer::Yes);
            saveRules();
        }
        return answer == Answer::Yes;
    });
    // Cancelled at a question: nothing has moved, and the run goes on in the window.
    if (decider.cancelled) {
        applyCancelled_ = true;
        return false;
    }
    const std::string& taDir = cat_.taDir;

    // Whatever would make a move fail is found before the first one and told at once.
    auto checked = checkBeforeApply(host_, taDir, plan_, checks);
    applyCancelled_ = !checked;
    if (!checked)
        return false;
    // Choices made in the preview hold for this apply only.
    nextApply_.clear();

    // The journal is on the disk before the first change, or nothing changes at all.
    if (!writeJournalFirst(checked->stamps))
        return false;

    MoveRunner runner = runPlan(decider);
    failedMoves_ = runner.failures();

    bool menusFailed = false;
    if (catalogue::MenuModMarks marks = cat_.selection.menuMod(); marks.mnuMMenable) {
        // A modifier that the setup does not allow is off for the saved selection; one that
        // could not write its files stays chosen, for the next apply to try again.
        const bool active = menumod::applyMenuMod(files_, cat_, marks.mnuMMsmall, &menusFailed);
        marks.mnuMMenable = active || menusFailed;
        cat_.selection.setMenuMod(marks);
    }

    tellPassedOver();
    if (failedMoves_.empty() && menusFailed)
        host_.logLine(Message(MsgId::DoneButMenus));
    else
        runner.logEnd(MsgId::DoneButNotMoved);
    host_.closingPause();
    if (!failedMoves_.empty()) {
        runner.tellFailures(Message(MsgId::ApplyIncomplete));
        return false;
    }
    return !menusFailed;
}

bool Session::writeJournalFirst(std::vector<platform::FileStamp>& stamps)
{
    const std::string& taDir = cat_.taDir;
    platform::Status written = writeUndoRecord(taDir, neededDirs_, plan_, stamps);
    std::vector<platform::FileStamp>().swap(stamps); // in the record now
    if (written)
        written = writeJournal(taDir, neededDirs_, plan_);
    if (!written) {
        host_.tell(Message(MsgId::JournalNotWritten,
                           platform::shownPath(cat_.dataDir() + "\\KVN-Changes"), written));
        return false;
    }
    return true;
}

MoveRunner Session::runPlan(const RuleDecider& decider)
{
    const std::string& taDir = cat_.taDir;
    host_.logOpen(Message(MsgId::ApplyTitle), Message(MsgId::ApplyHeading),
                  Message(MsgId::ApplyMakingFolders));
    host_.pump();
    for (const auto& folder : neededDirs_) {
        host_.logLine(folder);
        // A folder that cannot be made shows in the moves into it that fail.
        (void)fs::makeFolder(taDir + "\\" + folder);
        host_.pump();
    }

    host_.logLine(Message(MsgId::ApplyMoving));
    size_t total = 0;
    for (int i = 1; i <= plan_.count(); ++i)
        total += plan_[i].stays() ? 0 : 1;
    MoveRunner runner(host_, taDir, total);
    const fs::MoveBatch batch; // the run lock is held: the moves follow one another
    for (int i = 1; i <= plan_.count(); ++i) {
        const MoveEntry& e = plan_[i];
        if (e.stays())
            continue;
        Message line(MsgId::MoveFromTo, e.fromPath, e.toPath);
        if (auto rule = decider.decidedBy.find(i); rule != decider.decidedBy.end())
            line = Message(MsgId::MoveDecidedByRule, std::move(line), rule->second);
        (void)runner.move(line, e.fromPath, e.toPath);
        runner.stepDone();
    }
    runner.endProgress();
    return runner;
}

void Session::tellPassedOver()
{
    if (!offLimits_.empty()) {
        host_.tell(Message(MsgId::ApplyPassedOverOwn, namedList(offLimits_)));
    }
    if (!passedOver_.empty()) {
        host_.tell(Message(MsgId::ApplyPassedOverUnsafe, namedList(passedOver_)));
    }
}

} // namespace korvan::engine
