// The weapon-ID check of a setup before it is laid in: the archives are read where they
// are now (release folders, the game folder), in the order the game folder would list them
// once the setup is in, and nothing is extracted to the disk.
#pragma once

#include <string>
#include <vector>

namespace korvan::conflict {

struct WeaponArchive
{
    std::string path;    // where the file is now (program path)
    std::string release; // who brings it, as shown to the person
    std::string name;    // its name in the game folder once the setup is in
};

struct WeaponUse
{
    std::string weapon;  // the section name the ID is booked under
    std::string release; // of the archive whose weapon file holds it
};

struct WeaponClash
{
    int id = 0;
    std::vector<WeaponUse> uses; // in report order
};

struct WeaponPreview
{
    std::string report;                // as the full check would report it, line for line
    std::vector<std::string> problems; // what could not be checked (also heading the report)
    std::vector<WeaponClash> clashes;  // the IDs the report marks, rising
};

// Reads "weapons\*.tdf" of each archive as the full check would find it in its scratch
// folder: a later archive's copy of a path replaces an earlier one, files below a
// sub-folder of "weapons" are not read. Files that are no archives add nothing. Never asks.
WeaponPreview previewWeaponIDs(const std::vector<WeaponArchive>& archives);

} // namespace korvan::conflict
