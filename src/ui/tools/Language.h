// The language of the window: the system's locale, or the setting KORVAN_LANG ("de",
// "en", ...) when it is set. English is the program's own and needs no translation.
#pragma once

#include <QLocale>

class QCoreApplication;

namespace korvan::ui {

// The locale the setting or the system asks for.
QLocale wantedLocale();
// Installs the program's translation for `locale` and Qt's own for its standard buttons;
// false when the program has none for that language (its English texts then stay).
bool installTranslations(QCoreApplication& app, const QLocale& locale);

} // namespace korvan::ui
