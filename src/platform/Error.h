// Failures of the platform layer are told as text a message can show.
#pragma once

#include <string>

namespace korvan::platform {

// Text of the last failure of a call in this namespace on this thread (for messages).
const std::string& lastError();

} // namespace korvan::platform
