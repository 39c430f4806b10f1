// Ordered name lists numbered from 1, with the unused slot 0 ahead of the names, and the
// list helpers every part of the program uses.
#pragma once

#include <string>
#include <vector>

namespace korvan::fs {

class NameList
{
public:
    NameList() : items_(1) {}
    NameList(std::initializer_list<std::string> names) : items_(1)
    {
        items_.insert(items_.end(), names);
    }

    // The number of names (the highest position).
    int count() const { return static_cast<int>(items_.size()) - 1; }
    bool empty() const { return items_.size() == 1; }
    // Positions 1 to count(); position 0 is the unused slot.
    const std::string& operator[](int position) const { return items_.at(position); }
    std::string& operator[](int position) { return items_.at(position); }
    // Empties the list, leaving the unused slot alone.
    void clear() { items_.resize(1); }
    void append(std::string name) { items_.push_back(std::move(name)); }
    void removeAt(int position) { items_.erase(items_.begin() + position); }
    // The names from position 1 on.
    std::vector<std::string> names() const { return {items_.begin() + 1, items_.end()}; }
    auto begin() const { return items_.begin() + 1; }
    auto end() const { return items_.end(); }
    bool operator==(const NameList&) const = default;

private:
    std::vector<std::string> items_;
};

// Appends `text`; with `onlyIfAbsent`, only when findInArray does not find it.
void addToArray(NameList& list, const std::string& text, bool onlyIfAbsent);
// Removes the first name equal to `text` ignoring case; nothing when there is none.
void removeFromArray(NameList& list, const std::string& text);
// Removes the name at `position` (1 or more).
void removeFromArrayAt(NameList& list, int position);
// The first position (the unused slot 0 included) equal to `text` ignoring case, or -1.
int findInArray(const NameList& list, const std::string& text);
// The first index (from 0) of a list control's entries exactly equal to `text`, or -1.
int findInList(const std::vector<std::string>& entries, const std::string& text);

// The value of an omitted start position of fIs.
inline constexpr int kOmittedStart = -1234;

// Position (from 1) of `findString` in `inString`, searching right to left from `startPos`
// (omitted: the end), or left to right from `startPos` (omitted: 1); -1 when not found.
int fIs(const std::string& inString, const std::string& findString, int startPos = kOmittedStart,
        bool goL2R = false);

// Every "/" of a display name as "~" (the folder form), and back.
std::string toFolderForm(std::string name);
std::string toDisplayForm(std::string name);

} // namespace korvan::fs
