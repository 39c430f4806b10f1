// Fuzzes the weapon-ID scanner over one weapon file's bytes (after the first byte, which sets
// the size of the pieces it is fed in, as an extraction hands them over). The pieces must
// change nothing; the table keeps its 257 slots; bytes without an "ID=" change nothing (unless
// a block comment joins one: "ID/*x*/=4" is the game's "ID=4"); and a file split into lines
// of its own reads the same as the whole when no comment is left open across the cut.
#include "FuzzCheck.h"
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
    if (size < 1)
        return 0;
    const std::size_t piece = data[0];
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    WeaponIdScan scan;
    scanWeaponFile(bytes, scan);
    check(scan.names.size() == 257);
    if (bytes.find("/*") == std::string_view::npos && !mentionsId(bytes))
        for (const auto& name : scan.names)
            check(name == "Unused");

    WeaponIdScan inPieces;
    scanWeaponFile(bytes, inPieces, piece);
    check(inPieces.names == scan.names);
    check(inPieces.currentName == scan.currentName);

    // Without comments to carry, each line scanned as a file of its own gives the same.
    if (bytes.find('/') == std::string_view::npos) {
        WeaponIdScan byLine;
        platform::forEachLine(bytes, [&](std::string_view line) { scanWeaponFile(line, byLine); });
        check(byLine.names == scan.names);
        check(byLine.currentName == scan.currentName);
    }
    return 0;
}
