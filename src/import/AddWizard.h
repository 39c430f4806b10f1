// The add-release wizard's logic, without widgets: its three steps, fields and messages.
// The window (or the command line) sets the fields a person edits, calls the action of the
// button pressed, then shows `step` and the fields again and closes when `closed` is set.
#pragma once

#include "catalogue/ReleaseKind.h"
#include "fs/FileOps.h"
#include "import/ArchiveInstall.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korvan::importer {

// The readme box's mark for a readme the folder holds already (MsgId::ReadmeAlreadyThere in
// the window).
inline constexpr const char* kReadMeAlreadyThere = "Already There";

class AddWizard
{
public:
    // The wizard as the add command opens it for the kind of the selected tab: the kind box
    // on that kind, the name and about text empty, step 1. Asks nothing.
    AddWizard(const fs::FileOps& files, std::string taDir, catalogue::ReleaseKind releaseKind);

    // The opener's kind word ("Map"): the caption and the closing message name it.
    std::string kind;
    Message caption() const
    {
        return Message(MsgId::AddCaption, catalogue::shortWordMessage(kind));
    }

    // Step 1. The kind box names the folder's prefix; the name box holds the folder form
    // ("~" for "/") in steps 2 and 3. About text lines end with CR LF.
    catalogue::ReleaseKind cbo1Type;
    std::string txt1Name;
    std::string txt1About;
    // Step 2: the release folder.
    std::string txt2Where;
    // Step 3.
    std::string txt3CCodes;
    std::string txt3ReadMe;
    // False while the release folder holds a readme already ("lbl3ReadMe", "txt3ReadMe").
    bool readMeBoxEnabled = true;

    std::int16_t step = 1;
    bool closed = false;
    // What "Finish" managed; the window ignores it, the command line reports it.
    bool codesFailed = false;
    bool readMeCopied = false;

    // A release from its download: takeArchive fills step 1 with the kind, name and about
    // text the download proposes, and "Next Step" then unpacks it into the new folder (never
    // into one that exists) instead of making an empty one. Never asks.
    std::optional<ArchivePlan> archive;
    InstallOptions installOptions;
    void takeArchive(ArchivePlan plan);

    // The step rule; entering a step re-enables its controls.
    void GotoStep(std::int16_t stepNum);

    // "Cancel". Never asks.
    void cmd1Prev_Click() { closed = true; }
    // "Next Step": cleans and checks the name, makes the folder and "info.txt", step 2.
    // May tell.
    void cmd1Next_Click();
    // The name box loses focus: appends the lines of an existing release's "info.txt" to
    // the about text. Never asks.
    void txt1Name_LostFocus();

    // "(Copy Path to Clipboard)". Never asks.
    void lbl2Copy_Click();
    // "Previous Step": the name back in display form, step 1. Never asks.
    void cmd2Prev_Click();
    // "Next Step": step 3 with the codes and readme the installed files brought. Never asks.
    void cmd2Next_Click();

    // The file chosen with "Browse..." (the dialog starts in txt2Where). Never asks.
    void cmd3Browse_Chosen(const std::string& path) { txt3ReadMe = path; }
    // "Previous Step". Never asks.
    void cmd3prev_Click() { GotoStep(2); }
    // "Finish": writes "ccodes.txt", copies the readme, tells the release is added, closes.
    // Tells; never asks.
    void cmd3next_Click();

private:
    std::string folderPathFor(const std::string& nameBox) const;
    bool installArchiveInto();
    void loadCCodes();
    void saveCCodes();

    const fs::FileOps& files_;
    std::string taDir_;
};

} // namespace korvan::importer
