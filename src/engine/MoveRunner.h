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
    platform::Status move(const std::string& line, std::string_view fromRel, std::string_view toRel,
                          const Move& how = {});
    // A move noted as failed without being tried (the reason given).
    void fail(const std::string& line, const std::string& why);
    // One counted move ended (done, passed over or failed): the progress goes on.
    void stepDone();

    size_t total() const { return total_; }
    const std::vector<std::string>& failures() const { return failures_; }
    std::vector<std::string>& failures() { return failures_; }
    // The progress bar goes once the moves are through.
    void endProgress();
    // The log's last line: "Done", or "Done, but N of T files could not be `verb`".
    void logEnd(const char* verb);
    // Tells the one summary of the failed moves after `heading`.
    void tellFailures(const std::string& heading) const;

private:
    Host& host_;
    std::string base_, from_, to_; // reused: one allocation each for the whole run
    size_t total_ = 0, done_ = 0;
    std::vector<std::string> failures_;
};

// One line per entry, each after a line break; at most 20 are named, then how many more.
std::string namedList(const std::vector<std::string>& entries);
// The summary of failed moves: "`heading` N of T files could not be moved:" and their list.
void tellMoveFailures(Host& host, const std::string& heading,
                      const std::vector<std::string>& failures, size_t total);

} // namespace korvan::engine
