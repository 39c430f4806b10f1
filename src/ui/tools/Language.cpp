#include "ui/tools/Language.h"

#include "platform/Platform.h"
#include "platform/SystemInfo.h"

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
    // The system's reasons inside the core's messages ("No space left on device") stay in
    // English, like every other text of the core, so that they reach the window in its
    // language through the same table, whatever the system's language is.
    platform::reasonsInEnglish();
    auto* own = new QTranslator(&app);
    if (!own->load(locale, QStringLiteral("korvan"), QStringLiteral("_"),
                   QStringLiteral(":/i18n"))) {
        delete own;
        return false;
    }
    QCoreApplication::installTranslator(own);
    // The buttons and texts of Qt's own dialogs (the file dialog, a text box's menu): beside
    // the program, where the Windows package puts them, else where Qt's translations are
    // installed (a Linux system's Qt).
    auto* qt = new QTranslator(&app);
    for (const QString& folder : {QCoreApplication::applicationDirPath(),
                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)}) {
        if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(qt);
            return true;
        }
    }
    delete qt;
    return true;
}

} // namespace korvan::ui
