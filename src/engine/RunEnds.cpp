// The ends of a run: launch, exit, restart, the weapon check's run, and the programs they
// start.
#include "conflict/WeaponIdFinder.h"
#include "engine/Session.h"

namespace korvan::engine {

bool Session::startOrTell(const std::string& what, const std::string& program,
                          const std::vector<std::string>& args)
{
    const platform::Status started = host_.startProgram(program, args, cat_.taDir);
    if (started)
        return true;
    host_.tell("Korvan could not start " + what + " \"" + platform::shownPath(program) +
               "\".\r\n\r\n" + started.message());
    return false;
}

bool Session::startGame()
{
    const std::string game = gameProgram();
    if (!files_.DoesFileExist(game)) {
        host_.tell("Korvan could not start the game \"" + platform::shownPath(game) +
                   "\".\r\n\r\nThe file is missing from the TA directory.");
        return false;
    }
    const std::optional<std::string> launcher = platform::windowsProgramLauncher();
    if (!launcher) {
        host_.tell("Korvan could not start the game \"" + platform::shownPath(game) +
                   "\".\r\n\r\nNo launcher was found: install Wine, or name the program that "
                   "starts the game in the setting KORVAN_LAUNCHER.");
        return false;
    }
    if (launcher->empty())
        return startOrTell("the game", game, {});
    return startOrTell("the game", *launcher, {platform::toNative(game).string()});
}

bool Session::startSelf(const std::vector<std::string>& args)
{
    return startOrTell("Korvan", selfProgram, args);
}

Next Session::launch()
{
    if (applying_ || refuseWhileUnclean("start the game"))
        return Next::Continue;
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
    if (askUser && !host_.askYesNo("It is suggested that you close and then restart Korvan "
                                   "now.\r\n\r\nWould you like to do so?"))
        return Next::Continue;
    resetSels();
    saveSels();
    runLock_.release();
    startSelf({});
    return Next::EndProgram;
}

Next Session::mnuFCweapon_Click()
{
    if (!cat_.widcfMode) {
        if (applying_ || refuseWhileUnclean("check the weapon IDs"))
            return Next::Continue;
        if (!moveFiles() && applyCancelled_)
            return Next::Continue;
        saveSels();
        runLock_.release();
        startSelf({"--WIDCF"});
        return Next::EndProgram;
    }
    files_.showWorking();
    const std::string report = conflict::findWeaponIDConflicts(files_, cat_.taDir);
    const int clashes = conflict::countConflictingIDs(report);
    host_.showText("Weapon IDs",
                   "List of Weapon IDs and their assignments: " + std::to_string(clashes) +
                       (clashes == 1 ? " ID" : " IDs") + " in conflict",
                   report);
    files_.hideWorking();
    return Next::Continue;
}

} // namespace korvan::engine
