/*
 * Answers the program's questions and shows its messages through three C streams. A yes/no
 * question takes the next scripted answer, then the policy, then the terminal, and falls back to
 * No when none can answer, which is noted in unanswered_. Questions and messages go to err and the
 * log and shown texts to out, so output can be redirected without losing the questions. Requests
 * to open a folder or document print its path instead.
 */
#include "cli/TerminalHost.h"

#include "cli/Forgiving.h"
#include "platform/Platform.h"

#include <cstring>

namespace korvan::cli {

TerminalHost::TerminalHost(std::FILE* out, std::FILE* err, std::FILE* in)
    : out_(out), err_(err), in_(in)
{
}

// Replaces any earlier answers. Case is ignored and empty words are skipped, so "y,,No" queues Yes
// and No. On a bad word the answers before it stay queued, so the caller must heed the false.
bool TerminalHost::setAnswers(const std::string& list)
{
    answers_.clear();
    size_t start = 0;
    // Equality is let in for an empty last word: for "y," the second round starts at 2, the list's
    // size, finds nothing to add and then moves start to 3.
    while (start <= list.size()) {
        size_t end = list.find(',', start);
        if (end == std::string::npos)
            end = list.size();
        const std::string word = platform::asciiLower(list.substr(start, end - start));
        if (word == "y" || word == "yes")
            answers_.push_back(true);
        else if (word == "n" || word == "no")
            answers_.push_back(false);
        else if (!word.empty())
            return false;
        start = end + 1;
    }
    return true;
}

bool TerminalHost::terminal() const
{
    return platform::isTerminal(in_);
}

// Tells how things stand now: scripted answers are used up one by one, so the result can turn
// false later.
bool TerminalHost::canAnswer() const
{
    return !answers_.empty() || policy_ != Policy::Ask || terminal();
}

void TerminalHost::writeText(std::FILE* to, const std::string& text)
{
    // Messages use CR LF between paragraphs; a terminal wants LF alone.
    for (const auto& line : platform::splitLines(text))
        std::fprintf(to, "%s\n", nativeSeparators(line).c_str());
    // An empty text still gives a blank line.
    if (text.empty())
        std::fprintf(to, "\n");
    std::fflush(to);
}

bool TerminalHost::askYesNoDefaultNo(const std::string& text)
{
    // The flag matters only at the terminal prompt; scripted answers and the policy are applied as
    // for any other question. It is cleared afterwards so that later questions insist on a typed
    // answer.
    emptyMeansNo_ = true;
    const bool yes = askYesNo(text);
    emptyMeansNo_ = false;
    return yes;
}

bool TerminalHost::askYesNo(const std::string& text)
{
    // Each scripted answer serves one question. The question and its answer are still written out,
    // so the record shows what was agreed to.
    if (!answers_.empty()) {
        const bool a = answers_.front();
        answers_.pop_front();
        writeText(err_, text);
        std::fprintf(err_, "[Yes/No] %s (from --answers)\n", a ? "Yes" : "No");
        return a;
    }
    if (policy_ != Policy::Ask) {
        writeText(err_, text);
        std::fprintf(err_, "[Yes/No] %s\n", policy_ == Policy::YesAll ? "Yes" : "No");
        return policy_ == Policy::YesAll;
    }
    if (!terminal()) {
        writeText(err_, text);
        std::fprintf(err_, "[Yes/No] No (nothing can answer this question)\n");
        unanswered_ = true;
        return false;
    }
    writeText(err_, text);
    // Asks again until a word is understood. End of input counts as unanswered and gives No, which
    // also keeps the loop from running for ever on a closed stream.
    for (;;) {
        std::fprintf(err_, emptyMeansNo_ ? "[Yes/No, Enter: No] " : "[Yes/No] ");
        std::fflush(err_);
        char buf[64];
        if (!std::fgets(buf, sizeof buf, in_)) {
            unanswered_ = true;
            return false;
        }
        const std::string word = platform::asciiLower(std::string(buf, std::strcspn(buf, "\r\n")));
        if (word == "y" || word == "yes")
            return true;
        if (word == "n" || word == "no" || (word.empty() && emptyMeansNo_))
            return false;
    }
}

bool TerminalHost::askYesNoRemember(const std::string& text, bool& remember)
{
    const bool unansweredBefore = unanswered_;
    const bool answer = askYesNo(text);
    // A No that nothing gave is no answer to remember.
    remember = rememberAnswers && (unansweredBefore || !unanswered_);
    return answer;
}

void TerminalHost::tell(const std::string& text)
{
    writeText(err_, text);
}

// An answer given beforehand is used once, for the first text question that comes. Otherwise, no
// terminal or end of input gives nullopt, and a bare Enter takes the initial text.
std::optional<std::string> TerminalHost::askText(const std::string& prompt, const std::string&,
                                                 const std::string& initial)
{
    if (givenText) {
        std::optional<std::string> answer = std::move(givenText);
        // A moved-from optional still holds a value, so it must be emptied or the next question
        // would be answered too.
        givenText.reset();
        std::fprintf(err_, "%s %s (from the command line)\n", prompt.c_str(),
                     platform::printable(*answer).c_str());
        return answer;
    }
    if (!terminal())
        return std::nullopt;
    std::fprintf(err_, "%s [%s] ", prompt.c_str(), initial.c_str());
    std::fflush(err_);
    char buf[4096];
    if (!std::fgets(buf, sizeof buf, in_))
        return std::nullopt;
    std::string answer(buf, std::strcspn(buf, "\r\n"));
    return answer.empty() ? initial : answer;
}

void TerminalHost::logOpen(const std::string& title, const std::string& heading,
                           const std::string& firstText)
{
    // Set before the quiet check, so logVisible reports an open log even when nothing is printed.
    logOpen_ = true;
    if (quietLog)
        return;
    std::fprintf(out_, "== %s ==\n%s\n", title.c_str(), heading.c_str());
    writeText(out_, firstText);
}

void TerminalHost::logLine(const std::string& line)
{
    // A log line names release files as they are on disk; a control in one is a hostile name.
    // Its program paths are shown with the system's separators.
    if (quietLog)
        return;
    std::string shown = nativeSeparators(platform::printable(line));
    shown += '\n';
    // Written by length in a single call, line break included.
    std::fwrite(shown.data(), 1, shown.size(), out_);
}

void TerminalHost::logAppend(const std::string& text)
{
    if (quietLog)
        return;
    // Appended text starts with its own line break.
    std::string t = text;
    // One leading break is dropped because the lines already printed ended with their own; keeping
    // it would leave a blank line between them.
    if (t.rfind("\r\n", 0) == 0)
        t.erase(0, 2);
    writeText(out_, t);
}

void TerminalHost::logClose()
{
    logOpen_ = false;
    std::fflush(out_);
}

void TerminalHost::showText(const std::string& caption, const std::string& heading,
                            const std::string& text)
{
    std::fprintf(out_, "== %s ==\n%s\n", caption.c_str(), heading.c_str());
    // The text is written byte for byte, and a line break is added only when it does not end with
    // one.
    std::fwrite(text.data(), 1, text.size(), out_);
    if (!text.empty() && text.back() != '\n')
        std::fputc('\n', out_);
    std::fflush(out_);
}

platform::Status TerminalHost::startProgram(const std::string& program,
                                            const std::vector<std::string>& args,
                                            const std::string& workingFolder)
{
    return platform::startDetached(program, args, workingFolder);
}

void TerminalHost::openFolder(const std::string& folder)
{
    std::fprintf(out_, "%s\n", platform::shownPath(folder).c_str());
}

void TerminalHost::openDocument(const std::string& path)
{
    std::fprintf(out_, "%s\n", platform::shownPath(path).c_str());
}

void TerminalHost::editTextFile(const std::string& path)
{
    std::fprintf(out_, "%s\n", platform::shownPath(path).c_str());
}

void TerminalHost::setClipboard(const std::string& text)
{
    // There is no added line break: out receives exactly the text meant for the clipboard.
    std::fwrite(text.data(), 1, text.size(), out_);
}

bool TerminalHost::askContinue(const std::string& text)
{
    // Never from --answers or --yes-all: going on past these problems is asked for by name.
    writeText(err_, text);
    std::fprintf(err_, force ? "[Continue/Cancel] Continue (--force)\n"
                             : "[Continue/Cancel] Cancel (give --force to go on anyway)\n");
    return force;
}

} // namespace korvan::cli
