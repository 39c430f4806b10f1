#include "ui/tools/Language.h"

#include "platform/Platform.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace korvan::ui {

QLocale wantedLocale()
{
    if (auto setting = platform::environment("KORVAN_LANG"); setting && !setting->empty())
        return QLocale(QString::fromStdString(*setting));
    return QLocale::system();
}

bool installTranslations(QCoreApplication& app, const QLocale& locale)
{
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
