#include "engine/Session.h"

#include "catalogue/InstallStaging.h"
#include "catalogue/SelectionStore.h"
#include "conflict/WeaponIdFinder.h"
#include "engine/Cleaner.h"
#include "engine/FolderBaseline.h"
#include "engine/Journal.h"
#include "engine/MoveRunner.h"
#include "engine/Preflight.h"
#include "engine/ResetView.h"
#include "engine/StartupReset.h"
#include "engine/UndoCheck.h"
#include "menumod/MenuMod.h"

#include <algorithm>
#include <chrono>
#include <system_error>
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
    host_.tell("Korvan could not save your selection in \"" +
               platform::shownPath(cat_.dataDir() + "\\KVN-Sel") +
               "\", so your choice is not kept.\r\n\r\n" + saved.message());
    return false;
}

bool Session::acquireRunLock()
{
    // A restart starts the new copy just before the old one ends: wait for it a while.
    const std::string lockPath = cat_.dataDir() + "\\.korvan-run.lock";
    const auto deadline = std::chrono::steady_clock::now() + runLockWait;
    for (;;) {
        const platform::Status locked = runLock_.acquire(lockPath);
        if (locked)
            return true;
        if (!locked.is(std::errc::resource_unavailable_try_again)) {
            // No other copy: the folder itself cannot be written. Told at once.
            host_.tell("Korvan cannot write in its data directory \"" +
                       platform::shownPath(cat_.dataDir()) + "\".\r\n\r\n" + locked.message());
            return false;
        }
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

bool Session::findTaDir(const std::string& programFolder)
{
    cat_.taDir = programFolder;
    if (!files_.DoesFolderExist(cat_.taDir + "\\Korvan"))
        cat_.taDir = fallbackTaDir();
    if (files_.DoesFolderExist(cat_.taDir + "\\Korvan"))
        return true;
    host_.tell("The Korvan Data Files seem to be missing.\r\n\r\nPlease reinstall KVN.");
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

    // A release whose installation was killed never reached its place: drop what it left.
    catalogue::removeLeftoverStaging(cat_.dataDir());
    // So do the temporaries of whole-file writes killed half way.
    removeWriteLeftovers(cat_);
    files_.folderArray(cat_.dataFolders, cat_.dataDir());
    catalogue::loadSels(cat_);
    undoJournal();
    // A clean stopped half way is taken back, with the selection it had reset.
    Cleaner(*this).healInterrupted();
    // Only a folder with nothing of a setup left in it is the one later checks compare with.
    if (resetProblem_.empty())
        takeBaselineIfMissing(cat_.taDir);
    return Next::Continue;
}

void Session::tellFailures(const std::string& heading, size_t total)
{
    tellMoveFailures(host_, heading, failedMoves_, total);
}

bool Session::refuseWhileUnclean(const std::string& what)
{
    if (resetProblem_.empty())
        return false;
    host_.tell("Korvan will not " + what + " while its last change journal is not undone:\r\n\r\n" +
               resetProblem_ +
               "\r\n\r\nNothing was changed. Start Korvan again once the cause is mended.");
    return true;
}

void Session::undoJournal()
{
    ResetOutcome reset = resetTaDir(host_, files_, cat_);
    resetProblem_ = std::move(reset.problem);
    resetIncomplete_ = reset.incomplete;
    failedMoves_ = std::move(reset.failedMoves);
}

namespace {

bool holdsControlChar(const std::string& name)
{
    for (const unsigned char c : name)
        if (c < 0x20 || c == 0x7f)
            return true;
    return false;
}

// Why a release folder (or loose-file folder) that is a link may not be taken: one leading
// to Korvan's own folders, or to a folder that holds the data directory, would send their
// files into the TA directory with the setup, the journal among them. Null when it may.
const char* unsafeLinkTarget(const std::string& folder, const std::string& dataDir)
{
    if (platform::placeInside(dataDir, folder))
        return "it leads to a folder that holds Korvan's data directory";
    if (const auto below = platform::placeInside(folder, dataDir);
        below && platform::startsWithIgnoreCase(*below, "KVN-"))
        return "it leads into Korvan's own folders";
    return nullptr;
}

} // namespace

bool Session::isDataDirLink(const std::string& folder) const
{
    return std::any_of(dataDirLinks_.begin(), dataDirLinks_.end(),
                       [&](const std::string& l) { return platform::equalsIgnoreCase(l, folder); });
}

bool Session::takeReleaseEntry(const std::string& folderRel, const std::string& name,
                               std::string& previous, const std::vector<std::string>& links,
                               bool folder)
{
    const char* why = nullptr;
    if (holdsControlChar(name))
        why = "its name holds a control character";
    else if (platform::equalsIgnoreCase(previous, name)) // the listing is sorted ignoring case
        why = "another entry differs from it only in letter case";
    else if (std::find(links.begin(), links.end(), name) != links.end())
        why = folder ? "it is a link to a folder" : "it is a link";
    if (!platform::equalsIgnoreCase(previous, name))
        previous = name;
    if (!why)
        return true;
    passedOver_.push_back(platform::printable(folderRel + "\\" + name) + " (" + why + ")");
    return false;
}

bool Session::isOffLimits(const std::string& folderRel, const std::string& name, bool topLevel)
{
    // A release's sub-folder "Korvan" would land in the data directory, a top file on one of
    // Korvan's programs or libraries: neither is ever a release's to replace.
    const std::string_view first = std::string_view(name).substr(0, name.find('\\'));
    if (!ownFiles_)
        ownFiles_ = catalogue::OwnFiles::of(cat_.taDir, selfProgram);
    const bool own =
        topLevel ? ownFiles_->holds(name) : platform::equalsIgnoreCase(first, "Korvan");
    if (own && (topLevel || first.size() == name.size()))
        offLimits_.push_back(platform::printable(folderRel + "\\" + name));
    return own;
}

// Above the complexity gate: a release's checks (name, links, own places) and its walk over
// its folders share the release's paths; to be split with the apply's unit.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
void Session::addReleaseFiles(ReleaseKind kind, const std::string& name)
{
    if (!isSafeReleaseName(fs::toFolderForm(name)))
        return;
    const catalogue::KindInfo& k = catalogue::info(kind);
    const std::string kindWord = k.shortWord, prefix = catalogue::folderPrefix(kind);
    const char* looseFolder = k.looseFolder;
    if (recording_)
        recording_->releases.push_back({{k.kindCode, name}, {}});
    const std::string releaseRel = "Korvan\\" + prefix + fs::toFolderForm(name);
    if (holdsControlChar(name)) {
        passedOver_.push_back(platform::printable(releaseRel) +
                              " (its name holds a control character)");
        return;
    }
    const std::string releaseAbs = cat_.taDir + "\\" + releaseRel;
    // A loose file named "Misc" is no release folder: its name would stand for the whole
    // Misc folder.
    const bool miscName = looseFolder[0] != '\0' &&
                          platform::equalsIgnoreCase(prefix + fs::toFolderForm(name), looseFolder);
    if (const char* why = miscName || !isDataDirLink(prefix + fs::toFolderForm(name))
                              ? nullptr
                              : unsafeLinkTarget(releaseAbs, cat_.dataDir())) {
        passedOver_.push_back(platform::printable(releaseRel) + " (" + why + ")");
        return;
    }
    fs::NameList subFolders;
    if (!miscName)
        files_.folderArray(subFolders, releaseAbs);
    // Only what the journal can carry back safely is taken: no links (the release folder
    // itself may be one), no control characters, one of names differing in case.
    std::string previousFolder;
    const std::vector<std::string> topLinks =
        miscName ? std::vector<std::string>() : files_.linkArray(releaseAbs);
    for (int i = 0; i <= subFolders.count(); ++i) {
        const bool top = i == 0;
        if (!top && (isOffLimits(releaseRel, subFolders[i], false) ||
                     !takeReleaseEntry(releaseRel, subFolders[i], previousFolder, topLinks, true)))
            continue;
        // Only a folder the TA directory lacks is made, and so journaled: the undo removes
        // what the journal names, and a folder of the game's own (empty or not) must stay.
        if (!top && !files_.DoesFolderExist(cat_.taDir + "\\" + subFolders[i]))
            fs::addToArray(neededDirs_, subFolders[i], true);
        const std::string sub = top ? "" : "\\" + subFolders[i] + "\\";
        fs::NameList fileList;
        if (!miscName && files_.fileArray(fileList, releaseAbs + sub)) {
            const std::string folderRel = top ? releaseRel : releaseRel + "\\" + subFolders[i];
            const std::vector<std::string> links =
                top ? topLinks : files_.linkArray(releaseAbs + sub);
            std::string previousFile;
            for (const auto& file : fileList) {
                if (top && endsWithIgnoreCase(file, ".txt"))
                    continue;
                if ((top && isOffLimits(folderRel, file, true)) ||
                    !takeReleaseEntry(folderRel, file, previousFile, links, false))
                    continue;
                const int n =
                    plan_.addMove(releaseRel + "\\" + sub + file, sub + file, kindWord, name);
                if (top && topLevelFile_)
                    topLevelFile_(plan_[n].fromPath);
                if (recording_)
                    ++recording_->releases.back().files;
                plan_.checkConflict(n, host_);
            }
        } else if (top && looseFolder[0] != '\0') {
            fs::NameList loose;
            const std::string folderName = looseFolder;
            const std::string looseAbs = cat_.dataDir() + "\\" + folderName;
            std::string none;
            if (const char* why = isDataDirLink(folderName)
                                      ? unsafeLinkTarget(looseAbs, cat_.dataDir())
                                      : nullptr) {
                passedOver_.push_back("Korvan\\" + folderName + " (" + why + ")");
            } else if (files_.fileArray(loose, looseAbs) && fs::findInArray(loose, name) != -1 &&
                       !isOffLimits("Korvan\\" + folderName, fs::toFolderForm(name), true) &&
                       takeReleaseEntry("Korvan\\" + folderName, fs::toFolderForm(name), none,
                                        files_.linkArray(looseAbs), false)) {
                const int n = plan_.addMove("Korvan\\" + folderName + "\\" + fs::toFolderForm(name),
                                            name, kindWord, name);
                if (topLevelFile_)
                    topLevelFile_(plan_[n].fromPath);
                if (recording_)
                    ++recording_->releases.back().files;
                plan_.checkConflict(n, host_);
            }
        }
    }
}

int Session::buildPlan(RuleDecider& decider, const std::function<bool(const std::string&)>& askExe)
{
    plan_.clear();
    neededDirs_.clear();
    passedOver_.clear();
    offLimits_.clear();
    ownFiles_ = catalogue::OwnFiles::of(cat_.taDir, selfProgram);
    dataDirLinks_ = platform::listLinks(cat_.dataDir());
    plan_.setDecider(&decider);
    const std::string& taDir = cat_.taDir;
    int acceptedExe = -1;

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
            if (i == 0 && topLevelFile_)
                topLevelFile_(file);
            plan_.addMove(prefix + file, prefix + file, catalogue::info(ReleaseKind::TC).shortWord,
                          catalogue::kDefaultTC);
        }
    }

    const catalogue::Selection& chosen = cat_.selection;
    for (const auto& name : chosen.selMaps())
        addReleaseFiles(ReleaseKind::Map, name);
    for (const auto& name : chosen.selUnits())
        addReleaseFiles(ReleaseKind::Unit, name);
    addReleaseFiles(ReleaseKind::TC, chosen.selTC());
    for (const auto& name : chosen.selRaces())
        addReleaseFiles(ReleaseKind::Race, name);
    for (const auto& name : chosen.selMods())
        addReleaseFiles(ReleaseKind::Mod, name);
    addReleaseFiles(ReleaseKind::AI, chosen.selAI());

    // Release EXEs offered in place of the game's; the first accepted one ends the offer.
    for (int i = 1; i <= plan_.count(); ++i) {
        const MoveEntry& e = plan_[i];
        if (!endsWithIgnoreCase(e.toPath, ".exe") || e.isGameFile())
            continue;
        exeOffered_ = catalogue::ReleaseRef{e.kindCode, std::string(e.owner)};
        const catalogue::ExeRule* rule = rules().findExe(exeOffered_);
        if (rule ? !rule->use
                 : !askExe("The \"" + std::string(e.owner) + "\" " +
                           catalogue::messageNameOf(e.kindCode) +
                           " includes an EXE file.\r\n\r\nDo you want to use this EXE (" +
                           std::string(e.toPath) + ") instead of the CaveDog one?"))
            continue;
        if (rule) // the move's log line names it
            decider.decidedBy[i] = rule->describe();
        plan_.setDestination(i, "totala.exe");
        acceptedExe = i;
        for (int j = 1; j <= plan_.count(); ++j) {
            if (plan_[j].isGameFile() &&
                platform::equalsIgnoreCase(plan_[j].toPath, "totala.exe")) {
                plan_.setDestination(j, std::string(kParking) + std::string(plan_[j].toPath));
                break;
            }
        }
        break;
    }

    plan_.setDecider(nullptr);
    return acceptedExe;
}

bool Session::moveFiles()
{
    if (applying_)
        return false;
    if (refuseWhileUnclean("lay in a setup"))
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
    buildPlan(decider, [&](const std::string& question) {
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
    platform::Status written = writeUndoRecord(taDir, neededDirs_, plan_, checked->stamps);
    std::vector<platform::FileStamp>().swap(checked->stamps); // in the record now
    if (written)
        written = writeJournal(taDir, neededDirs_, plan_);
    if (!written) {
        host_.tell("Korvan could not write its change journal in \"" +
                   platform::shownPath(cat_.dataDir() + "\\KVN-Changes") +
                   "\", so it has changed nothing in your TA directory.\r\n\r\n" +
                   written.message());
        return false;
    }

    host_.logOpen("Rearranging TA Directory...", "Updating for chosen settings...",
                  "Creating Needed Subdirectories...");
    host_.pump();
    for (const auto& folder : neededDirs_) {
        host_.logLine(folder);
        // A folder that cannot be made shows in the moves into it that fail.
        (void)platform::makeFolder(taDir + "\\" + folder);
        host_.pump();
    }

    host_.logLine("Moving Files...");
    size_t total = 0;
    for (int i = 1; i <= plan_.count(); ++i)
        total += plan_[i].stays() ? 0 : 1;
    MoveRunner runner(host_, taDir, total);
    std::string line; // reused: one allocation for the whole apply
    for (int i = 1; i <= plan_.count(); ++i) {
        const MoveEntry& e = plan_[i];
        if (e.stays())
            continue;
        line.assign(e.fromPath).append(" to ").append(e.toPath);
        if (auto rule = decider.decidedBy.find(i); rule != decider.decidedBy.end())
            line.append(" (decided by the rule: ").append(rule->second).append(")");
        (void)runner.move(line, e.fromPath, e.toPath);
        runner.stepDone();
    }
    runner.endProgress();
    failedMoves_ = runner.failures();

    bool menusFailed = false;
    if (catalogue::MenuModMarks marks = cat_.selection.menuMod(); marks.mnuMMenable) {
        // A modifier that the setup does not allow is off for the saved selection; one that
        // could not write its files stays chosen, for the next apply to try again.
        const bool active = menumod::applyMenuMod(files_, cat_, marks.mnuMMsmall, &menusFailed);
        marks.mnuMMenable = active || menusFailed;
        cat_.selection.setMenuMod(marks);
    }

    if (!offLimits_.empty()) {
        host_.tell("Korvan passed over these entries of the chosen releases; they would take "
                   "the place of Korvan's own files:" +
                   namedList(offLimits_));
    }
    if (!passedOver_.empty()) {
        host_.tell("Korvan passed over these entries of the chosen releases; the journal could "
                   "not carry them back safely:" +
                   namedList(passedOver_));
    }
    if (failedMoves_.empty() && menusFailed)
        host_.logLine("Done, but the build menus could not be rebuilt");
    else
        runner.logEnd("moved");
    host_.closingPause();
    if (!failedMoves_.empty()) {
        runner.tellFailures("Korvan could not lay in the whole setup:");
        return false;
    }
    return !menusFailed;
}

catalogue::ConflictRules& Session::rules()
{
    if (!rulesLoaded_) {
        rulesLoaded_ = true;
        std::vector<std::string> problems;
        rules_.load(cat_.taDir, problems);
        if (!problems.empty()) {
            std::string list;
            for (const auto& p : problems)
                list += "\r\n" + p;
            host_.tell("Korvan skipped what it could not read in its conflict rules \"" +
                       platform::shownPath(catalogue::ConflictRules::fileOf(cat_.taDir)) +
                       "\":" + list);
        }
    }
    return rules_;
}

bool Session::saveRules()
{
    const platform::Status saved = rules().save(cat_.taDir);
    if (saved)
        return true;
    host_.tell("Korvan could not save its conflict rules in \"" +
               platform::shownPath(catalogue::ConflictRules::fileOf(cat_.taDir)) + "\".\r\n\r\n" +
               saved.message());
    return false;
}

void Session::renameReleaseRules(catalogue::ReleaseKind kind, const std::string& oldName,
                                 const std::string& newName)
{
    const int code = catalogue::info(kind).kindCode;
    if (rules().renameRelease({code, oldName}, newName))
        saveRules();
    nextApply_.renameRelease({code, oldName}, newName);
}

void Session::removeReleaseRules(catalogue::ReleaseKind kind, const std::string& name)
{
    const int code = catalogue::info(kind).kindCode;
    if (rules().removeRelease({code, name}))
        saveRules();
    nextApply_.removeRelease({code, name});
}

Next Session::InitPreview(const std::string& programFolder)
{
    cat_.dataFolders.clear();
    if (!findTaDir(programFolder))
        return Next::EndProgram;
    catalogue::loadSels(cat_);
    // From here every read sees the folder as the reset would leave it.
    previewView_ = std::make_unique<ResetView>(cat_.taDir);
    files_.setView(previewView_.get());
    files_.folderArray(cat_.dataFolders, cat_.dataDir());
    return Next::Continue;
}

SetupPreview Session::previewSetup(bool assumeYes)
{
    // The archives are read while the plan is built: the two take about as long.
    conflict::WeaponReadAhead ahead;
    SetupPreview preview = previewFiles(assumeYes, &ahead);
    preview.weapons = conflict::previewWeaponIDs(preview.archives, &ahead);
    return preview;
}

// Above the complexity gate: the preview's steps in the apply's order, over one view of the
// disk; to be split with the preview's unit.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
SetupPreview Session::previewFiles(bool assumeYes, conflict::WeaponReadAhead* ahead)
{
    SetupPreview preview;
    preview.assumeYes = assumeYes;
    // A window's preview runs after the startup reset: the journal then undoes nothing and
    // the view reads the folder as it is.
    std::unique_ptr<ResetView> own;
    const fs::FolderView* before = files_.view();
    if (!before) {
        own = std::make_unique<ResetView>(cat_.taDir);
        // Nothing to undo: the disk is read as it is (the plan's own reads change nothing).
        if (!own->changesNothing())
            files_.setView(own.get());
    }
    if (const ResetView* r = own ? own.get() : dynamic_cast<const ResetView*>(files_.view())) {
        preview.resetNotes = r->refused();
        preview.resetProblem = r->problem();
    }
    // In the window the start has run already: what it could not undo stops the apply.
    if (preview.resetProblem.empty())
        preview.resetProblem = resetProblem_;

    const ResetView* reset = own ? own.get() : dynamic_cast<const ResetView*>(files_.view());
    if (ahead)
        topLevelFile_ = [&](std::string_view from) {
            std::string path = cat_.taDir + "\\" + std::string(from);
            ahead->add(reset && !reset->changesNothing() ? reset->whereNow(path) : path);
        };
    struct Recording
    {
        Session& s;
        ~Recording()
        {
            s.recording_ = nullptr;
            s.topLevelFile_ = nullptr;
        }
    } recording{*this};
    RuleDecider decider(rules(), nextApply_, false, assumeYes);
    recording_ = &preview;
    const int exe = buildPlan(decider, [&](const std::string& question) {
        preview.exeOffers.push_back(question);
        return assumeYes;
    });

    preview.clashes = decider.clashes;
    preview.offLimits = offLimits_;
    for (const auto& c : preview.clashes)
        if (c.by == ClashDecision::By::WillAsk)
            preview.questions.push_back(c.question);
    preview.questions.insert(preview.questions.end(), preview.exeOffers.begin(),
                             preview.exeOffers.end());
    if (exe > 0)
        preview.exeReplacement = std::string(plan_[exe].fromPath);
    for (const auto& folder : neededDirs_)
        preview.folders.push_back(folder);

    // What the game folder's top level would list once the setup is in: the weapon check
    // reads those files as archives, in that order.
    struct Top
    {
        std::string_view name, from;
        int entry; // -1 for a text file the plan does not register
    };
    std::vector<Top> top;
    const std::string_view parking = kParking;
    for (int i = 1; i <= plan_.count(); ++i) {
        const MoveEntry& e = plan_[i];
        if (e.toPath.empty())
            continue;
        if (e.isGameFile() && e.toPath.substr(0, parking.size()) == parking)
            preview.parked.emplace_back(e.toPath.substr(parking.size()));
        if (e.toPath.find('\\') == std::string_view::npos)
            top.push_back({e.toPath, e.fromPath, i});
    }
    // The moves view the plan's own text, which the preview keeps when the plan is cleared.
    preview.moves.reserve(plan_.count());
    for (int i = 1; i <= plan_.count(); ++i) {
        const MoveEntry& e = plan_[i];
        if (!e.toPath.empty() && !e.stays())
            preview.moves.emplace_back(e.fromPath, e.toPath);
    }

    fs::NameList topFiles; // the text files the plan does not register stay too
    if (files_.fileArray(topFiles, cat_.taDir))
        for (const auto& f : topFiles)
            if (endsWithIgnoreCase(f, ".txt"))
                top.push_back({f, f, -1});
    // The listing's order: ignoring case, ties in byte order. A name met twice is one file,
    // the one that gets there first.
    std::stable_sort(top.begin(), top.end(),
                     [](const Top& a, const Top& b) { return platform::nameLess(a.name, b.name); });
    std::string_view lastOwner;
    int lastKind = -1;
    std::string release; // described once for each run of one release's files
    for (size_t i = 0; i < top.size(); ++i) {
        if (i > 0 && platform::equalsIgnoreCase(top[i].name, top[i - 1].name))
            continue;
        const bool planned = top[i].entry > 0;
        const MoveEntry e = planned ? plan_[top[i].entry] : MoveEntry{};
        const std::string_view owner = planned ? e.owner : std::string_view(catalogue::kDefaultTC);
        const int kind = planned ? e.kindCode : catalogue::info(ReleaseKind::TC).kindCode;
        if (owner != lastOwner || kind != lastKind || release.empty()) {
            lastOwner = owner;
            lastKind = kind;
            release = catalogue::ReleaseRef{kind, std::string(owner)}.describe();
        }
        std::string path = cat_.taDir + "\\" + std::string(top[i].from);
        if (reset && !reset->changesNothing())
            path = reset->whereNow(path);
        preview.archives.push_back({std::move(path), release, std::string(top[i].name)});
    }

    files_.setView(before);
    preview.text = plan_.takeText();
    plan_.clear();
    neededDirs_.clear();
    return preview;
}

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

bool Session::cmdClean_Click()
{
    return Cleaner(*this).clean();
}

bool Session::undoLastClean()
{
    return Cleaner(*this).undo();
}

} // namespace korvan::engine
