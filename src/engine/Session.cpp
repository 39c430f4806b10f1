#include "engine/Session.h"

#include "catalogue/SelectionStore.h"
#include "conflict/WeaponIdFinder.h"
#include "engine/Journal.h"
#include "menumod/MenuMod.h"

#include <chrono>
#include <thread>

namespace korvan::engine {

using catalogue::ReleaseKind;
using platform::endsWithIgnoreCase;

namespace {

// A selected name becomes one folder or file name below the data directory.
bool isSafeReleaseName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string("\\:\0", 3)) == std::string::npos;
}

std::string fileNameOf(const std::string& programPath)
{
    const size_t cut = programPath.find_last_of("\\/");
    return cut == std::string::npos ? programPath : programPath.substr(cut + 1);
}

} // namespace

Session::Session(Host& host) : host_(host), files_(host) {}

std::string Session::fallbackTaDir()
{
    if (auto setting = platform::environment("KORVAN_TA_DIR"); setting && !setting->empty())
        return *setting;
    return "P:\\Halvard\\virginTA";
}

void Session::resetSels()
{
    cat_.resetSelection();
}

void Session::rereadDataFolders()
{
    cat_.dataFolders.clear();
    files_.folderArray(cat_.dataFolders, cat_.dataDir());
}

bool Session::saveSels() const
{
    return catalogue::saveSels(cat_);
}

bool Session::acquireRunLock()
{
    // A restart starts the new copy just before the old one ends: wait for it a while.
    const std::string lockPath = cat_.dataDir() + "\\.korvan-run.lock";
    const auto deadline = std::chrono::steady_clock::now() + runLockWait;
    for (;;) {
        if (runLock_.tryLock(lockPath))
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            break;
        host_.pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    host_.tell("Another copy of Korvan is running on this game folder (\"" +
               platform::shownPath(cat_.taDir) +
               "\").\r\n\r\nClose it first, then start Korvan again.");
    return false;
}

Next Session::Init(const std::string& programFolder, const std::string& arguments)
{
    cat_.selRaces.clear();
    cat_.selMods.clear();
    cat_.selMaps.clear();
    cat_.selUnits.clear();
    cat_.dataFolders.clear();
    cat_.tcCodes.clear();
    cat_.relCodes.clear();

    cat_.taDir = programFolder;
    if (!files_.DoesFolderExist(cat_.taDir + "\\Korvan"))
        cat_.taDir = fallbackTaDir();
    if (!files_.DoesFolderExist(cat_.taDir + "\\Korvan")) {
        host_.tell("The Korvan Data Files seem to be missing.\r\n\r\nPlease reinstall KVN.");
        return Next::EndProgram;
    }
    if (selfProgram.empty()) {
#ifdef _WIN32
        selfProgram = cat_.taDir + "\\Korvan.exe";
#else
        selfProgram = cat_.taDir + "\\korvan";
#endif
    }
    if (!acquireRunLock())
        return Next::EndProgram;
    files_.dontXPSwitch = files_.DoesFileExist(cat_.dataDir() + "\\DontXPSwitch.txt");

    cat_.widcfMode = false;
    if (arguments == "--WIDCF") {
        // The check runs on the setup the previous run applied: no reset, no selection.
        cat_.widcfMode = true;
        mnuFCweapon_Click();
        runLock_.release();
        startSelf({});
        return Next::EndProgram;
    }

    files_.folderArray(cat_.dataFolders, cat_.dataDir());
    catalogue::loadSels(cat_);
    cat_.inListUpdate = false;
    undoJournal();
    return Next::Continue;
}

void Session::undoJournal()
{
    auto journal = readJournal(cat_.taDir);
    if (!journal)
        return; // nothing is undone and the selection files keep their content

    host_.logOpen("Resetting TA Directory...", "Undoing all changes...", "Unmoving Files...");
    host_.pump();
    const std::string base = cat_.taDir + "\\";
    // Only the folders the files go back into need watching while they move; the sources
    // are taken as the journal spells them.
    platform::forgetFolderCache();
    std::vector<std::string> refused;
    const size_t total = journal->moves.size();
    size_t done = 0;
    std::string line, from, to; // reused: one allocation each for the whole undo
    for (auto it = journal->moves.rbegin(); it != journal->moves.rend(); ++it) {
        const auto& [source, destination] = *it;
        ++done;
        // Journal lines are read from disk: none may lead out of the TA directory.
        if (!platform::isSafeJournalPath(source) || !platform::isSafeJournalPath(destination)) {
            refused.push_back(destination + " to " + source);
            continue;
        }
        line.assign(destination).append(" to ").append(source);
        host_.logLine(line);
        from.assign(base).append(destination);
        to.assign(base).append(source);
        files_.MoveFile(from, to);
        host_.logProgress(done, total);
        host_.pump();
    }
    // Parking made folders inside "TC-Cavedog TA" for game files from sub-folders; the
    // journal does not list them, so the empty ones go here.
    for (const auto& [source, destination] : journal->moves) {
        if (destination.rfind(kParking, 0) != 0 || !platform::isSafeJournalPath(destination))
            continue;
        const size_t cut = destination.find_last_of('\\');
        if (cut > std::string(kParking).size())
            platform::removeFolder(base + destination.substr(0, cut));
    }
    host_.logProgress(0, 0);

    host_.logLine("Removing Extra Subdirectories...");
    for (const auto& folder : journal->folders) {
        if (!platform::isSafeJournalPath(folder)) {
            refused.push_back(folder);
            continue;
        }
        host_.logLine(folder);
        platform::removeFolder(base + folder);
        host_.pump();
    }
    // Undone: a later start without an apply between must not undo these records again.
    markJournalUndone(cat_.taDir);

    host_.logLine("Removing zoMenuMod Data Files...");
    // Only folders the modifier made: a check mark saved by a restart, with nothing applied,
    // must not delete a "guis" folder that belongs to the game or to the user.
    const std::string marker = menumod::madeFoldersMarker(cat_.taDir);
    if (cat_.mnuMMenable && files_.DoesFileExist(marker)) {
        files_.totallyKillFolder(base + "anims", true);
        files_.totallyKillFolder(base + "download", true);
        files_.totallyKillFolder(base + "guis", true);
        platform::removeFile(marker);
    }
    if (!refused.empty()) {
        std::string list;
        for (const auto& r : refused)
            list += "\r\n" + r;
        host_.tell("The change journal holds entries that lead outside the TA directory; they "
                   "were left alone:" +
                   list);
    }
    host_.logLine("Done");
    host_.closingPause();
    catalogue::killSels(cat_);
    host_.logClose();
}

void Session::addReleaseFiles(const std::string& kindWord, const std::string& prefix,
                              const std::string& name, const char* looseFolder)
{
    if (!isSafeReleaseName(fs::toFolderForm(name)))
        return;
    const std::string releaseRel = "Korvan\\" + prefix + fs::toFolderForm(name);
    const std::string releaseAbs = cat_.taDir + "\\" + releaseRel;
    // A loose file named "Misc" is no release folder: its name would stand for the whole
    // Misc folder.
    const bool miscName = looseFolder[0] != '\0' &&
                          platform::equalsIgnoreCase(prefix + fs::toFolderForm(name), looseFolder);
    fs::NameList subFolders;
    if (!miscName)
        files_.folderArray(subFolders, releaseAbs);
    for (int i = 0; i <= subFolders.count(); ++i) {
        const bool top = i == 0;
        if (!top)
            fs::addToArray(neededDirs_, subFolders[i], true);
        const std::string sub = top ? "" : "\\" + subFolders[i] + "\\";
        fs::NameList fileList;
        if (!miscName && files_.fileArray(fileList, releaseAbs + sub)) {
            for (const auto& file : fileList) {
                if (top && endsWithIgnoreCase(file, ".txt"))
                    continue;
                const int n =
                    plan_.addMove(releaseRel + "\\" + sub + file, sub + file, kindWord, name);
                plan_.checkConflict(n, host_);
            }
        } else if (top && looseFolder[0] != '\0') {
            fs::NameList loose;
            const std::string folderName = looseFolder;
            if (files_.fileArray(loose, cat_.dataDir() + "\\" + folderName) &&
                fs::findInArray(loose, name) != -1) {
                const int n = plan_.addMove("Korvan\\" + folderName + "\\" + fs::toFolderForm(name),
                                            name, kindWord, name);
                plan_.checkConflict(n, host_);
            }
        }
    }
}

bool Session::moveFiles()
{
    if (applying_)
        return false;
    applying_ = true;
    struct Done
    {
        bool& flag;
        ~Done() { flag = false; }
    } done{applying_};

    plan_.clear();
    neededDirs_.clear();
    const std::string& taDir = cat_.taDir;

    // The TA directory's own files, and those of its direct sub-folders, stay unless a
    // release file takes their place.
    fs::NameList topFolders;
    files_.folderArray(topFolders, taDir);
    for (int i = 0; i <= topFolders.count(); ++i) {
        const std::string prefix = i == 0 ? "" : "\\" + topFolders[i] + "\\";
        fs::NameList fileList;
        if (!files_.fileArray(fileList, taDir + prefix))
            continue;
        for (const auto& file : fileList) {
            if (i == 0 && endsWithIgnoreCase(file, ".txt"))
                continue;
            plan_.addMove(prefix + file, prefix + file, "TC", catalogue::kDefaultTC);
        }
    }

    for (const auto& name : cat_.selMaps)
        addReleaseFiles("Map", "Map-", name, "Map-Misc");
    for (const auto& name : cat_.selUnits)
        addReleaseFiles("Unit", "Unit-", name, "Unit-Misc");
    addReleaseFiles("TC", "TC-", cat_.selTC, "");
    for (const auto& name : cat_.selRaces)
        addReleaseFiles("Race", "Race-", name, "");
    for (const auto& name : cat_.selMods)
        addReleaseFiles("Mod", "Mod-", name, "");
    addReleaseFiles("AI", "AI-", cat_.selAI, "");

    // Release EXEs offered in place of the game's; the first accepted one ends the offer.
    for (int i = 1; i <= plan_.count(); ++i) {
        const MoveEntry& e = plan_[i];
        if (!endsWithIgnoreCase(e.toPath, ".exe") || e.isGameFile())
            continue;
        if (!host_.askYesNo("The \"" + std::string(e.owner) + "\" " +
                            catalogue::messageNameOf(e.kindCode) +
                            " includes an EXE file.\r\n\r\nDo you want to use this EXE (" +
                            std::string(e.toPath) + ") instead of the CaveDog one?"))
            continue;
        plan_.setDestination(i, "totala.exe");
        for (int j = 1; j <= plan_.count(); ++j) {
            if (plan_[j].isGameFile() &&
                platform::equalsIgnoreCase(plan_[j].toPath, "totala.exe")) {
                plan_.setDestination(j, std::string(kParking) + std::string(plan_[j].toPath));
                break;
            }
        }
        break;
    }

    // The journal is on the disk before the first change, or nothing changes at all.
    std::string error;
    if (!writeJournal(taDir, neededDirs_, plan_, error)) {
        host_.tell("Korvan could not write its change journal in \"" +
                   platform::shownPath(cat_.dataDir() + "\\KVN-Changes") +
                   "\", so it has changed nothing in your TA directory.\r\n\r\n" + error);
        return false;
    }

    host_.logOpen("Rearranging TA Directory...", "Updating for chosen settings...",
                  "Creating Needed Subdirectories...");
    host_.pump();
    for (const auto& folder : neededDirs_) {
        host_.logLine(folder);
        platform::makeFolder(taDir + "\\" + folder);
        host_.pump();
    }

    host_.logLine("Moving Files...");
    // As in the undo: only the folders the files go into need watching while they move.
    platform::forgetFolderCache();
    size_t total = 0;
    for (int i = 1; i <= plan_.count(); ++i)
        total += plan_[i].stays() ? 0 : 1;
    size_t moved = 0;
    const std::string base = taDir + "\\";
    std::string line, from, to; // reused: one allocation each for the whole apply
    for (int i = 1; i <= plan_.count(); ++i) {
        const MoveEntry& e = plan_[i];
        if (e.stays())
            continue;
        line.assign(e.fromPath).append(" to ").append(e.toPath);
        host_.logLine(line);
        from.assign(base).append(e.fromPath);
        to.assign(base).append(e.toPath);
        files_.MoveFile(from, to);
        host_.logProgress(++moved, total);
        host_.pump();
    }
    host_.logProgress(0, 0);

    if (cat_.mnuMMenable) {
        cat_.mnuMMenable = menumod::applyMenuMod(files_, cat_, cat_.mnuMMsmall);
    }

    host_.logLine("Done");
    host_.closingPause();
    return true;
}

bool Session::startOrTell(const std::string& what, const std::string& program,
                          const std::vector<std::string>& args)
{
    std::string error;
    if (host_.startProgram(program, args, cat_.taDir, error))
        return true;
    host_.tell("Korvan could not start " + what + " \"" + platform::shownPath(program) +
               "\".\r\n\r\n" + error);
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
#ifdef _WIN32
    return startOrTell("the game", game, {});
#else
    // Outside Windows the game runs through a launcher: the setting KORVAN_LAUNCHER, else
    // Wine when it is installed.
    std::string launcher;
    if (auto setting = platform::environment("KORVAN_LAUNCHER"); setting && !setting->empty())
        launcher = *setting;
    else if (platform::findOnPath("wine"))
        launcher = "wine";
    if (launcher.empty()) {
        host_.tell("Korvan could not start the game \"" + platform::shownPath(game) +
                   "\".\r\n\r\nNo launcher was found: install Wine, or name the program that "
                   "starts the game in the setting KORVAN_LAUNCHER.");
        return false;
    }
    return startOrTell("the game", launcher, {platform::toNative(game).string()});
#endif
}

bool Session::startSelf(const std::vector<std::string>& args)
{
    return startOrTell("Korvan", selfProgram, args);
}

Next Session::launch()
{
    if (applying_)
        return Next::Continue;
    moveFiles();
    startGame();
    saveSels();
    runLock_.release();
    return Next::EndProgram;
}

Next Session::exitRun()
{
    if (applying_)
        return Next::Continue;
    moveFiles();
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
        if (applying_)
            return Next::Continue;
        moveFiles();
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

void Session::cmdClean_Click()
{
    const std::string& taDir = cat_.taDir;
    const std::string target = taDir + "\\CleanedFiles";

    static const char* const keptExe[] = {"korvan.exe", "totala.exe"};
    static const char* const keptDll[] = {"hpiutil.dll", "dplayx.dll", "smackw32.dll", "spank.dll"};
    static const char* const keptOther[] = {"totala1.hpi", "ccdata.ccx", "ccmiss.ccx",
                                            "ccmaps.ccx",  "btdata.ccx", "btmiss.ccx",
                                            "btmaps.ccx",  "rev31.gp3",  "totala.ini"};
    // The program itself stays whatever its name (outside Windows it is no "korvan.exe"),
    // and so does its command-line companion.
    const std::string self = platform::asciiLower(fileNameOf(selfProgram));
    auto kept = [&](const std::string& lower) {
        if (lower == self || lower == "korvan" || lower == "korvan-cli" ||
            lower == "korvan-cli.exe")
            return true;
        const std::string tail = lower.size() >= 4 ? lower.substr(lower.size() - 4) : "";
        auto in = [&](const auto& list) {
            for (const char* k : list)
                if (lower == k)
                    return true;
            return false;
        };
        if (tail == ".exe")
            return in(keptExe);
        if (tail == ".dll")
            return in(keptDll);
        return in(keptOther);
    };

    // What moves is listed before the question, so the person agrees to these names and
    // the log afterwards can tell which of them moved.
    std::vector<std::string> strangers; // names in the TA directory; folders end in "\"
    fs::NameList fileList;
    if (files_.fileArray(fileList, taDir))
        for (const auto& file : fileList)
            if (!kept(platform::asciiLower(file)))
                strangers.push_back(file);
    fs::NameList folderList;
    if (files_.folderArray(folderList, taDir))
        for (const auto& folder : folderList)
            if (platform::asciiLower(folder) != "korvan" &&
                !platform::equalsIgnoreCase(folder, "CleanedFiles"))
                strangers.push_back(folder + "\\");
    if (strangers.empty()) {
        host_.tell("The TA directory holds only the game's and Korvan's own files: there is "
                   "nothing to clean.");
        return;
    }

    constexpr size_t kShown = 20;
    std::string list;
    for (size_t i = 0; i < strangers.size() && i < kShown; ++i)
        list += "\r\n    " + platform::shownPath(strangers[i]);
    if (strangers.size() > kShown)
        list += "\r\n    ... and " + std::to_string(strangers.size() - kShown) + " more";
    if (!host_.askYesNo("This will move ALL non-CD/non-KVN files from your TA Directory into a "
                        "CleanedFiles subdirectory.\r\n\r\nThese will be moved:" +
                        list + "\r\n\r\nAre you sure you want to do this?"))
        return;
    files_.showWorking();
    resetSels();
    platform::makeFolder(target);

    std::vector<std::string> moved, stayed;
    for (const auto& entry : strangers) {
        host_.pump();
        const std::string name = entry.back() == '\\' ? entry.substr(0, entry.size() - 1) : entry;
        files_.MoveFile(taDir + "\\" + name, target + "\\" + name);
        if (files_.DoesFileExist(taDir + "\\" + name))
            stayed.push_back(entry);
        else
            moved.push_back(entry);
    }
    files_.hideWorking();

    host_.logOpen("Clean TA Directory", "Moved into CleanedFiles:", "");
    for (const auto& entry : moved)
        host_.logLine(entry);
    if (!stayed.empty()) {
        host_.logLine("");
        host_.logLine("Not moved (left in the TA directory):");
        for (const auto& entry : stayed)
            host_.logLine(entry);
    }
}

} // namespace korvan::engine
