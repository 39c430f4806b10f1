// Fuzzes the change journal's reader. Whatever it reads, the writer must write back so that
// it reads the same again (the undo depends on that), and every path the undo's guard lets
// through must stay inside the game folder once it is joined to it.
#include "FuzzCheck.h"
#include "engine/Journal.h"
#include "engine/MovePlan.h"
#include "platform/Platform.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using korvan::fuzz::check;

using namespace korvan;

// Does the path, split at "\" and "/" and taken a component at a time, go above its start?
bool climbsOut(std::string_view path)
{
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t end = 0; end <= path.size(); ++end) {
        if (end < path.size() && path[end] != '\\' && path[end] != '/')
            continue;
        const std::string_view part = path.substr(start, end - start);
        if (part == "..") {
            if (--depth < 0)
                return true;
        } else if (!part.empty() && part != ".") {
            ++depth;
        }
        start = end + 1;
    }
    return false;
}

void checkGuard(const std::string& path)
{
    if (!platform::isSafeJournalPath(path))
        return;
    check(!path.empty() && path.front() != '\\' && path.front() != '/');
    check(path.find('\0') == std::string::npos);
    check(!(path.size() >= 2 && path[1] == ':'));
    check(!climbsOut(path));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto journal = engine::parseJournal(text);
    if (!journal)
        return 0;
    for (const auto& folder : journal->folders) {
        check(folder != "MOVES");
        checkGuard(folder);
    }
    for (const auto& [source, destination] : journal->moves) {
        checkGuard(source);
        checkGuard(destination);
    }

    // Written again (as an apply writes what it moved) and read back.
    fs::NameList folders;
    for (const auto& folder : journal->folders)
        folders.append(folder);
    engine::MovePlan plan;
    std::vector<std::pair<std::string, std::string>> expected;
    for (const auto& [source, destination] : journal->moves) {
        // The apply never plans a move of a path that normalises to nothing ("\").
        if (engine::normalizePath(source).empty() || engine::normalizePath(destination).empty())
            continue;
        const int i = plan.addMove(source, destination, "Map", "fuzz");
        if (!plan[i].stays())
            expected.emplace_back(plan[i].fromPath, plan[i].toPath);
    }
    const auto again = engine::parseJournal(engine::internalJournalText(folders, plan));
    check(again.has_value());
    check(again->folders == journal->folders);
    check(again->moves == expected);
    return 0;
}
