/*
 * Turns tab changes and entry clicks into release lists, marks, selection changes and information
 * panel texts. A tab change sets the captions and fills its kind's list; the TC and AI lists then
 * run the saved choice through the click handling, while the other four mark the saved names
 * directly. A click flips a mark, updates the selection and fills the panel from the release's
 * folder, which can raise the compatibility question and lead back into the click handling. The
 * steps share view_ and the session's catalogue, whose stored total conversion codes are what
 * later releases are judged against. fillList must run before entries are looked up or marked.
 */
#include "engine/MainModel.h"

#include "engine/ModelText.h"
#include "engine/Removed.h"
#include "import/WizardRules.h"
#include "platform/Platform.h"
#include "platform/Trash.h"

namespace korvan::engine {

using catalogue::ReleaseKind;

namespace {

// The messages that differ between the four kinds whose lists allow several marks; doMultiList
// reads them.
struct MultiTexts
{
    MsgId notFound; // a saved choice that is gone, with its name
    MsgId heading;
    MsgId overview;
};

// The default branch serves Unit and would also catch TC and AI, but doMultiList is called with
// none of those two. The tables are static, so the returned reference stays valid.
const MultiTexts& multiTexts(ReleaseKind kind)
{
    static const MultiTexts race{MsgId::RaceMissing, MsgId::AboutRaces, MsgId::OverviewRaces};
    static const MultiTexts mod{MsgId::ModMissing, MsgId::AboutMods, MsgId::OverviewMods};
    static const MultiTexts map{MsgId::MapMissing, MsgId::AboutMaps, MsgId::OverviewMaps};
    static const MultiTexts unit{MsgId::UnitMissing, MsgId::AboutUnits, MsgId::OverviewUnits};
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

// An exact comparison with the display names, so a different case or spelling does not count as
// the game's own entry.
bool isGameEntry(const std::string& displayName)
{
    return displayName == catalogue::kDefaultTC || displayName == catalogue::kDefaultAI;
}

Message launchCaption(const std::string& selTC)
{
    return Message(MsgId::LaunchWith, selTC);
}

// Built once, on the first call, in the order of catalogue::kinds(); later calls return the same
// vector.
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

// The refresh goes through the whole tab change, which clears the marks and the focus before
// setting them again from the selection. A caller in the middle of a click must pass false to keep
// both.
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

// An index outside the list, -1 included, gives an empty string, so callers can pass the focus
// without checking it first.
std::string MainModel::entryText(int index) const
{
    if (index < 0 || index >= static_cast<int>(view_.entries.size()))
        return {};
    return view_.entries[static_cast<size_t>(index)];
}

// Ignores an index outside the list, which lets callers pass a failed lookup's -1 straight in.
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

// Two conditions must hold: no release folder of that name, and a file of that name in the loose
// folder. The folder wins when both exist, except for the name that maps to the Misc folder
// itself, where the folder's existence proves nothing. Kinds with an empty looseFolder have no
// loose entries.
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

// The caption is stored even when it names no kind; the tab change then returns early and the
// previous list and captions stay in the view.
void MainModel::selectTab(const std::string& caption)
{
    view_.tab = caption;
    tspMain_Click();
}

void MainModel::selectTab(ReleaseKind kind)
{
    selectTab(catalogue::info(kind).tabCaption);
}

// The kind's numeric value indexes six parallel arrays, so a new or reordered ReleaseKind needs
// the same change in each of them. The result is filled by position and its members share one
// type, so a swapped pair would compile without complaint.
TabTexts tabTexts(ReleaseKind kind)
{
    // In kind order: TC, AI, Race, Mod, Map, Unit.
    static constexpr MsgId list[] = {MsgId::ListTCs,  MsgId::ListAIs,  MsgId::ListRaces,
                                     MsgId::ListMods, MsgId::ListMaps, MsgId::ListUnits};
    static constexpr MsgId rename[] = {MsgId::RenameTC,  MsgId::RenameAI,  MsgId::RenameRace,
                                       MsgId::RenameMod, MsgId::RenameMap, MsgId::RenameUnit};
    static constexpr MsgId explore[] = {MsgId::ExploreTC,  MsgId::ExploreAI,  MsgId::ExploreRace,
                                        MsgId::ExploreMod, MsgId::ExploreMap, MsgId::ExploreUnit};
    static constexpr MsgId remove[] = {MsgId::RemoveTC,  MsgId::RemoveAI,  MsgId::RemoveRace,
                                       MsgId::RemoveMod, MsgId::RemoveMap, MsgId::RemoveUnit};
    static constexpr MsgId add[] = {MsgId::AddTC,  MsgId::AddAI,  MsgId::AddRace,
                                    MsgId::AddMod, MsgId::AddMap, MsgId::AddUnit};
    static constexpr MsgId help[] = {MsgId::HelpTC,  MsgId::HelpAI,  MsgId::HelpRace,
                                     MsgId::HelpMod, MsgId::HelpMap, MsgId::HelpUnit};
    const auto at = static_cast<size_t>(kind);
    return {Message(list[at]),   Message(rename[at]), Message(explore[at]),
            Message(remove[at]), Message(add[at]),    Message(help[at])};
}

void MainModel::tspMain_Click()
{
    auto kind = tabKind();
    if (!kind)
        return;
    TabTexts texts = tabTexts(*kind);
    view_.lblList = std::move(texts.lblList);
    view_.lblRename = std::move(texts.lblRename);
    view_.cmdExplore = std::move(texts.cmdExplore);
    view_.cmdHelp = std::move(texts.cmdHelp);
    view_.cmdRemove = std::move(texts.cmdRemove);
    view_.cmdAdd = std::move(texts.cmdAdd);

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

// Keeps marks as long as entries, which clickEntry relies on: it checks the index against entries
// and then writes to marks. The focus is dropped because an old index could point at another
// release in the new list.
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

// Returns the saved choice's index in `entries`, replacing the choice first if it is gone. Only TC
// and AI make sense here, since any other kind is treated as AI.
int MainModel::checkSavedChoice(ReleaseKind kind, const std::vector<std::string>& entries)
{
    const bool isTC = kind == ReleaseKind::TC;
    const std::string saved = isTC ? selection().selTC() : selection().selAI();
    const char* fallback = isTC ? catalogue::kDefaultTC : catalogue::kDefaultAI;
    const int index = fs::findInList(entries, fs::toDisplayForm(saved));
    // When the game's own entry is the saved one and is not listed, there is nothing to fall back
    // to, so -1 is returned without a message.
    if (index != -1 || saved == fallback)
        return index;
    // The saved choice's folder was deleted outside the program: the game's own entry
    // takes its place (saved with the next save), so the single choice is never empty and
    // the summary never names a release that is gone.
    session_.host().tell(
        Message(MsgId::ChoiceMissing, platform::printable(fs::toDisplayForm(saved)),
                Message(isTC ? MsgId::WordTotalConversionLower : MsgId::WordAI), fallback));
    sel().choose(kind, fallback);
    // Still -1 if the list lacks the game's own entry too. doListClick then does its own lookup
    // and returns without marking anything if that fails as well.
    return fs::findInList(entries, fallback);
}

void MainModel::startLists()
{
    // Only the first tab's list is built now; the other single choice is checked here too,
    // so its summary box shows the saved choice from the start.
    for (ReleaseKind kind : {ReleaseKind::TC, ReleaseKind::AI}) {
        // The selected tab's kind gets the same check from doSingleList during the tab change
        // below. With the TC tab selected, this loop handles only AI; with the Race tab, it
        // handles both.
        if (tabKind() == kind)
            continue;
        checkSavedChoice(kind, catalogue::listReleases(session_.cat(), session_.files(), kind));
        sel().refreshSummary(kind);
    }
    tspMain_Click();
}

void MainModel::doSingleList(ReleaseKind kind)
{
    // fillList leaves no marks and no focus, so doListClick finds zero marks, marks the saved
    // choice and moves the focus to it. The remove button is set last because it depends on that
    // focus.
    fillList(kind);
    doListClick(checkSavedChoice(kind, view_.entries));
    // The game's own entry, chosen at the start, cannot be removed.
    view_.cmdRemoveEnabled = !isCavedogEntry(entryText(view_.focused));
}

void MainModel::doMultiList(ReleaseKind kind)
{
    fillList(kind);
    const MultiTexts& texts = multiTexts(kind);

    // Set while the marks are restored, so that a click notification arriving meanwhile returns
    // early instead of toggling the saved releases.
    view_.inListUpdate = true;
    view_.marks.assign(view_.entries.size(), false);
    // A saved name that is not listed any more is told, in list order, and dropped.
    for (const auto& gone : sel().dropUnlisted(kind, view_.entries))
        session_.host().tell(Message(texts.notFound, platform::printable(gone)));
    for (const auto& name : selection().chosen(kind)) {
        // curIndex only serves as a working variable in this loop; it goes back to -1 below, as no
        // entry has been handled yet.
        view_.curIndex = fs::findInList(view_.entries, name);
        setMark(view_.curIndex, true);
    }
    sel().refreshSummary(kind);
    view_.inListUpdate = false;

    view_.lblAbout = Message(texts.heading);
    view_.txtAbout = Message(texts.overview);
    // Restoring several marks singles out no entry for these commands to act on, so both stay off
    // until one is clicked or browsed.
    view_.cmdExploreEnabled = false;
    view_.cmdRemoveEnabled = false;
    view_.curIndex = -1;
}

// The mark is flipped and the focus moved before the handling runs, because lstList_Click takes
// its entry from the focus and doListClick reads the new mark.
void MainModel::clickEntry(int index)
{
    if (index < 0 || index >= static_cast<int>(view_.entries.size()))
        return;
    view_.marks[static_cast<size_t>(index)] = !view_.marks[static_cast<size_t>(index)];
    view_.focused = index;
    lstList_Click();
}

// Accepts -1 to clear the focus; any other index outside the list leaves it as it was.
void MainModel::setFocused(int index)
{
    if (index >= -1 && index < static_cast<int>(view_.entries.size()))
        view_.focused = index;
}

// Shows an entry without touching marks or selection. Passing false to fillPanel also leaves the
// stored codes alone, so reading about another total conversion does not change what later
// releases are judged against.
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
    view_.lblAbout = Message(MsgId::AboutEntry, text);
    fillPanel(catalogue::folderPrefix(*kind) + fs::toFolderForm(text), false);
    view_.cmdExploreEnabled = true;
    view_.cmdRemoveEnabled = !isCavedogEntry(text);
}

void MainModel::lstList_Click()
{
    if (view_.inListUpdate)
        return;
    // Choosing a total conversion starts the selection again from its defaults. This must come
    // before doListClick, which records the clicked entry, or the reset would wipe that choice. A
    // refresh here would rebuild the list and lose the mark and focus just set.
    if (view_.tab == catalogue::info(ReleaseKind::TC).tabCaption)
        resetSels(false);
    view_.cmdExploreEnabled = true;
    view_.cmdRemoveEnabled = true;
    doListClick(view_.focused);
    // Tested after the handling because a refused AI can move the focus to the game's own AI,
    // which must not be removable.
    if (isCavedogEntry(entryText(view_.focused)))
        view_.cmdRemoveEnabled = false;
}

// Settles which entry is meant, repairs the marks of a single-choice list, then updates the
// selection and the panel. offerToDisable calls it again for the fallback AI, so it can run nested
// inside itself.
void MainModel::doListClick(int index)
{
    if (view_.inListUpdate)
        return;
    view_.curIndex = index;
    const bool isTC = view_.tab == "Total Conversions";
    const bool isAI = view_.tab == "AIs";
    // An index of -1 on a single-choice tab stands for the saved choice, converted from its folder
    // form to the display form used in the list.
    if (view_.curIndex == -1 && isTC)
        view_.curIndex = fs::findInList(view_.entries, fs::toDisplayForm(selection().selTC()));
    if (view_.curIndex == -1 && isAI)
        view_.curIndex = fs::findInList(view_.entries, fs::toDisplayForm(selection().selAI()));
    // No entry to handle (an empty list): nothing to mark and nothing to show.
    if (view_.curIndex < 0 || view_.curIndex >= static_cast<int>(view_.entries.size()))
        return;
    const int cur = view_.curIndex;

    if (isTC || isAI) {
        // With entry 0 marked, a click on entry 3 gives two marks and a click on entry 0 gives
        // none. Both counts differ from 1, so the marks are cleared and only the handled entry is
        // marked again.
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
    view_.lblAbout = Message(MsgId::AboutEntry, text);

    auto kind = tabKind();
    if (!kind)
        return;
    // The mark is passed as it stands after the repair above. The folder shown for TC and AI is
    // then read back from the selection, so this call has to come before the switch.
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

// Looks for the readme, description and codes in turn and gives each a fallback text when it is
// absent. The codes come last because judging them can ask a question and, for an AI, refill this
// same panel for the fallback entry.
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
        // The position found is both the prefix's length here and the start of the name further
        // down, so the two pieces together make up the whole folder name.
        const int dash = fs::fIs(folderName, "-", fs::kOmittedStart, true);
        const std::string prefix = dash == -1 ? folderName + "-" : folderName.substr(0, dash);
        folder = dataDir + "\\" + prefix + "Misc";
        listing.clear();
        files.fileArray(listing, folder);
    }

    // The Misc folder is shared by the kind's loose files, so a readme, info or codes file in it
    // is not taken as belonging to this one.
    const int readme = loose ? -1 : fs::findInArray(listing, "readme.txt");
    if (readme > 0) {
        view_.cmdReadme = Message(MsgId::AuthorReadme);
        view_.cmdReadmeEnabled = true;
        view_.readmePath = folder + "\\" + listing[readme];
    } else {
        view_.cmdReadme = Message(MsgId::NoReadme);
        view_.cmdReadmeEnabled = false;
    }

    const int info = loose ? -1 : fs::findInArray(listing, "info.txt");
    if (info > 0) {
        if (auto lines = catalogue::readDescriptionLines(folder + "\\" + listing[info]))
            view_.txtAbout = dataMessage(linesWithBreaks(*lines));
        else
            view_.txtAbout = Message(MsgId::InformationUnreadable, listing[info]);
    } else {
        const int dash = fs::fIs(folderName, "-", fs::kOmittedStart, true);
        const std::string name = dash == -1 ? folderName : folderName.substr(dash);
        // A loose file's description is looked up in the Misc folder under a name derived from its
        // own, which keeps the descriptions of several loose files apart.
        const int about = loose ? fs::findInArray(listing, catalogue::looseInfoName(name)) : -1;
        std::optional<std::vector<std::string>> lines;
        if (about > 0)
            lines = catalogue::readDescriptionLines(folder + "\\" + listing[about]);
        view_.txtAbout =
            lines ? dataMessage(linesWithBreaks(*lines)) : Message(MsgId::NoInformation);
    }

    const bool isTC = view_.tab == "Total Conversions";
    const int codes = loose ? -1 : fs::findInArray(listing, "ccodes.txt");
    if (codes <= 0) {
        view_.txtCCodes = Message(MsgId::NoCodes);
        // A chosen total conversion without codes must not leave the previous one's codes behind,
        // or later releases would be judged against the wrong conversion.
        if (isTC && judge)
            cat.tcCodes.clear();
        return;
    }
    fs::NameList& target = isTC ? cat.tcCodes : cat.relCodes;
    // Emptied before the file is read, so a failed read leaves no codes rather than those of the
    // release judged before.
    if (judge)
        target.clear();
    view_.txtCCodes = Message(MsgId::Empty);
    auto lines = catalogue::readDescriptionLines(folder + "\\" + listing[codes]);
    if (!lines)
        return; // unreadable codes: nothing to judge the release by
    fs::NameList read;
    std::string shown;
    // Each line is followed by a space in the shown text, so the lines "A" and "B" appear as "A B
    // ", while the list used for judging keeps them separate.
    for (const auto& line : *lines) {
        shown += line + " ";
        read.append(line);
    }
    view_.txtCCodes = dataMessage(std::move(shown));
    if (!judge)
        return;
    target = read;
    // A total conversion only stores its codes. Other releases are compared with them, and when
    // none are stored there is no comparison and no question.
    if (!isTC && !cat.tcCodes.empty() && !catalogue::isCompatible(cat.tcCodes, cat.relCodes))
        offerToDisable();
}

// Acts on curIndex, the entry doListClick was handling when the panel judged it. Answering no
// keeps the release marked and selected despite the mismatch.
void MainModel::offerToDisable()
{
    auto kind = tabKind();
    if (!kind)
        return;
    if (!session_.host().askYesNo(
            Message(MsgId::NotCompatible, Message(catalogue::info(*kind).longMsg))))
        return;
    const int cur = view_.curIndex;
    view_.inListUpdate = true;
    setMark(cur, false);
    view_.inListUpdate = false;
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
        // With the refused AI's mark cleared, the list has none, so this call marks the game's AI,
        // selects it and judges it in turn. If that one is refused too, the nested call finds
        // cavedog equal to cur and stops there.
        doListClick(cavedog);
        // doListClick moves the focus only when it is -1, and here it can still be on the refused
        // AI, so it is set explicitly.
        view_.focused = cavedog;
    } else if (*kind != ReleaseKind::TC) {
        // A multiple-choice release needs no replacement: its mark is already cleared, and this
        // takes it out of the selection as well.
        sel().toggle(*kind, entryText(cur), false);
    }
}

// The lookup must follow the tab switch, because view_.entries holds only the selected tab's kind.
// If that tab is already selected, the list is used as it stands and not rebuilt. On the TC and AI
// tabs, selecting the entry already chosen leaves it marked.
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
