#include "text/PathRules.h"

namespace korvan::text {

namespace {
bool safeRelative(std::string_view path, bool colonInNames)
{
    if (path.empty() || path.front() == '\\' || path.front() == '/')
        return false;
    if (path.find('\0') != std::string_view::npos)
        return false;
    if (colonInNames ? (path.size() >= 2 && path[1] == ':')
                     : path.find(':') != std::string_view::npos)
        return false;
    size_t start = 0;
    for (size_t end = 0; end <= path.size(); ++end) {
        if (end < path.size() && path[end] != '\\' && path[end] != '/')
            continue;
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        start = end + 1;
    }
    return true;
}
} // namespace

bool isSafeName(std::string_view name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    for (const unsigned char c : name)
        if (c < 0x20 || c == 0x7F || c == '\\' || c == '/' || c == ':')
            return false;
    return true;
}

bool isSafeRelativePath(std::string_view path)
{
    return safeRelative(path, false);
}

bool isSafeJournalPath(std::string_view path, bool colonInNames)
{
    return safeRelative(path, colonInNames);
}

} // namespace korvan::text
