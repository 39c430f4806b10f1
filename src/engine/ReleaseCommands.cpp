// The main window's release commands: add, remove, rename, edit, explore, the readme and
// help texts, and the build menu modifier's marks.
#include "engine/MainModel.h"
#include "engine/ModelText.h"
#include "engine/Removed.h"
#include "fs/Disk.h"
#include "import/WizardRules.h"
#include "platform/Platform.h"
#include "platform/Trash.h"

namespace korvan::engine {

using catalogue::ReleaseKind;

namespace {

bool endsWithTxt(const std::string& name)
{
    return name.size() >= 4 && platform::asciiLower(name.substr(name.size() - 4)) == ".txt";
}

std::string trimBlanks(const std::string& text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

void MainModel::cmdRevert_Click()
{
    session_.revert();
    tspMain_Click();
    if (const auto kind = tabKind(); kind && catalogue::info(*kind).singleChoice)
        lstList_Click();
}

Next MainModel::cmdAdd_Click(const std::function<void(const std::string& kindWord)>& runWizard)
{
    const std::string shortWord = catalogue::getShortSelType(view_.tab);
    const std::vector<std::string> before = view_.entries;
    if (runWizard)
        runWizard(shortWord);
    session_.rereadDataFolders();
    tspMain_Click();
    std::string added;
    for (const auto& entry : view_.entries)
        if (added.empty() && fs::findInList(before, entry) == -1)
            added = entry;
    if (!added.empty())
        browseEntry(fs::findInList(view_.entries, added));
    return Next::Continue;
}

void MainModel::releasesChanged()
{
    rebuildLists(entryText(view_.focused));
}

void MainModel::rebuildLists(const std::string& focus)
{
    session_.rereadDataFolders();
    tspMain_Click();
    const int index = focus.empty() ? -1 : fs::findInList(view_.entries, focus);
    if (index != -1)
        browseEntry(index);
}

void MainModel::cmdExplore_Click()
{
    auto kind = tabKind();
    const int cur = view_.curIndex;
    if (!kind || cur == -1 || cur >= static_cast<int>(view_.entries.size()))
        return;
    const std::string name = entryText(cur);
    // A loose file has no folder of its own: its Misc folder is where it lives.
    if (isLooseEntry(*kind, name))
        session_.host().openFolder(looseFolderOf(*kind));
    else
        session_.host().openFolder(session_.cat().releaseFolder(*kind, name));
}

Next MainModel::cmdRemove_Click()
{
    auto kind = tabKind();
    const std::string name = entryText(view_.focused);
    if (!kind || name.empty())
        return Next::Continue;
    if (isCavedogEntry(name)) {
        view_.cmdRemoveEnabled = false;
        return Next::Continue;
    }
    const Message longWord(catalogue::info(*kind).longMsg);
    const std::string shortWord = catalogue::info(*kind).shortWord;
    const auto& files = session_.files();
    auto& cat = session_.cat();
    const std::string folder = cat.releaseFolder(*kind, name);
    const std::string misc = cat.dataDir() + "\\" + catalogue::folderPrefix(*kind) + "Misc\\";
    const std::string file = fs::toFolderForm(name);
    // Only a description file goes with a loose file: a name without "." has none, and a
    // name made by appending "txt" could be another loose release.
    const std::string about = catalogue::looseInfoName(file);
    const bool aboutGoes = endsWithTxt(about) && files.DoesFileExist(misc + about);
    fs::NameList listing;
    const bool wholeFolder = !isLooseEntry(*kind, name) && files.fileArray(listing, folder);
    const bool looseFile = !wholeFolder && catalogue::info(*kind).looseFolder[0] != '\0';

    // The question names what goes to the trash.
    Message question(MsgId::RemoveAsk, platform::printable(name), longWord);
    if (wholeFolder)
        question = Message(MsgId::RemoveAskFolder, platform::printable(name), longWord,
                           platform::shownPath(folder));
    else if (looseFile && aboutGoes)
        question = Message(MsgId::RemoveAskFileAndAbout, platform::printable(name), longWord,
                           platform::shownPath(misc + file), platform::shownPath(misc + about));
    else if (looseFile)
        question = Message(MsgId::RemoveAskFile, platform::printable(name), longWord,
                           platform::shownPath(misc + file));
    if (!session_.host().askYesNoDefaultNo(question))
        return Next::Continue;

    files.showWorking();
    // Nothing goes for good: the system's trash takes it, or Korvan's own folder for it.
    std::string left; // what could not be moved away
    const std::string removed = removedFolder(cat.taDir);
    auto away = [&](const std::string& path) {
        std::string where;
        if (!fs::trashItem(path, removed, where))
            left = left.empty() ? path : left;
    };
    if (wholeFolder) {
        away(folder);
    } else if (looseFile) {
        if (platform::isSafeRelativePath(file)) {
            away(misc + file);
            if (aboutGoes)
                away(misc + about);
        } else {
            left = misc + file;
        }
    } else {
        left = folder;
    }
    files.hideWorking();

    // The release leaves the selection with its entry, and takes its remembered clash
    // answers with it; every other choice stays.
    if (left.empty()) {
        session_.removeReleaseRules(*kind, name);
        sel().remove(*kind, name);
    }
    rebuildLists(left.empty() ? std::string() : name);

    if (left.empty())
        session_.host().tell(Message(MsgId::ReleaseRemoved, platform::printable(name), longWord));
    else
        session_.host().tell(Message(MsgId::ReleaseNotRemoved, platform::printable(name), longWord,
                                     platform::shownPath(left)));
    return Next::Continue;
}

Next MainModel::lblRename_Click()
{
    auto kind = tabKind();
    const std::string name = entryText(view_.focused);
    if (!kind || name.empty() || isCavedogEntry(name))
        return Next::Continue;
    const catalogue::KindInfo& k = catalogue::info(*kind);
    const std::string shortWord = k.shortWord;
    const Message longWord(k.longMsg);
    auto answer = session_.host().askText(Message(MsgId::RenamePrompt, name, longWord),
                                          Message(MsgId::RenameTitle, Message(k.shortMsg)), name);
    if (!answer || answer->empty() || *answer == name)
        return Next::Continue;

    // Refusals come before anything changes: the selection and the folders stay as they
    // are. A name is refused when nothing of it is left after the display-name rule (a
    // name of blanks alone included), when it holds a path separator or a drive colon,
    // when it would name another existing folder, and for a loose file, which has no
    // folder to rename. A change of letter case only is carried out.
    Host& host = session_.host();
    const auto& files = session_.files();
    auto& cat = session_.cat();
    if (trimBlanks(importer::cleanDisplayName(*answer)).empty()) {
        host.tell(Message(MsgId::RenameNoLetters, *answer, longWord, longWord));
        return Next::Continue;
    }
    const std::string oldForm = fs::toFolderForm(name);
    const std::string newForm = fs::toFolderForm(*answer);
    const std::string newFolderName = catalogue::folderPrefix(*kind) + newForm;
    if (answer->find_first_of("\\:") != std::string::npos ||
        !platform::isSafeRelativePath(newFolderName)) {
        host.tell(Message(MsgId::RenameSeparator, *answer, longWord));
        return Next::Continue;
    }
    const std::string oldFolder = cat.releaseFolder(*kind, name);
    const std::string newFolder = cat.dataDir() + "\\" + newFolderName;
    if (isLooseEntry(*kind, name) || !files.DoesFolderExist(oldFolder)) {
        if (isLooseEntry(*kind, name))
            host.tell(Message(MsgId::RenameLooseFile, platform::printable(name), k.looseFolder,
                              longWord));
        else
            host.tell(Message(MsgId::RenameNoFolder, platform::shownPath(oldFolder), longWord));
        return Next::Continue;
    }
    if (files.DoesFileExist(newFolder) && !platform::equalsIgnoreCase(oldForm, newForm)) {
        host.tell(Message(MsgId::RenameFolderExists, platform::shownPath(newFolder), longWord));
        return Next::Continue;
    }

    (void)files.MoveFile(oldFolder, newFolder); // a failure is told, then seen below
    // Renamed when the data directory lists the new spelling and, for more than a change
    // of letter case, the old folder is gone (names are found ignoring case).
    bool renamed = false;
    if (auto names = fs::listFolders(cat.dataDir()))
        for (const auto& n : *names)
            renamed = renamed || n == newFolderName;
    renamed = renamed &&
              (platform::equalsIgnoreCase(oldForm, newForm) || !files.DoesFileExist(oldFolder));
    const std::string newName = fs::toDisplayForm(newForm);
    if (renamed) {
        session_.renameReleaseRules(*kind, name, *answer);
        sel().rename(*kind, name, newName);
    }
    rebuildLists(renamed ? newName : name);
    if (renamed)
        host.tell(
            Message(MsgId::Renamed, platform::printable(oldForm), platform::printable(newForm)));
    else
        host.tell(Message(MsgId::RenameFailed, platform::printable(oldForm),
                          platform::printable(newForm), longWord));
    return Next::Continue;
}

void MainModel::lblEditAbout_Click()
{
    auto kind = tabKind();
    const std::string name = entryText(view_.focused);
    if (!kind || name.empty())
        return;
    // A loose file's about text is the description file beside it in its Misc folder.
    if (isLooseEntry(*kind, name))
        session_.host().editTextFile(looseFolderOf(*kind) + "\\" + catalogue::looseInfoName(name));
    else
        session_.host().editTextFile(session_.cat().releaseFolder(*kind, name) + "\\info.txt");
}

void MainModel::lblEditCCodes_Click()
{
    auto kind = tabKind();
    const std::string name = entryText(view_.focused);
    if (!kind || name.empty())
        return;
    if (isLooseEntry(*kind, name)) {
        session_.host().tell(Message(MsgId::LooseFileNoCodes, platform::printable(name),
                                     catalogue::info(*kind).looseFolder));
        return;
    }
    session_.host().editTextFile(session_.cat().releaseFolder(*kind, name) + "\\ccodes.txt");
}

void MainModel::cmdReadme_Click()
{
    if (!view_.cmdReadmeEnabled || view_.readmePath.empty())
        return;
    auto lines = catalogue::readDescriptionLines(view_.readmePath);
    if (!lines) {
        session_.host().tell(
            Message(MsgId::ReadmeUnreadable, platform::shownPath(view_.readmePath)));
        return;
    }
    session_.host().showText(Message(MsgId::ReadmeTitle),
                             Message(MsgId::ReadmeHeading, entryText(view_.curIndex)),
                             dataMessage(linesWithBreaks(*lines)));
}

void MainModel::cmdHelp_Click()
{
    session_.host().openDocument(session_.cat().dataDir() + "\\KVN-Help\\Index.html");
}

void MainModel::mnuHAboutKVN_Click()
{
    const std::string about = session_.cat().dataDir() + "\\KVN-Misc\\AboutKVN.txt";
    std::optional<std::vector<std::string>> lines;
    if (session_.files().DoesFileExist(about))
        lines = catalogue::readDescriptionLines(about);
    // The data folder's AboutKVN.txt is shown as written.
    const Message text(MsgId::AboutText, kAppTitle,
                       lines ? dataMessage(linesWithBreaks(*lines))
                             : Message(MsgId::AboutNotFound));
    session_.host().showText(Message(MsgId::AboutTitle), Message(MsgId::AboutHeading), text);
}

void MainModel::flipMenuMark(bool catalogue::MenuModMarks::*mark)
{
    auto marks = selection().menuMod();
    marks.*mark = !(marks.*mark);
    sel().setMenuMod(marks);
}

void MainModel::mnuMMenable_Click()
{
    flipMenuMark(&catalogue::MenuModMarks::mnuMMenable);
}

void MainModel::mnuMMcompress_Click()
{
    flipMenuMark(&catalogue::MenuModMarks::mnuMMcompress);
}

void MainModel::mnuMMsmall_Click()
{
    flipMenuMark(&catalogue::MenuModMarks::mnuMMsmall);
}

} // namespace korvan::engine
