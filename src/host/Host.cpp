#include "host/Host.h"

#include "host/ProgramStart.h"
#include "platform/Platform.h"

namespace korvan {

bool startProgramDirect(const std::string& program, const std::vector<std::string>& args,
                        const std::string& workingFolder, std::string& error)
{
    const platform::Status started = platform::startDetached(program, args, workingFolder);
    if (!started)
        error = started.message();
    return started.ok();
}

} // namespace korvan
