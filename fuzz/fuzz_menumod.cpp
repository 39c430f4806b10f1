// Fuzzes the build menu modifier's readers. The input is read as a page layout and as a
// download file into one table; each grid must then hold a real unit at most once, packing
// must keep the units in their order, and the line splitter the readers use must agree with
// the one the rest of the program uses.
#include "FuzzCheck.h"
#include "QuietHost.h"
#include "menumod/BuildMenu.h"
#include "platform/Platform.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using korvan::fuzz::check;

using namespace korvan;
using namespace korvan::menumod;

std::vector<std::string> realUnits(const BuildMenu& menu)
{
    std::vector<std::string> units;
    for (const auto& page : menu.slots)
        for (const auto& unit : page)
            if (!unit.empty() && !isPlaceholder(unit))
                units.push_back(unit);
    return units;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const bool compress = (data[0] & 1) != 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

    std::vector<std::string> lines;
    platform::forEachLine(bytes, [&lines](std::string_view line) { lines.emplace_back(line); });
    check(lines == platform::splitLines(bytes));

    LinePreparer prepare;
    for (const auto& line : lines) {
        const std::string_view prepared = prepare(line);
        check(prepared.find(';') == std::string_view::npos);
        check(prepared.find("//") == std::string_view::npos);
        check(prepared.empty() || (prepared.front() != ' ' && prepared.front() != '\t'));
    }

    test::QuietHost host;
    BuildMenuTable table;
    readGuiText(host, bytes, "ARMCOM", table, compress);
    readDownloadText(host, bytes, table);

    std::vector<std::vector<std::string>> before;
    for (int i = 1; i <= table.count(); ++i) {
        auto units = realUnits(table[i]);
        for (std::size_t a = 0; a < units.size(); ++a)
            for (std::size_t b = a + 1; b < units.size(); ++b)
                check(!platform::equalsIgnoreCase(units[a], units[b]));
        before.push_back(std::move(units));
    }
    (void)menuReportText(table);

    compressMenus(table);
    for (int i = 1; i <= table.count(); ++i) {
        const BuildMenu& menu = table[i];
        check(realUnits(menu) == before[static_cast<std::size_t>(i - 1)]);
        // Packed: the real units fill the first buttons, with nothing before them.
        std::size_t k = 0;
        for (int p = kFirstPage; p <= kLastPage; ++p)
            for (int b = 0; b < kButtonsPerPage; ++b, ++k)
                if (k < before[static_cast<std::size_t>(i - 1)].size())
                    check(!menu.slot(p, b).empty() && !isPlaceholder(menu.slot(p, b)));
    }
    return 0;
}
