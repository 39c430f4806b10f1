// korvan: the windowed program. The main window runs the startup; the event loop runs
// until a command ends the run.
#include "engine/Session.h"
#include "platform/Platform.h"
#include "text/CommandLine.h"
#include "ui/main/frmMain.h"
#include "ui/tools/Language.h"
#include "ui/tools/ProgramIcon.h"
#include "ui/tools/QtHost.h"

#include <QApplication>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    // Under Wine, Qt's default font engines leave the text of line edits undrawn.
    if (korvan::platform::runningUnderWine() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
    // The arguments in UTF-8 (on Windows from the system's UTF-16 command line, not the
    // ANSI argv), read before Qt takes its own options out of argv.
    const std::vector<std::string> all = korvan::platform::programArguments(argc, argv);
    const std::vector<char*> given(argv, argv + argc);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvan"));
    // Every window of the program, the dialogs too, carries the program's icon.
    QApplication::setWindowIcon(korvan::ui::programIcon());
    korvan::ui::installTranslations(app, korvan::ui::wantedLocale());

    korvan::ui::QtHost host;
    korvan::engine::Session session(host);
    session.selfProgram = korvan::platform::executablePath();

    korvan::ui::frmMain window(session);
    host.setMainWindow(&window);

    // The whole command line after the program name, less what QApplication took.
    const std::vector<std::string> left =
        korvan::text::argumentsLeft(all, given, {argv, static_cast<size_t>(argc)});
    std::string arguments;
    for (size_t i = 0; i < left.size(); ++i)
        arguments += (i > 0 ? " " : "") + left[i];
    const std::string& exe = session.selfProgram;
    const size_t cut = exe.find_last_of('\\');
    const std::string folder = cut == std::string::npos ? exe : exe.substr(0, cut);

    if (window.Form_Load(folder, arguments) == korvan::engine::Next::EndProgram)
        return 0;
    return app.exec();
}
