// What both import wizards share: the display-name rule, the step rule, and a copy whose
// outcome is known.
#pragma once

#include "fs/FileOps.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace korvan::importer {

// The paragraph break of message texts.
inline constexpr const char* kParagraph = "\r\n\r\n";

// Keeps the characters a display name may hold (blank, "(", ")", "-", ".", "/", "0"-"9",
// "A"-"Z", "a"-"z", "_") in their order and drops every other byte. Never asks.
std::string cleanDisplayName(const std::string& name);

// The step number of a control that step changes leave alone (the open dialogs).
inline constexpr int kNoStep = -1;

struct StepView
{
    bool enabled;
    bool visible;
};

// How a control of step `controlStep` shows in step `stepNum`: the current step enabled
// and visible, earlier steps disabled but visible, later steps disabled and hidden;
// nothing for kNoStep. Never asks.
std::optional<StepView> stepView(int controlStep, std::int16_t stepNum);

// Arranges every control for step `stepNum`: `controls` pairs each control with its step
// number, and `apply(control, enabled, visible)` sets one. Never asks.
template <class Control, class Apply>
void GotoStep(std::int16_t stepNum, const std::vector<std::pair<Control, int>>& controls,
              Apply apply)
{
    for (const auto& [control, controlStep] : controls)
        if (auto view = stepView(controlStep, stepNum))
            apply(control, view->enabled, view->visible);
}

// FileOps::CopyFile of one file, true only when the source is a file and the target holds
// a file of the same size afterwards. Never asks.
bool copyFileChecked(const fs::FileOps& files, const std::string& from, const std::string& to);

} // namespace korvan::importer
