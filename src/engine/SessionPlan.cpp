// The apply's plan: the game's own files, the chosen releases' files and the EXE offer,
// with the entries the journal could not carry back passed over.
#include "catalogue/OwnFiles.h"
#include "engine/Session.h"
#include "fs/Disk.h"

#include <algorithm>
#include <optional>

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

bool holdsControlChar(const std::string& name)
{
    for (const unsigned char c : name)
        if (c < 0x20 || c == 0x7f)
            return true;
    return false;
}

// Why a release folder (or loose-file folder) that is a link may not be taken: one leading
// to Korvan's own folders, or to a folder that holds the data directory, would send their
// files into the TA directory with the setup, the journal among them. None when it may.
std::optional<MsgId> unsafeLinkTarget(const std::string& folder, const std::string& dataDir)
{
    if (platform::placeInside(dataDir, folder))
        return MsgId::WhyHoldsDataDir;
    if (const auto below = platform::placeInside(folder, dataDir);
        below && platform::startsWithIgnoreCase(*below, "KVN-"))
        return MsgId::WhyIntoOwnFolders;
    return std::nullopt;
}

Message passedOverLine(const std::string& entry, MsgId why)
{
    return Message(MsgId::NamedWhy, platform::printable(entry), Message(why));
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
    std::optional<MsgId> why;
    if (holdsControlChar(name))
        why = MsgId::WhyControlCharacter;
    else if (platform::equalsIgnoreCase(previous, name)) // the listing is sorted ignoring case
        why = MsgId::WhyCaseTwin;
    else if (std::find(links.begin(), links.end(), name) != links.end())
        why = folder ? MsgId::WhyFolderLink : MsgId::WhyLink;
    if (!platform::equalsIgnoreCase(previous, name))
        previous = name;
    if (!why)
        return true;
    passedOver_.push_back(passedOverLine(folderRel + "\\" + name, *why));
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
// its folders share the release's paths and the lists of what was passed over.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
void Session::addReleaseFiles(ReleaseKind kind, const std::string& name)
{
    if (!isSafeReleaseName(fs::toFolderForm(name)))
        return;
    const catalogue::KindInfo& k = catalogue::info(kind);
    const std::string kindWord = k.shortWord, prefix = catalogue::folderPrefix(kind);
    const char* looseFolder = k.looseFolder;
    if (recording_)
        recording_->releases.push_back({{kind, name}, {}});
    const std::string releaseRel = "Korvan\\" + prefix + fs::toFolderForm(name);
    if (holdsControlChar(name)) {
        passedOver_.push_back(passedOverLine(releaseRel, MsgId::WhyControlCharacter));
        return;
    }
    const std::string releaseAbs = cat_.taDir + "\\" + releaseRel;
    // A loose file named "Misc" is no release folder: its name would stand for the whole
    // Misc folder.
    const bool miscName = looseFolder[0] != '\0' &&
                          platform::equalsIgnoreCase(prefix + fs::toFolderForm(name), looseFolder);
    if (const auto why = miscName || !isDataDirLink(prefix + fs::toFolderForm(name))
                             ? std::nullopt
                             : unsafeLinkTarget(releaseAbs, cat_.dataDir())) {
        passedOver_.push_back(passedOverLine(releaseRel, *why));
        return;
    }
    fs::NameList subFolders, topFiles;
    // Only what the journal can carry back safely is taken: no links (the release folder
    // itself may be one), no control characters, one of names differing in case.
    std::string previousFolder;
    std::vector<std::string> topLinks;
    const bool topListed =
        !miscName && files_.readFolder(releaseAbs, topFiles, topLinks, &subFolders);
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
        fs::NameList subFiles;
        std::vector<std::string> subLinks;
        if (top ? topListed : files_.readFolder(releaseAbs + sub, subFiles, subLinks)) {
            const fs::NameList& fileList = top ? topFiles : subFiles;
            const std::string folderRel = top ? releaseRel : releaseRel + "\\" + subFolders[i];
            const std::vector<std::string>& links = top ? topLinks : subLinks;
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
            if (const auto why = isDataDirLink(folderName)
                                     ? unsafeLinkTarget(looseAbs, cat_.dataDir())
                                     : std::nullopt) {
                // The loose folder's name is Korvan's own: no control character to show.
                passedOver_.push_back(
                    Message(MsgId::NamedWhy, "Korvan\\" + folderName, Message(*why)));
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

int Session::buildPlan(RuleDecider& decider, const std::function<bool(const Message&)>& askExe)
{
    plan_.clear();
    neededDirs_.clear();
    passedOver_.clear();
    offLimits_.clear();
    ownFiles_ = catalogue::OwnFiles::of(cat_.taDir, selfProgram);
    dataDirLinks_ = fs::listLinks(cat_.dataDir());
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
        exeOffered_ = e.release();
        const catalogue::ExeRule* rule = rules().findExe(exeOffered_);
        if (rule ? !rule->use
                 : !askExe(Message(MsgId::ExeQuestion, e.owner,
                                   catalogue::messageNameMessageOf(e.kind), e.toPath)))
            continue;
        if (rule) // the move's log line names it
            decider.decidedBy.insert_or_assign(i, rule->describe());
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

} // namespace korvan::engine
