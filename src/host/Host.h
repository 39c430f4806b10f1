// The port through which the core reaches the person and the desktop. The core never shows
// a window, never blocks on a person and never calls Qt: the window, the terminal and the
// tests each implement this interface.
#pragma once

#include "host/Message.h"
#include "platform/Status.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace korvan {

// The program's title: on the main window and on every message box.
inline constexpr const char* kAppTitle = "Korvan v3.1 BETA";

// The answer to a question that may also stop what asked it.
enum class Answer
{
    No,
    Yes,
    Cancel
};

// The "Remember this choice" box of a question: none, for a pair of releases (a clash), or
// for one release (its EXE).
enum class RememberBox
{
    None,
    ForPair,
    ForRelease
};

class Host
{
public:
    virtual ~Host();

    // Modal messages with the program's title: a Yes/No question and an OK notice.
    virtual bool askYesNo(const std::string& text) = 0;
    // The same question with a check box "Remember this choice for these two releases"
    // (unchecked at first); `remember` says whether it was ticked.
    virtual bool askYesNoRemember(const std::string& text, bool& remember)
    {
        remember = false;
        return askYesNo(text);
    }
    virtual void tell(const std::string& text) = 0;
    // A question of an apply asked before anything has moved (a clash, a release EXE), with
    // Cancel beside Yes and No: Cancel stops the apply, and the launch or close that asked
    // for it. `remember` says whether the box was ticked. A host without Cancel asks as
    // askYesNoRemember does (askYesNo without a box).
    virtual Answer askApplyQuestion(const std::string& text, RememberBox box, bool& remember)
    {
        remember = false;
        if (box != RememberBox::None)
            return askYesNoRemember(text, remember) ? Answer::Yes : Answer::No;
        return askYesNo(text) ? Answer::Yes : Answer::No;
    }
    // The same question for a step that destroys files: No is the answer a stray Enter
    // gives.
    virtual bool askYesNoDefaultNo(const std::string& text) { return askYesNo(text); }
    // The input box; empty optional when cancelled.
    virtual std::optional<std::string> askText(const std::string& prompt, const std::string& title,
                                               const std::string& initial) = 0;

    // Lets pending events run (the window stays responsive during long work).
    virtual void pump() = 0;

    // The progress log: the readme viewer used as a log window, shown without blocking.
    virtual void logOpen(const std::string& title, const std::string& heading,
                         const std::string& firstText) = 0;
    // Appends CR LF and the line, and scrolls to the end.
    virtual void logLine(const std::string& line) = 0;
    // Appends text as it stands (no line break of its own).
    virtual void logAppend(const std::string& text) = 0;
    virtual bool logVisible() = 0;
    virtual void logClose() = 0;
    // Moves done of all planned, for a progress bar; total 0 hides it.
    virtual void logProgress(std::size_t done, std::size_t total) = 0;
    // The closing pause of a reset or an apply: one second, ended at once when the person
    // closes the log window.
    virtual void closingPause() = 0;

    // The working window, with the main window disabled meanwhile.
    virtual void showWorking() = 0;
    virtual void hideWorking() = 0;

    // The readme viewer, modal: returns when the person has closed it.
    virtual void showText(const std::string& caption, const std::string& heading,
                          const std::string& text) = 0;

    // Starts a program without waiting; the reason when it cannot be started.
    // `workingFolder` (a program path, may be empty) is the new program's current folder.
    virtual platform::Status startProgram(const std::string& program,
                                          const std::vector<std::string>& args,
                                          const std::string& workingFolder) = 0;
    // The file manager on a folder, a document in its viewer, a text file in the editor.
    virtual void openFolder(const std::string& folder) = 0;
    virtual void openDocument(const std::string& path) = 0;
    virtual void editTextFile(const std::string& path) = 0;
    virtual void setClipboard(const std::string& text) = 0;

    // The problems found before an apply, with Continue and Cancel: true to go on anyway.
    // Without a window of its own a host cancels, so nothing moves unasked.
    virtual bool askContinue(const std::string& text)
    {
        tell(text);
        return false;
    }

    // The same, with the message as data: a host that translates renders it in the person's
    // language; the others show the English, exactly as the string forms above.
    virtual void tell(const Message& message) { tell(english(message)); }
    virtual bool askYesNo(const Message& question) { return askYesNo(english(question)); }
    virtual bool askYesNoDefaultNo(const Message& question)
    {
        return askYesNoDefaultNo(english(question));
    }
    virtual Answer askApplyQuestion(const Message& question, RememberBox box, bool& remember)
    {
        return askApplyQuestion(english(question), box, remember);
    }
    virtual bool askContinue(const Message& text) { return askContinue(english(text)); }
    virtual void logOpen(const Message& title, const Message& heading, const Message& firstText)
    {
        logOpen(english(title), english(heading), english(firstText));
    }
    // A log line that is data (a file, a move) goes to the string form.
    virtual void logLine(const Message& line) { logLine(english(line)); }
    virtual void logAppend(const Message& text) { logAppend(english(text)); }
    // The viewer with its caption, heading and text as messages (a document is data).
    virtual void showText(const Message& caption, const Message& heading, const Message& text)
    {
        showText(english(caption), english(heading), english(text));
    }
    virtual std::optional<std::string> askText(const Message& prompt, const Message& title,
                                               const std::string& initial)
    {
        return askText(english(prompt), english(title), initial);
    }
};

} // namespace korvan
