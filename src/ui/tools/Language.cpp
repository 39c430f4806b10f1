#include "ui/tools/Language.h"

#include "platform/Platform.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <clocale>

namespace korvan::ui {

QLocale wantedLocale()
{
    if (auto setting = platform::environment("KORVAN_LANG"); setting && !setting->empty())
        return QLocale(QString::fromStdString(*setting));
    return QLocale::system();
}

bool installTranslations(QCoreApplication& app, const QLocale& locale)
{
#ifndef _WIN32
    // The system's reasons inside the core's messages ("No space left on device") stay in
    // the C library's English, like every other text of the core, so that they reach the
    // window in its language through the same table, whatever the system's language is.
    std::setlocale(LC_MESSAGES, "C");
#endif
    auto* own = new QTranslator(&app);
    if (!own->load(locale, QStringLiteral("korvan"), QStringLiteral("_"),
                   QStringLiteral(":/i18n"))) {
        delete own;
        return false;
    }
    QCoreApplication::installTranslator(own);
    // The Yes, No, OK and Cancel of Qt's own dialogs, where Qt's translations are installed.
    auto* qt = new QTranslator(&app);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return true;
}

} // namespace korvan::ui
