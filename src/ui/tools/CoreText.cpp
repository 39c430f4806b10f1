#include "ui/tools/CoreText.h"

#include "ui/tools/TextCodec.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <optional>
#include <vector>

namespace korvan::ui {

namespace {

constexpr const char* kContext = "Core";

// Whole texts of the core that the window shows. At run time the text itself is the key:
// the translation tools read this table, and the tests of its coverage.
const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("Core", "Total Conversions"),
    QT_TRANSLATE_NOOP("Core",
                      "The setup file was written by a newer Korvan: update Korvan to read it."),
    QT_TRANSLATE_NOOP("Core", "This is no Korvan setup file."),
    QT_TRANSLATE_NOOP("Core", "The setup file ends early: it is cut short."),
    QT_TRANSLATE_NOOP("Core", "No removed release can be put back."),
    QT_TRANSLATE_NOOP("Core", "Please Enter The Name Of The Profile:"),
    QT_TRANSLATE_NOOP("Core", "Save Profile"),
    QT_TRANSLATE_NOOP("Core", "Rename Profile"),
    QT_TRANSLATE_NOOP("Core", "Compare With a Setup File"),
    QT_TRANSLATE_NOOP("Core", "What differs from the setup file:"),
    QT_TRANSLATE_NOOP("Core", "other game version: \"totala.exe\" differs"),
    QT_TRANSLATE_NOOP("Core", "AIs"),
    QT_TRANSLATE_NOOP("Core", "Races"),
    QT_TRANSLATE_NOOP("Core", "Mods"),
    QT_TRANSLATE_NOOP("Core", "Maps"),
    QT_TRANSLATE_NOOP("Core", "Units"),
    QT_TRANSLATE_NOOP("Core", "Total Conversion"),
    QT_TRANSLATE_NOOP("Core", "AI"),
    QT_TRANSLATE_NOOP("Core", "Race"),
    QT_TRANSLATE_NOOP("Core", "Mod"),
    QT_TRANSLATE_NOOP("Core", "Modification"),
    QT_TRANSLATE_NOOP("Core", "Map"),
    QT_TRANSLATE_NOOP("Core", "Unit"),
    QT_TRANSLATE_NOOP("Core", "total conversion"),
    // The captions as designed, then as each tab sets them.
    QT_TRANSLATE_NOOP("Core", "Avaliable Total Conversions:"),
    QT_TRANSLATE_NOOP("Core", "(Rename Selected XXX)"),
    QT_TRANSLATE_NOOP("Core", "View This TC's Files"),
    QT_TRANSLATE_NOOP("Core", "Remove This TC"),
    QT_TRANSLATE_NOOP("Core", "Add New TC"),
    QT_TRANSLATE_NOOP("Core", "Help with TCs"),
    QT_TRANSLATE_NOOP("Core", "Available Total Conversions:"),
    QT_TRANSLATE_NOOP("Core", "Available AIs:"),
    QT_TRANSLATE_NOOP("Core", "Available Races:"),
    QT_TRANSLATE_NOOP("Core", "Available Mods:"),
    QT_TRANSLATE_NOOP("Core", "Available Maps:"),
    QT_TRANSLATE_NOOP("Core", "Available Units:"),
    QT_TRANSLATE_NOOP("Core", "(Rename This Total Conversion)"),
    QT_TRANSLATE_NOOP("Core", "(Rename This AI)"),
    QT_TRANSLATE_NOOP("Core", "(Rename This Race)"),
    QT_TRANSLATE_NOOP("Core", "(Rename This Modification)"),
    QT_TRANSLATE_NOOP("Core", "(Rename This Map)"),
    QT_TRANSLATE_NOOP("Core", "(Rename This Unit)"),
    QT_TRANSLATE_NOOP("Core", "View This AI's Files"),
    QT_TRANSLATE_NOOP("Core", "View This Race's Files"),
    QT_TRANSLATE_NOOP("Core", "View This Mod's Files"),
    QT_TRANSLATE_NOOP("Core", "View This Map's Files"),
    QT_TRANSLATE_NOOP("Core", "View This Unit's Files"),
    QT_TRANSLATE_NOOP("Core", "Remove This AI"),
    QT_TRANSLATE_NOOP("Core", "Remove This Race"),
    QT_TRANSLATE_NOOP("Core", "Remove This Mod"),
    QT_TRANSLATE_NOOP("Core", "Remove This Map"),
    QT_TRANSLATE_NOOP("Core", "Remove This Unit"),
    QT_TRANSLATE_NOOP("Core", "Add A New TC"),
    QT_TRANSLATE_NOOP("Core", "Add A New AI"),
    QT_TRANSLATE_NOOP("Core", "Add A New Race"),
    QT_TRANSLATE_NOOP("Core", "Add A New Mod"),
    QT_TRANSLATE_NOOP("Core", "Add A New Map"),
    QT_TRANSLATE_NOOP("Core", "Add A New Unit"),
    QT_TRANSLATE_NOOP("Core", "Help with AIs"),
    QT_TRANSLATE_NOOP("Core", "Help with Races"),
    QT_TRANSLATE_NOOP("Core", "Help with Mods"),
    QT_TRANSLATE_NOOP("Core", "Help with Maps"),
    QT_TRANSLATE_NOOP("Core", "Help with Units"),
    // The information panel.
    QT_TRANSLATE_NOOP("Core", "Information:"),
    QT_TRANSLATE_NOOP("Core", "Author Readme"),
    QT_TRANSLATE_NOOP("Core", "No Readme Available"),
    QT_TRANSLATE_NOOP("Core", "Launch"),
    QT_TRANSLATE_NOOP("Core", "* No Information Available *"),
    QT_TRANSLATE_NOOP("Core", "* None Specified, Assuming Universal *"),
    QT_TRANSLATE_NOOP("Core", "About Races:"),
    QT_TRANSLATE_NOOP("Core", "About Modifications:"),
    QT_TRANSLATE_NOOP("Core", "About Maps:"),
    QT_TRANSLATE_NOOP("Core", "About Units:"),
    QT_TRANSLATE_NOOP("Core",
                      "Races add entire new sides to play as to TA.\n\nPlease be sure to note "
                      "the difference between EXE races and Warpgate Races:\n  - EXE races use "
                      "a custom exe to add another side.  These Races are VERY RARELY "
                      "compatible with one another.  Even under the best conditions, there can "
                      "be a maximum of 2 enabled.\n  - Warpgate Races provide a commander built "
                      "from a Warpgate.  These races require the Warpgate mod to be activated, "
                      "but CAN coexist with each other, although they can still conflict with "
                      "each other like any other unit pack.\n\nMake sure that there are no "
                      "races selected in this dialog when adding/removing races"),
    // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one text over three lines
    QT_TRANSLATE_NOOP("Core", "Modifications generally change something put in place by the "
                              "TC.\n\nMake sure that there are no modifications selected in "
                              "this dialog when adding/removing modifications"),
    QT_TRANSLATE_NOOP("Core", "Maps add new fields of battle for TA.\n\nMake sure that there are "
                              "no maps selected in this dialog when adding/removing maps"),
    QT_TRANSLATE_NOOP("Core", "Units are new structures or mobile units to play with.\n\nMake "
                              "sure that there are no units selected in this dialog when "
                              "adding/removing units"),
    // Messages, logs and viewers.
    QT_TRANSLATE_NOOP("Core", "The Korvan Data Files seem to be missing.\n\nPlease reinstall "
                              "KVN."),
    QT_TRANSLATE_NOOP("Core", "Clean TA Directory"),
    QT_TRANSLATE_NOOP("Core", "Weapon IDs"),
    QT_TRANSLATE_NOOP("Core", "Show Readme"),
    QT_TRANSLATE_NOOP("Core", "About"),
    QT_TRANSLATE_NOOP("Core", "About Korvan"),
    QT_TRANSLATE_NOOP("Core", "the copy did not arrive whole"),
    QT_TRANSLATE_NOOP("Core", "Undo Last Clean"),
    QT_TRANSLATE_NOOP("Core", "Install From Archive"),
    // The system's reasons, the platform's and the core's own reasons, log lines.
    QT_TRANSLATE_NOOP("Core", "the game"),
    QT_TRANSLATE_NOOP(
        "Core",
        "Korvan has checked the setup before moving anything, and it would not go in whole:"),
    QT_TRANSLATE_NOOP("Core",
                      "Nothing has been moved yet. Cancel changes nothing; Continue lays the setup "
                      "in all the same, and the moves that fail are skipped and told."),
    QT_TRANSLATE_NOOP("Core", "The file is no HPI archive the game can read"),
    QT_TRANSLATE_NOOP("Core", "The archive is damaged"),
    QT_TRANSLATE_NOOP("Core", "The archive's data is damaged"),
    QT_TRANSLATE_NOOP("Core", "The file cannot be read"),
    QT_TRANSLATE_NOOP("Core", "The file is no archive Korvan can read"),
    QT_TRANSLATE_NOOP("Core", "The archive cannot be read"),
    QT_TRANSLATE_NOOP("Core", "These entries of the archive were not installed:"),
    QT_TRANSLATE_NOOP("Core", "Nothing has appeared, disappeared or changed since."),
    QT_TRANSLATE_NOOP("Core", "a file before, a folder now"),
    QT_TRANSLATE_NOOP("Core", "a folder before, a file now"),
    QT_TRANSLATE_NOOP("Core", "Locate Readme File"),
    QT_TRANSLATE_NOOP("Core", "Plain Text (*.txt)|*.txt|All Files (*.*)|*.*"),
};

// Texts with names, counts or reasons in them. A part is kept as it stands (a name, a path)
// unless its bit says otherwise: `counts` are numbers, `words` are whole texts of the table
// above (a kind word, "the game"), `texts` are texts of the core themselves (a system's
// reason, a nested message, a list of lines) and are translated in turn. `kindPart` names
// the part that is a kind word ("Race", "Total Conversion"), so a name with blanks beside it
// splits in the right place. `once`, when set, joins two program paths (the text holds a
// backslash) and must stand exactly once in it, so that the paths cannot be split wrongly.
struct PatternText
{
    const char* text;
    int kindPart;
    unsigned counts = 0; // bit N-1 set: part %N
    unsigned words = 0;
    unsigned texts = 0;
    const char* once = nullptr;
};
const PatternText kPatterns[] = {
    {QT_TRANSLATE_NOOP("Core", "Installing %1"), 0},
    {QT_TRANSLATE_NOOP("Core", "Reading %1"), 0},
    {QT_TRANSLATE_NOOP("Core", "as the %1 \"%2\""), 1, 0, 1},
    {QT_TRANSLATE_NOOP("Core", "Not installed: %1"), 0, 0, 0, 1},
    {QT_TRANSLATE_NOOP("Core", "Installed %1 files into %2"), 0, 1},
    {QT_TRANSLATE_NOOP("Core", "The \"%1\" %2 includes an EXE file.\n\nDo you want to use this EXE "
                               "(%3) instead of the CaveDog one?"),
     0, 0, 0b10},
    {QT_TRANSLATE_NOOP("Core", "The change journal holds entries that lead outside the TA "
                               "directory; they were left alone:%1"),
     0, 0, 0, 1},
    {QT_TRANSLATE_NOOP("Core", "%1 3rd Party Races Enabled"), 0, 1},
    {QT_TRANSLATE_NOOP("Core", "%1 3rd Party Races Selected"), 0, 1},
    {QT_TRANSLATE_NOOP("Core", "%1 Modifications Enabled"), 0, 1},
    {QT_TRANSLATE_NOOP("Core", "%1 Modifications Selected"), 0, 1},
    {QT_TRANSLATE_NOOP("Core", "%1 3rd Party Maps Enabled"), 0, 1},
    {QT_TRANSLATE_NOOP("Core", "%1 3rd Party Maps Selected"), 0, 1},
    {QT_TRANSLATE_NOOP("Core", "%1 3rd Party Units Enabled"), 0, 1},
    {QT_TRANSLATE_NOOP("Core", "%1 3rd Party Units Selected"), 0, 1},
    {QT_TRANSLATE_NOOP("Core", "%1 Mods Enabled"), 0, 1},
    {QT_TRANSLATE_NOOP("Core", "%1 Maps Enabled"), 0, 1},
    {QT_TRANSLATE_NOOP("Core", "%1 Units Enabled"), 0, 1},
    {QT_TRANSLATE_NOOP("Core", "Apply Settings\nand Launch\n%1"), 0},
    {QT_TRANSLATE_NOOP("Core", "About %1:"), 0},
    {QT_TRANSLATE_NOOP("Core", "* No Information Available (\"%1\" could not be read) *"), 0},
    {QT_TRANSLATE_NOOP("Core", "Author Readme for %1:"), 0},
    {QT_TRANSLATE_NOOP("Core", "List of Weapon IDs and their assignments: %1 IDs in conflict"), 0},
    {QT_TRANSLATE_NOOP("Core", "List of Weapon IDs and their assignments: %1 ID in conflict"), 0},
    {QT_TRANSLATE_NOOP(
         "Core", "Are you VERY VERY sure you want to remove the %1 %2?\n\nIt can be put back "
                 "afterwards.\n\nKorvan will move the folder \"%3\" with all its files to the "
                 "trash."),
     2, 0, 0b10},
    {QT_TRANSLATE_NOOP(
         "Core", "Are you VERY VERY sure you want to remove the %1 %2?\n\nIt can be put back "
                 "afterwards.\n\nKorvan will move the file \"%3\" and its description \"%4\" to "
                 "the trash."),
     2, 0, 0b10},
    {QT_TRANSLATE_NOOP("Core", "Are you VERY VERY sure you want to remove the %1 %2?\n\nIt can be "
                               "put back afterwards.\n\nKorvan will move the file \"%3\" to the "
                               "trash."),
     2, 0, 0b10},
    {QT_TRANSLATE_NOOP("Core", "Are you VERY VERY sure you want to remove the %1 %2?\n\nIt can be "
                               "put back afterwards."),
     2, 0, 0b10},
    {QT_TRANSLATE_NOOP("Core", "Please Enter The New Name For The \"%1\" %2:"), 0, 0, 0b10},
    {QT_TRANSLATE_NOOP("Core", "Rename This %1"), 0, 0, 1},
    {QT_TRANSLATE_NOOP("Core", "\"%1\" has been successfully renamed to \"%2\"."), 0},
    {QT_TRANSLATE_NOOP("Core",
                       "Korvan could not rename \"%1\" to \"%2\".\n\nThe %3 has not been renamed."),
     0, 0, 0b100},
    {QT_TRANSLATE_NOOP("Core", "\"%1\" cannot be the name of a %2: a name needs letters or "
                               "digits.\n\nThe %3 has not been renamed."),
     0, 0, 0b110},
    {QT_TRANSLATE_NOOP("Core",
                       "The folder \"%1\" could not be found.\n\nThe %2 has not been renamed."),
     0, 0, 0b10},
    {QT_TRANSLATE_NOOP("Core", "The folder \"%1\" exists already.\n\nThe %2 has not been renamed."),
     0, 0, 0b10},
    {QT_TRANSLATE_NOOP("Core", "\"%1\" is a loose file of \"%2\" and has no folder of its own to "
                               "rename.\n\nThe %3 has not been renamed."),
     0, 0, 0b100},
    {QT_TRANSLATE_NOOP("Core", "The selected %1 is not listed as compatible with the currently "
                               "selected TC.\n\nWould you like to disable it?"),
     0, 0, 1},
    {QT_TRANSLATE_NOOP("Core",
                       "The \"%1\" race is listed as selected but could not be found.\n\nKorvan "
                       "has removed it from the selected races list, but reminds you that you "
                       "should disable ALL races before adding or removing any."),
     0},
    {QT_TRANSLATE_NOOP(
         "Core", "The \"%1\" modification is listed as selected but could not be found.\n\nKorvan "
                 "has removed it from the selected modifications list, but reminds you that you "
                 "should disable ALL modifications before adding or removing any."),
     0},
    {QT_TRANSLATE_NOOP("Core",
                       "The \"%1\" map is listed as selected but could not be found.\n\nKorvan has "
                       "removed it from the selected maps list, but reminds you that you should "
                       "disable ALL maps before adding or removing any."),
     0},
    {QT_TRANSLATE_NOOP("Core",
                       "The \"%1\" unit is listed as selected but could not be found.\n\nKorvan "
                       "has removed it from the selected units list, but reminds you that you "
                       "should disable ALL units before adding or removing any."),
     0},
    {QT_TRANSLATE_NOOP("Core", "The \"%1\" %2 is listed as selected but could not be "
                               "found.\n\nKorvan has selected \"%3\" in its place."),
     0, 0, 0b10},
    {QT_TRANSLATE_NOOP("Core", "The file \"%1\" exists already.\n\nReplace it?"), 0},
    {QT_TRANSLATE_NOOP("Core", "A name may not hold \"\\\" or \":\": \"%1\" cannot be used.\n\nThe "
                               "%2 has not been renamed."),
     0, 0, 0b10},
    {QT_TRANSLATE_NOOP("Core", "Cannot write \"%1\": %2"), 0, 0, 0, 0b10},
    // Setup files, profiles and the trash.
    {QT_TRANSLATE_NOOP("Core", "Line %1 of the setup file is longer than %2 characters: this is no "
                               "setup file."),
     0, 0b11},
    {QT_TRANSLATE_NOOP("Core", "Line %1 of the setup file names no version."), 0, 1},
    {QT_TRANSLATE_NOOP("Core", "Line %1 of the setup file names no game file."), 0, 1},
    {QT_TRANSLATE_NOOP("Core", "Line %1 of the setup file names no release kind (TC, AI, Race, "
                               "Mod, Map or Unit)."),
     0, 1},
    {QT_TRANSLATE_NOOP("Core", "Line %1 of the setup file holds no fingerprint and name."), 0, 1},
    {QT_TRANSLATE_NOOP("Core", "Line %1 of the setup file names a release \"%2\" that no release "
                               "can be called."),
     0, 1},
    {QT_TRANSLATE_NOOP("Core", "Line %1 of the setup file names a file before any release."), 0, 1},
    {QT_TRANSLATE_NOOP("Core", "Line %1 of the setup file names no file."), 0, 1},
    {QT_TRANSLATE_NOOP("Core", "Line %1 of the setup file holds no three menu modifier marks."), 0,
     1},
    {QT_TRANSLATE_NOOP("Core", "Line %1 of the setup file is not understood (\"%2\")."), 0, 1},
    {QT_TRANSLATE_NOOP("Core", "The setup file \"%1\" cannot be read."), 0},
    {QT_TRANSLATE_NOOP("Core", "The file \"%1\" is far too large for a setup file."), 0},
    {QT_TRANSLATE_NOOP("Core", "The setup file \"%1\" is written. Its code is %2."), 0},
    {QT_TRANSLATE_NOOP("Core", "The setups are identical (code %1)."), 0},
    {QT_TRANSLATE_NOOP("Core", "There is no profile \"%1\"."), 0},
    {QT_TRANSLATE_NOOP("Core", "\"%1\" cannot be the name of a profile: a name needs letters or "
                               "digits, at most 100 characters."),
     0},
    {QT_TRANSLATE_NOOP("Core", "The profile \"%1\" is no profile file."), 0},
    {QT_TRANSLATE_NOOP("Core", "There is a profile \"%1\" already."), 0},
    {QT_TRANSLATE_NOOP("Core",
                       "There is a profile \"%1\" already. Replace it with the current ticks?"),
     0},
    {QT_TRANSLATE_NOOP("Core", "Delete the profile \"%1\"? Its file goes to the trash; the ticks "
                               "stay as they are."),
     0},
    {QT_TRANSLATE_NOOP("Core", "Please Enter The New Name For The Profile \"%1\":"), 0},
    {QT_TRANSLATE_NOOP("Core", "The profile \"%1\" names releases this game folder does not "
                               "have; the rest is chosen.\n\nMissing:%2"),
     0},
    {QT_TRANSLATE_NOOP("Core", "Put back: %1"), 0},
    // The lines of a comparison with a setup file, and a removed release.
    {QT_TRANSLATE_NOOP("Core", "missing here: %1"), 0},
    {QT_TRANSLATE_NOOP("Core", "other contents: %1"), 0},
    {QT_TRANSLATE_NOOP("Core", "here but not named: %1"), 0},
    {QT_TRANSLATE_NOOP("Core", "  differs: %1"), 0},
    {QT_TRANSLATE_NOOP("Core", "  missing here: %1"), 0},
    {QT_TRANSLATE_NOOP("Core", "  here but not named: %1"), 0},
    {QT_TRANSLATE_NOOP("Core", "other menu modifier settings: here %1, there %2"), 0},
    {QT_TRANSLATE_NOOP("Core", "%1 \"%2\", removed %3"), 0},
    {QT_TRANSLATE_NOOP("Core", "Cannot put back \"%1\": %2"), 0, 0, 0, 0b10},
    {QT_TRANSLATE_NOOP("Core", "Cannot move to the trash \"%1\": %2"), 0, 0, 0, 0b10},
    {QT_TRANSLATE_NOOP("Core", "No trash takes \"%1\": %2"), 0, 0, 0, 0b10},
    {QT_TRANSLATE_NOOP("Core", "Cannot read \"%1\": %2"), 0, 0, 0, 0b10},
    {QT_TRANSLATE_NOOP("Core", "Cannot make the folder \"%1\": %2"), 0, 0, 0, 0b10},
    {QT_TRANSLATE_NOOP("Core", "Cannot make the folder for \"%1\": %2"), 0, 0, 0, 0b10},
    {QT_TRANSLATE_NOOP("Core", "Cannot list \"%1\": %2"), 0, 0, 0, 0b10},
    {QT_TRANSLATE_NOOP("Core", "Cannot list the folder \"%1\": %2"), 0, 0, 0, 0b10},
    {QT_TRANSLATE_NOOP("Core", "Cannot start \"%1\": %2"), 0, 0, 0, 0b10},
    {QT_TRANSLATE_NOOP("Core", "Cannot move \"%1\": %2"), 0, 0, 0, 0b10},
    {QT_TRANSLATE_NOOP("Core", "Cannot copy \"%1\": %2"), 0, 0, 0, 0b10},
    {QT_TRANSLATE_NOOP("Core", "Cannot replace \"%1\": %2"), 0, 0, 0, 0b10},
    {QT_TRANSLATE_NOOP("Core", "Cannot open \"%1\": %2"), 0, 0, 0, 0b10},
    {QT_TRANSLATE_NOOP("Core", "Cannot create \"%1\": %2"), 0, 0, 0, 0b10},
    {QT_TRANSLATE_NOOP("Core", "Cannot create the lock file \"%1\": %2"), 0, 0, 0, 0b10},
    {QT_TRANSLATE_NOOP("Core", "Cannot lock \"%1\": %2"), 0, 0, 0, 0b10},
    {QT_TRANSLATE_NOOP("Core", "Cannot close \"%1\": %2"), 0, 0, 0, 0b10},
    {QT_TRANSLATE_NOOP("Core", "Cannot delete \"%1\": %2"), 0, 0, 0, 0b10},
    {QT_TRANSLATE_NOOP("Core", "Cannot rename \"%1\": %2"), 0, 0, 0, 0b10},
    {QT_TRANSLATE_NOOP("Core", "Cannot remove the moved file \"%1\": %2"), 0, 0, 0, 0b10},
    {QT_TRANSLATE_NOOP("Core", "Cannot remove the folder \"%1\": %2"), 0, 0, 0, 0b10},
    {QT_TRANSLATE_NOOP("Core", "Moved, but cannot remove all of \"%1\": %2"), 0, 0, 0, 0b10},
    {QT_TRANSLATE_NOOP("Core", "Cannot flush \"%1\": %2"), 0, 0, 0, 0b10},
    {QT_TRANSLATE_NOOP("Core", "Cannot flush the folder \"%1\": %2"), 0, 0, 0, 0b10},
    {QT_TRANSLATE_NOOP("Core", "Cannot flush the file system of \"%1\": %2"), 0, 0, 0, 0b10},
    {QT_TRANSLATE_NOOP("Core", "Cannot look at \"%1\": %2"), 0, 0, 0, 0b10},
    {QT_TRANSLATE_NOOP("Core", "Cannot look at the drive of \"%1\": %2"), 0, 0, 0, 0b10},
    {QT_TRANSLATE_NOOP("Core", "Cannot check the rights on \"%1\": %2"), 0, 0, 0, 0b10},
    {QT_TRANSLATE_NOOP("Core", "Cannot ask for the free space of \"%1\": %2"), 0, 0, 0, 0b10},
    {QT_TRANSLATE_NOOP("Core", "Cannot list the processes in \"%1\": %2"), 0, 0, 0, 0b10},
    {QT_TRANSLATE_NOOP("Core", "Cannot write: %1"), 0, 0, 0, 1},
    {QT_TRANSLATE_NOOP("Core", "Cannot close: %1"), 0, 0, 0, 1},
    {QT_TRANSLATE_NOOP("Core", "Cannot list the processes: %1"), 0, 0, 0, 1},
    {QT_TRANSLATE_NOOP("Core", "Unknown error %1"), 0, 1},
    {QT_TRANSLATE_NOOP("Core", "%1 (decided by the rule: %2)"), 0, 0, 0, 0b11},
    {QT_TRANSLATE_NOOP("Core", "\"%1\" %2 wins over \"%3\" %4"), 0, 0, 0b1010},
    {QT_TRANSLATE_NOOP("Core", "\"%1\" %2: its EXE is used in place of the game's"), 0, 0, 0b10},
    {QT_TRANSLATE_NOOP("Core", "\"%1\" %2: the game's EXE is kept"), 0, 0, 0b10},
    {QT_TRANSLATE_NOOP("Core", "%1 (its name holds a control character)"), 0},
    {QT_TRANSLATE_NOOP("Core", "%1 (another entry differs from it only in letter case)"), 0},
    {QT_TRANSLATE_NOOP("Core", "%1 (it is a link to a folder)"), 0},
    {QT_TRANSLATE_NOOP("Core", "%1 (it is a link)"), 0},
    {QT_TRANSLATE_NOOP("Core", "%1 (it leads to a folder that holds Korvan's data directory)"), 0},
    {QT_TRANSLATE_NOOP("Core", "%1 (it leads into Korvan's own folders)"), 0},
    {QT_TRANSLATE_NOOP("Core", "%1 (ends in a dot or a blank)"), 0},
    {QT_TRANSLATE_NOOP("Core", "%1 (holds a character Windows refuses)"), 0},
    {QT_TRANSLATE_NOOP("Core", "%1 (a name Windows keeps for a device)"), 0},
    {QT_TRANSLATE_NOOP("Core", "%1 (process %2)"), 0, 0b10},
    {QT_TRANSLATE_NOOP("Core", "%1 to %2: %3"), 0, 0, 0, 0b100, " to "},
    {QT_TRANSLATE_NOOP("Core", "Removing Directory \"%1\""), 0},
    {QT_TRANSLATE_NOOP("Core", "\"%1\" cannot be installed:\n\n%2."), 0, 0, 0, 0b10},
    {QT_TRANSLATE_NOOP("Core", "The file \"%1\" cannot be opened"), 0},
    {QT_TRANSLATE_NOOP("Core", "Cannot write the baseline \"%1\": %2"), 0, 0, 0, 0b10},
    {QT_TRANSLATE_NOOP("Core", "The archive \"%1\" could not be opened: %2"), 0, 0, 0, 0b10},
    {QT_TRANSLATE_NOOP("Core", "%1 to %2"), 0, 0, 0, 0, " to "},
    {QT_TRANSLATE_NOOP(
         "Core",
         "There is no baseline of the game folder \"%1\" yet. Take one (\"verify --rebase\", or "
         "\"New Baseline\" in the window) while the folder is as it should be."),
     0},
    {QT_TRANSLATE_NOOP("Core", "The game folder \"%1\" compared with its baseline of %2 (%3 "
                               "entries, the data directory left out):"),
     0, 0b100},
    {QT_TRANSLATE_NOOP("Core", "The folder could not be read: %1"), 0, 0, 0, 1},
    {QT_TRANSLATE_NOOP("Core", "Appeared (%1):"), 0, 1},
    {QT_TRANSLATE_NOOP("Core", "Disappeared (%1):"), 0, 1},
    {QT_TRANSLATE_NOOP("Core", "Changed (%1):"), 0, 1},
    {QT_TRANSLATE_NOOP("Core", "%1  (%2)  [the cleaner would move it]"), 0, 0, 0, 0b10},
    {QT_TRANSLATE_NOOP("Core", "%1  [the cleaner would move it]"), 0},
    {QT_TRANSLATE_NOOP("Core", "%1  (%2)"), 0, 0, 0, 0b10},
    {QT_TRANSLATE_NOOP("Core", "%1 bytes before, %2 now"), 0, 0b11},
    {QT_TRANSLATE_NOOP("Core", "modified %1 before, %2 now"), 0},
    {QT_TRANSLATE_NOOP("Core", "%1 difference(s) since the baseline."), 0, 1},
    {QT_TRANSLATE_NOOP("Core", "%1 difference(s) since the baseline. \"Clean TA Directory\" moves "
                               "what is marked into \"CleanedFiles\"."),
     0, 1},
    {QT_TRANSLATE_NOOP("Core", "Add A %1"), 0, 0, 1},
    {QT_TRANSLATE_NOOP(
         "Core",
         "Both the \"%1\" %2 and the \"%3\" %4 include a file destined for \"%5\". Do you want to "
         "use the \"%6\" one instead of the \"%7\" one? (Choose Yes if you're not sure)"),
     0, 0, 0b1010},
    {QT_TRANSLATE_NOOP("Core", "The \"%1\" %2 includes an EXE file. Do you want to use this EXE "
                               "(%3) instead of the CaveDog one?"),
     0, 0, 0b10},
    // The widest patterns, tried only when no other fits.
    {QT_TRANSLATE_NOOP("Core", "\"%1\": %2"), 0, 0, 0, 0b10},
    // Why an entry of an archive was not installed, after its path.
    {QT_TRANSLATE_NOOP("Core", "%1: a link"), 0},
    {QT_TRANSLATE_NOOP("Core", "%1: a device"), 0},
    {QT_TRANSLATE_NOOP("Core", "%1: a pipe"), 0},
    {QT_TRANSLATE_NOOP("Core", "%1: a socket"), 0},
    {QT_TRANSLATE_NOOP("Core", "%1: neither a file nor a folder"), 0},
    {QT_TRANSLATE_NOOP("Core", "%1: encrypted"), 0},
    {QT_TRANSLATE_NOOP("Core", "%1: no name that can be read"), 0},
    {QT_TRANSLATE_NOOP("Core", "%1: an absolute path"), 0},
    {QT_TRANSLATE_NOOP("Core", "%1: a control character in its name"), 0},
    {QT_TRANSLATE_NOOP("Core", "%1: a \"..\" in its path"), 0},
    {QT_TRANSLATE_NOOP("Core", "%1: a \":\" in its name"), 0},
    {QT_TRANSLATE_NOOP("Core", "%1: an empty name in its path"), 0},
    {QT_TRANSLATE_NOOP("Core", "%1: a folder of the name of the file \"%2\""), 0},
    {QT_TRANSLATE_NOOP("Core", "%1: differs only in letter case from \"%2\""), 0},
    {QT_TRANSLATE_NOOP("Core", "%1: the path of an earlier entry"), 0},
    {QT_TRANSLATE_NOOP("Core", "%1: a file of the name of the folder \"%2\""), 0},
};

struct Pattern
{
    const PatternText* source;
    QString prefix; // the text before the first part: most texts are told apart by it alone
    QString needle; // the longest fixed piece, for the texts that open with a part
    QRegularExpression match;
    int parts;
    bool opensFixed; // with words or a number, not with a name
};

const std::vector<Pattern>& patterns()
{
    static const std::vector<Pattern> all = [] {
        std::vector<Pattern> out;
        static const QRegularExpression marker(QStringLiteral("%([1-9])"));
        for (const PatternText& pattern : kPatterns) {
            const QString text = QString::fromUtf8(pattern.text);
            QString expression = QStringLiteral("^");
            QString needle;
            int at = 0, parts = 0;
            // A name never holds a line break; a nested text may, where the pattern itself
            // has lines or where a list closes it after a fixed piece ("...:%1").
            const qsizetype first = text.indexOf(QLatin1Char('%'));
            const qsizetype lastMarker = text.lastIndexOf(QLatin1Char('%'));
            const bool linesAround = text.contains(QLatin1Char('\n'));
            auto fixed = [&](const QString& piece) {
                expression += QRegularExpression::escape(piece);
                if (piece.size() > needle.size())
                    needle = piece;
            };
            for (auto it = marker.globalMatch(text); it.hasNext();) {
                const auto m = it.next();
                fixed(text.mid(at, m.capturedStart() - at));
                const int part = m.captured(1).toInt();
                const bool kindWord = part == pattern.kindPart;
                const bool count = (pattern.counts >> (part - 1)) & 1U;
                const bool nested = (pattern.texts >> (part - 1)) & 1U;
                const bool lines =
                    nested &&
                    (linesAround || (m.capturedStart() == lastMarker && m.capturedStart() > at));
                expression += count      ? QStringLiteral("(\\d+)")
                              : kindWord ? QStringLiteral("(Total Conversion|total conversion|"
                                                          "Modification|AI|Race|Mod|Map|Unit|TC)")
                              : lines    ? QStringLiteral("(.*?)")
                                         : QStringLiteral("([^\\n]*?)");
                at = static_cast<int>(m.capturedEnd());
                ++parts;
            }
            fixed(text.mid(at));
            expression += QStringLiteral("$");
            const bool opensFixed = first != 0 || (pattern.counts & 1U) != 0;
            out.push_back(
                {&pattern, first < 0 ? text : text.left(first), needle,
                 QRegularExpression(expression, QRegularExpression::DotMatchesEverythingOption),
                 parts, opensFixed});
        }
        return out;
    }();
    return all;
}

QString whole(const QString& english)
{
    const QByteArray key = english.toUtf8();
    return QCoreApplication::translate(kContext, key.constData());
}

QString translated(const QString& english, bool byLines);

// The first pattern the text fits, filled with its parts; nothing when none fits. With
// `fixedOpening`, only the patterns that open with words or a number: a name or an author's
// text is never taken for one of the core's lists.
std::optional<QString> byPattern(const QString& english, bool fixedOpening = false)
{
    for (const Pattern& p : patterns()) {
        if (fixedOpening && !p.opensFixed)
            continue;
        if (!english.startsWith(p.prefix) || !english.contains(p.needle))
            continue;
        if (p.source->once && (english.count(QString::fromUtf8(p.source->once)) != 1 ||
                               !english.contains(QLatin1Char('\\'))))
            continue;
        const auto m = p.match.match(english);
        if (!m.hasMatch())
            continue;
        // Without a translation the pattern itself comes back: the parts fill it as they
        // came, so the text stays as the core wrote it.
        const QString target = QCoreApplication::translate(kContext, p.source->text);
        QStringList parts;
        for (int i = 1; i <= p.parts; ++i) {
            const QString part = m.captured(i);
            const unsigned bit = 1U << (i - 1);
            parts << ((p.source->texts & bit)   ? translated(part, true)
                      : (p.source->words & bit) ? whole(part)
                                                : part);
        }
        // Each part replaces its own marker once, so a "%2" inside a name stays as written.
        QString out;
        static const QRegularExpression marker(QStringLiteral("%([1-9])"));
        qsizetype at = 0;
        for (auto it = marker.globalMatch(target); it.hasNext();) {
            const auto mm = it.next();
            out += target.mid(at, mm.capturedStart() - at);
            const int n = mm.captured(1).toInt();
            out += n <= parts.size() ? parts[n - 1] : mm.captured(0);
            at = mm.capturedEnd();
        }
        return out + target.mid(at);
    }
    return std::nullopt;
}

// A whole text, else a pattern; else, for a text of several lines that no pattern takes
// as a whole (a heading and its list), each line by itself, its indent kept.
QString translated(const QString& english, bool byLines)
{
    if (english.isEmpty())
        return english;
    QString exact = whole(english);
    if (exact != english)
        return exact;
    if (auto filled = byPattern(english))
        return *filled;
    if (!english.contains(QLatin1Char('\n'))) {
        // "<name>: <a failure of the platform>": the failure translated, the name as it is.
        const QString colon = QStringLiteral(": ");
        for (qsizetype at = english.indexOf(colon); at >= 0; at = english.indexOf(colon, at + 1)) {
            const QString tail = english.mid(at + 2);
            if (auto filled = byPattern(tail); filled && *filled != tail)
                return english.left(at + 2) + *filled;
        }
        return english;
    }
    if (!byLines)
        return english;
    QStringList lines = english.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        qsizetype indent = 0;
        while (indent < line.size() && line[indent] == QLatin1Char(' '))
            ++indent;
        line = line.left(indent) + translated(line.mid(indent), false);
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

QString trCore(const QString& english)
{
    return translated(english, true);
}

QString trCoreOrData(std::string_view bytes)
{
    QString text = fromCoreLines(bytes);
    if (text.isEmpty())
        return text;
    if (QString exact = whole(text); exact != text)
        return exact;
    return byPattern(text, true).value_or(text);
}

QString trCore(std::string_view bytes)
{
    return trCore(fromCore(bytes));
}

QString trCoreLines(std::string_view bytes)
{
    return trCore(fromCoreLines(bytes));
}

QString trCoreExact(std::string_view bytes)
{
    const QString shown = fromCore(bytes);
    const std::string key(bytes);
    const QString translated = QCoreApplication::translate(kContext, key.c_str());
    return translated == QString::fromUtf8(key.c_str()) ? shown : translated;
}

QStringList coreTableTexts()
{
    QStringList out;
    for (const char* text : kTexts)
        out << QString::fromUtf8(text);
    for (const PatternText& pattern : kPatterns)
        out << QString::fromUtf8(pattern.text);
    return out;
}

} // namespace korvan::ui
