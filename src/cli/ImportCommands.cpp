/*
 * Runs the two import wizards without a window. Each command first checks its words, and a usage
 * error returns before a wizard exists. It then fills the wizard's public fields and calls its
 * click handlers in page order, because each page's fields must be set before that page's Next.
 * The handlers return nothing used here, so success is read from the wizard afterwards: `step`
 * shows whether a page was accepted, and the report or failure flags decide between exit codes 0
 * and 1.
 */
#include "cli/ImportCommands.h"

#include "catalogue/ReleaseKind.h"
#include "cli/Forgiving.h"
#include "fs/FileOps.h"
#include "import/AddWizard.h"
#include "import/TamWizard.h"
#include "platform/Platform.h"

#include <filesystem>
#include <optional>

namespace korvan::cli {

namespace {

using importer::TamType;

// Case is ignored, so "TC" and "tc" both give TamType::TC; a word outside the table gives nullopt,
// which the caller turns into a usage error.
std::optional<TamType> tamTypeFromWord(const std::string& word)
{
    struct Word
    {
        const char* word;
        TamType type;
    };
    static const Word words[] = {{"tc", TamType::TC},           {"ai", TamType::AI},
                                 {"mutator", TamType::Mutator}, {"map", TamType::Map},
                                 {"unit", TamType::Unit},       {"pack", TamType::UnitPack}};
    for (const auto& w : words)
        if (platform::equalsIgnoreCase(word, w.word))
            return w.type;
    return std::nullopt;
}

int usage(std::FILE* err, const std::string& problem)
{
    return usageError(err, problem);
}

} // namespace

// A file named on the command line, as the program path of an absolute path.
std::string absoluteProgramPath(const std::string& given)
{
    // With an error code `absolute` reports failure instead of throwing, and the path is then
    // passed on as it was typed.
    std::error_code ec;
    auto absolute = std::filesystem::absolute(platform::fromUtf8(given), ec);
    return platform::toProgramPath(ec ? platform::fromUtf8(given) : absolute);
}

int importTamCommand(const std::string& taDir, korvan::Host& host,
                     const std::vector<std::string>& args, std::FILE* out, std::FILE* err)
{
    if (args.size() != 3)
        return usage(err, "import-tam takes TYPE KIND FILE.");
    const auto type = tamTypeFromWord(args[0]);
    if (!type)
        return usage(err, "Unknown TAM type \"" + args[0] + "\".");
    const auto kind = catalogue::kindFromName(args[1]);
    if (!kind)
        return usage(err, "Unknown release kind \"" + args[1] + "\".");

    fs::FileOps files(host);
    host.tell(importer::kTamOpeningNotice);
    importer::TamWizard wizard(files, taDir);
    wizard.cbo1TAMtype = *type;
    wizard.cbo1KVNtype = *kind;
    wizard.cmd1Next_Click();
    wizard.cmd2Browse_Chosen(platform::absoluteProgramPath(args[2]));
    wizard.cmd2Next_Click();
    // Still in step 2: the file was refused (the host said why).
    if (wizard.step != 3 || !wizard.lastReport)
        return 1;
    // A partial conversion still lists what it made; only the exit code tells it from a complete
    // one.
    for (const auto& entry : wizard.lst3files)
        std::fprintf(out, "%s\n", nativeSeparators(platform::printable(entry)).c_str());
    return wizard.lastReport->complete() ? 0 : 1;
}

int addCommand(const std::string& taDir, korvan::Host& host, const std::vector<std::string>& args,
               std::FILE* out, std::FILE* err)
{
    std::vector<std::string> words;
    std::optional<std::string> about, codes, readMe;
    for (size_t i = 0; i < args.size(); ++i) {
        // Moves `i` on only when a value follows, so on failure args[i] still names the option.
        // For "add map Foo --about", `i` is 3 of 4 words and the message reads "--about needs a
        // value." The next word is taken whatever it looks like, even another option.
        auto value = [&](std::optional<std::string>& into) {
            if (i + 1 >= args.size())
                return false;
            into = args[++i];
            return true;
        };
        bool ok = true;
        if (args[i] == "--about")
            ok = value(about);
        else if (args[i] == "--codes")
            ok = value(codes);
        else if (args[i] == "--readme")
            ok = value(readMe);
        else
            words.push_back(args[i]);
        if (!ok)
            return usage(err, args[i] + " needs a value.");
    }
    // An unknown option was kept as a plain word, so a mistyped one usually ends here as a wrong
    // count.
    if (words.size() != 2)
        return usage(err, "add takes KIND NAME.");
    const auto kind = catalogue::kindFromName(words[0]);
    if (!kind)
        return usage(err, "Unknown release kind \"" + words[0] + "\".");

    fs::FileOps files(host);
    importer::AddWizard wizard(files, taDir, *kind);
    wizard.txt1Name = words[1];
    if (about)
        wizard.txt1About = *about;
    wizard.cmd1Next_Click();
    if (wizard.step != 2)
        return 1; // the name was refused or the folder could not be made (the host said so)
    // Printed as soon as the folder is made, so the caller learns of it even if a later step
    // fails.
    std::fprintf(out, "%s\n", platform::shownPath(wizard.txt2Where).c_str());
    wizard.cmd2Next_Click();
    // Given codes replace those an installed "ccodes.txt" brought.
    if (codes)
        wizard.txt3CCodes = *codes;
    if (readMe)
        wizard.cmd3Browse_Chosen(platform::absoluteProgramPath(*readMe));
    wizard.cmd3next_Click();
    // From here a failure does not stop the command: both are reported, and either makes the code
    // 1.
    int code = 0;
    if (wizard.codesFailed) {
        std::fprintf(err, "The compatibility codes could not be written to \"%s\\ccodes.txt\".\n",
                     wizard.txt2Where.c_str());
        code = 1;
    }
    if (readMe && !wizard.readMeCopied) {
        std::fprintf(err, "The readme \"%s\" could not be copied.\n", readMe->c_str());
        code = 1;
    }
    return code;
}

} // namespace korvan::cli
