// The core writes its texts in English and knows nothing of Qt; what reaches the window is
// looked up in the translation context "Core": the whole text first, then the patterns that
// carry a name or a count ("%1 Maps Selected"). Without a translation the English stays.
#pragma once

#include <QString>
#include <QStringList>
#include <string_view>

namespace korvan::ui {

QString trCore(const QString& english);
// The core's bytes decoded (fromCore), then translated; the Lines form with "\n" breaks.
QString trCore(std::string_view bytes);
QString trCoreLines(std::string_view bytes);
// For a text that is a person's own (a name, an author's description) unless it is one of
// the core's: a whole text or a pattern that opens with words or a number, never by lines.
QString trCoreOrData(std::string_view bytes);
// Whole texts only, for the many lines of a log.
QString trCoreExact(std::string_view bytes);
// The table's English: its whole texts and its patterns, for the tests of its coverage.
QStringList coreTableTexts();

} // namespace korvan::ui
