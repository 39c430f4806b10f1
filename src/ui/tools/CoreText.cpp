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
    // Messages, logs and viewers.
    QT_TRANSLATE_NOOP("Core", "The Korvan Data Files seem to be missing.\n\nPlease reinstall "
                              "KVN."),
    QT_TRANSLATE_NOOP("Core", "Clean TA Directory"),
    QT_TRANSLATE_NOOP("Core", "the copy did not arrive whole"),
    QT_TRANSLATE_NOOP("Core", "Undo Last Clean"),
    QT_TRANSLATE_NOOP("Core", "Install From Archive"),
    // The system's reasons, the platform's and the core's own reasons, log lines.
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
    {QT_TRANSLATE_NOOP("Core", "The change journal holds entries that lead outside the TA "
                               "directory; they were left alone:%1"),
     0, 0, 0, 1},
    {QT_TRANSLATE_NOOP("Core", "The file \"%1\" exists already.\n\nReplace it?"), 0},
    {QT_TRANSLATE_NOOP("Core", "Cannot write \"%1\": %2"), 0, 0, 0, 0b10},
    // Setup files, profiles and the trash.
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
    {QT_TRANSLATE_NOOP("Core", "The archive \"%1\" could not be opened: %2"), 0, 0, 0, 0b10},
    {QT_TRANSLATE_NOOP("Core", "%1 to %2"), 0, 0, 0, 0, " to "},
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
