/*
 * Plays the user's part from answers queued beforehand. The expect calls append to three queues,
 * one for Yes/No questions with their Cancel and remember variants, one for Continue checks and
 * one for input boxes, and the ask calls take from the front and compare the wording. A mismatch
 * is reported to GoogleTest without stopping the run, so the code under test still gets an answer.
 * Output and program starts go into public members that a test reads afterwards.
 */
#include "ScriptedHost.h"

#include "platform/Platform.h"

#include <gtest/gtest.h>

namespace korvan::test {

namespace {
// "Save *" compares the first 5 characters, and a text shorter than that does not match; "*" alone
// matches everything.
bool matches(const std::string& pattern, const std::string& text)
{
    if (pattern.empty())
        return true;
    if (pattern.back() == '*')
        return text.compare(0, pattern.size() - 1, pattern, 0, pattern.size() - 1) == 0;
    return pattern == text;
}
} // namespace

// Checked on destruction, so the host has to go while its test still runs for a leftover answer to
// count against it.
ScriptedHost::~ScriptedHost()
{
    EXPECT_TRUE(yesNo_.empty()) << yesNo_.size() << " scripted Yes/No answer(s) left unused";
    EXPECT_TRUE(text_.empty()) << text_.size() << " scripted text answer(s) left unused";
    EXPECT_TRUE(continue_.empty()) << continue_.size() << " scripted Continue answer(s) unused";
}

ScriptedHost& ScriptedHost::expectContinue(bool answer, std::string text)
{
    continue_.push_back({answer, std::move(text), std::nullopt});
    return *this;
}

bool ScriptedHost::askContinue(const std::string& text)
{
    continueAsked.push_back(text);
    // The answer set by answerAllWith() is not used here; an empty queue fails the test and
    // answers false.
    if (continue_.empty()) {
        ADD_FAILURE() << "unexpected check before the apply: " << text;
        return false;
    }
    YesNo next = continue_.front();
    continue_.pop_front();
    EXPECT_TRUE(matches(next.text, text)) << "message was:\n"
                                          << text << "\nexpected:\n"
                                          << next.text;
    return next.answer;
}

ScriptedHost& ScriptedHost::expectYesNo(bool answer, std::string text)
{
    yesNo_.push_back({answer, std::move(text), std::nullopt});
    return *this;
}

ScriptedHost& ScriptedHost::expectYesNoRemember(bool answer, bool remember, std::string text)
{
    yesNo_.push_back({answer, std::move(text), remember});
    return *this;
}

bool ScriptedHost::askYesNoRemember(const std::string& text, bool& remember)
{
    ++rememberBoxes;
    // The box's state is read and then cleared from the queued answer, because askYesNo() below
    // reports an answer whose `remember` is still set.
    const bool ticked = !yesNo_.empty() && yesNo_.front().remember.value_or(false);
    remember = ticked;
    if (!yesNo_.empty())
        yesNo_.front().remember.reset();
    return askYesNo(text);
}

ScriptedHost& ScriptedHost::expectText(std::optional<std::string> answer, std::string prompt)
{
    text_.push_back({std::move(answer), std::move(prompt)});
    return *this;
}

ScriptedHost& ScriptedHost::expectCancel(std::string text)
{
    yesNo_.push_back({false, std::move(text), std::nullopt, true});
    return *this;
}

Answer ScriptedHost::askApplyQuestion(const std::string& text, RememberBox box, bool& remember)
{
    remember = false;
    // Cancel is handled here because askYesNo() can return only true or false. It waits in the
    // same queue as the Yes/No answers, which keeps the order among them.
    if (!yesNo_.empty() && yesNo_.front().cancel) {
        questions.push_back(text);
        EXPECT_TRUE(matches(yesNo_.front().text, text)) << "question was:\n"
                                                        << text << "\nexpected:\n"
                                                        << yesNo_.front().text;
        yesNo_.pop_front();
        return Answer::Cancel;
    }
    if (box == RememberBox::None)
        return askYesNo(text) ? Answer::Yes : Answer::No;
    return askYesNoRemember(text, remember) ? Answer::Yes : Answer::No;
}

bool ScriptedHost::askYesNo(const std::string& text)
{
    EXPECT_FALSE(!yesNo_.empty() && yesNo_.front().cancel)
        << "a question without Cancel took the answer Cancel:\n"
        << text;
    questions.push_back(text);
    // The general answer comes in only once the queue is empty; queued answers go first.
    if (yesNo_.empty()) {
        if (answerAll_)
            return *answerAll_;
        ADD_FAILURE() << "unexpected question: " << text;
        return false;
    }
    YesNo next = yesNo_.front();
    yesNo_.pop_front();
    // This tests whether `remember` holds a value, not the value itself, so an answer queued with
    // the box unticked is reported too.
    EXPECT_FALSE(next.remember) << "a plain question took an answer meant for the remember box:\n"
                                << text;
    EXPECT_TRUE(matches(next.text, text)) << "question was:\n"
                                          << text << "\nexpected:\n"
                                          << next.text;
    return next.answer;
}

void ScriptedHost::tell(const std::string& text)
{
    // Recorded first, so that onTell already finds the text in messages.
    messages.push_back(text);
    if (onTell)
        onTell(text);
}

std::optional<std::string> ScriptedHost::askText(const std::string& prompt, const std::string&,
                                                 const std::string&)
{
    questions.push_back(prompt);
    if (text_.empty()) {
        ADD_FAILURE() << "unexpected input box: " << prompt;
        return std::nullopt;
    }
    TextAnswer next = text_.front();
    text_.pop_front();
    EXPECT_TRUE(matches(next.prompt, prompt)) << "prompt was: " << prompt;
    return next.answer;
}

void ScriptedHost::pump()
{
    ++pumps;
    if (onPump)
        onPump();
}

void ScriptedHost::logOpen(const std::string& title, const std::string& heading,
                           const std::string& firstText)
{
    ++logOpens;
    logTitle = title;
    logHeading = heading;
    logText = firstText;
    logVisible_ = true;
}

void ScriptedHost::logLine(const std::string& line)
{
    // The break goes in front: a first text "A" and then the line "B" give "A\r\nB", with no break
    // at the end.
    logText += "\r\n" + line;
    if (onLogLine)
        onLogLine(line);
}

void ScriptedHost::logAppend(const std::string& text)
{
    logText += text;
}

void ScriptedHost::logProgress(std::size_t done, std::size_t total)
{
    progress.emplace_back(done, total);
}

void ScriptedHost::showText(const std::string& caption, const std::string& heading,
                            const std::string& text)
{
    shown.push_back({caption, heading, text});
}

platform::Status ScriptedHost::startProgram(const std::string& program,
                                            const std::vector<std::string>& args,
                                            const std::string& workingFolder)
{
    // Asked before startFailure, and its Status is returned as it is instead of being built from a
    // text. A start turned down by either is not added to starts.
    if (startRefusal) {
        if (auto why = startRefusal(program))
            return *why;
    }
    if (startFailure) {
        if (auto why = startFailure(program))
            return platform::Status::message(*why);
    }
    starts.push_back({program, args, workingFolder});
    return {};
}

std::vector<std::string> ScriptedHost::logLines() const
{
    return platform::splitLines(logText);
}

} // namespace korvan::test
