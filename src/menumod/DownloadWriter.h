// The download menu writer: the builders' grids turned into one download file per unit,
// listing every builder menu entry that offers it.
#pragma once

#include "fs/FileOps.h"
#include "menumod/BuildMenu.h"

#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace korvan::menumod {

struct MenuEntry
{
    int menu = 0;         // page as written to the file
    int button = 0;       // button as written to the file
    std::string unitMenu; // the builder on whose menu the unit stands
};

struct DownloadFile
{
    std::string unitName;                        // also the file name without ".tdf"
    std::vector<MenuEntry> entries{MenuEntry{}}; // entry 0 unused
    int count() const { return static_cast<int>(entries.size()) - 1; }
};

// The units' download files in the order their units first appear, numbered from 1. A
// record's unitName never changes once appended.
class DownloadTable
{
public:
    DownloadTable() : records_(1) {}

    int count() const { return static_cast<int>(records_.size()) - 1; }
    DownloadFile& operator[](int index) { return records_.at(index); }
    const DownloadFile& operator[](int index) const { return records_.at(index); }
    // Appends a record without entries; returns its index.
    int append(const std::string& unitName);
    // The first record of exactly this unit name, or -1.
    int indexOf(const std::string& unitName) const;

private:
    std::vector<DownloadFile> records_;
    std::unordered_map<std::string, int> firstByName_;
};

// Index of the first record from 1 whose unit name equals this one exactly, or -1.
int findDownloadFile(const DownloadTable& table, const std::string& unitName);
// Adds one menu entry for a unit; on the large layout two grid pages make one page of
// twelve buttons (pages 2 and 3 become page 2, 4 and 5 page 3, ...).
void addMenuEntry(DownloadTable& table, const std::string& unitName, const std::string& builder,
                  int page, int button, bool small);
// Every real unit of every grid as menu entries, logging the step. Never asks.
DownloadTable convertMenus(const fs::FileOps& files, const BuildMenuTable& menus, bool small);
// The blocks of one download file.
std::string downloadFileText(const DownloadFile& file);
// Is the unit name usable as a file name directly in "download"?
bool isPlainFileName(const std::string& name);
// Writes taDir\download\<unit>.tdf for every record, logging the step; a unit whose name
// is no plain file name is logged and skipped. Returns the lower-cased names of the files
// written; each file that could not be written goes to `failures` (its path and why). Never
// asks.
std::set<std::string> writeDownloadFiles(const fs::FileOps& files, const std::string& taDir,
                                         const DownloadTable& table,
                                         std::vector<Message>* failures = nullptr);

} // namespace korvan::menumod
