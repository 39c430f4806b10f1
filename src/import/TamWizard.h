// The TAM release converter's logic, without widgets: its steps, fields and checks. The
// window (or the command line) sets the fields a person edits, calls the action of the
// button pressed, then shows `step` and the fields again and closes when `closed` is set.
#pragma once

#include "catalogue/ReleaseKind.h"
#include "fs/FileOps.h"
#include "host/Message.h"
#include "import/TamConversion.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korvan::importer {

// The notice shown before the converter opens, and the converter's title.
inline const Message kTamOpeningNotice{MsgId::TamOpeningNotice};
inline const Message kTamWindowTitle{MsgId::TamWindowTitle};

struct KvnKindItem
{
    const char* item; // "KVN TC"
    catalogue::ReleaseKind kind;
};
// The items of the kind box, in order.
const std::array<KvnKindItem, 6>& kvnKindItems();

// Does `path` end in the pattern's extension ("*.tc" gives "tc"), compared exactly and
// without requiring a dot? Never asks.
bool hasTamExtension(const std::string& path, const std::string& pattern);

class TamWizard
{
public:
    // The wizard as loaded: nothing chosen, step 1. Asks nothing.
    TamWizard(const fs::FileOps& files, std::string taDir);

    // Step 1: the choices of the two boxes (nothing chosen at start).
    std::optional<TamType> cbo1TAMtype;
    std::optional<catalogue::ReleaseKind> cbo1KVNtype;
    // Set by step 1's "Next".
    catalogue::ReleaseKind targetKind = catalogue::ReleaseKind::TC;
    TamType tamType = TamType::TC;
    std::string tamTypeName;
    std::string tamPattern;
    // Step 2: the data file's path, and its name as the open dialog gives it; before a kind
    // is chosen, the English of MsgId::TamLocationText, which a window words itself.
    std::string txt2Loc = english(Message(MsgId::TamLocationText));
    bool txt2LocUnset = true;
    std::string dataFileName;
    // Step 3: the files the conversion created.
    std::vector<std::string> lst3files;
    // What the last conversion did (none yet: nothing).
    std::optional<TamReport> lastReport;

    std::int16_t step = 1;
    bool closed = false;

    void GotoStep(std::int16_t stepNum) { step = stepNum; }

    // "Cancel". Never asks.
    void cmd1Prev_Click() { closed = true; }
    // "Next": both boxes must be chosen; sets the fields and the step-2 reminder. May tell.
    void cmd1Next_Click();

    // The open dialog of "Browse...": title, the one filter's name, and its pattern (also
    // the default extension).
    Message browseTitle() const { return Message(MsgId::TamBrowseTitle, tamTypeName); }
    std::string browseFilterName() const { return tamTypeName + " (" + tamPattern + ")"; }
    // The file chosen in that dialog (`fileName` empty: the path's last part). Never asks.
    void cmd2Browse_Chosen(const std::string& path, const std::string& fileName = {});
    // "Back". Never asks.
    void cmd2Prev_Click() { GotoStep(1); }
    // "Next": checks the file and its extension, converts, goes to step 3. May tell.
    void cmd2Next_Click();

    // "Back" and "Finish". Never ask.
    void cmd3prev_Click() { GotoStep(2); }
    void cmd3next_Click() { closed = true; }

private:
    const fs::FileOps& files_;
    std::string taDir_;
};

} // namespace korvan::importer
