/*
 * Helpers for searching and changing name lists, finding text and converting release names.
 * Positions in a NameList and in fIs count from 1, while findInList counts from 0; the searches
 * return -1 when nothing is found.
 */
#include "fs/NameList.h"

#include "platform/Platform.h"

#include <algorithm>

namespace korvan::fs {

void addToArray(NameList& list, const std::string& text, bool onlyIfAbsent)
{
    if (onlyIfAbsent && findInArray(list, text) != -1)
        return;
    list.append(text);
}

void removeFromArray(NameList& list, const std::string& text)
{
    if (list.count() < 1)
        return;
    const int position = findInArray(list, text);
    // A match at index 0 is left alone, as removable entries start at 1.
    if (position >= 1)
        list.removeAt(position);
}

void removeFromArrayAt(NameList& list, int position)
{
    if (position >= 1 && position <= list.count())
        list.removeAt(position);
}

int findInArray(const NameList& list, const std::string& text)
{
    // Starts at 0, so 0 is a possible result; test for -1, not for a value below 1.
    for (int i = 0; i <= list.count(); ++i)
        if (platform::equalsIgnoreCase(list[i], text))
            return i;
    return -1;
}

int findInList(const std::vector<std::string>& entries, const std::string& text)
{
    // Unlike findInArray, this comparison respects letter case.
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i] == text)
            return static_cast<int>(i);
    return -1;
}

int fIs(const std::string& inString, const std::string& findString, int startPos, bool goL2R)
{
    const int length = static_cast<int>(inString.size());
    if (length == 0)
        return -1;
    auto matchesAt = [&](int position) {
        const size_t at = static_cast<size_t>(position - 1);
        return at + findString.size() <= inString.size() &&
               inString.compare(at, findString.size(), findString) == 0;
    };
    if (goL2R) {
        // In "a\b\c" a search for "\" gives 2 from the left and 4 from the right. Start positions
        // outside the text are pulled to its nearest end on the side the search begins.
        const int from = std::max(startPos == kOmittedStart ? 1 : startPos, 1);
        for (int p = from; p <= length; ++p)
            if (matchesAt(p))
                return p;
    } else {
        const int from = std::min(startPos == kOmittedStart ? length : startPos, length);
        for (int p = from; p >= 1; --p)
            if (matchesAt(p))
                return p;
    }
    return -1;
}

std::string toFolderForm(std::string name)
{
    std::replace(name.begin(), name.end(), '/', '~');
    return name;
}

std::string toDisplayForm(std::string name)
{
    // Not an exact reverse: a "~" that was in the name from the beginning also becomes "/".
    std::replace(name.begin(), name.end(), '~', '/');
    return name;
}

} // namespace korvan::fs
