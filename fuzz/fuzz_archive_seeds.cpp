// Writes the download reader's seed corpus: small zip, 7z and tar.gz downloads (a wrapped
// race, hostile entries) and a bare HPI map.
#include "ArchiveMaker.h"
#include "conflict/HpiWriter.h"

#include <cstdio>
#include <fstream>
#include <string>

using korvan::test::PackFormat;
using korvan::test::PackItem;

// Takes one argument, the output folder, and writes six files with fixed names into it: five from
// the loop over formats and one bare map.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_archive_seeds DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    const std::vector<PackItem> race = {{.path = "Race/", .kind = PackItem::Folder},
                                        {.path = "Race/info.txt", .bytes = "about"},
                                        {.path = "Race/units/xcom.fbi", .bytes = "[UNITINFO]"},
                                        {.path = "Race/Maps/a.ufo", .bytes = "HAPI"}};
    // The first path climbs above the root. The other three collide when case is ignored: "a/L/x"
    // would pass through the link "a/l" to "/", and "A/l" has the link's own name.
    const std::vector<PackItem> hostile = {
        {.path = "../up", .bytes = "x"},
        {.path = "a/l", .kind = PackItem::Symlink, .linkTarget = "/"},
        {.path = "a/L/x", .bytes = "y"},
        {.path = "A/l", .bytes = "z"}};
    for (auto format : {PackFormat::Zip, PackFormat::SevenZip, PackFormat::TarGz}) {
        const std::string ext = korvan::test::packFormatName(format);
        korvan::test::writeArchive(dir + "/race." + ext, format, race);
        // 7z gets only the race, while zip and tar.gz get both sets.
        if (format != PackFormat::SevenZip)
            korvan::test::writeArchive(dir + "/hostile." + ext, format, hostile);
    }
    // Paths inside the HPI use a backslash, unlike the archive items above.
    const std::string map = korvan::conflict::buildHpi(
        {{.path = "maps\\m.tnt", .bytes = "tnt"}, {.path = "maps\\m.ota", .bytes = "ota"}}, {});
    // Binary mode keeps newline translation from altering the archive's bytes, and the temporary
    // stream closes the file as the statement ends.
    std::ofstream(dir + "/map.ufo", std::ios::binary) << map;
    return 0;
}
