#include "platform/SystemInfo.h"

namespace korvan::platform {

FileStamp stampOf(std::string_view programPath)
{
    const size_t cut = programPath.find_last_of('\\');
    if (cut == std::string_view::npos)
        return stampNames("", {std::string(programPath)}).front();
    return stampNames(programPath.substr(0, cut), {std::string(programPath.substr(cut + 1))})
        .front();
}

} // namespace korvan::platform
