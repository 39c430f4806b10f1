// The moves of an apply or an undo, carried out one at a time inside the game folder: each
// with its log line, the progress, and the failures as the summary names them.
#pragma once

#include "host/Host.h"
#include "platform/Status.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace korvan::engine {

class MoveRunner
{
public:
    // How one move is carried out, from and to full program paths.
    using Move = std::function<platform::Status(const std::string& from, const std::string& to)>;

    // `total`: the moves the progress counts.
    MoveRunner(Host& host, const std::string& taDir, size_t total);

    // Logs `line` and moves taDir\fromRel to taDir\toRel (by `how`, else fs::moveItem);
    // a failure is logged and noted. Never asks.
    platform::Status move(const Message& line, std::string_view fromRel, std::string_view toRel,
                          const Move& how = {});
    // A move noted as failed without being tried (the reason given).
    void fail(const Message& line, const MessagePart& why);
    // One counted move ended (done, passed over or failed): the progress goes on.
    void stepDone();

    size_t total() const { return total_; }
    const std::vector<Message>& failures() const { return failures_; }
    std::vector<Message>& failures() { return failures_; }
    // The progress bar goes once the moves are through.
    void endProgress();
    // The log's last line: "Done", or "Done, but N of T files could not be `verb`".
    void logEnd(MsgId doneBut);
    // Tells the one summary of the failed moves after `heading`.
    void tellFailures(const Message& heading) const;

private:
    Host& host_;
    std::string base_, from_, to_; // reused: one allocation each for the whole run
    size_t total_ = 0, done_ = 0;
    std::vector<Message> failures_;
};

// One line per entry, each after a line break; at most 20 are named, then how many more.
Message namedList(const std::vector<std::string>& entries);
Message namedList(const std::vector<Message>& entries);
// The English of each, as a list of the failures is handed to a front end.
std::vector<std::string> englishOf(const std::vector<Message>& messages);
// The summary of failed moves: "`heading` N of T files could not be moved:" and their list.
void tellMoveFailures(Host& host, const Message& heading, const std::vector<Message>& failures,
                      size_t total);

} // namespace korvan::engine
