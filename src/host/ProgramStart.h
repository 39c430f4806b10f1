#pragma once

#include <string>
#include <vector>

namespace korvan {

// Starts a program detached through the platform; the reason in `error` when it cannot.
bool startProgramDirect(const std::string& program, const std::vector<std::string>& args,
                        const std::string& workingFolder, std::string& error);

} // namespace korvan
