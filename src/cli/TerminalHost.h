// The host of korvan-cli: questions are answered from --answers, --yes-all / --no-all or
// the terminal; message boxes go to stderr and log lines to stdout.
#pragma once

#include "host/Host.h"

#include <cstdio>
#include <deque>
#include <string>

namespace korvan::cli {

class TerminalHost : public Host
{
public:
    enum class Policy
    {
        Ask, // the terminal, when there is one
        YesAll,
        NoAll
    };
    TerminalHost(std::FILE* out = stdout, std::FILE* err = stderr, std::FILE* in = stdin);

    void setPolicy(Policy policy) { policy_ = policy; }
    // "y,n,yes,no" in the order the questions come; false on a word that is neither.
    bool setAnswers(const std::string& list);
    // Can a question be answered at all (scripted answers, a policy or a terminal)?
    bool canAnswer() const;
    // True once a question came that nothing could answer (answered No).
    bool unanswered() const { return unanswered_; }
    bool quietLog = false;
    // --remember: every clash answered in this run becomes a remembered rule.
    bool rememberAnswers = false;
    // --force: the problems found before an apply are shown and the apply goes on.
    bool force = false;
    // The answer to the next text question, given on the command line (rename's new name).
    std::optional<std::string> givenText;

    bool askYesNo(const std::string& text) override;
    bool askYesNoDefaultNo(const std::string& text) override;
    bool askYesNoRemember(const std::string& text, bool& remember) override;
    void tell(const std::string& text) override;
    std::optional<std::string> askText(const std::string& prompt, const std::string& title,
                                       const std::string& initial) override;
    void pump() override {}
    void logOpen(const std::string& title, const std::string& heading,
                 const std::string& firstText) override;
    void logLine(const std::string& line) override;
    void logAppend(const std::string& text) override;
    bool logVisible() override { return logOpen_; }
    void logClose() override;
    void logProgress(std::size_t, std::size_t) override {}
    void closingPause() override {}
    void showWorking() override {}
    void hideWorking() override {}
    void showText(const std::string& caption, const std::string& heading,
                  const std::string& text) override;
    platform::Status startProgram(const std::string& program, const std::vector<std::string>& args,
                                  const std::string& workingFolder) override;
    void openFolder(const std::string& folder) override;
    void openDocument(const std::string& path) override;
    void editTextFile(const std::string& path) override;
    void setClipboard(const std::string& text) override;
    bool askContinue(const std::string& text) override;

private:
    bool terminal() const;
    void writeText(std::FILE* to, const std::string& text);

    std::FILE* out_;
    std::FILE* err_;
    std::FILE* in_;
    Policy policy_ = Policy::Ask;
    std::deque<bool> answers_;
    bool unanswered_ = false;
    bool emptyMeansNo_ = false;
    bool logOpen_ = false;
};

} // namespace korvan::cli
