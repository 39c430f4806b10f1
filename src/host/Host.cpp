/*
 * Starts a program through the platform layer; on failure it copies the platform's last error into
 * `error`, which a success leaves untouched.
 */
#include "host/Host.h"

#include "host/ProgramStart.h"
#include "platform/Platform.h"

namespace korvan {

bool startProgramDirect(const std::string& program, const std::vector<std::string>& args,
                        const std::string& workingFolder, std::string& error)
{
    if (platform::startDetached(program, args, workingFolder))
        return true;
    error = platform::lastError();
    return false;
}

} // namespace korvan
