#include "engine/MoveRunner.h"

#include "fs/Disk.h"
#include "platform/Platform.h"

namespace korvan::engine {

namespace {
// At most this many entries are named in a message; the log has them all.
constexpr size_t kNamedInSummary = 20;
} // namespace

std::string namedList(const std::vector<std::string>& entries)
{
    std::string list;
    for (size_t i = 0; i < entries.size() && i < kNamedInSummary; ++i)
        list += "\r\n" + entries[i];
    if (entries.size() > kNamedInSummary)
        list += "\r\n... and " + std::to_string(entries.size() - kNamedInSummary) + " more";
    return list;
}

void tellMoveFailures(Host& host, const std::string& heading,
                      const std::vector<std::string>& failures, size_t total)
{
    host.tell(heading + " " + std::to_string(failures.size()) + " of " + std::to_string(total) +
              " files could not be moved:" + namedList(failures));
}

MoveRunner::MoveRunner(Host& host, const std::string& taDir, size_t total)
    : host_(host), base_(taDir + "\\"), total_(total)
{
    // Only the folders the files go into need watching while they move; the sources are
    // taken as they are spelled.
    fs::forgetFolderCache();
}

platform::Status MoveRunner::move(const std::string& line, std::string_view fromRel,
                                  std::string_view toRel, const Move& how)
{
    host_.logLine(line);
    from_.assign(base_).append(fromRel);
    to_.assign(base_).append(toRel);
    platform::Status s = how ? how(from_, to_) : fs::moveItem(from_, to_);
    if (!s) {
        // The line names both files as the player knows them, inside the game folder; a full
        // path of the source in front of the reason would say it again, and would point at the
        // file when the system refused a folder (a rename's "Permission denied" is about the
        // folder it leaves or enters). So only what the line does not say follows it: the
        // reason, or the other file a step failed on (a folder that could not be made, a
        // copy's temporary).
        fail(line, platform::afterMoveLine(s, from_));
    }
    return s;
}

void MoveRunner::fail(const std::string& line, const std::string& why)
{
    failures_.push_back(line + ": " + why);
    host_.logLine("Could not move " + line + ": " + why);
}

void MoveRunner::stepDone()
{
    host_.logProgress(++done_, total_);
    host_.pump();
}

void MoveRunner::endProgress()
{
    host_.logProgress(0, 0);
}

void MoveRunner::logEnd(const char* verb)
{
    if (failures_.empty()) {
        host_.logLine("Done");
        return;
    }
    host_.logLine("Done, but " + std::to_string(failures_.size()) + " of " +
                  std::to_string(total_) + " files could not be " + verb);
}

void MoveRunner::tellFailures(const std::string& heading) const
{
    tellMoveFailures(host_, heading, failures_, total_);
}

} // namespace korvan::engine
