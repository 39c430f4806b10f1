// The weapon-ID conflict finder and the archive-folder extraction it shares with the build
// menu modifier.
#pragma once

#include "fs/FileOps.h"

#include <charconv>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace korvan::conflict {

class HpiArchive;
class WorkerPool;

// Writes the file entries of one archive folder below the TA directory (or its data
// directory), ignoring every error. Pumps after each entry. Never asks.
void extractHPIFolder(const fs::FileOps& files, const std::string& taDir, HpiArchive& archive,
                      const std::string& folder, const std::string& extension,
                      const std::string& destination, bool inDataDirectory);
// The same, decoding on `pool` (one pool serves a whole run over many archives); with
// `failures`, each entry that decoded but could not be written is noted there (why).
void extractHPIFolder(const fs::FileOps& files, const std::string& taDir, WorkerPool& pool,
                      HpiArchive& archive, const std::string& folder, const std::string& extension,
                      const std::string& destination, bool inDataDirectory,
                      std::vector<std::string>* failures = nullptr);

// What a weapon-ID scan has found so far: the names of the weapons on each ID from 0 to 256
// ("Unused" while it has none), and the name of the last "[...]" line, which carries over from
// one file to the next as the game's reader keeps it.
struct WeaponIdScan
{
    std::vector<std::string> names = std::vector<std::string>(257, "Unused");
    std::string currentName;
};

// Adds the weapon IDs of one weapon file's bytes to the scan, read in pieces of `piece` bytes
// as an extraction hands them over (0: all at once); the pieces change nothing. Never asks.
void scanWeaponFile(std::string_view bytes, WeaponIdScan& scan, std::size_t piece = 0);

// The report of weapon IDs 0 to 255 over every archive of the TA directory (256 lines, each
// ending in CR LF), using the scratch folder "KVN-WID". What could not be checked (an archive
// that does not open, a scratch folder that cannot be made or written) heads the report and
// is added to `problems`; without a scratch folder the table is left out. `clashes` gets how
// many IDs more than one weapon claims. Never asks.
std::string findWeaponIDConflicts(const fs::FileOps& files, const std::string& taDir,
                                  std::vector<std::string>* problems = nullptr,
                                  int* clashes = nullptr);

// Names the game takes for archives: one of them that cannot be read is a gap in the check.
bool isArchiveName(const std::string& name);
// The lines that head a report over what could not be checked ("" when nothing).
std::string reportHead(const std::vector<std::string>& problems);

// The table both the check and the preview build: a weapon booked on an ID replaces "Unused"
// when it is the first (a weapon named "Unused" so leaves the ID looking free), each further
// one follows " *CONFLICT* ". True when `weapon` is the ID's first.
bool bookWeapon(std::string& entry, std::string_view weapon);
// The table's line for one ID in the report ("ID 7: Laser" and CR LF), given to `put` piece by
// piece (each a std::string_view), the entry by `putEntry(put)`: the one rule for the line, so
// the report can count its lines' lengths and write them in place with it.
template <class Put, class PutEntry> void putReportLine(Put&& put, int id, PutEntry&& putEntry)
{
    char digits[12];
    const char* end = std::to_chars(digits, digits + sizeof digits, id).ptr;
    put(std::string_view("ID "));
    put(std::string_view(digits, static_cast<std::size_t>(end - digits)));
    put(std::string_view(": "));
    putEntry(put);
    put(std::string_view("\r\n"));
}
void appendReportLine(std::string& report, int id, std::string_view entry);

// The weapon IDs of one weapon file as the finder reads it: `found(id, name)` for each
// "id=" line with an ID from 0 to 256, `name` the section header read last (`currentName`
// carries it from file to file). Never asks.
void scanWeaponFile(std::string_view bytes, std::string& currentName,
                    const std::function<void(int, const std::string&)>& found);

} // namespace korvan::conflict
