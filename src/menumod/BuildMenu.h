// The build menu grids: one grid of buttons per builder unit, read from the page layouts in
// "guis" and the download files in "download", optionally packed, and written as reports.
#pragma once

#include "fs/FileOps.h"
#include "host/Host.h"

#include <array>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace korvan::menumod {

// Pages are numbered as the game's download files number them; buttons from 0 on a page.
inline constexpr int kFirstPage = 2;
inline constexpr int kLastPage = 8;
inline constexpr int kPages = kLastPage - kFirstPage + 1;
inline constexpr int kButtonsPerPage = 6;

// The placeholder button name: holds a place, is never written as a unit.
inline constexpr const char* kPlaceholder = "igpatch";
bool isPlaceholder(std::string_view unit);

struct BuildMenu
{
    std::string unitMenu; // the builder whose menu this is
    // Pages 2 to 8, buttons 0 to 5; an empty name is a free button.
    std::array<std::array<std::string, kButtonsPerPage>, kPages> slots;

    std::string& slot(int page, int button) { return slots[page - kFirstPage][button]; }
    const std::string& slot(int page, int button) const { return slots[page - kFirstPage][button]; }
};

// The builders' grids in the order their builders first appear, numbered from 1 (record 0
// is the unused empty one). A record's unitMenu may change only in its letter case.
class BuildMenuTable
{
public:
    BuildMenuTable() : records_(1) {}

    int count() const { return static_cast<int>(records_.size()) - 1; }
    BuildMenu& operator[](int index) { return records_.at(index); }
    const BuildMenu& operator[](int index) const { return records_.at(index); }
    // Appends a record with every button free; returns its index.
    int append(const std::string& unitMenu);
    // The first record whose builder matched this lower-cased name when it was appended.
    int indexOf(const std::string& lowerName) const;

    // True the first time a unit is named as left out of a builder's full menu.
    bool firstLeftOut(const std::string& builder, const std::string& unit);

private:
    std::vector<BuildMenu> records_;
    std::unordered_map<std::string, int> firstByName_; // lower-cased builder -> index
    std::set<std::string> leftOut_;
};

// Index of the first record from 1 whose builder equals the name ignoring case, or -1.
int findBuildMenu(const BuildMenuTable& table, const std::string& builder);
// Does the builder's first record hold the unit (ignoring case) on any button?
bool isOnBuildMenu(const BuildMenuTable& table, const std::string& builder,
                   const std::string& unit);
// Places a unit on a builder's menu, at the asked page and button when that button is free
// (-1 and -1 ask for none), else on the first free button; a unit already there stays where
// it is, while every placeholder takes a button of its own. False when the unit finds no
// free button among the 42 (it is then left out).
bool addToBuildMenu(BuildMenuTable& table, const std::string& builder, const std::string& unit,
                    int page, int button);
// The next button from (page, button) on, in page order, that holds a real unit (neither
// free nor a placeholder): its page and button, or -1 and -1.
void findNextUnit(const BuildMenuTable& table, int index, int page, int button, int& foundPage,
                  int& foundButton);
// Moves every builder's real units, in their order, to the buttons from page 2 button 0 on.
void compressMenus(BuildMenuTable& table);

// The text followed by blanks up to `width` characters; a longer text unchanged.
std::string padRight(const std::string& text, int width);
// The report of the table, as written to "MBefore.txt" and "MAfter.txt".
std::string menuReportText(const BuildMenuTable& table);
// Writes the report to taDir\Korvan\<fileName>; false when it cannot be written. Never asks.
bool writeMenuReport(const BuildMenuTable& table, const std::string& taDir,
                     const std::string& fileName);

// Prepares the lines of one file for the readers: drops comments as the game does ("//" to
// the end of the line, "/*" to the next "*/", on a later line too), cuts each line before
// its first ";", and removes leading blanks and tabs. The text returned lives as long as
// the line given and the preparer's next call.
class LinePreparer
{
public:
    std::string_view operator()(std::string_view line);

private:
    bool inBlockComment_ = false;
    std::string buffer_;
};

// The number at the start of a value: blanks skipped, optional sign, digits and one decimal
// point; no number gives 0; rounded to the nearest whole number, a half to the even one.
double leadingNumber(std::string_view text);
// A read MENU value brought into pages 2 to 8 (9 is 2, 1 is 8), BUTTON into 0 to 5.
int foldPage(double value);
int foldButton(double value);

// Reads the unit buttons of one page layout of `builder` into the table; false when it held
// none. Pumps after each line; logs each unit left out of a full menu. Never asks.
bool readGuiText(Host& host, std::string_view bytes, const std::string& builder,
                 BuildMenuTable& table, bool compress);
// Reads the entries of one download file into the table, as readGuiText does.
void readDownloadText(Host& host, std::string_view bytes, BuildMenuTable& table);

// Reads the unit buttons of every file in taDir\guis; each file read is deleted when it
// held no unit button and replaced by the modifier's page layout otherwise. A file holding
// NUL bytes (a binary) is left alone. Logs each unit left out of a full menu. Each layout
// that could not be written goes to `failures` (its path and why). Never asks.
void readGuiFiles(const fs::FileOps& files, const std::string& taDir, BuildMenuTable& table,
                  bool compress, bool small, std::vector<Message>* failures = nullptr);
// Reads the entries of every ".tdf" file in taDir\download and replaces each file read by
// the modifier's empty download file; with `readNames`, the names of the files read are
// handed back instead and the replacing is left to neutraliseDownloadFiles. Logs each unit
// left out of a full menu. Never asks.
void readDownloadFiles(const fs::FileOps& files, const std::string& taDir, BuildMenuTable& table,
                       std::vector<std::string>* readNames = nullptr,
                       std::vector<Message>* failures = nullptr);
// Replaces the download files read by the modifier's empty one, except those whose names
// (ignoring case) are in `rewritten`. Never asks.
void neutraliseDownloadFiles(const std::string& taDir, const std::vector<std::string>& readNames,
                             const std::set<std::string>& rewritten,
                             std::vector<Message>* failures = nullptr);
// Builds the grids from "guis" and "download", writes "MBefore.txt", packs the grids when
// `compress` is set and writes "MAfter.txt", logging each step. `readDownloads` as for
// readDownloadFiles. Never asks.
void buildMenuGrids(const fs::FileOps& files, const std::string& taDir, BuildMenuTable& table,
                    bool compress, bool small, std::vector<std::string>* readDownloads = nullptr,
                    std::vector<Message>* failures = nullptr);

} // namespace korvan::menumod
