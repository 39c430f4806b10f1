// A host for tests: answers questions from a script, records every message, log line and
// program start, and fails the test on a question it was not told to expect or on an
// answer left unused.
#pragma once

#include "host/Host.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace korvan::test {

class ScriptedHost : public Host
{
public:
    ScriptedHost() = default;
    ~ScriptedHost() override;

    // Queues the answer to the next Yes/No question; with `text`, the question must be
    // exactly that text (a text ending in "*" must only start with the rest).
    ScriptedHost& expectYesNo(bool answer, std::string text = {});
    ScriptedHost& expectText(std::optional<std::string> answer, std::string prompt = {});
    // The next question asked with the "remember" box gets this answer with the box ticked
    // as given (a plain Yes/No expectation answers it with the box left unticked).
    ScriptedHost& expectYesNoRemember(bool answer, bool remember, std::string text = {});
    // The next question of an apply (askApplyQuestion) is answered Cancel.
    ScriptedHost& expectCancel(std::string text = {});
    // Questions past the script are answered this way instead of failing the test.
    void answerAllWith(std::optional<bool> answer) { answerAll_ = answer; }

    bool askYesNo(const std::string& text) override;
    bool askYesNoDefaultNo(const std::string& text) override
    {
        defaultNoQuestions.push_back(text);
        return askYesNo(text);
    }
    bool askYesNoRemember(const std::string& text, bool& remember) override;
    Answer askApplyQuestion(const std::string& text, RememberBox box, bool& remember) override;
    void tell(const std::string& text) override;
    std::optional<std::string> askText(const std::string& prompt, const std::string& title,
                                       const std::string& initial) override;
    void pump() override;
    void logOpen(const std::string& title, const std::string& heading,
                 const std::string& firstText) override;
    void logLine(const std::string& line) override;
    void logAppend(const std::string& text) override;
    bool logVisible() override { return logVisible_; }
    void logClose() override { logVisible_ = false; }
    void logProgress(std::size_t done, std::size_t total) override;
    void closingPause() override { ++pauses; }
    void showWorking() override { ++workingShown; }
    void hideWorking() override { ++workingHidden; }
    void showText(const std::string& caption, const std::string& heading,
                  const std::string& text) override;
    platform::Status startProgram(const std::string& program, const std::vector<std::string>& args,
                                  const std::string& workingFolder) override;
    void openFolder(const std::string& folder) override { opened.push_back("folder:" + folder); }
    void openDocument(const std::string& path) override { opened.push_back("doc:" + path); }
    void editTextFile(const std::string& path) override { opened.push_back("edit:" + path); }
    void setClipboard(const std::string& text) override { clipboard = text; }

    // The check before an apply: its message must match `text` (as for Yes/No).
    ScriptedHost& expectContinue(bool answer, std::string text = {});
    bool askContinue(const std::string& text) override;
    std::vector<std::string> continueAsked;

    // The messages given as data, in order (each is also recorded in English above).
    void tell(const Message& m) override { said.push_back(m), Host::tell(m); }
    bool askYesNo(const Message& m) override { return said.push_back(m), Host::askYesNo(m); }
    bool askYesNoDefaultNo(const Message& m) override
    {
        return said.push_back(m), Host::askYesNoDefaultNo(m);
    }
    Answer askApplyQuestion(const Message& m, RememberBox box, bool& remember) override
    {
        return said.push_back(m), Host::askApplyQuestion(m, box, remember);
    }
    bool askContinue(const Message& m) override { return said.push_back(m), Host::askContinue(m); }
    void logOpen(const Message& title, const Message& heading, const Message& first) override
    {
        said.insert(said.end(), {title, heading, first});
        Host::logOpen(title, heading, first);
    }
    void logLine(const Message& m) override { said.push_back(m), Host::logLine(m); }
    void logAppend(const Message& m) override { said.push_back(m), Host::logAppend(m); }
    std::vector<Message> said;

    // The log's lines as shown (the text split at its line breaks).
    std::vector<std::string> logLines() const;

    // What happened, in order.
    std::vector<std::string> questions;
    std::vector<std::string> defaultNoQuestions; // also in `questions`
    int rememberBoxes = 0;                       // questions that came with the "remember" box
    std::vector<std::string> messages;
    std::string logTitle, logHeading, logText;
    std::vector<std::pair<std::size_t, std::size_t>> progress;
    struct Start
    {
        std::string program;
        std::vector<std::string> args;
        std::string workingFolder;
    };
    std::vector<Start> starts;
    struct Shown
    {
        std::string caption, heading, text;
    };
    std::vector<Shown> shown;
    std::vector<std::string> opened;
    std::string clipboard;
    int pumps = 0, pauses = 0, workingShown = 0, workingHidden = 0, logOpens = 0;

    // Programs whose start fails (with this reason).
    std::function<std::optional<std::string>(const std::string&)> startFailure;
    // The same with the platform's own failure, its step and file kept.
    std::function<std::optional<platform::Status>(const std::string&)> startRefusal;
    // Called on each pump and each log line (a crash test kills the process from here).
    std::function<void()> onPump;
    std::function<void(const std::string&)> onLogLine;
    // Called on each message told, while it is shown (as events a modal box lets through).
    std::function<void(const std::string&)> onTell;

private:
    struct YesNo
    {
        bool answer;
        std::string text;
        std::optional<bool> remember; // set: only a question with the box may take it
        bool cancel = false;
    };
    struct TextAnswer
    {
        std::optional<std::string> answer;
        std::string prompt;
    };
    std::deque<YesNo> yesNo_;
    std::deque<YesNo> continue_;
    std::deque<TextAnswer> text_;
    std::optional<bool> answerAll_;
    bool logVisible_ = false;
};

} // namespace korvan::test
