#include "engine/MainModel.h"

#include "engine/ModelText.h"
#include "engine/Removed.h"
#include "import/WizardRules.h"
#include "platform/Platform.h"
#include "platform/Trash.h"

namespace korvan::engine {

using catalogue::ReleaseKind;

namespace {

struct MultiTexts
{
    const char* notFound;
    const char* removal;
    const char* heading;
    const char* overview;
};

const MultiTexts& multiTexts(ReleaseKind kind)
{
    static const MultiTexts race{
        " race is listed as selected but could not be found.",
        "Korvan has removed it from the selected races list, but reminds you that you should "
        "disable ALL races before adding or removing any.",
        "About Races:",
        "Races add entire new sides to play as to TA.\r\n\r\nPlease be sure to note the "
        "difference between EXE races and Warpgate Races:\r\n  - EXE races use a custom exe to "
        "add another side.  These Races are VERY RARELY compatible with one another.  Even "
        "under the best conditions, there can be a maximum of 2 enabled.\r\n  - Warpgate Races "
        "provide a commander built from a Warpgate.  These races require the Warpgate mod to "
        "be activated, but CAN coexist with each other, although they can still conflict with "
        "each other like any other unit pack.\r\n\r\nMake sure that there are no races "
        "selected in this dialog when adding/removing races"};
    static const MultiTexts mod{
        " modification is listed as selected but could not be found.",
        "Korvan has removed it from the selected modifications list, but reminds you that you "
        "should disable ALL modifications before adding or removing any.",
        "About Modifications:",
        "Modifications generally change something put in place by the TC.\r\n\r\nMake sure "
        "that there are no modifications selected in this dialog when adding/removing "
        "modifications"};
    static const MultiTexts map{
        " map is listed as selected but could not be found.",
        "Korvan has removed it from the selected maps list, but reminds you that you should "
        "disable ALL maps before adding or removing any.",
        "About Maps:",
        "Maps add new fields of battle for TA.\r\n\r\nMake sure that there are no maps "
        "selected in this dialog when adding/removing maps"};
    static const MultiTexts unit{
        " unit is listed as selected but could not be found.",
        "Korvan has removed it from the selected units list, but reminds you that you should "
        "disable ALL units before adding or removing any.",
        "About Units:",
        "Units are new structures or mobile units to play with.\r\n\r\nMake sure that there "
        "are no units selected in this dialog when adding/removing units"};
    switch (kind) {
    case ReleaseKind::Race:
        return race;
    case ReleaseKind::Mod:
        return mod;
    case ReleaseKind::Map:
        return map;
    default:
        return unit;
    }
}

} // namespace

bool isGameEntry(const std::string& displayName)
{
    return displayName == catalogue::kDefaultTC || displayName == catalogue::kDefaultAI;
}

std::string launchCaption(const std::string& selTC)
{
    return "Apply Settings\r\nand Launch\r\n" + selTC;
}

const std::vector<std::string>& tabCaptions()
{
    static const std::vector<std::string> captions = [] {
        std::vector<std::string> c;
        for (const auto& k : catalogue::kinds())
            c.push_back(k.tabCaption);
        return c;
    }();
    return captions;
}

MainModel::MainModel(Session& session) : session_(session) {}

MainModel::~MainModel() = default;

void MainModel::resetSels(bool refresh)
{
    session_.resetSels();
    if (refresh)
        tspMain_Click();
}

std::optional<ReleaseKind> MainModel::tabKind() const
{
    return catalogue::kindFromCaption(view_.tab);
}

std::string MainModel::entryText(int index) const
{
    if (index < 0 || index >= static_cast<int>(view_.entries.size()))
        return {};
    return view_.entries[static_cast<size_t>(index)];
}

void MainModel::setMark(int index, bool marked)
{
    if (index >= 0 && index < static_cast<int>(view_.marks.size()))
        view_.marks[static_cast<size_t>(index)] = marked;
}

int MainModel::markedCount() const
{
    int n = 0;
    for (bool m : view_.marks)
        n += m ? 1 : 0;
    return n;
}

std::string MainModel::releaseFolderOf(const std::string& displayName) const
{
    auto kind = tabKind();
    return kind ? session_.cat().releaseFolder(*kind, displayName) : std::string();
}

std::string MainModel::looseFolderOf(ReleaseKind kind) const
{
    return session_.cat().dataDir() + "\\" + catalogue::info(kind).looseFolder;
}

bool MainModel::isLooseEntry(ReleaseKind kind, const std::string& displayName) const
{
    // A loose file has no folder of its own; its name is a file of the kind's Misc folder.
    const auto& files = session_.files();
    if (catalogue::info(kind).looseFolder[0] == '\0')
        return false;
    // A loose file named "Misc" would name the Misc folder itself as its release folder.
    const bool namesTheMiscFolder = catalogue::folderIsMisc(
        catalogue::folderPrefix(kind) + fs::toFolderForm(displayName), kind);
    return (namesTheMiscFolder ||
            !files.DoesFolderExist(session_.cat().releaseFolder(kind, displayName))) &&
           files.DoesFileExist(looseFolderOf(kind) + "\\" + displayName);
}

void MainModel::selectTab(const std::string& caption)
{
    view_.tab = caption;
    tspMain_Click();
}

void MainModel::selectTab(ReleaseKind kind)
{
    selectTab(catalogue::info(kind).tabCaption);
}

TabTexts tabTexts(const std::string& caption)
{
    const std::string shortWord = catalogue::getShortSelType(caption);
    const std::optional<ReleaseKind> kind = catalogue::kindFromCaption(caption);
    const std::string longWord =
        kind ? catalogue::info(*kind).messageName : catalogue::getLongSelType(caption);
    return {"Available " + caption + ":",
            "(Rename This " + longWord + ")",
            "View This " + shortWord + "'s Files",
            "Remove This " + shortWord,
            "Add A New " + shortWord,
            "Help with " + shortWord + "s"};
}

void MainModel::tspMain_Click()
{
    TabTexts texts = tabTexts(view_.tab);
    view_.lblList = std::move(texts.lblList);
    view_.lblRename = std::move(texts.lblRename);
    view_.cmdExplore = std::move(texts.cmdExplore);
    view_.cmdHelp = std::move(texts.cmdHelp);
    view_.cmdRemove = std::move(texts.cmdRemove);
    view_.cmdAdd = std::move(texts.cmdAdd);

    auto kind = tabKind();
    if (!kind)
        return;
    switch (*kind) {
    case ReleaseKind::TC:
        doTClist();
        break;
    case ReleaseKind::AI:
        doAIlist();
        break;
    case ReleaseKind::Race:
        doRacelist();
        break;
    case ReleaseKind::Mod:
        doModlist();
        break;
    case ReleaseKind::Map:
        doMaplist();
        break;
    case ReleaseKind::Unit:
        doUnitlist();
        break;
    }
}

void MainModel::fillList(ReleaseKind kind)
{
    view_.entries = catalogue::listReleases(session_.cat(), session_.files(), kind);
    view_.marks.assign(view_.entries.size(), false);
    view_.focused = -1;
}

void MainModel::doTClist()
{
    doSingleList(ReleaseKind::TC);
}

void MainModel::doAIlist()
{
    doSingleList(ReleaseKind::AI);
}

void MainModel::doRacelist()
{
    doMultiList(ReleaseKind::Race);
}

void MainModel::doModlist()
{
    doMultiList(ReleaseKind::Mod);
}

void MainModel::doMaplist()
{
    doMultiList(ReleaseKind::Map);
}

void MainModel::doUnitlist()
{
    doMultiList(ReleaseKind::Unit);
}

int MainModel::checkSavedChoice(ReleaseKind kind, const std::vector<std::string>& entries)
{
    const bool isTC = kind == ReleaseKind::TC;
    const std::string saved = isTC ? selection().selTC() : selection().selAI();
    const char* fallback = isTC ? catalogue::kDefaultTC : catalogue::kDefaultAI;
    const int index = fs::findInList(entries, fs::toDisplayForm(saved));
    if (index != -1 || saved == fallback)
        return index;
    // The saved choice's folder was deleted outside the program: the game's own entry
    // takes its place (saved with the next save), so the single choice is never empty and
    // the summary never names a release that is gone.
    session_.host().tell("The \"" + platform::printable(fs::toDisplayForm(saved)) + "\" " +
                         (isTC ? "total conversion" : "AI") +
                         " is listed as selected but could not be found." + kBreak +
                         "Korvan has selected \"" + fallback + "\" in its place.");
    sel().choose(kind, fallback);
    return fs::findInList(entries, fallback);
}

void MainModel::startLists()
{
    // Only the first tab's list is built now; the other single choice is checked here too,
    // so its summary box shows the saved choice from the start.
    for (ReleaseKind kind : {ReleaseKind::TC, ReleaseKind::AI}) {
        if (tabKind() == kind)
            continue;
        checkSavedChoice(kind, catalogue::listReleases(session_.cat(), session_.files(), kind));
        sel().refreshSummary(kind);
    }
    tspMain_Click();
}

void MainModel::doSingleList(ReleaseKind kind)
{
    fillList(kind);
    doListClick(checkSavedChoice(kind, view_.entries));
    // The game's own entry, chosen at the start, cannot be removed.
    view_.cmdRemoveEnabled = !isCavedogEntry(entryText(view_.focused));
}

void MainModel::doMultiList(ReleaseKind kind)
{
    fillList(kind);
    const MultiTexts& texts = multiTexts(kind);

    view_.inListUpdate = true;
    view_.marks.assign(view_.entries.size(), false);
    // A saved name that is not listed any more is told, in list order, and dropped.
    for (const auto& gone : sel().dropUnlisted(kind, view_.entries))
        session_.host().tell("The \"" + platform::printable(gone) + "\"" + texts.notFound + kBreak +
                             texts.removal);
    for (const auto& name : selection().chosen(kind)) {
        view_.curIndex = fs::findInList(view_.entries, name);
        setMark(view_.curIndex, true);
    }
    sel().refreshSummary(kind);
    view_.inListUpdate = false;

    view_.lblAbout = texts.heading;
    view_.txtAbout = texts.overview;
    view_.cmdExploreEnabled = false;
    view_.cmdRemoveEnabled = false;
    view_.curIndex = -1;
}

void MainModel::clickEntry(int index)
{
    if (index < 0 || index >= static_cast<int>(view_.entries.size()))
        return;
    view_.marks[static_cast<size_t>(index)] = !view_.marks[static_cast<size_t>(index)];
    view_.focused = index;
    lstList_Click();
}

void MainModel::setFocused(int index)
{
    if (index >= -1 && index < static_cast<int>(view_.entries.size()))
        view_.focused = index;
}

void MainModel::browseEntry(int index)
{
    auto kind = tabKind();
    if (!kind || index < 0 || index >= static_cast<int>(view_.entries.size())) {
        setFocused(index);
        return;
    }
    view_.focused = index;
    // The commands that act on the entry handled last act on the one being read.
    view_.curIndex = index;
    const std::string text = entryText(index);
    view_.lblAbout = "About " + text + ":";
    fillPanel(catalogue::folderPrefix(*kind) + fs::toFolderForm(text), false);
    view_.cmdExploreEnabled = true;
    view_.cmdRemoveEnabled = !isCavedogEntry(text);
}

void MainModel::lstList_Click()
{
    if (view_.inListUpdate)
        return;
    if (view_.tab == catalogue::info(ReleaseKind::TC).tabCaption)
        resetSels(false);
    view_.cmdExploreEnabled = true;
    view_.cmdRemoveEnabled = true;
    doListClick(view_.focused);
    if (isCavedogEntry(entryText(view_.focused)))
        view_.cmdRemoveEnabled = false;
}

void MainModel::doListClick(int index)
{
    if (view_.inListUpdate)
        return;
    view_.curIndex = index;
    const bool isTC = view_.tab == "Total Conversions";
    const bool isAI = view_.tab == "AIs";
    if (view_.curIndex == -1 && isTC)
        view_.curIndex = fs::findInList(view_.entries, fs::toDisplayForm(selection().selTC()));
    if (view_.curIndex == -1 && isAI)
        view_.curIndex = fs::findInList(view_.entries, fs::toDisplayForm(selection().selAI()));
    // No entry to handle (an empty list): nothing to mark and nothing to show.
    if (view_.curIndex < 0 || view_.curIndex >= static_cast<int>(view_.entries.size()))
        return;
    const int cur = view_.curIndex;

    if (isTC || isAI) {
        const int marked = markedCount();
        if (marked != 1) {
            // One choice, never none: the handled entry is the one marked.
            view_.inListUpdate = true;
            view_.marks.assign(view_.entries.size(), false);
            setMark(cur, true);
            view_.inListUpdate = false;
        }
        // The program's mark is the entry the commands act on, as the person's click is.
        if (view_.focused == -1)
            view_.focused = cur;
    }

    const std::string text = entryText(cur);
    view_.lblAbout = "About " + text + ":";

    auto kind = tabKind();
    if (!kind)
        return;
    sel().toggle(*kind, text, view_.marks[static_cast<size_t>(cur)]);
    switch (*kind) {
    case ReleaseKind::TC:
        showInfo(catalogue::folderPrefix(ReleaseKind::TC) + selection().selTC());
        view_.cmdGo = launchCaption(selection().selTC());
        break;
    case ReleaseKind::AI:
        showInfo(catalogue::folderPrefix(ReleaseKind::AI) + selection().selAI());
        break;
    default:
        showInfo(catalogue::folderPrefix(*kind) + fs::toFolderForm(text));
        break;
    }
}

void MainModel::showInfo(const std::string& folderName)
{
    fillPanel(folderName, true);
}

void MainModel::fillPanel(const std::string& folderName, bool judge)
{
    auto& cat = session_.cat();
    const auto& files = session_.files();
    const std::string dataDir = cat.dataDir();

    // A folder that cannot be listed is a loose file of its kind's Misc folder.
    std::string folder = dataDir + "\\" + folderName;
    fs::NameList listing;
    bool loose = false;
    if (!files.fileArray(listing, folder)) {
        loose = true;
        const int dash = fs::fIs(folderName, "-", fs::kOmittedStart, true);
        const std::string prefix = dash == -1 ? folderName + "-" : folderName.substr(0, dash);
        folder = dataDir + "\\" + prefix + "Misc";
        listing.clear();
        files.fileArray(listing, folder);
    }

    const int readme = loose ? -1 : fs::findInArray(listing, "readme.txt");
    if (readme > 0) {
        view_.cmdReadme = "Author Readme";
        view_.cmdReadmeEnabled = true;
        view_.readmePath = folder + "\\" + listing[readme];
    } else {
        view_.cmdReadme = "No Readme Available";
        view_.cmdReadmeEnabled = false;
    }

    const int info = loose ? -1 : fs::findInArray(listing, "info.txt");
    if (info > 0) {
        if (auto lines = catalogue::readDescriptionLines(folder + "\\" + listing[info]))
            view_.txtAbout = linesWithBreaks(*lines);
        else
            view_.txtAbout =
                "* No Information Available (\"" + listing[info] + "\" could not be read) *";
    } else {
        const int dash = fs::fIs(folderName, "-", fs::kOmittedStart, true);
        const std::string name = dash == -1 ? folderName : folderName.substr(dash);
        const int about = loose ? fs::findInArray(listing, catalogue::looseInfoName(name)) : -1;
        std::optional<std::vector<std::string>> lines;
        if (about > 0)
            lines = catalogue::readDescriptionLines(folder + "\\" + listing[about]);
        view_.txtAbout = lines ? linesWithBreaks(*lines) : "* No Information Available *";
    }

    const bool isTC = view_.tab == "Total Conversions";
    const int codes = loose ? -1 : fs::findInArray(listing, "ccodes.txt");
    if (codes <= 0) {
        view_.txtCCodes = "* None Specified, Assuming Universal *";
        if (isTC && judge)
            cat.tcCodes.clear();
        return;
    }
    fs::NameList& target = isTC ? cat.tcCodes : cat.relCodes;
    if (judge)
        target.clear();
    view_.txtCCodes.clear();
    auto lines = catalogue::readDescriptionLines(folder + "\\" + listing[codes]);
    if (!lines)
        return; // unreadable codes: nothing to judge the release by
    fs::NameList read;
    for (const auto& line : *lines) {
        view_.txtCCodes += line + " ";
        read.append(line);
    }
    if (!judge)
        return;
    target = read;
    if (!isTC && !cat.tcCodes.empty() && !catalogue::isCompatible(cat.tcCodes, cat.relCodes))
        offerToDisable();
}

void MainModel::offerToDisable()
{
    if (!session_.host().askYesNo("The selected " + catalogue::getLongSelType(view_.tab) +
                                  " is not listed as compatible with the currently selected "
                                  "TC." +
                                  kBreak + "Would you like to disable it?"))
        return;
    const int cur = view_.curIndex;
    view_.inListUpdate = true;
    setMark(cur, false);
    view_.inListUpdate = false;
    auto kind = tabKind();
    if (!kind)
        return;
    if (*kind == ReleaseKind::AI) {
        const int cavedog = fs::findInList(view_.entries, catalogue::kDefaultAI);
        if (cavedog == -1 || cavedog == cur) {
            // Nothing else to fall back to (the game's AI itself was judged): it stays
            // chosen, which also ends what would otherwise ask the same question forever.
            setMark(cur, true);
            if (cavedog == -1)
                sel().choose(ReleaseKind::AI, catalogue::kDefaultAI);
            return;
        }
        doListClick(cavedog);
        view_.focused = cavedog;
    } else if (*kind != ReleaseKind::TC) {
        sel().toggle(*kind, entryText(cur), false);
    }
}

bool MainModel::selectRelease(ReleaseKind kind, const std::string& displayName)
{
    if (tabKind() != kind)
        selectTab(kind);
    const int index = fs::findInList(view_.entries, displayName);
    if (index == -1)
        return false;
    clickEntry(index);
    return true;
}

} // namespace korvan::engine
