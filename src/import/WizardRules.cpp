/*
 * Filters display names byte by byte, derives a control's state by comparing its step with the
 * current one, and confirms a copy by comparing file sizes.
 */
#include "import/WizardRules.h"

#include "fs/Disk.h"
#include "platform/Platform.h"

namespace korvan::importer {

std::string cleanDisplayName(const std::string& name)
{
    auto allowed = [](unsigned char c) {
        return c == ' ' || c == '(' || c == ')' || c == '-' || c == '.' || c == '/' || c == '_' ||
               (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    };
    std::string cleaned;
    for (char c : name)
        if (allowed(static_cast<unsigned char>(c)))
            cleaned += c;
    return cleaned;
}

std::optional<StepView> stepView(int controlStep, std::int16_t stepNum)
{
    // Must come first: kNoStep is -1, so the comparisons below would treat it as an earlier step
    // and disable the control.
    if (controlStep == kNoStep)
        return std::nullopt;
    if (controlStep == stepNum)
        return StepView{true, true};
    if (controlStep < stepNum)
        return StepView{false, true};
    return StepView{false, false};
}

bool copyFileChecked(const fs::FileOps& files, const std::string& from, const std::string& to)
{
    // Only a file is a member: a folder of that name would copy a whole tree.
    if (!fs::isFile(from))
        return false;
    // Read before the copy, so the target is compared with what the source held then; without a
    // size the copy counts as failed.
    const auto size = fs::fileSize(from);
    return files.CopyFile(from, to) && fs::isFile(to) && size && fs::fileSize(to) == size;
}

} // namespace korvan::importer
