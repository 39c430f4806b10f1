#include "engine/MoveRunner.h"

#include "fs/Disk.h"
#include "platform/Platform.h"

namespace korvan::engine {

namespace {
// At most this many entries are named in a message; the log has them all.
constexpr size_t kNamedInSummary = 20;
} // namespace

Message namedList(const std::vector<std::string>& entries)
{
    std::string list;
    for (size_t i = 0; i < entries.size() && i < kNamedInSummary; ++i)
        list += "\r\n" + entries[i];
    Message named(MsgId::Sequence, list);
    if (entries.size() > kNamedInSummary)
        named.add("\r\n").add(Message(MsgId::AndMore, entries.size() - kNamedInSummary));
    return named;
}

Message namedList(const std::vector<Message>& entries)
{
    Message named(MsgId::Sequence);
    for (size_t i = 0; i < entries.size() && i < kNamedInSummary; ++i)
        named.add("\r\n").add(entries[i]);
    if (entries.size() > kNamedInSummary)
        named.add("\r\n").add(Message(MsgId::AndMore, entries.size() - kNamedInSummary));
    return named;
}

std::vector<std::string> englishOf(const std::vector<Message>& messages)
{
    std::vector<std::string> out;
    out.reserve(messages.size());
    for (const Message& m : messages)
        out.push_back(english(m));
    return out;
}

void tellMoveFailures(Host& host, const Message& heading, const std::vector<Message>& failures,
                      size_t total)
{
    host.tell(Message(MsgId::MovesFailed, heading, failures.size(), total, namedList(failures)));
}

MoveRunner::MoveRunner(Host& host, const std::string& taDir, size_t total)
    : host_(host), base_(taDir + "\\"), total_(total)
{
    // Only the folders the files go into need watching while they move; the sources are
    // taken as they are spelled.
    fs::forgetFolderCache();
}

platform::Status MoveRunner::move(const Message& line, std::string_view fromRel,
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
        // copy's temporary), told whole with its step, file and reason; a copy that failed
        // carries its own failure.
        fail(line, MessagePart(platform::afterMoveLine(s, from_)));
    }
    return s;
}

void MoveRunner::fail(const Message& line, const MessagePart& why)
{
    failures_.push_back(Message(MsgId::MoveFailure, line, why));
    host_.logLine(Message(MsgId::CouldNotMove, line, why));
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

void MoveRunner::logEnd(MsgId doneBut)
{
    if (failures_.empty()) {
        host_.logLine(Message(MsgId::Done));
        return;
    }
    host_.logLine(Message(doneBut, failures_.size(), total_));
}

void MoveRunner::tellFailures(const Message& heading) const
{
    tellMoveFailures(host_, heading, failures_, total_);
}

} // namespace korvan::engine
