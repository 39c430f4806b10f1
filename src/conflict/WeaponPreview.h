// The weapon-ID check of a setup before it is laid in: the archives are read where they
// are now (release folders, the game folder), in the order the game folder would list them
// once the setup is in, and nothing is extracted to the disk.
#pragma once

#include "host/Message.h"

#include <memory>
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
    std::string report;               // as the full check would report it, line for line
    std::vector<Message> problems;    // what could not be checked (also heading the report)
    std::vector<WeaponClash> clashes; // the IDs the report marks, rising
};

// Files that may be archives, read on worker threads as they are named while the caller goes
// on (the preview names the plan's top-level files as it builds the plan). The files must
// not change until previewWeaponIDs has taken what was read.
class WeaponReadAhead
{
public:
    WeaponReadAhead();
    ~WeaponReadAhead(); // waits for the workers
    WeaponReadAhead(const WeaponReadAhead&) = delete;
    WeaponReadAhead& operator=(const WeaponReadAhead&) = delete;
    // A program path; one named again is read once.
    void add(std::string path);

private:
    struct State;
    std::unique_ptr<State> state_;
    friend WeaponPreview previewWeaponIDs(const std::vector<WeaponArchive>&, WeaponReadAhead*);
};

// Reads "weapons\*.tdf" of each archive as the full check would find it in its scratch
// folder: a later archive's copy of a path replaces an earlier one, files below a
// sub-folder of "weapons" are not read. Files that are no archives add nothing. What
// `ahead` read is taken from it, the rest is read here. Never asks.
WeaponPreview previewWeaponIDs(const std::vector<WeaponArchive>& archives,
                               WeaponReadAhead* ahead = nullptr);

} // namespace korvan::conflict
