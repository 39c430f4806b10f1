// The fuzz targets' assertion: a broken property aborts, so libFuzzer keeps the input and
// the message names the property's line.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace korvan::fuzz {

inline void check(bool ok, const char* file = __builtin_FILE(), int line = __builtin_LINE())
{
    if (ok)
        return;
    std::fprintf(stderr, "check failed: %s:%d\n", file, line);
    std::abort();
}

} // namespace korvan::fuzz
