#include "host/Host.h"

namespace korvan {

// Out of line, so the port's virtual table is made here once, not in every user.
Host::~Host() = default;

} // namespace korvan
