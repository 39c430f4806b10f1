// korvan: the windowed program. The main window runs the startup; the event loop runs
// until a command ends the run.
#include "engine/Session.h"
#include "platform/Platform.h"
#include "ui/main/frmMain.h"
#include "ui/tools/Language.h"
#include "ui/tools/QtHost.h"

#include <QApplication>
#include <QIcon>
#include <string>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvan"));
    // Every window of the program, the dialogs too, carries the program's icon.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/korvan/korvan.svg")));
    korvan::ui::installTranslations(app, korvan::ui::wantedLocale());

    korvan::ui::QtHost host;
    korvan::engine::Session session(host);
    session.selfProgram = korvan::platform::executablePath();

    korvan::ui::frmMain window(session);
    host.setMainWindow(&window);

    // The whole command line after the program name (QApplication has taken its own).
    std::string arguments;
    for (int i = 1; i < argc; ++i)
        arguments += (i > 1 ? " " : "") + std::string(argv[i]);
    const std::string& exe = session.selfProgram;
    const size_t cut = exe.find_last_of('\\');
    const std::string folder = cut == std::string::npos ? exe : exe.substr(0, cut);

    if (window.Form_Load(folder, arguments) == korvan::engine::Next::EndProgram)
        return 0;
    return app.exec();
}
