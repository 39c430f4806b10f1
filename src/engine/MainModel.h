// The main window without its widgets: the selected tab, the release list with its marks,
// the clicks that drive the selection's rules, the information panel and the maintenance
// commands. The window holds one MainModel and mirrors `view()` and the selection's
// summaries after every call; korvan-cli drives the same object.
#pragma once

#include "catalogue/ReleaseKind.h"
#include "engine/Session.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace korvan::engine {

// What the window shows that is not part of the catalogue. Every caption starts as the
// window is designed; the routines below replace them. The captions are messages: the
// window shows them in the person's language, korvan-cli and the tests read their English.
struct MainView
{
    std::string tab = "Total Conversions"; // the English caption of the selected tab

    // The release list: entries, their marks and the focused entry (-1 for none).
    std::vector<std::string> entries;
    std::vector<bool> marks;
    int focused = -1;
    int curIndex = -1;         // the entry handled last, -1 for none
    bool inListUpdate = false; // set while the model itself sets marks: clicks are ignored

    Message lblList{MsgId::DesignList};
    Message lblRename{MsgId::DesignRename};
    Message cmdExplore{MsgId::ExploreTC};
    Message cmdRemove{MsgId::RemoveTC};
    Message cmdAdd{MsgId::DesignAdd};
    Message cmdHelp{MsgId::HelpTC};
    bool cmdExploreEnabled = true;
    bool cmdRemoveEnabled = true;

    // The information panel: its texts are the release's own files (data) or the kind's.
    Message lblAbout{MsgId::Information};
    Message txtAbout{MsgId::Empty};
    Message txtCCodes{MsgId::Empty};
    Message cmdReadme{MsgId::AuthorReadme};
    bool cmdReadmeEnabled = false;
    std::string readmePath; // the author readme the readme button shows

    // "Apply Settings", "and Launch" and the total conversion, one per line (CR LF).
    Message cmdGo{MsgId::Launch};
};

// The six tab captions in tab order, in English (the tabs' names for selectTab).
const std::vector<std::string>& tabCaptions();

// The captions that follow the selected tab.
struct TabTexts
{
    Message lblList, lblRename, cmdExplore, cmdRemove, cmdAdd, cmdHelp;
};
TabTexts tabTexts(catalogue::ReleaseKind kind);
// The launch button's caption for a chosen total conversion (its folder form).
Message launchCaption(const std::string& selTC);
// The game's own total conversion and AI: never removed or renamed.
bool isGameEntry(const std::string& displayName);

class MainModel
{
public:
    explicit MainModel(Session& session);
    ~MainModel();
    MainModel(const MainModel&) = delete;
    MainModel& operator=(const MainModel&) = delete;

    Session& session() { return session_; }
    catalogue::Catalogue& cat() { return session_.cat(); }
    const catalogue::Selection& selection() const { return session_.cat().selection; }
    const MainView& view() const { return view_; }

    // The kind of the selected tab, none for a caption that names no kind.
    std::optional<catalogue::ReleaseKind> tabKind() const;
    // The focused entry, empty for none.
    std::string focusedEntry() const { return entryText(view_.focused); }
    // Rename and the two edit commands act on the focused entry: with none they do not
    // apply, and the game's own total conversion and AI cannot be renamed.
    bool editEnabled() const { return !focusedEntry().empty(); }
    bool renameEnabled() const { return editEnabled() && !isGameEntry(focusedEntry()); }

    // --- Tabs and lists ---

    // Selects a tab and runs the tab change, as a click on the tab does. May tell, may ask.
    void selectTab(const std::string& caption);
    void selectTab(catalogue::ReleaseKind kind);
    // The captions that follow the tab, then the list of its kind. May tell, may ask.
    void tspMain_Click();
    // The first lists after the startup: the saved total conversion and AI are checked
    // (one that is gone falls back to the game's own with a message), then the tab change.
    // May tell, may ask.
    void startLists();
    // Fill the list of their kind and select or mark the saved releases. May tell, may ask.
    void doTClist();
    void doAIlist();
    void doRacelist();
    void doModlist();
    void doMaplist();
    void doUnitlist();

    // A person's click on entry `index`: toggles its mark, focuses it and runs the click
    // handling. Out-of-range indexes do nothing. May ask.
    void clickEntry(int index);
    // Moves the focus without a click. Never asks.
    void setFocused(int index);
    // Focuses entry `index` and shows it in the information panel without changing its mark
    // or judging it against the total conversion (the current row reached by keys or a click
    // on its text). Never asks.
    void browseEntry(int index);
    // The list's click handling; ignored while the program sets marks. May ask.
    void lstList_Click();
    // The selection rules for entry `index` (-1: the saved single choice). May ask.
    void doListClick(int index);
    // The selection to its defaults; with `refresh` the list is rebuilt. May ask.
    void resetSels(bool refresh);
    // The information panel for a data-directory folder name (or prefix + loose file
    // name), with the compatibility question for an incompatible release. May ask.
    void showInfo(const std::string& folderName);

    // Selects a release of a kind by its display name as a click would: switches to the
    // kind's tab, toggles the entry's mark (a marked race is unmarked) and runs the click
    // handling. False, with nothing clicked, when the name is not listed. May tell, may ask.
    bool selectRelease(catalogue::ReleaseKind kind, const std::string& displayName);

    // --- Commands ---

    // Revert: defaults, list rebuilt, and for the single-choice tabs the click handling.
    void cmdRevert_Click();
    // Add: runs the add wizard for the tab's short word (the front end's modal window),
    // then rebuilds the list with the new release focused. May tell, may ask.
    Next cmdAdd_Click(const std::function<void(const std::string& kindWord)>& runWizard);
    // Opens the folder of the entry handled last in the file manager. Never asks.
    void cmdExplore_Click();
    // Removes the focused release after a confirmation naming what goes (No by default),
    // takes it out of the selection and rebuilds the list. May ask.
    Next cmdRemove_Click();
    // Renames the focused release's folder to a typed name; its mark, place in the selection
    // and description go with it and the list is rebuilt at once. Refuses names that cannot
    // be a release folder. May ask.
    Next lblRename_Click();
    // After releases came or went outside these commands (a conversion, an install): the
    // data directory listed again and the tab's list rebuilt, the focused entry kept where it
    // still is. May tell.
    void releasesChanged();
    // The focused release's "info.txt" / "ccodes.txt" in the text editor. May tell.
    void lblEditAbout_Click();
    void lblEditCCodes_Click();
    // The author readme of the entry handled last, in the readme viewer. May tell.
    void cmdReadme_Click();
    // The help page in its viewer. Never asks.
    void cmdHelp_Click();
    // The about text in the readme viewer. Never asks.
    void mnuHAboutKVN_Click();

    // --- The build menu modifier's menu ---

    // Each click toggles its item's check mark. Never asks.
    void mnuMMenable_Click();
    void mnuMMcompress_Click();
    void mnuMMsmall_Click();
    // The modifier's two options are available while its first mark is set.
    bool mmOptionsEnabled() const { return selection().menuMod().mnuMMenable; }

private:
    void fillList(catalogue::ReleaseKind kind);
    void doSingleList(catalogue::ReleaseKind kind);
    void doMultiList(catalogue::ReleaseKind kind);
    int checkSavedChoice(catalogue::ReleaseKind kind, const std::vector<std::string>& entries);
    void setMark(int index, bool marked);
    int markedCount() const;
    std::string entryText(int index) const;
    std::string releaseFolderOf(const std::string& displayName) const;
    bool isLooseEntry(catalogue::ReleaseKind kind, const std::string& displayName) const;
    std::string looseFolderOf(catalogue::ReleaseKind kind) const;
    void offerToDisable();
    // The panel for a release; `judge` also takes its codes as the total conversion's or
    // checks it against them (a click), else the codes are only shown.
    void fillPanel(const std::string& folderName, bool judge);
    // The data directory listed again and the tab's list rebuilt, `focus` (a display name,
    // may be empty) then shown in the panel.
    void rebuildLists(const std::string& focus);

    catalogue::Selection& sel() { return session_.cat().selection; }
    void flipMenuMark(bool catalogue::MenuModMarks::*mark);

    Session& session_;
    MainView view_;
};

} // namespace korvan::engine
