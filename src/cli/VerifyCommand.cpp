/*
 * Compares the game folder with its baseline, or takes a new baseline when asked to. A new one is
 * refused while another run holds the lock or while the journal or the clean marker shows
 * unfinished work. The refusal is passed as text, with an empty string meaning that the baseline
 * may be taken.
 */
#include "cli/VerifyCommand.h"

#include "cli/Forgiving.h"
#include "engine/FolderBaseline.h"
#include "engine/Journal.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Processes.h"

#include <system_error>

namespace korvan::cli {

namespace {
void writeLines(std::FILE* to, const std::string& text)
{
    for (const auto& line : platform::splitLines(text))
        std::fprintf(to, "%s\n", line.c_str());
}
// Why a new baseline may not be taken now: a run is moving files, or a setup (or half of
// one) is still laid in, so the folder is not the one later checks must compare with.
std::string rebaseRefusal(const std::string& taDir, platform::ProcessLock& lock)
{
    // The lock belongs to the caller, so it stays held after this function returns. It is taken
    // before the journal is read, so that a run which honours the lock cannot change the journal
    // between the check and the new baseline.
    const platform::Status locked = lock.acquire(taDir + "\\Korvan\\.korvan-run.lock");
    if (!locked)
        return locked.is(std::errc::resource_unavailable_try_again)
                   ? "another copy of Korvan is running on this game folder."
                   : locked.message();
    const engine::JournalState state = engine::loadJournal(taDir);
    switch (state.kind) {
    case engine::JournalState::Kind::Missing:
        return {};
    case engine::JournalState::Kind::Unreadable:
    case engine::JournalState::Kind::Malformed:
        return "the change journal cannot be read (" + english(state.reason) +
               "); start Korvan to mend it first.";
    case engine::JournalState::Kind::Read:
        break;
    }
    // Either moves or created folders left in the journal are enough to refuse.
    if (!state.journal.moves.empty() || !state.journal.folders.empty())
        return "the last setup is still laid in (its change journal has moves to undo); run "
               "\"korvan-cli reset\" first.";
    // Only the start of the file counts: whatever follows "CLEANING" does not matter.
    if (platform::exists(taDir + "\\Korvan\\KVN-Changes\\Clean.txt") &&
        platform::readFile(taDir + "\\Korvan\\KVN-Changes\\Clean.txt")
                .value_or(std::string())
                .rfind("CLEANING", 0) == 0)
        return "a clean of the TA directory was stopped half way; start Korvan to take it back "
               "first.";
    return {};
}

} // namespace

int verifyCommand(const std::string& taDir, const std::string& selfProgram,
                  const std::vector<std::string>& args, std::FILE* out, std::FILE* err)
{
    // Exactly one argument is accepted; "--rebase" with anything after it is a usage error.
    const bool rebase = args.size() == 1 && args[0] == "--rebase";
    if (!args.empty() && !rebase) {
        return usageError(err, "verify takes --rebase or nothing.");
    }
    if (rebase) {
        platform::ProcessLock lock; // held while the folder is read and the baseline written
        if (const std::string why = rebaseRefusal(taDir, lock); !why.empty()) {
            std::fprintf(err, "%s\n", english(Message(MsgId::BaselineNotTaken, why)).c_str());
            return 1;
        }
        const auto taken = engine::takeBaseline(taDir);
        if (!taken) {
            std::fprintf(err, "%s\n",
                         english(Message(MsgId::BaselineNotTaken, taken.failure())).c_str());
            return 1;
        }
        std::fprintf(out, "A new baseline of the game folder \"%s\" was taken: %zu entries.\n",
                     platform::shownPath(taDir).c_str(), *taken);
        return 0;
    }
    const engine::FolderCheck check = engine::checkGameFolder(taDir, selfProgram);
    // A finished comparison goes to out, whether or not it found differences. A missing baseline
    // or an error sends the text to err instead.
    writeLines(check.hasBaseline && check.error.ok() ? out : err, english(check.text(taDir)));
    return check.same() ? 0 : 1;
}

} // namespace korvan::cli
