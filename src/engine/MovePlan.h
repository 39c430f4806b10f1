// The move plan of one apply: every file of the TA directory and of the selected releases,
// where it is and where it goes, with the rule that settles two files aimed at one place.
#pragma once

#include "catalogue/ConflictRules.h"
#include "catalogue/ReleaseKind.h"
#include "catalogue/Selection.h"
#include "host/Host.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvan::engine {

// The paths and owner are views into the plan's own text store: an entry read from a plan
// is valid as long as the plan is (it is a copy of the plan's compact record, so it does not
// follow later changes of the entry), and a plan of 100,000 entries makes no allocation each.
struct MoveEntry
{
    std::string_view fromPath; // relative to the TA directory, normalised
    std::string_view toPath;
    std::optional<catalogue::ReleaseKind> kind; // none for a dropped entry
    std::string_view owner; // the release as selected; "Cavedog TA" for the game's files

    bool isGameFile() const
    {
        return owner == catalogue::kDefaultTC && kind == catalogue::ReleaseKind::TC;
    }
    // The release the entry comes from, as rules and questions name it (an entry of no kind
    // is the game's).
    catalogue::ReleaseRef release() const
    {
        return {kind.value_or(catalogue::ReleaseKind::TC), std::string(owner)};
    }
    bool stays() const { return fromPath == toPath; }
    bool operator==(const MoveEntry&) const = default;
};

inline constexpr const char* kParking = "Korvan\\TC-Cavedog TA\\";

// Every leading "\" removed, then each "\\" made one "\" in one left-to-right pass.
std::string normalizePath(std::string_view path);

class MovePlan;

// Settles a clash in place of the question (remembered rules, a preview). `a` is the entry
// the question would name first; true keeps it.
class ClashDecider
{
public:
    virtual ~ClashDecider() = default;
    virtual bool decide(const MovePlan& plan, int a, int b, Host& host) = 0;
};

class MovePlan
{
public:
    MovePlan() { clear(); }
    MovePlan(const MovePlan&) = delete; // entries view the plan's own text
    MovePlan& operator=(const MovePlan&) = delete;

    // Real entries are numbered from 1; slot 0 is never used.
    int count() const { return static_cast<int>(size_) - 1; }
    MoveEntry operator[](int index) const;
    void clear();

    // Appends an entry with both paths normalised and the code of the kind word.
    int addMove(std::string_view source, std::string_view destination, std::string_view kindWord,
                std::string_view owner);
    // The lowest index whose destination equals `path` ignoring case, or -1.
    int findDestination(std::string_view path) const;
    // Settles two entries aimed at one place: asks which wins; a losing game file is
    // parked, any other loser dropped. May ask.
    void resolveConflict(int a, int b, Host& host);
    // The conflict check of a newly added entry against the earliest with its destination.
    void checkConflict(int index, Host& host);

    // Changes an entry's destination (parking, an accepted EXE), keeping the index right.
    void setDestination(int index, std::string_view toPath);
    void drop(int index);

    // The question asked for a conflict (`a` named first).
    static Message conflictQuestion(const MoveEntry& a, const MoveEntry& b);

    // With a decider set, clashes go to it instead of the question.
    void setDecider(ClashDecider* decider) { decider_ = decider; }

    // Hands the text of every path over to the caller: the paths read from the plan stay
    // valid as long as what is returned is held; the plan itself must be cleared next.
    std::shared_ptr<const void> takeText();

private:
    ClashDecider* decider_ = nullptr;
    // Text is appended to fixed blocks that never move, so views into them stay valid.
    std::string_view store(std::string_view text);
    std::string_view storeNormalized(std::string_view path);
    char* reserveText(std::size_t size);
    std::vector<std::unique_ptr<char[]>> blocks_;
    char* blockFree_ = nullptr;
    std::size_t blockLeft_ = 0;

    void indexAdd(int index, std::uint32_t hash);
    void indexRemove(int index);

    // Entries live in fixed chunks that never move: appending copies nothing. Each is 40
    // bytes: its texts by start and size, its owner by number in `owners_`.
    struct Node
    {
        const char* from = nullptr;
        const char* to = nullptr;
        std::uint32_t fromSize = 0;
        std::uint32_t toSize = 0;
        std::uint32_t owner = 0;
        int nextSame = -1; // the next index in its slot's chain
        std::optional<catalogue::ReleaseKind> kind;
    };
    static_assert(sizeof(Node) == 40);
    std::vector<std::string_view> owners_; // 0: none; a release's files share one
    static constexpr std::size_t kChunkBits = 12;
    std::vector<std::unique_ptr<Node[]>> chunks_;
    std::size_t size_ = 0;
    Node& node(int index) const
    {
        return chunks_[index >> kChunkBits][index & ((1 << kChunkBits) - 1)];
    }
    std::string_view toPathOf(int index) const
    {
        const Node& n = node(index);
        return {n.to, n.toSize};
    }
    MoveEntry entry(int index) const;
    int& nextSame(int index) { return node(index).nextSame; }
    void append(const Node& n);
    // The destination index: an open-addressing table of 8-byte slots, one for each
    // destination (ignoring case) that some entry aims at, holding the lowest such index;
    // the others aimed there are chained in rising order through nextSame. Small and flat,
    // so a plan of 100,000 entries stays cheap to build.
    static constexpr int kNone = -1;
    static constexpr int kGone = -2; // a slot whose chain emptied
    struct Slot
    {
        std::uint32_t hash = 0; // of the destination, ignoring case
        int first = kNone;
    };
    std::vector<Slot> table_;
    std::size_t used_ = 0; // slots not empty (live or gone)
    // The slot of that destination, or the free one where it would go (nullptr if none).
    Slot* probe(std::uint32_t hash, std::string_view path, bool forInsert);
    const Slot* probe(std::uint32_t hash, std::string_view path) const;
    void growIfFull(); // keeps the table at most 70% used
};

} // namespace korvan::engine
