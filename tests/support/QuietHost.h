// A host that answers every question No, shows nothing and starts nothing: for benchmarks,
// where the scripted host's bookkeeping would be measured too.
#pragma once

#include "host/Host.h"

namespace korvan::test {

class QuietHost : public Host
{
public:
    // The answer to every Yes/No question.
    bool answer = false;

    bool askYesNo(const std::string&) override { return answer; }
    void tell(const std::string&) override {}
    std::optional<std::string> askText(const std::string&, const std::string&,
                                       const std::string&) override
    {
        return std::nullopt;
    }
    void pump() override {}
    void logOpen(const std::string&, const std::string&, const std::string&) override {}
    void logLine(const std::string&) override {}
    void logAppend(const std::string&) override {}
    bool logVisible() override { return false; }
    void logClose() override {}
    void logProgress(std::size_t, std::size_t) override {}
    void closingPause() override {}
    void showWorking() override {}
    void hideWorking() override {}
    void showText(const std::string&, const std::string&, const std::string&) override {}
    platform::Status startProgram(const std::string&, const std::vector<std::string>&,
                                  const std::string&) override
    {
        return platform::Status::message("No program is started here");
    }
    void openFolder(const std::string&) override {}
    void openDocument(const std::string&) override {}
    void editTextFile(const std::string&) override {}
    void setClipboard(const std::string&) override {}
};

} // namespace korvan::test
