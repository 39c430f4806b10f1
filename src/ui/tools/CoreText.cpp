#include "ui/tools/CoreText.h"

#include "ui/tools/TextCodec.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <vector>

namespace korvan::ui {

namespace {

constexpr const char* kContext = "Core";

// Whole texts of the core that the window shows. Only the translation tools read this
// table: at run time the text itself is the key.
[[maybe_unused]] const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("Core", "Total Conversions"),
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
    QT_TRANSLATE_NOOP("Core", "It is suggested that you close and then restart Korvan now.\n\n"
                              "Would you like to do so?"),
    QT_TRANSLATE_NOOP("Core", "The Korvan Data Files seem to be missing.\n\nPlease reinstall "
                              "KVN."),
    QT_TRANSLATE_NOOP("Core", "The TA directory holds only the game's and Korvan's own files: "
                              "there is nothing to clean."),
    QT_TRANSLATE_NOOP("Core", "Clean TA Directory"),
    QT_TRANSLATE_NOOP("Core", "Moved into CleanedFiles:"),
    QT_TRANSLATE_NOOP("Core", "Not moved (left in the TA directory):"),
    QT_TRANSLATE_NOOP("Core", "Resetting TA Directory..."),
    QT_TRANSLATE_NOOP("Core", "Undoing all changes..."),
    QT_TRANSLATE_NOOP("Core", "Unmoving Files..."),
    QT_TRANSLATE_NOOP("Core", "Removing Extra Subdirectories..."),
    QT_TRANSLATE_NOOP("Core", "Removing zoMenuMod Data Files..."),
    QT_TRANSLATE_NOOP("Core", "Rearranging TA Directory..."),
    QT_TRANSLATE_NOOP("Core", "Updating for chosen settings..."),
    QT_TRANSLATE_NOOP("Core", "Moving Files..."),
    QT_TRANSLATE_NOOP("Core", "Done"),
    QT_TRANSLATE_NOOP("Core", "Weapon IDs"),
    QT_TRANSLATE_NOOP("Core", "Show Readme"),
    QT_TRANSLATE_NOOP("Core", "About"),
    QT_TRANSLATE_NOOP("Core", "About Korvan"),
    QT_TRANSLATE_NOOP("Core", "lay in a setup"),
    QT_TRANSLATE_NOOP("Core", "start the game"),
    QT_TRANSLATE_NOOP("Core", "check the weapon IDs"),
    QT_TRANSLATE_NOOP("Core", "clean the TA directory"),
    QT_TRANSLATE_NOOP("Core", "Korvan could not put your TA directory back as it was:"),
    QT_TRANSLATE_NOOP("Core", "Korvan could not lay in the whole setup:"),
    QT_TRANSLATE_NOOP("Core", "The cleaner could not finish:"),
    QT_TRANSLATE_NOOP("Core", "Install From Archive"),
};

// Texts with names or counts in them: each %N stands for one part, kept as it is unless it
// is itself a whole text of the table above. `kindPart` names the part that is a kind word
// ("Race", "Total Conversion"), so a name with blanks beside it splits in the right place.
struct PatternText
{
    const char* text;
    int kindPart;
    int countParts = 0; // bit N-1 set: part %N is a number
};
const PatternText kPatterns[] = {
    {QT_TRANSLATE_NOOP("Core", "%1 %2 of %3 files could not be moved:%4"), 0, 0b110},
    {QT_TRANSLATE_NOOP("Core", "Done, but %1 of %2 files could not be moved"), 0, 0b11},
    {QT_TRANSLATE_NOOP("Core", "Done, but %1 of %2 files could not be put back"), 0, 0b11},
    {QT_TRANSLATE_NOOP("Core", "Could not move %1: %2"), 0},
    {QT_TRANSLATE_NOOP("Core", "Installing %1"), 0},
    {QT_TRANSLATE_NOOP("Core", "as the %1 \"%2\""), 1},
    {QT_TRANSLATE_NOOP("Core", "Not installed: %1"), 0},
    {QT_TRANSLATE_NOOP("Core", "Installed %1 files into %2"), 0, 0b1},
    {QT_TRANSLATE_NOOP("Core", "Korvan could not save your selection in \"%1\", so your choice "
                               "is not kept.\n\n%2"),
     0},
    {QT_TRANSLATE_NOOP("Core", "Korvan cannot write in its data directory \"%1\".\n\n%2"), 0},
    {QT_TRANSLATE_NOOP("Core", "Korvan will not %1 while its last change journal is not "
                               "undone:\n\n%2\n\nNothing was changed. Start Korvan again once "
                               "the cause is mended."),
     0},
    {QT_TRANSLATE_NOOP("Core", "These files were neither in the TA directory nor back where they "
                               "came from, so nothing could be put back for them:%1"),
     0},
    {QT_TRANSLATE_NOOP("Core", "Korvan passed over these entries of the chosen releases; the "
                               "journal could not carry them back safely:%1"),
     0},
    {QT_TRANSLATE_NOOP("Core", "The change journal holds entries that lead outside the TA "
                               "directory or into Korvan's own folders; they were left alone:%1"),
     0},
    {QT_TRANSLATE_NOOP("Core", "Korvan could not read its change journal \"%1\", so it has not "
                               "put your TA directory back as it was.\n%2"),
     0},
    {QT_TRANSLATE_NOOP("Core", "Korvan's change journal \"%1\" cannot be undone (%2) and could "
                               "not be kept aside.\n%3"),
     0},
    {QT_TRANSLATE_NOOP("Core", "Korvan's change journal \"%1\" cannot be undone (%2); nothing "
                               "was put back. It was kept as \"%3\".%4"),
     0},
    {QT_TRANSLATE_NOOP("Core", "Korvan cannot update its change journal in \"%1\", so it has "
                               "not put your TA directory back as it was.\n%2"),
     0},
    {QT_TRANSLATE_NOOP("Core", "Korvan could not update its change journal \"%1\" after putting "
                               "your TA directory back.\n%2"),
     0},
    {QT_TRANSLATE_NOOP("Core", "Both the \"%1\" %2 and the \"%3\" %4 include a file destined for "
                               "\"%5\".\n\nDo you want to use the \"%6\" one instead of the "
                               "\"%7\" one?\n(Choose Yes if you're not sure)"),
     0},
    {QT_TRANSLATE_NOOP("Core", "The \"%1\" %2 includes an EXE file.\n\nDo you want to use this "
                               "EXE (%3) instead of the CaveDog one?"),
     0},
    {QT_TRANSLATE_NOOP("Core", "The change journal holds entries that lead outside the TA "
                               "directory; they were left alone:%1"),
     0},
    {QT_TRANSLATE_NOOP("Core", "%1 3rd Party Races Enabled"), 0},
    {QT_TRANSLATE_NOOP("Core", "%1 3rd Party Races Selected"), 0},
    {QT_TRANSLATE_NOOP("Core", "%1 Modifications Enabled"), 0},
    {QT_TRANSLATE_NOOP("Core", "%1 Modifications Selected"), 0},
    {QT_TRANSLATE_NOOP("Core", "%1 3rd Party Maps Enabled"), 0},
    {QT_TRANSLATE_NOOP("Core", "%1 3rd Party Maps Selected"), 0},
    {QT_TRANSLATE_NOOP("Core", "%1 3rd Party Units Enabled"), 0},
    {QT_TRANSLATE_NOOP("Core", "%1 3rd Party Units Selected"), 0},
    {QT_TRANSLATE_NOOP("Core", "%1 Mods Enabled"), 0},
    {QT_TRANSLATE_NOOP("Core", "%1 Maps Enabled"), 0},
    {QT_TRANSLATE_NOOP("Core", "%1 Units Enabled"), 0},
    {QT_TRANSLATE_NOOP("Core", "Apply Settings\nand Launch\n%1"), 0},
    {QT_TRANSLATE_NOOP("Core", "About %1:"), 0},
    {QT_TRANSLATE_NOOP("Core", "* No Information Available (\"%1\" could not be read) *"), 0},
    {QT_TRANSLATE_NOOP("Core", "Author Readme for %1:"), 0},
    {QT_TRANSLATE_NOOP("Core", "List of Weapon IDs and their assignments: %1 IDs in conflict"), 0},
    {QT_TRANSLATE_NOOP("Core", "List of Weapon IDs and their assignments: %1 ID in conflict"), 0},
    {QT_TRANSLATE_NOOP("Core", "Are you VERY VERY sure you want to remove the %1 %2?\n\nThis is "
                               "an irreversible operation!\n\nKorvan will delete the folder "
                               "\"%3\" with all its files."),
     2},
    {QT_TRANSLATE_NOOP("Core", "Are you VERY VERY sure you want to remove the %1 %2?\n\nThis is "
                               "an irreversible operation!\n\nKorvan will delete the file \"%3\" "
                               "and its description \"%4\"."),
     2},
    {QT_TRANSLATE_NOOP("Core", "Are you VERY VERY sure you want to remove the %1 %2?\n\nThis is "
                               "an irreversible operation!\n\nKorvan will delete the file "
                               "\"%3\"."),
     2},
    {QT_TRANSLATE_NOOP("Core", "Are you VERY VERY sure you want to remove the %1 %2?\n\nThis is "
                               "an irreversible operation!"),
     2},
    {QT_TRANSLATE_NOOP("Core", "The %1 %2 has been removed successfully."), 2},
    {QT_TRANSLATE_NOOP("Core", "Korvan could not remove all of the %1 %2: \"%3\" could not be "
                               "deleted.\n\nClose any program that uses its files, then try "
                               "again."),
     2},
    {QT_TRANSLATE_NOOP("Core", "Please Enter The New Name For The \"%1\" %2:"), 0},
    {QT_TRANSLATE_NOOP("Core", "Rename This %1"), 0},
    {QT_TRANSLATE_NOOP("Core", "\"%1\" has been successfully renamed to \"%2\"."), 0},
    {QT_TRANSLATE_NOOP("Core", "Korvan could not rename \"%1\" to \"%2\".\n\nThe %3 has not been "
                               "renamed."),
     0},
    {QT_TRANSLATE_NOOP("Core", "\"%1\" cannot be the name of a %2: a name needs letters or "
                               "digits.\n\nThe %3 has not been renamed."),
     0},
    {QT_TRANSLATE_NOOP("Core", "The folder \"%1\" could not be found.\n\nThe %2 has not been "
                               "renamed."),
     0},
    {QT_TRANSLATE_NOOP("Core", "The folder \"%1\" exists already.\n\nThe %2 has not been "
                               "renamed."),
     0},
    {QT_TRANSLATE_NOOP("Core", "\"%1\" is a loose file of \"%2\" and has no folder of its own to "
                               "rename.\n\nThe %3 has not been renamed."),
     0},
    {QT_TRANSLATE_NOOP("Core", "The selected %1 is not listed as compatible with the currently "
                               "selected TC.\n\nWould you like to disable it?"),
     0},
    {QT_TRANSLATE_NOOP("Core", "The \"%1\" race is listed as selected but could not be found.\n\n"
                               "Korvan has removed it from the selected races list, but reminds "
                               "you that you should disable ALL races before adding or removing "
                               "any."),
     0},
    {QT_TRANSLATE_NOOP("Core", "The \"%1\" modification is listed as selected but could not be "
                               "found.\n\nKorvan has removed it from the selected modifications "
                               "list, but reminds you that you should disable ALL modifications "
                               "before adding or removing any."),
     0},
    {QT_TRANSLATE_NOOP("Core", "The \"%1\" map is listed as selected but could not be found.\n\n"
                               "Korvan has removed it from the selected maps list, but reminds "
                               "you that you should disable ALL maps before adding or removing "
                               "any."),
     0},
    {QT_TRANSLATE_NOOP("Core", "The \"%1\" unit is listed as selected but could not be found.\n\n"
                               "Korvan has removed it from the selected units list, but reminds "
                               "you that you should disable ALL units before adding or removing "
                               "any."),
     0},
    {QT_TRANSLATE_NOOP("Core", "The \"%1\" %2 is listed as selected but could not be found.\n\n"
                               "Korvan has selected \"%3\" in its place."),
     0},
    {QT_TRANSLATE_NOOP("Core", "This will move ALL non-CD/non-KVN files from your TA Directory "
                               "into a CleanedFiles subdirectory.\n\nThese will be moved:%1\n\n"
                               "Are you sure you want to do this?"),
     0},
    {QT_TRANSLATE_NOOP("Core", "Another copy of Korvan is running on this game folder (\"%1\")."
                               "\n\nClose it first, then start Korvan again."),
     0},
    {QT_TRANSLATE_NOOP("Core", "Korvan could not start the game \"%1\".\n\nThe file is missing "
                               "from the TA directory."),
     0},
    {QT_TRANSLATE_NOOP("Core", "I was trying to move \"%1\" to \"%2\" and failed.\n\nEither the "
                               "source file was not found, or the destination file already "
                               "exists"),
     0},
    {QT_TRANSLATE_NOOP("Core", "The file \"%1\" exists already.\n\nReplace it?"), 0},
    {QT_TRANSLATE_NOOP("Core", "The readme \"%1\" could not be read."), 0},
    {QT_TRANSLATE_NOOP("Core", "The %1 %2 has been added successfully!"), 1},
    {QT_TRANSLATE_NOOP(
         "Core",
         "Not all ASCII characters are permitted in display names.\n\nThe offending characters "
         "have been removed, but you may want to change it."),
     0},
    {QT_TRANSLATE_NOOP("Core", "You have to enter a display name.\n\nPlease do so now."), 0},
    {QT_TRANSLATE_NOOP(
         "Core",
         "The folder \"%1\" could not be made.\n\nPlease choose a different display name, or "
         "check that the Korvan folder can be written to."),
     0},
    {QT_TRANSLATE_NOOP("Core", "The about text could not be written to \"%1\"."), 0},
    {QT_TRANSLATE_NOOP("Core",
                       "You must select both a TAM and KVN release type.\n\nPlease do so now."),
     0},
    {QT_TRANSLATE_NOOP(
         "Core", "Sorry, it looks like that isn't a valid file.\n\nPlease choose a different one."),
     0},
    {QT_TRANSLATE_NOOP(
         "Core", "That file doesn't have the right extension.\n\nPlease choose a different one."),
     0},
    {QT_TRANSLATE_NOOP(
         "Core", "Illegal characters found in name \"%1\".\n\nIt has been changed to \"%2\"."),
     0},
    {QT_TRANSLATE_NOOP(
         "Core", "You have selected a Mutator that includes a Soft Mutator.\n\nKorvan cannot yet "
                 "process .sm files, so this %1 will most likely not work."),
     0},
    {QT_TRANSLATE_NOOP(
         "Core",
         "One of the conversions you have enabled includes a \"%1\" folder.\n\nThe zoMenuMod "
         "requires that this folder NOT EXIST in order to work, and "
         "therefore is NOT being activated."),
     0},
    {QT_TRANSLATE_NOOP(
         "Core",
         "Korvan could not start the game \"%1\".\n\nNo launcher was found: install Wine, or "
         "name the program that starts the game in the setting "
         "KORVAN_LAUNCHER."),
     0},
    {QT_TRANSLATE_NOOP(
         "Core", "A name may not hold \"\\\" or \":\": \"%1\" cannot be used.\n\nThe %2 has not "
                 "been renamed."),
     0},
    {QT_TRANSLATE_NOOP(
         "Core",
         "\"%1\" is a loose file of \"%2\": loose files have no compatibility codes and are "
         "taken as universal."),
     0},
};

struct Pattern
{
    const char* source;
    QString prefix; // the text before the first part: most texts are told apart by it alone
    QRegularExpression match;
    int parts;
};

const std::vector<Pattern>& patterns()
{
    static const std::vector<Pattern> all = [] {
        std::vector<Pattern> out;
        static const QRegularExpression marker(QStringLiteral("%([1-9])"));
        for (const PatternText& pattern : kPatterns) {
            const char* source = pattern.text;
            const QString text = QString::fromUtf8(source);
            QString expression = QStringLiteral("^");
            int at = 0, parts = 0;
            for (auto it = marker.globalMatch(text); it.hasNext();) {
                const auto m = it.next();
                const QString between = text.mid(at, m.capturedStart() - at);
                expression += QRegularExpression::escape(between);
                const int part = m.captured(1).toInt();
                const bool kindWord = part == pattern.kindPart;
                const bool count = (pattern.countParts >> (part - 1)) & 1;
                expression += count      ? QStringLiteral("(\\d+)")
                              : kindWord ? QStringLiteral("(Total Conversion|Modification|AI|Race|"
                                                          "Mod|Map|Unit|TC)")
                                         : QStringLiteral("(.+?)");
                at = m.capturedEnd();
                ++parts;
            }
            expression += QRegularExpression::escape(text.mid(at)) + QStringLiteral("$");
            const qsizetype first = text.indexOf(QLatin1Char('%'));
            out.push_back(
                {source, first < 0 ? text : text.left(first),
                 QRegularExpression(expression, QRegularExpression::DotMatchesEverythingOption),
                 parts});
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

} // namespace

QString trCore(const QString& english)
{
    if (english.isEmpty())
        return english;
    QString exact = whole(english);
    if (exact != english)
        return exact;
    for (const Pattern& p : patterns()) {
        if (!english.startsWith(p.prefix))
            continue;
        const auto m = p.match.match(english);
        if (!m.hasMatch())
            continue;
        const QString translated = QCoreApplication::translate(kContext, p.source);
        if (translated == QString::fromUtf8(p.source))
            return english; // no translation of this pattern: the text as the core wrote it
        QStringList parts;
        for (int i = 1; i <= p.parts; ++i)
            parts << whole(m.captured(i));
        // Each part replaces its own marker once, so a "%2" inside a name stays as written.
        QString out;
        static const QRegularExpression marker(QStringLiteral("%([1-9])"));
        int at = 0;
        for (auto it = marker.globalMatch(translated); it.hasNext();) {
            const auto mm = it.next();
            out += translated.mid(at, mm.capturedStart() - at);
            const int n = mm.captured(1).toInt();
            out += n <= parts.size() ? parts[n - 1] : mm.captured(0);
            at = mm.capturedEnd();
        }
        return out + translated.mid(at);
    }
    return english;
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

} // namespace korvan::ui
