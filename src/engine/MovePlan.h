// The move plan of one apply: every file of the TA directory and of the selected releases,
// where it is and where it goes, with the rule that settles two files aimed at one place.
#pragma once

#include "host/Host.h"

#include <cstdint>
#include <string>
#include <vector>

namespace korvan::engine {

struct MoveEntry
{
    std::string fromPath; // relative to the TA directory, normalised
    std::string toPath;
    int kindCode = 0;  // 1 Map ... 6 AI; 0 for a dropped entry
    std::string owner; // the release as selected; "Cavedog TA" for the game's files

    bool isGameFile() const { return owner == "Cavedog TA" && kindCode == 3; }
    bool stays() const { return fromPath == toPath; }
    bool operator==(const MoveEntry&) const = default;
};

inline constexpr const char* kParking = "Korvan\\TC-Cavedog TA\\";

// Every leading "\" removed, then each "\\" made one "\" in one left-to-right pass.
std::string normalizePath(const std::string& path);

class MovePlan
{
public:
    MovePlan() : entries_(1) {}

    // Real entries are numbered from 1; slot 0 is never used.
    int count() const { return static_cast<int>(entries_.size()) - 1; }
    const MoveEntry& operator[](int index) const { return entries_.at(index); }
    void clear();

    // Appends an entry with both paths normalised and the code of the kind word.
    int addMove(const std::string& source, const std::string& destination,
                const std::string& kindWord, const std::string& owner);
    // The lowest index whose destination equals `path` ignoring case, or -1.
    int findDestination(const std::string& path) const;
    // Settles two entries aimed at one place: asks which wins; a losing game file is
    // parked, any other loser dropped. May ask.
    void resolveConflict(int a, int b, Host& host);
    // The conflict check of a newly added entry against the earliest with its destination.
    void checkConflict(int index, Host& host);

    // Changes an entry's destination (parking, an accepted EXE), keeping the index right.
    void setDestination(int index, const std::string& toPath);
    void drop(int index);

    // The question asked for a conflict (`a` named first).
    static std::string conflictQuestion(const MoveEntry& a, const MoveEntry& b);

private:
    void indexAdd(int index);
    void indexRemove(int index);

    std::vector<MoveEntry> entries_;
    // An open-addressing table from destination hash (ignoring case) to the lowest index
    // aimed there; further indices with that hash (a clash, or a rare hash collision) sit
    // sorted in `more_`. Flat, so a plan of 100,000 entries stays cheap to build.
    struct Bucket
    {
        std::uint64_t hash = 0;
        int first = kEmpty; // kEmpty, kGone (a removed key), or the lowest index
        int more = -1;      // position in more_, or -1
    };
    static constexpr int kEmpty = -1;
    static constexpr int kGone = -2;
    std::vector<Bucket> table_;
    std::vector<std::vector<int>> more_;
    std::size_t used_ = 0; // buckets not empty (live or gone)
    Bucket* findBucket(std::uint64_t hash);
    const Bucket* findBucket(std::uint64_t hash) const;
    void grow();
    int findHashed(std::uint64_t hash, const std::string& path) const;
};

} // namespace korvan::engine
