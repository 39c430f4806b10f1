// The ends of a run: launch, exit, restart, the weapon check's run, and the programs they
// start.
#include "conflict/WeaponIdFinder.h"
#include "engine/Session.h"

namespace korvan::engine {

// The result tells callers whether the start succeeded; a failure has already been shown to the
// user by then.
bool Session::startOrTell(const Message& what, const std::string& program,
                          const std::vector<std::string>& args)
{
    const platform::Status started = host_.startProgram(program, args, cat_.taDir);
    if (started)
        return true;
    host_.tell(Message(MsgId::StartFailed, what, platform::shownPath(program), started));
    return false;
}

bool Session::startGame()
{
    const std::string game = gameProgram();
    if (!files_.DoesFileExist(game)) {
        host_.tell(Message(MsgId::GameMissing, platform::shownPath(game)));
        return false;
    }
    // Three outcomes: no value means the game cannot be run here, an empty string means it is
    // started directly, and any other string is a program that gets the game's path as its
    // argument.
    const std::optional<std::string> launcher = platform::windowsProgramLauncher();
    if (!launcher) {
        host_.tell(Message(MsgId::NoLauncher, platform::shownPath(game)));
        return false;
    }
    if (launcher->empty())
        return startOrTell(Message(MsgId::WordTheGame), game, {});
    return startOrTell(Message(MsgId::WordTheGame), *launcher, {platform::toNative(game).string()});
}

bool Session::startSelf(const std::vector<std::string>& args)
{
    return startOrTell(Message(MsgId::WordKorvan), selfProgram, args);
}

Next Session::launch()
{
    if (applying_ || refuseWhileUnclean(MsgId::ActStartGame))
        return Next::Continue;
    // Only a cancelled apply keeps the program open; a moveFiles that fails without being
    // cancelled still goes on to the game.
    if (!moveFiles() && applyCancelled_)
        return Next::Continue;
    startGame();
    saveSels();
    runLock_.release();
    return Next::EndProgram;
}

Next Session::exitRun()
{
    if (applying_)
        return Next::Continue;
    if (!moveFiles() && applyCancelled_)
        return Next::Continue;
    saveSels();
    runLock_.release();
    return Next::EndProgram;
}

Next Session::RestartKVN(bool askUser)
{
    if (askUser && !host_.askYesNo(Message(MsgId::RestartSuggested)))
        return Next::Continue;
    // Reset before saving, so that the new copy's Init loads the reset selection instead of the
    // old one.
    resetSels();
    saveSels();
    // Released before the new copy starts, because that copy has to take the same lock in its own
    // Init.
    runLock_.release();
    startSelf({});
    return Next::EndProgram;
}

// Runs in two steps across two processes. The normal run applies the selection, gives up the lock
// and starts itself with "--WIDCF"; that copy's Init sets widcfMode and calls this again, which
// then does the check on the files as applied.
Next Session::mnuFCweapon_Click()
{
    if (!cat_.widcfMode) {
        if (applying_ || refuseWhileUnclean(MsgId::ActCheckWeaponIds))
            return Next::Continue;
        if (!moveFiles() && applyCancelled_)
            return Next::Continue;
        saveSels();
        runLock_.release();
        startSelf({"--WIDCF"});
        return Next::EndProgram;
    }
    files_.showWorking();
    int clashes = 0;
    const std::string report =
        conflict::findWeaponIDConflicts(files_, cat_.taDir, nullptr, &clashes);
    // Only a count of exactly 1 takes the singular heading; 0 and 2 both take the other one.
    host_.showText(Message(MsgId::WeaponTitle),
                   Message(clashes == 1 ? MsgId::WeaponHeadingOne : MsgId::WeaponHeading, clashes),
                   dataMessage(report));
    files_.hideWorking();
    return Next::Continue;
}

} // namespace korvan::engine
