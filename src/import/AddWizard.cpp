#include "import/AddWizard.h"

#include "catalogue/Catalogue.h"
#include "fs/Disk.h"
#include "fs/NameList.h"
#include "import/WizardRules.h"
#include "platform/Platform.h"

namespace korvan::importer {

namespace {

constexpr const char* kCrLf = "\r\n";

// Every line break of a text box, whatever its form, as CR LF.
std::string withCrLf(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            out += kCrLf;
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace

AddWizard::AddWizard(const fs::FileOps& files, std::string taDir,
                     catalogue::ReleaseKind releaseKind)
    : kind(catalogue::info(releaseKind).shortWord), cbo1Type(releaseKind), files_(files),
      taDir_(std::move(taDir))
{
    GotoStep(1);
}

void AddWizard::GotoStep(std::int16_t stepNum)
{
    step = stepNum;
    readMeBoxEnabled = true;
}

std::string AddWizard::folderPathFor(const std::string& nameBox) const
{
    return taDir_ + "\\Korvan\\" + catalogue::info(cbo1Type).shortWord + "-" +
           fs::toFolderForm(nameBox);
}

void AddWizard::cmd1Next_Click()
{
    const std::string typed = txt1Name;
    txt1Name = cleanDisplayName(typed);
    if (txt1Name != typed) {
        files_.host().tell(Message(MsgId::AddNameCleaned));
        return;
    }
    if (txt1Name.empty()) {
        files_.host().tell(Message(MsgId::AddNameMissing));
        return;
    }
    // A folder that exists already is reused. One that can neither be made nor is there
    // (an unwritable data directory, a file of that name) would leave step 2 pointing at
    // nothing, so the wizard says so and stays in step 1, name untouched.
    const std::string folder = folderPathFor(txt1Name);
    if (archive) {
        if (!installArchiveInto())
            return; // told why; the name stays for the player to change
    } else if (!fs::makeFolder(folder) && !fs::isFolder(folder)) {
        files_.host().tell(Message(MsgId::AddFolderNotMade, platform::shownPath(folder)));
        return;
    }
    txt1Name = fs::toFolderForm(txt1Name);
    txt2Where = folder;
    // The download's own "info.txt" stays as it came unless the about text was changed.
    const bool aboutAsShipped = archive && archive->about && withCrLf(txt1About) == *archive->about;
    if (!txt1About.empty() && !aboutAsShipped &&
        !fs::writeFile(txt2Where + "\\info.txt", withCrLf(txt1About) + kCrLf))
        files_.host().tell(
            Message(MsgId::AddAboutNotWritten, platform::shownPath(txt2Where + "\\info.txt")));
    // Installed: going back and on again works on the folder as any other wizard does.
    archive.reset();
    GotoStep(2);
}

void AddWizard::takeArchive(ArchivePlan plan)
{
    cbo1Type = plan.kind.kind;
    txt1Name = plan.name.name;
    txt1About = plan.about.value_or("");
    archive = std::move(plan);
}

bool AddWizard::installArchiveInto()
{
    auto& host = files_.host();
    const auto result = installArchive(host, taDir_, *archive, cbo1Type, txt1Name, installOptions);
    if (result.status != InstallStatus::Installed) {
        host.tell(result.said);
        return false;
    }
    if (!archive->refusedSaid.empty()) {
        Message list(MsgId::Sequence);
        for (const auto& refused : archive->refusedSaid)
            list.add("\r\n").add(refused);
        host.tell(Message(MsgId::AddEntriesRefused, list));
    }
    return true;
}

void AddWizard::txt1Name_LostFocus()
{
    // Only a name the display-name rule accepts as it stands is looked up: any other
    // (one holding "\", say) could name a file outside the data directory.
    if (cleanDisplayName(txt1Name) != txt1Name)
        return;
    auto lines = catalogue::readDescriptionLines(folderPathFor(txt1Name) + "\\info.txt");
    if (!lines)
        return;
    for (const auto& line : *lines)
        txt1About += line + kCrLf;
}

void AddWizard::lbl2Copy_Click()
{
    files_.host().setClipboard(txt2Where);
}

void AddWizard::cmd2Prev_Click()
{
    txt1Name = fs::toDisplayForm(txt1Name);
    GotoStep(1);
}

void AddWizard::cmd2Next_Click()
{
    GotoStep(3);
    loadCCodes();
    if (fs::readFile(txt2Where + "\\readme.txt")) {
        readMeBoxEnabled = false;
        txt3ReadMe = kReadMeAlreadyThere;
    }
}

void AddWizard::loadCCodes()
{
    auto lines = catalogue::readDescriptionLines(txt2Where + "\\ccodes.txt");
    if (!lines)
        return;
    std::string joined;
    for (size_t i = 0; i < lines->size(); ++i)
        joined += (i ? " " : "") + (*lines)[i];
    txt3CCodes = joined;
}

void AddWizard::saveCCodes()
{
    // A line break pasted into the one-line box separates codes as a blank does.
    std::string text;
    for (size_t i = 0; i < txt3CCodes.size(); ++i) {
        const char c = txt3CCodes[i];
        if (c == '\r' && i + 1 < txt3CCodes.size() && txt3CCodes[i + 1] == '\n')
            continue;
        text += (c == '\r' || c == '\n') ? ' ' : c;
    }
    const size_t first = text.find_first_not_of(' ');
    text = first == std::string::npos ? std::string()
                                      : text.substr(first, text.find_last_not_of(' ') - first + 1);
    txt3CCodes = text;
    if (text.empty())
        return;
    std::string bytes;
    for (char c : text)
        bytes += c == ' ' ? std::string(kCrLf) : std::string(1, c);
    codesFailed = !fs::writeFile(txt2Where + "\\ccodes.txt", bytes + kCrLf);
}

void AddWizard::cmd3next_Click()
{
    codesFailed = false;
    readMeCopied = false;
    saveCCodes();
    // "Already There" names no file: the readme the folder holds stays.
    if (!txt3ReadMe.empty() && txt3ReadMe != kReadMeAlreadyThere)
        readMeCopied = copyFileChecked(files_, txt3ReadMe, txt2Where + "\\readme.txt");
    // The window lists the new release as soon as the wizard closes.
    files_.host().tell(
        Message(MsgId::AddDone, catalogue::shortWordMessage(kind), fs::toDisplayForm(txt1Name)));
    closed = true;
}

} // namespace korvan::importer
