#include "engine/MovePlan.h"

#include "catalogue/ReleaseKind.h"
#include "platform/Platform.h"

#include <algorithm>

namespace korvan::engine {

std::string normalizePath(const std::string& path)
{
    size_t start = 0;
    while (start < path.size() && path[start] == '\\')
        ++start;
    size_t doubled = path.find("\\\\", start);
    if (doubled == std::string::npos)
        return path.substr(start);
    std::string out;
    out.reserve(path.size() - start);
    size_t from = start;
    while (doubled != std::string::npos) {
        out.append(path, from, doubled + 1 - from); // up to and with the first of the two
        from = doubled + 2;
        doubled = path.find("\\\\", from);
    }
    out.append(path, from, std::string::npos);
    return out;
}

void MovePlan::clear()
{
    entries_.assign(1, MoveEntry{});
    table_.clear();
    more_.clear();
    used_ = 0;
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

namespace {
// FNV-1a over the lower-cased bytes: equal for paths that differ only in letter case.
std::uint64_t destinationHash(const std::string& path)
{
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : path) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<unsigned char>(c - 'A' + 'a');
        h = (h ^ c) * 1099511628211ull;
    }
    return h;
}
} // namespace

const MovePlan::Bucket* MovePlan::findBucket(std::uint64_t hash) const
{
    if (table_.empty())
        return nullptr;
    const std::size_t mask = table_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Bucket& b = table_[i];
        if (b.first == kEmpty)
            return nullptr;
        if (b.first != kGone && b.hash == hash)
            return &b;
    }
}

MovePlan::Bucket* MovePlan::findBucket(std::uint64_t hash)
{
    return const_cast<Bucket*>(static_cast<const MovePlan*>(this)->findBucket(hash));
}

void MovePlan::grow()
{
    std::vector<Bucket> old = std::move(table_);
    table_.assign(old.empty() ? 1024 : old.size() * 2, Bucket{});
    used_ = 0;
    const std::size_t mask = table_.size() - 1;
    for (const Bucket& b : old) {
        if (b.first < 0)
            continue;
        std::size_t i = b.hash & mask;
        while (table_[i].first != kEmpty)
            i = (i + 1) & mask;
        table_[i] = b;
        ++used_;
    }
}

int MovePlan::findHashed(std::uint64_t hash, const std::string& path) const
{
    const Bucket* b = findBucket(hash);
    if (!b)
        return -1;
    if (platform::equalsIgnoreCase(entries_[b->first].toPath, path))
        return b->first;
    if (b->more >= 0)
        for (int index : more_[b->more])
            if (platform::equalsIgnoreCase(entries_[index].toPath, path))
                return index;
    return -1;
}

int MovePlan::findDestination(const std::string& path) const
{
    return findHashed(destinationHash(path), path);
}

void MovePlan::checkConflict(int index, Host& host)
{
    const std::string& to = entries_[index].toPath;
    if (to.empty())
        return;
    resolveConflict(index, findHashed(destinationHash(to), to), host);
}

void MovePlan::indexAdd(int index)
{
    const std::string& to = entries_[index].toPath;
    if (to.empty())
        return;
    const std::uint64_t hash = destinationHash(to);
    if (Bucket* b = findBucket(hash)) {
        if (b->more < 0) {
            b->more = static_cast<int>(more_.size());
            more_.emplace_back();
        }
        auto& rest = more_[b->more];
        if (index < b->first) {
            rest.insert(rest.begin(), b->first);
            b->first = index;
        } else {
            rest.insert(std::upper_bound(rest.begin(), rest.end(), index), index);
        }
        return;
    }
    if ((used_ + 1) * 10 > table_.size() * 7)
        grow();
    const std::size_t mask = table_.size() - 1;
    std::size_t i = hash & mask;
    while (table_[i].first >= 0)
        i = (i + 1) & mask;
    if (table_[i].first == kEmpty)
        ++used_;
    table_[i] = Bucket{hash, index, -1};
}

void MovePlan::indexRemove(int index)
{
    const std::string& to = entries_[index].toPath;
    if (to.empty())
        return;
    Bucket* b = findBucket(destinationHash(to));
    if (!b)
        return;
    std::vector<int>* rest = b->more >= 0 ? &more_[b->more] : nullptr;
    if (b->first == index) {
        if (!rest || rest->empty()) {
            b->first = kGone;
            return;
        }
        b->first = rest->front();
        rest->erase(rest->begin());
    } else if (rest) {
        auto pos = std::lower_bound(rest->begin(), rest->end(), index);
        if (pos != rest->end() && *pos == index)
            rest->erase(pos);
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
