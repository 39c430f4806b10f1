// Fuzzes the weapon-ID scanner over one weapon file's bytes. The table keeps its 257 slots;
// a slot changes only through an "ID=" line that names it, so bytes without one change
// nothing; a file split into lines of its own reads the same as the whole when no comment
// is left open across the cut.
#include "FuzzCheck.h"
#include "QuietHost.h"
#include "conflict/WeaponIdFinder.h"
#include "platform/Platform.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

using korvan::fuzz::check;

using namespace korvan;
using namespace korvan::conflict;

bool mentionsId(std::string_view bytes)
{
    for (std::size_t i = 0; i + 3 <= bytes.size(); ++i)
        if (platform::equalsIgnoreCase(bytes.substr(i, 3), "id="))
            return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    test::QuietHost host;
    WeaponIdScan scan;
    scanWeaponFile(host, bytes, scan);
    check(scan.names.size() == 257);
    if (!mentionsId(bytes))
        for (const auto& name : scan.names)
            check(name == "Unused");

    // The same bytes scanned line by line, each line a file of its own: without comments
    // to carry, the result must be the same.
    if (bytes.find('/') == std::string_view::npos) {
        WeaponIdScan byLine;
        platform::forEachLine(bytes,
                              [&](std::string_view line) { scanWeaponFile(host, line, byLine); });
        check(byLine.names == scan.names);
        check(byLine.currentName == scan.currentName);
    }
    return 0;
}
