#include "cli/VerifyCommand.h"

#include "cli/Forgiving.h"
#include "engine/FolderBaseline.h"
#include "platform/Files.h"
#include "platform/Paths.h"

namespace korvan::cli {

namespace {
void writeLines(std::FILE* to, const std::string& text)
{
    for (const auto& line : platform::splitLines(text))
        std::fprintf(to, "%s\n", line.c_str());
}
} // namespace

int verifyCommand(const std::string& taDir, const std::string& selfProgram,
                  const std::vector<std::string>& args, std::FILE* out, std::FILE* err)
{
    const bool rebase = args.size() == 1 && args[0] == "--rebase";
    if (!args.empty() && !rebase) {
        return usageError(err, "verify takes --rebase or nothing.");
    }
    if (rebase) {
        const auto taken = engine::takeBaseline(taDir);
        if (!taken) {
            std::fprintf(err, "No new baseline was taken: %s\n", taken.message().c_str());
            return 1;
        }
        std::fprintf(out, "A new baseline of the game folder \"%s\" was taken: %zu entries.\n",
                     platform::shownPath(taDir).c_str(), *taken);
        return 0;
    }
    const engine::FolderCheck check = engine::checkGameFolder(taDir, selfProgram);
    writeLines(check.hasBaseline && check.error.empty() ? out : err, check.text(taDir));
    return check.same() ? 0 : 1;
}

} // namespace korvan::cli
