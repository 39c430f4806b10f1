/*
 * Turns a move plan into two journal texts, writes them below the TA directory and reads one of
 * them back. writeJournal builds both texts from the same folder list and plan; readJournal hands
 * the stored text to parseJournal, which relies on the layout internalJournalText produces, so the
 * two have to change together. markJournalUndone writes that layout with nothing in it, which
 * parses as a journal with empty lists.
 */
#include "engine/Journal.h"

#include "platform/Platform.h"

namespace korvan::engine {

namespace {
std::string journalPath(const std::string& taDir, const char* file)
{
    return taDir + "\\Korvan\\KVN-Changes\\" + file;
}
} // namespace

std::string humanJournalText(const fs::NameList& neededDirs, const MovePlan& plan)
{
    std::string out;
    for (const auto& folder : neededDirs)
        out += " Folder Made If Not Existing:\r\n" + folder + "\r\n";
    for (int i = 1; i <= plan.count(); ++i) {
        const MoveEntry& e = plan[i];
        if (e.stays())
            continue;
        out.append(" Move for ").append(e.owner).append(" ");
        out.append(std::to_string(e.kindCode)).append(":\r\n");
        out.append(e.fromPath).append("\t --> \t").append(e.toPath).append("\r\n");
    }
    return out;
}

// One name per line: the heading MKDIRS, the folders, the heading MOVES, then two lines for each
// move, source before destination. One folder and one move make five lines.
std::string internalJournalText(const fs::NameList& neededDirs, const MovePlan& plan)
{
    std::string out = "MKDIRS\r\n";
    for (const auto& folder : neededDirs)
        out += folder + "\r\n";
    out += "MOVES\r\n";
    for (int i = 1; i <= plan.count(); ++i) {
        const MoveEntry& e = plan[i];
        if (e.stays())
            continue;
        out.append(e.fromPath).append("\r\n").append(e.toPath).append("\r\n");
    }
    return out;
}

bool writeJournal(const std::string& taDir, const fs::NameList& neededDirs, const MovePlan& plan,
                  std::string& error)
{
    // Each file is replaced whole (temporary file, flush, rename), so a crash leaves the old
    // journal or the new one, never a torn one; Internal.txt, which the undo reads, last.
    if (!platform::writeFileAtomic(journalPath(taDir, "Human.txt"),
                                   humanJournalText(neededDirs, plan)) ||
        !platform::writeFileAtomic(journalPath(taDir, "Internal.txt"),
                                   internalJournalText(neededDirs, plan))) {
        error = platform::lastError();
        return false;
    }
    return true;
}

std::optional<Journal> parseJournal(const std::string& text)
{
    std::vector<std::string> lines = platform::splitLines(text);
    size_t i = 0;
    while (i < lines.size() && lines[i] != "MKDIRS")
        ++i;
    if (i == lines.size())
        return std::nullopt;
    ++i;
    Journal journal;
    while (i < lines.size() && lines[i] != "MOVES")
        journal.folders.push_back(std::move(lines[i++]));
    if (i == lines.size())
        return std::nullopt;
    ++i;
    for (; i + 1 < lines.size(); i += 2)
        journal.moves.emplace_back(std::move(lines[i]), std::move(lines[i + 1]));
    return journal;
}

std::optional<Journal> readJournal(const std::string& taDir)
{
    auto text = platform::readFile(journalPath(taDir, "Internal.txt"));
    if (!text)
        return std::nullopt;
    return parseJournal(*text);
}

bool markJournalUndone(const std::string& taDir)
{
    // Internal.txt first: once it holds nothing to undo, a torn Human.txt harms nothing.
    return platform::writeFileAtomic(journalPath(taDir, "Internal.txt"), "MKDIRS\r\nMOVES\r\n") &&
           platform::writeFileAtomic(journalPath(taDir, "Human.txt"), "");
}

} // namespace korvan::engine
