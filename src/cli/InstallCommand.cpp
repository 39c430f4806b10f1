#include "cli/InstallCommand.h"

#include "catalogue/InstallStaging.h"
#include "cli/Forgiving.h"
#include "cli/ImportCommands.h"
#include "import/ArchiveInstall.h"
#include "import/WizardRules.h"
#include "platform/Platform.h"

#include <filesystem>
#include <optional>

namespace korvan::cli {

namespace {

int usage(std::FILE* err, const std::string& problem)
{
    return usageError(err, problem);
}

// Refuses contents of several kinds: never installed as the likeliest unasked, nor on
// --yes-all. 1, for the run's end.
int refuseSeveralKinds(std::FILE* err, const std::string& archive, const importer::KindGuess& guess)
{
    std::string names, options;
    const auto& candidates = guess.candidates;
    for (size_t i = 0; i < candidates.size(); ++i) {
        const auto& k = catalogue::info(candidates[i]);
        const char* between = i == 0 ? "" : i + 1 == candidates.size() ? " or " : ", ";
        names += std::string(i ? ", " : "") + k.messageName;
        options += between + std::string("--kind ") + platform::asciiLower(k.shortWord);
    }
    const std::string likeliest = catalogue::info(guess.kind).messageName;
    const bool vowel = std::string("AEIOU").find(likeliest[0]) != std::string::npos;
    std::fprintf(err,
                 "\"%s\" holds files of more than one kind of release (%s; most likely %s "
                 "%s). Nothing was installed: choose the kind with %s.\n",
                 archive.c_str(), names.c_str(), vowel ? "an" : "a", likeliest.c_str(),
                 options.c_str());
    return 1;
}

} // namespace

int installCommand(const std::string& taDir, TerminalHost& host,
                   const std::vector<std::string>& args, std::FILE* out, std::FILE* err)
{
    std::vector<std::string> words;
    std::optional<std::string> kindWord, name;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--kind" || args[i] == "--name") {
            if (i + 1 >= args.size())
                return usage(err, args[i] + " needs a value.");
            (args[i] == "--kind" ? kindWord : name) = args[i + 1];
            ++i;
        } else {
            words.push_back(args[i]);
        }
    }
    if (words.size() != 1)
        return usage(err, "install takes one ARCHIVE.");
    std::optional<catalogue::ReleaseKind> kind;
    if (kindWord && !(kind = catalogue::kindFromName(*kindWord)))
        return usage(err, "Unknown release kind \"" + *kindWord + "\".");

    // What an install killed here (Ctrl+C) left: this start removes it, as the window's does.
    catalogue::removeLeftoverStaging(taDir + "\\Korvan");

    const std::string archive = platform::absoluteProgramPath(words[0]);
    // Read through the host as the window reads it: Ctrl+C during a long read leaves nothing,
    // for nothing is written before the install.
    host.quietLog = true;
    const auto read = importer::readDownload(host, archive);
    host.quietLog = false;
    const auto& plan = read.plan;
    if (!plan) {
        std::fprintf(err, "\"%s\" cannot be installed: %s.\n", words[0].c_str(),
                     read.error.c_str());
        return 1;
    }
    // Contents of several kinds are never installed as the likeliest unasked, nor on --yes-all.
    if (!kind && plan->kind.ambiguous())
        return refuseSeveralKinds(err, words[0], plan->kind);
    const bool kindSure = kind || plan->kind.certain;
    const bool nameSure = name || plan->name.certain;
    if (!kind)
        kind = plan->kind.kind;
    if (!name)
        name = plan->name.name;
    if (name->empty()) {
        std::fprintf(err, "No name can be made from \"%s\": give one with --name.\n",
                     words[0].c_str());
        return 1;
    }
    if (!kindSure || !nameSure) {
        const std::string question = "Korvan takes \"" + words[0] + "\" for the " +
                                     catalogue::info(*kind).messageName + " \"" + *name + "\"." +
                                     importer::kParagraph + "Install it so?";
        if (!host.askYesNo(question)) {
            std::fprintf(err, "Nothing was installed. Name the kind with --kind and the name "
                              "with --name.\n");
            return 1;
        }
    }
    for (const auto& refused : plan->refused)
        std::fprintf(err, "Not installed: %s\n", refused.c_str());

    host.quietLog = true; // the refused entries are told above; stdout keeps the folder only
    const auto result = importer::installArchive(host, taDir, *plan, *kind, *name);
    host.quietLog = false;
    if (result.status != importer::InstallStatus::Installed) {
        std::fprintf(err, "%s\n", result.message.c_str());
        return 1;
    }
    // As the person's shell names it, to go on with (cd, a file manager).
    std::fprintf(out, "%s\n", platform::shownPath(result.folder).c_str());
    return plan->refused.empty() ? 0 : 1;
}

} // namespace korvan::cli
