#include "engine/ResetView.h"

#include "engine/Journal.h"
#include "engine/MovePlan.h"
#include "engine/StartupReset.h"
#include "fs/Disk.h"
#include "menumod/MenuMod.h"
#include "platform/Platform.h"

#include <algorithm>

namespace korvan::engine {

namespace {

using platform::asciiLower;

// Exact name first, else the first that matches ignoring case (as paths resolve).
std::vector<std::string>::iterator findName(std::vector<std::string>& names,
                                            const std::string& name)
{
    auto it = std::find(names.begin(), names.end(), name);
    if (it != names.end())
        return it;
    return std::find_if(names.begin(), names.end(),
                        [&](const std::string& n) { return platform::equalsIgnoreCase(n, name); });
}

void insertSorted(std::vector<std::string>& names, const std::string& name)
{
    names.insert(std::upper_bound(names.begin(), names.end(), name, platform::nameLess), name);
}

std::pair<std::string, std::string> splitLast(const std::string& path)
{
    const size_t cut = path.find_last_of('\\');
    if (cut == std::string::npos)
        return {"", path};
    return {path.substr(0, cut), path.substr(cut + 1)};
}

// One spelling per path: no doubled or trailing separators, as the listings' callers build
// paths both ways ("...\\anims\\").
std::string normal(const std::string& path)
{
    std::string out;
    out.reserve(path.size());
    for (char c : path)
        if (c != '\\' || out.empty() || out.back() != '\\')
            out += c;
    while (out.size() > 1 && out.back() == '\\')
        out.pop_back();
    return out;
}

} // namespace

ResetView::ResetView(const std::string& taDir) : taDir_(normal(taDir))
{
    JournalState state = loadJournal(taDir);
    // The start undoes nothing then: one it cannot read stops the apply, one that makes no
    // sense is kept aside and the run goes on.
    if (state.kind == JournalState::Kind::Unreadable)
        problem_ = english(state.reason).empty() ? Message(MsgId::JournalCannotBeRead)
                                                 : Message(MsgId::Sequence, state.reason);
    if (state.kind == JournalState::Kind::Malformed)
        refused_.push_back(Message(MsgId::ResetWholeJournal, state.reason));
    const std::string base = taDir + "\\";
    // The build menu modifier's folders go when its record says it made them: those it names
    // after its first line, or all three for a record that names none.
    auto removeModifierFolders = [&] {
        auto lines = fs::readLines(menumod::madeFoldersMarker(taDir));
        if (!lines)
            return;
        static const char* const kMade[] = {"anims", "download", "guis"};
        std::vector<std::string> made(lines->size() > 1 ? lines->begin() + 1 : lines->end(),
                                      lines->end());
        if (made.empty())
            made.assign(std::begin(kMade), std::end(kMade));
        for (const auto& folder : made)
            if (std::find(std::begin(kMade), std::end(kMade), folder) != std::end(kMade) &&
                isFolder(base + folder))
                removeTree(base + folder);
    };
    if (state.kind == JournalState::Kind::Missing || state.kind == JournalState::Kind::Malformed)
        removeModifierFolders();
    if (state.kind != JournalState::Kind::Read)
        return;
    const Journal& journal = state.journal;
    bool modifierFolderKept = false;
    // Each pair decided as the reset decides it, from what is there: a move that never came
    // is no note.
    const auto takers = earlierTakers(journal);
    for (size_t k = journal.moves.size(); k-- > 0;) {
        const auto& [source, destination] = journal.moves[k];
        if (!isUndoablePath(source) || !isUndoablePath(destination))
            continue;
        UndoPairFacts facts;
        facts.sourceHere = exists(base + source);
        facts.destinationHere = exists(base + destination);
        if (const auto j = takers[k]) {
            facts.placeWasTaken = true;
            facts.takerMoved = exists(base + journal.moves[*j].second);
        }
        const UndoPairDecision decision = decideUndoPair(facts);
        if (decision == UndoPairDecision::NeverMoved)
            continue;
        if (decision == UndoPairDecision::Lost)
            refused_.push_back(Message(MsgId::MoveFromTo, base + destination, base + source));
        else if (!move(base + destination, base + source))
            modifierFolderKept |= menumod::liesInMadeFolder(destination);
    }
    for (const auto& [source, destination] : journal.moves) {
        if (destination.rfind(kParking, 0) != 0 || !platform::isSafeJournalPath(destination))
            continue;
        const size_t cut = destination.find_last_of('\\');
        if (cut > std::string(kParking).size())
            removeFolder(base + destination.substr(0, cut));
    }
    for (const auto& folder : journal.folders)
        if (isUndoablePath(folder))
            removeFolder(base + folder);
    // A file not put back from one of them keeps them for the start that puts it back.
    if (!modifierFolderKept)
        removeModifierFolders();
}

bool ResetView::killed(const std::string& lowerPath) const
{
    for (const auto& k : killed_)
        if (lowerPath == k || (lowerPath.size() > k.size() && lowerPath.rfind(k, 0) == 0 &&
                               lowerPath[k.size()] == '\\'))
            return true;
    return false;
}

ResetView::Folder& ResetView::at(const std::string& given) const
{
    const std::string path = normal(given);
    const std::string key = asciiLower(path);
    auto it = folders_.find(key);
    if (it != folders_.end())
        return it->second;
    Folder f;
    if (!killed(key)) {
        // A folder the undo has not touched reads as it is on the disk; below the TA
        // directory, only if its parent (as the undo leaves it) still holds it.
        bool listed = true;
        if (key.size() > taDir_.size() && key.rfind(asciiLower(taDir_), 0) == 0) {
            const auto [parent, name] = splitLast(path);
            Folder& p = at(parent);
            listed = p.exists && findName(p.folders, name) != p.folders.end();
        }
        // One read of the folder gives all three.
        if (auto listing = listed ? fs::listFolder(path).toOptional() : std::nullopt) {
            f.exists = true;
            f.files = std::move(listing->files);
            f.folders = std::move(listing->folders);
            f.links = std::move(listing->links);
        }
    }
    return folders_.emplace(key, std::move(f)).first->second;
}

bool ResetView::folders(const std::string& given, std::vector<std::string>& names) const
{
    const std::string path = normal(given);
    const Folder& f = at(path);
    if (f.exists)
        names = f.folders;
    return f.exists;
}

bool ResetView::files(const std::string& given, std::vector<std::string>& names) const
{
    const std::string path = normal(given);
    const Folder& f = at(path);
    if (f.exists)
        names = f.files;
    return f.exists;
}

bool ResetView::links(const std::string& given, std::vector<std::string>& names) const
{
    const Folder& f = at(normal(given));
    if (f.exists)
        names = f.links;
    return f.exists;
}

bool ResetView::exists(const std::string& given) const
{
    const std::string path = normal(given);
    const auto [parent, name] = splitLast(path);
    Folder& p = at(parent);
    return p.exists && (findName(p.files, name) != p.files.end() ||
                        findName(p.folders, name) != p.folders.end());
}

bool ResetView::isFolder(const std::string& given) const
{
    const std::string path = normal(given);
    return at(path).exists;
}

void ResetView::makeFolders(const std::string& path)
{
    Folder& f = at(path);
    if (f.exists)
        return;
    const auto [parent, name] = splitLast(path);
    if (!parent.empty() && parent.size() >= taDir_.size())
        makeFolders(parent);
    Folder& p = at(parent);
    if (findName(p.folders, name) == p.folders.end())
        insertSorted(p.folders, name);
    std::erase_if(killed_, [&](const std::string& k) { return k == asciiLower(path); });
    at(path).exists = true;
}

bool ResetView::move(const std::string& from, const std::string& to)
{
    // The journal moves files only; a move the reset would refuse changes nothing.
    const auto [fromParent, fromName] = splitLast(from);
    Folder& src = at(fromParent);
    auto it = src.exists ? findName(src.files, fromName) : src.files.end();
    if (it == src.files.end() || exists(to)) {
        refused_.push_back(Message(MsgId::MoveFromTo, from, to));
        return it == src.files.end();
    }
    src.files.erase(it);
    changed_ = true;
    const std::string now = whereNow(from);
    origin_.erase(asciiLower(from));
    origin_[asciiLower(to)] = now;
    const auto [toParent, toName] = splitLast(to);
    makeFolders(toParent);
    insertSorted(at(toParent).files, toName);
    return true;
}

std::string ResetView::whereNow(const std::string& given) const
{
    const std::string path = normal(given);
    auto it = origin_.find(asciiLower(path));
    return it == origin_.end() ? path : it->second;
}

void ResetView::removeFolder(const std::string& path)
{
    Folder& f = at(path);
    if (!f.exists || !f.files.empty() || !f.folders.empty())
        return;
    // Hidden entries keep a folder on the disk; the listings do not show them.
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(platform::toNative(path), ec))
        if (e.path().filename().string().rfind('.', 0) == 0)
            return;
    f.exists = false;
    changed_ = true;
    const auto [parent, name] = splitLast(path);
    Folder& p = at(parent);
    if (auto it = findName(p.folders, name); it != p.folders.end())
        p.folders.erase(it);
}

void ResetView::removeTree(const std::string& path)
{
    if (!exists(path))
        return;
    const std::string key = asciiLower(path);
    for (auto it = folders_.begin(); it != folders_.end();)
        it = it->first == key || it->first.rfind(key + "\\", 0) == 0 ? folders_.erase(it)
                                                                     : std::next(it);
    killed_.insert(key);
    changed_ = true;
    const auto [parent, name] = splitLast(path);
    Folder& p = at(parent);
    if (auto it = findName(p.files, name); it != p.files.end())
        p.files.erase(it);
    if (auto it = findName(p.folders, name); it != p.folders.end())
        p.folders.erase(it);
}

} // namespace korvan::engine
