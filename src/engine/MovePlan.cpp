/*
 * Builds and edits a table of file moves whose destinations can be looked up without regard to
 * letter case. Adding a move normalises both paths into shared text blocks, appends a fixed-size
 * record and links it into a hash table keyed by destination. Entries aimed at one place form a
 * chain through their records, so a lookup gives the earliest. Changing or dropping an entry must
 * unlink it while its old destination is still in the record, because the unlinking finds the
 * chain by that text. A clash is settled by parking or dropping the loser through those same two
 * operations.
 */
#include "engine/MovePlan.h"

#include "catalogue/ReleaseKind.h"
#include "platform/Platform.h"

#include <cstring>
#include <stdexcept>

namespace korvan::engine {

namespace {
// Writes the normalised `path` to `out` (room for path.size() bytes); returns its length.
std::size_t normalizeInto(std::string_view path, char* out)
{
    std::size_t i = 0;
    while (i < path.size() && path[i] == '\\')
        ++i;
    // The output never outgrows the input, so `path.size()` bytes are enough. One pass does not
    // collapse longer runs fully: three backslashes inside a path come out as two, since the third
    // starts a new pair.
    std::size_t n = 0;
    while (i < path.size()) {
        const char c = path[i++];
        out[n++] = c;
        if (c == '\\' && i < path.size() && path[i] == '\\')
            ++i; // "\\" becomes "\"; the pass goes on after the pair
    }
    return n;
}

// FNV-1a over the lower-cased bytes, folded to 32 bits: equal for paths that differ only in
// letter case. It places a slot as well as tags it, so the table grows without a look at
// the entries. With `normalize` it hashes the path as normalizeInto would write it.
std::uint32_t destinationHash(std::string_view path, bool normalize = false)
{
    std::size_t i = 0;
    if (normalize)
        while (i < path.size() && path[i] == '\\')
            ++i;
    platform::Fnv1a h;
    while (i < path.size()) {
        const char c = path[i++];
        // This skipping must match normalizeInto step for step; otherwise addMove would file an
        // entry under a hash that a later lookup of its stored destination does not compute.
        if (normalize && c == '\\' && i < path.size() && path[i] == '\\')
            ++i;
        h.addByte(static_cast<unsigned char>(platform::lowerByte(c)));
    }
    return static_cast<std::uint32_t>(h.h ^ (h.h >> 32));
}

constexpr std::size_t kBlockSize = std::size_t{256} * 1024;
} // namespace

std::string normalizePath(std::string_view path)
{
    std::string out(path.size(), '\0');
    out.resize(normalizeInto(path, out.data()));
    return out;
}

char* MovePlan::reserveText(std::size_t size)
{
    // When the text does not fit, the rest of the current block is left unused and a new one
    // begun. Text larger than kBlockSize gets a block of exactly its own size. Nothing is consumed
    // here: the caller advances blockFree_ and blockLeft_ by what it really wrote.
    if (size > blockLeft_) {
        const std::size_t blockSize = std::max(size, kBlockSize);
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(blockSize));
        blockFree_ = blocks_.back().get();
        blockLeft_ = blockSize;
    }
    return blockFree_;
}

std::string_view MovePlan::store(std::string_view text)
{
    if (text.empty())
        return {};
    char* at = reserveText(text.size());
    std::memcpy(at, text.data(), text.size());
    blockFree_ += text.size();
    blockLeft_ -= text.size();
    return {at, text.size()};
}

std::string_view MovePlan::storeNormalized(std::string_view path)
{
    // Room is reserved for the unnormalised length, but only the `n` bytes written are taken from
    // the block.
    char* at = reserveText(path.size());
    const std::size_t n = normalizeInto(path, at);
    blockFree_ += n;
    blockLeft_ -= n;
    return n ? std::string_view{at, n} : std::string_view{};
}

std::shared_ptr<const void> MovePlan::takeText()
{
    auto held = std::make_shared<std::vector<std::unique_ptr<char[]>>>(std::move(blocks_));
    blocks_.clear();
    blockFree_ = nullptr;
    blockLeft_ = 0;
    return held;
}

void MovePlan::clear()
{
    // The records and owner names point into blocks_, so all of them go together. The decider is
    // left set.
    chunks_.clear();
    size_ = 0;
    table_.clear();
    used_ = 0;
    blocks_.clear();
    blockFree_ = nullptr;
    blockLeft_ = 0;
    owners_.assign(1, std::string_view());
    // With this blank record in place count() is 0, and the first addMove returns 1.
    append(Node{}); // slot 0, never used
}

MoveEntry MovePlan::entry(int index) const
{
    const Node& n = node(index);
    return MoveEntry{{n.from, n.fromSize}, {n.to, n.toSize}, n.kind, owners_[n.owner]};
}

MoveEntry MovePlan::operator[](int index) const
{
    if (index < 0 || index > count())
        throw std::out_of_range("move plan index " + std::to_string(index));
    return entry(index);
}

void MovePlan::append(const Node& n)
{
    // A chunk holds 4096 records: with size_ at 4096 the shift gives 1, equal to the one chunk
    // present, so a second is added before node() reaches into it.
    if ((size_ >> kChunkBits) == chunks_.size())
        chunks_.push_back(std::make_unique_for_overwrite<Node[]>(std::size_t{1} << kChunkBits));
    node(static_cast<int>(size_)) = n;
    ++size_;
}

int MovePlan::addMove(std::string_view source, std::string_view destination,
                      std::string_view kindWord, std::string_view owner)
{
    // The destination's slot is fetched while the paths are copied: in a large plan the
    // table is out of the cache, and that fetch would otherwise be most of the cost.
    const std::uint32_t hash = destinationHash(destination, true);
    // Growing first ensures the table is not empty when the mask is formed, and that the slot
    // prefetched is in the table the entry will be added to.
    growIfFull();
    __builtin_prefetch(&table_[hash & (table_.size() - 1)], 1);

    // A release brings its files one after another: they share one copy of its name.
    if (owners_.size() == 1 || owners_.back() != owner)
        owners_.push_back(store(owner));
    const std::string_view from = storeNormalized(source);
    std::string_view to = storeNormalized(destination);
    // A file usually goes from "Korvan\<release>\" + its path to that path, or stays: then
    // the destination is the source's tail and needs no text of its own.
    if (to.size() <= from.size() && from.substr(from.size() - to.size()) == to) {
        // The destination was the last text stored, so stepping back by its length frees exactly
        // its bytes. For "Korvan\Rel\maps\x.ufo" going to "maps\x.ufo", 10 bytes are given back
        // and `to` becomes the source from offset 11. The comparison is exact, so a difference in
        // case keeps a separate copy.
        blockFree_ -= to.size();
        blockLeft_ += to.size();
        to = from.substr(from.size() - to.size());
    }
    // Paths come from listings and the plan's own prefixes: far below 4 GiB.
    Node n;
    n.from = from.data();
    n.fromSize = static_cast<std::uint32_t>(from.size());
    n.to = to.data();
    n.toSize = static_cast<std::uint32_t>(to.size());
    n.owner = static_cast<std::uint32_t>(owners_.size() - 1);
    n.kind = catalogue::kindFromShortWord(kindWord);
    append(n);
    const int index = count();
    indexAdd(index, hash);
    return index;
}

const MovePlan::Slot* MovePlan::probe(std::uint32_t hash, std::string_view path) const
{
    if (table_.empty())
        return nullptr;
    // The table size is a power of two (1024, then doubled), so the mask wraps the index. The
    // search passes over kGone slots and ends only at a kNone one, which growIfFull keeps
    // available.
    const std::size_t mask = table_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& s = table_[i];
        if (s.first == kNone)
            return nullptr;
        if (s.first >= 0 && s.hash == hash && platform::equalsIgnoreCase(toPathOf(s.first), path))
            return &s;
    }
}

MovePlan::Slot* MovePlan::probe(std::uint32_t hash, std::string_view path, bool forInsert)
{
    if (Slot* found = const_cast<Slot*>(static_cast<const MovePlan*>(this)->probe(hash, path)))
        return found;
    if (!forInsert)
        return nullptr;
    // Growth may replace the table, so the free slot is looked for only afterwards. The search
    // above has already shown that the path is absent, so a kGone slot can be reused without
    // creating a second slot for one destination.
    growIfFull();
    const std::size_t mask = table_.size() - 1;
    std::size_t i = hash & mask;
    while (table_[i].first >= 0)
        i = (i + 1) & mask;
    return &table_[i];
}

void MovePlan::growIfFull()
{
    // At 1024 slots the limit is 7168: the 716th used slot still fits (7160), while the 717th
    // (7170) doubles the table. An empty table fails the test as well and gets its first 1024
    // slots.
    if ((used_ + 1) * 10 <= table_.size() * 7)
        return;
    std::vector<Slot> old = std::move(table_);
    table_.assign(old.empty() ? 1024 : old.size() * 2, Slot{});
    used_ = 0;
    const std::size_t mask = table_.size() - 1;
    // Only live slots are carried over, which clears out the kGone ones and lets used_ start again
    // from the live count. The stored hash places each slot without reading its path.
    for (const Slot& s : old) {
        if (s.first < 0)
            continue;
        std::size_t i = s.hash & mask;
        while (table_[i].first != kNone)
            i = (i + 1) & mask;
        table_[i] = s;
        ++used_;
    }
}

int MovePlan::findDestination(std::string_view path) const
{
    // `path` is compared as given, not normalised, so it must already have the form in which
    // destinations are stored.
    const Slot* s = probe(destinationHash(path), path);
    return s ? s->first : -1;
}

void MovePlan::checkConflict(int index, Host& host)
{
    const std::string_view to = toPathOf(index);
    if (to.empty())
        return;
    // When `index` is itself the lowest entry for its destination, both numbers are equal and
    // resolveConflict returns without asking.
    const Slot* s = probe(destinationHash(to), to);
    resolveConflict(index, s ? s->first : -1, host);
}

void MovePlan::indexAdd(int index, std::uint32_t hash)
{
    const std::string_view to = toPathOf(index);
    if (to.empty())
        return;
    Slot* s = probe(hash, to, true);
    if (s->first >= 0) {
        int* link = &s->first;
        // The walk stops before the first higher index, so an entry re-added by setDestination
        // returns to its place in rising order. Adding 5 to the chain 2, 9 gives 2, 5, 9.
        while (*link != kNone && *link < index)
            link = &nextSame(*link);
        nextSame(index) = *link;
        *link = index;
        return;
    }
    // A reused kGone slot is already counted in used_.
    if (s->first == kNone)
        ++used_;
    *s = Slot{hash, index};
    nextSame(index) = kNone;
}

void MovePlan::indexRemove(int index)
{
    const std::string_view to = toPathOf(index);
    if (to.empty())
        return;
    Slot* s = probe(destinationHash(to), to, false);
    if (!s)
        return;
    int* link = &s->first;
    while (*link != kNone && *link != index)
        link = &nextSame(*link);
    if (*link == kNone)
        return;
    *link = nextSame(index);
    nextSame(index) = kNone;
    // Marking the slot kNone instead would cut the probe path of other destinations that were
    // placed beyond it.
    if (s->first == kNone)
        s->first = kGone;
}

void MovePlan::setDestination(int index, std::string_view toPath)
{
    // The text is stored as given, without normalising.
    const std::string_view stored = store(toPath);
    indexRemove(index);
    node(index).to = stored.data();
    node(index).toSize = static_cast<std::uint32_t>(stored.size());
    indexAdd(index, destinationHash(stored));
}

void MovePlan::drop(int index)
{
    indexRemove(index);
    // The blank record keeps its number, so the indices of the other entries and count() do not
    // change.
    node(index) = Node{};
}

Message MovePlan::conflictQuestion(const MoveEntry& a, const MoveEntry& b)
{
    return Message(MsgId::ClashQuestion, a.owner, catalogue::messageNameMessageOf(a.kind), b.owner,
                   catalogue::messageNameMessageOf(b.kind), a.toPath, a.owner, b.owner);
}

void MovePlan::resolveConflict(int a, int b, Host& host)
{
    if (a == -1 || b == -1 || a == b || a > count() || b > count())
        return;
    if (!platform::equalsIgnoreCase(entry(a).toPath, entry(b).toPath))
        return;
    // These two swaps decide which entry is named first: the one with the higher plan code, unless
    // that is a game file, which then goes second. The decider relies on this order, as its answer
    // refers to `a`.
    if (catalogue::planCode(entry(b).kind) > catalogue::planCode(entry(a).kind))
        std::swap(a, b);
    if (entry(a).isGameFile())
        std::swap(a, b);
    const bool keepA = decider_ ? decider_->decide(*this, a, b, host)
                                : host.askYesNo(conflictQuestion(entry(a), entry(b)));
    const int loser = keepA ? b : a;
    // A parked game file keeps its relative path below kParking: "totala.exe" goes to
    // "Korvan\TC-Cavedog TA\totala.exe". The new destination is indexed but not checked for a
    // clash of its own here.
    if (entry(loser).isGameFile())
        setDestination(loser, std::string(kParking) + std::string(entry(loser).toPath));
    else
        drop(loser);
}

} // namespace korvan::engine
