#include "engine/MovePlan.h"

#include "catalogue/ReleaseKind.h"
#include "platform/Platform.h"

namespace korvan::engine {

std::string normalizePath(const std::string& path)
{
    size_t start = 0;
    while (start < path.size() && path[start] == '\\')
        ++start;
    std::string out;
    out.reserve(path.size() - start);
    for (size_t i = start; i < path.size(); ++i) {
        if (path[i] == '\\' && i + 1 < path.size() && path[i + 1] == '\\') {
            out += '\\';
            ++i;
        } else {
            out += path[i];
        }
    }
    return out;
}

void MovePlan::clear()
{
    entries_.assign(1, MoveEntry{});
    byDestination_.clear();
}

int MovePlan::addMove(const std::string& source, const std::string& destination,
                      const std::string& kindWord, const std::string& owner)
{
    entries_.push_back(MoveEntry{normalizePath(source), normalizePath(destination),
                                 catalogue::kindCodeOf(kindWord), owner});
    const int index = count();
    indexAdd(index);
    return index;
}

int MovePlan::findDestination(const std::string& path) const
{
    auto it = byDestination_.find(platform::asciiLower(path));
    if (it == byDestination_.end() || it->second.empty())
        return -1;
    return *it->second.begin();
}

void MovePlan::indexAdd(int index)
{
    const std::string& to = entries_[index].toPath;
    if (!to.empty())
        byDestination_[platform::asciiLower(to)].insert(index);
}

void MovePlan::indexRemove(int index)
{
    const std::string& to = entries_[index].toPath;
    if (to.empty())
        return;
    auto it = byDestination_.find(platform::asciiLower(to));
    if (it != byDestination_.end()) {
        it->second.erase(index);
        if (it->second.empty())
            byDestination_.erase(it);
    }
}

void MovePlan::setDestination(int index, const std::string& toPath)
{
    indexRemove(index);
    entries_[index].toPath = toPath;
    indexAdd(index);
}

void MovePlan::drop(int index)
{
    indexRemove(index);
    entries_[index] = MoveEntry{};
}

std::string MovePlan::conflictQuestion(const MoveEntry& a, const MoveEntry& b)
{
    return "Both the \"" + a.owner + "\" " + catalogue::messageNameOf(a.kindCode) + " and the \"" +
           b.owner + "\" " + catalogue::messageNameOf(b.kindCode) +
           " include a file destined for \"" + a.toPath + "\".\r\n\r\nDo you want to use the \"" +
           a.owner + "\" one instead of the \"" + b.owner +
           "\" one?\r\n(Choose Yes if you're not sure)";
}

void MovePlan::resolveConflict(int a, int b, Host& host)
{
    if (a == -1 || b == -1 || a == b || a > count() || b > count())
        return;
    if (!platform::equalsIgnoreCase(entries_[a].toPath, entries_[b].toPath))
        return;
    if (entries_[b].kindCode > entries_[a].kindCode)
        std::swap(a, b);
    if (entries_[a].isGameFile())
        std::swap(a, b);
    const bool keepA = host.askYesNo(conflictQuestion(entries_[a], entries_[b]));
    const int loser = keepA ? b : a;
    if (entries_[loser].isGameFile())
        setDestination(loser, kParking + entries_[loser].toPath);
    else
        drop(loser);
}

} // namespace korvan::engine
