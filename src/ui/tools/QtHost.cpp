/*
 * Carries out the core's requests to the person and the desktop through Qt. Many requests that
 * carry words come in pairs, one taking the core's bytes and one a Message; the pairs for boxes
 * and for opening the log turn both into Qt text and meet in one private method that builds the
 * window. The log and the working window outlive the call that opens them and sit in guarded
 * pointers, which become null when Qt deletes the window. The boxes, the closing pause and pump
 * run events, so other slots can run before those calls return.
 */
#include "ui/tools/QtHost.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QInputDialog>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

// Notepad's window state is set through QProcess's Windows-only hook (editTextFile), whose
// types exist only in a Windows build: the one choice of system above the platform layer
// that a build flag must make.
#ifdef _WIN32
#include <windows.h>
#endif

#include "platform/Platform.h"
#include "platform/SystemInfo.h"
#include "ui/tools/MessageText.h"
#include "ui/tools/TextCodec.h"
#include "ui/tools/frmShowReadme.h"
#include "ui/tools/frmWorking.h"

namespace korvan::ui {

namespace {
// How long closingPause keeps the log on screen, in milliseconds: one second.
constexpr int kPauseMs = 1000;

// The standard buttons of Korvan's own boxes take their words from Korvan's catalogue, so the
// window is whole in its language even where Qt's translation of them is missing.
void wordButtons(QMessageBox& box)
{
    // A free function has no tr() of its own, so the context is spelled out; it is the one tr()
    // uses inside QtHost.
    const std::pair<QMessageBox::StandardButton, QString> words[] = {
        {QMessageBox::Yes, QCoreApplication::translate("korvan::ui::QtHost", "&Yes")},
        {QMessageBox::No, QCoreApplication::translate("korvan::ui::QtHost", "&No")},
        {QMessageBox::Ok, QCoreApplication::translate("korvan::ui::QtHost", "OK")},
        {QMessageBox::Cancel, QCoreApplication::translate("korvan::ui::QtHost", "Cancel")}};
    // button() gives null for a button the box does not have, so one list serves every box. A
    // button added after this call would keep Qt's words.
    for (const auto& [which, text] : words)
        if (QAbstractButton* button = box.button(which))
            button->setText(text);
}
} // namespace

// The timer is a child of the host and goes with it, so the destructor leaves it alone.
QtHost::QtHost(QObject* parent) : QObject(parent), tmrSleep_(new QTimer(this))
{
    tmrSleep_->setObjectName(QStringLiteral("tmrSleep"));
    connect(tmrSleep_, &QTimer::timeout, this, &QtHost::tmrSleep_Timer);
}

// The main window may own these two and have deleted them already. The guarded pointers are null
// in that case, and deleting null does nothing.
QtHost::~QtHost()
{
    delete log_.data();
    delete working_.data();
}

frmShowReadme* QtHost::logWindow() const
{
    return log_;
}

frmWorking* QtHost::workingWindow() const
{
    return working_;
}

QWidget* QtHost::dialogParent() const
{
    // Questions during a reset or an apply belong above the log that shows it.
    if (log_ && log_->isVisible())
        return log_;
    // main_ may be a widget inside a window; window() gives the top-level one that a dialog is
    // centred over and blocks.
    if (main_)
        return main_->window();
    return QApplication::activeWindow();
}

bool QtHost::askYesNo(const std::string& text)
{
    return ask(fromCoreLines(text), true);
}

bool QtHost::askYesNo(const Message& question)
{
    return ask(trMessage(question), true);
}

bool QtHost::askYesNoDefaultNo(const Message& question)
{
    return ask(trMessage(question), false);
}

bool QtHost::askYesNoDefaultNo(const std::string& text)
{
    return ask(fromCoreLines(text), false);
}

// Shared end of the four plain yes/no questions. The flag decides only what Enter answers; Esc or
// closing the box counts as No either way.
bool QtHost::ask(const QString& text, bool yesIsDefault)
{
    QMessageBox box(QMessageBox::Question, QString::fromUtf8(kAppTitle), text,
                    QMessageBox::Yes | QMessageBox::No, dialogParent());
    box.setObjectName(QStringLiteral("msgQuestion"));
    // Left to itself the box guesses whether a text is HTML. As plain text, a file name such as
    // "<b>x</b>" shows with its brackets.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(yesIsDefault ? QMessageBox::Yes : QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    wordButtons(box);
    return box.exec() == QMessageBox::Yes;
}

// Unlike applyQuestion, this reports the tick with a No as well as with a Yes, since both are
// answers worth keeping. The value passed in is not read, so the tick box starts empty.
bool QtHost::askYesNoRemember(const std::string& text, bool& remember)
{
    QMessageBox box(QMessageBox::Question, QString::fromUtf8(kAppTitle), fromCoreLines(text),
                    QMessageBox::Yes | QMessageBox::No, dialogParent());
    box.setObjectName(QStringLiteral("msgQuestion"));
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    auto* check = new QCheckBox(tr("Remember this choice for these two releases"));
    check->setObjectName(QStringLiteral("chkRemember"));
    box.setCheckBox(check); // the box owns it
    wordButtons(box);
    const bool yes = box.exec() == QMessageBox::Yes;
    // Read while the box is still alive, because the tick box is deleted with it.
    remember = check->isChecked();
    return yes;
}

Answer QtHost::askApplyQuestion(const std::string& text, RememberBox box, bool& remember)
{
    return applyQuestion(fromCoreLines(text), box, remember);
}

Answer QtHost::askApplyQuestion(const Message& question, RememberBox box, bool& remember)
{
    return applyQuestion(trMessage(question), box, remember);
}

// Asks with three ways out. remember is overwritten on each call: it is true only if a tick box
// was shown, it was ticked, and the answer was Yes or No.
Answer QtHost::applyQuestion(const QString& text, RememberBox box, bool& remember)
{
    QMessageBox box_(QMessageBox::Question, QString::fromUtf8(kAppTitle), text,
                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, dialogParent());
    box_.setObjectName(QStringLiteral("msgQuestion"));
    box_.setTextFormat(Qt::PlainText);
    box_.setDefaultButton(QMessageBox::Yes);
    // Esc, like Cancel, stops the apply: nothing has moved yet.
    box_.setEscapeButton(QMessageBox::Cancel);
    box_.button(QMessageBox::Cancel)
        ->setToolTip(tr("Stop here: nothing is moved, and Korvan stays open"));
    // Stays null for RememberBox::None, and the test after exec() relies on that.
    QCheckBox* check = nullptr;
    if (box != RememberBox::None) {
        check = new QCheckBox(box == RememberBox::ForPair
                                  ? tr("Remember this choice for these two releases")
                                  : tr("Remember this choice for this release"));
        check->setObjectName(QStringLiteral("chkRemember"));
        box_.setCheckBox(check); // the box owns it
    }
    const int answer = box_.exec();
    // Cancel answers nothing, so a tick made before it is dropped rather than stored as a choice.
    remember = check && check->isChecked() && answer != QMessageBox::Cancel;
    return answer == QMessageBox::Yes  ? Answer::Yes
           : answer == QMessageBox::No ? Answer::No
                                       : Answer::Cancel;
}

bool QtHost::askContinue(const std::string& text)
{
    return continueBox(fromCoreLines(text));
}

bool QtHost::askContinue(const Message& text)
{
    return continueBox(trMessage(text));
}

// A warning that goes on only by a deliberate click or key on Continue: Enter, Esc and closing the
// box all end in Cancel and return false.
bool QtHost::continueBox(const QString& text)
{
    QMessageBox box(QMessageBox::Warning, QString::fromUtf8(kAppTitle), text, QMessageBox::NoButton,
                    dialogParent());
    box.setObjectName(QStringLiteral("msgContinue"));
    box.setTextFormat(Qt::PlainText);
    QPushButton* go = box.addButton(tr("Continue"), QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(cancel);
    wordButtons(box);
    box.exec();
    // Continue is a custom button without a StandardButton value, so the clicked button is
    // compared instead of the result of exec().
    return box.clickedButton() == go;
}

void QtHost::tell(const std::string& text)
{
    notice(fromCoreLines(text));
}

void QtHost::tell(const Message& message)
{
    notice(trMessage(message));
}

void QtHost::notice(const QString& text)
{
    QMessageBox box(QMessageBox::Information, QString::fromUtf8(kAppTitle), text, QMessageBox::Ok,
                    dialogParent());
    box.setObjectName(QStringLiteral("msgNotice"));
    box.setTextFormat(Qt::PlainText);
    wordButtons(box);
    box.exec();
}

std::optional<std::string> QtHost::askText(const std::string& prompt, const std::string& title,
                                           const std::string& initial)
{
    return inputBox(fromCoreLines(prompt), fromCore(title), initial);
}

std::optional<std::string> QtHost::askText(const Message& prompt, const Message& title,
                                           const std::string& initial)
{
    return inputBox(trMessage(prompt), trMessage(title), initial);
}

// An empty optional means the person cancelled; an empty string means they accepted an empty
// field. Callers must keep the two apart.
std::optional<std::string> QtHost::inputBox(const QString& prompt, const QString& title,
                                            const std::string& initial)
{
    QInputDialog box(dialogParent());
    box.setObjectName(QStringLiteral("inputBox"));
    box.setWindowTitle(title);
    box.setLabelText(prompt);
    box.setTextValue(fromCore(initial));
    box.setOkButtonText(tr("OK"));
    box.setCancelButtonText(tr("Cancel"));
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return toCore(box.textValue());
}

// Delivers the events that are waiting and returns. Clicks and timers are handled inside this
// call, so the caller's state must be fit for other slots to run.
void QtHost::pump()
{
    QCoreApplication::processEvents();
}

void QtHost::logOpen(const std::string& title, const std::string& heading,
                     const std::string& firstText)
{
    openLog(fromCore(title), fromCore(heading), fromCoreLines(firstText));
}

void QtHost::logOpen(const Message& title, const Message& heading, const Message& firstText)
{
    openLog(trMessage(title), trMessage(heading), trMessage(firstText));
}

// At most one log is current: an earlier one is closed first, so later log calls reach the new
// window.
void QtHost::openLog(const QString& title, const QString& heading, const QString& firstText)
{
    logClose();
    // Over a modal window that is up (the add wizard installing a download), so that closing
    // the log is not blocked by it.
    QWidget* over = QApplication::activeModalWidget();
    log_ = new frmShowReadme(over ? over : main_ ? main_->window() : nullptr);
    log_->setLog(title, heading, firstText);
    log_->setProgress(0, 0);
    log_->show();
    log_->raise();
}

// Without an open log the line is dropped, as in the other log calls, so the core need not ask
// first. A single line needs no line-break conversion, hence fromCore.
void QtHost::logLine(const std::string& line)
{
    if (log_)
        log_->appendLine(fromCore(line));
}

void QtHost::logLine(const Message& line)
{
    if (log_)
        log_->appendLine(trMessage(line));
}

// The bytes are handed over as they are, where the Message form below passes finished Qt text;
// appendText accepts both.
void QtHost::logAppend(const std::string& text)
{
    if (log_)
        log_->appendText(text);
}

void QtHost::logAppend(const Message& text)
{
    if (log_)
        log_->appendText(trMessage(text));
}

bool QtHost::logVisible()
{
    return log_ && log_->isVisible();
}

// Hidden at once but deleted later from the event loop, since the call may come from one of the
// log's own handlers. Clearing the pointer makes logVisible false straight away and frees the
// place for a new log.
void QtHost::logClose()
{
    if (!log_)
        return;
    log_->hide();
    log_->deleteLater();
    log_ = nullptr;
}

void QtHost::logProgress(std::size_t done, std::size_t total)
{
    if (log_)
        log_->setProgress(done, total);
}

// The timer repeats by default. Stopping it here makes isActive() false, which is what
// closingPause waits for.
void QtHost::tmrSleep_Timer()
{
    tmrSleep_->stop();
}

// Leaves the finished log readable for a moment. With no visible log the loop ends before its
// first wait, so there is no pause.
void QtHost::closingPause()
{
    if (log_)
        log_->flush();
    tmrSleep_->start(kPauseMs);
    // Waits for events rather than spinning; the tick or a close of the log ends it.
    while (tmrSleep_->isActive() && logVisible())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // Needed when the log was closed before the tick; otherwise the timer would still fire later.
    tmrSleep_->stop();
}

// Calls do not nest: a second one while the window is up does nothing, and a single hideWorking
// ends them all.
void QtHost::showWorking()
{
    if (working_)
        return;
    if (main_)
        main_->setEnabled(false);
    // Made after the main window is disabled, so it is not disabled with it.
    working_ = new frmWorking(main_ ? main_->window() : nullptr);
    working_->show();
    working_->raise();
}

// The main window is enabled even when no working window exists, so a call too many does no harm.
// Deleting the window also nulls the guarded pointer, which lets showWorking make a new one.
void QtHost::hideWorking()
{
    if (working_) {
        working_->unload();
        delete working_.data();
    }
    if (main_)
        main_->setEnabled(true);
}

// A viewer of its own on the stack, separate from log_, so an open log keeps its text. Returns
// once the person closes it.
void QtHost::showText(const std::string& caption, const std::string& heading,
                      const std::string& text)
{
    frmShowReadme viewer(dialogParent());
    viewer.setContent(caption, heading, text);
    viewer.exec();
}

void QtHost::showText(const Message& caption, const Message& heading, const Message& text)
{
    frmShowReadme viewer(dialogParent());
    viewer.setDocument(trMessage(caption), trMessage(heading), trMessage(text));
    viewer.exec();
}

// The outcome goes back to the caller; no box is shown here, unlike in openWithDesktop.
platform::Status QtHost::startProgram(const std::string& program,
                                      const std::vector<std::string>& args,
                                      const std::string& workingFolder)
{
    return platform::startDetached(program, args, workingFolder);
}

void QtHost::tellCannotOpen(const QString& nativePath, const QString& reason)
{
    // The two-argument arg() fills both places in one pass, so a path holding "%2" is shown as
    // written and does not take in the reason.
    notice(tr("Korvan could not open \"%1\": %2\n\nChoose a program for this kind of file in "
              "your desktop's settings, or open the file yourself.")
               .arg(nativePath, reason));
}

void QtHost::openWithDesktop(const std::string& path)
{
    const QString native = nativeFromProgramPath(path);
    // The desktop's opener starts even when no program is set for the kind of file, and
    // then fails on its own: its end is awaited (without blocking) so the person is told.
    const QString openerName = QString::fromUtf8(platform::desktopOpener());
    const QString opener =
        openerName.isEmpty() ? QString() : QStandardPaths::findExecutable(openerName);
    if (!opener.isEmpty()) {
        auto* process = new QProcess; // no parent: a program that outlives Korvan stays
        process->setStandardOutputFile(QProcess::nullDevice());
        // A program that fails to start never emits finished, so it is reported and deleted here.
        // Other errors are left to the finished handler, which keeps one failure from being told
        // twice.
        QObject::connect(process, &QProcess::errorOccurred, this,
                         [this, process, native](QProcess::ProcessError error) {
                             if (error != QProcess::FailedToStart)
                                 return;
                             tellCannotOpen(native, process->errorString());
                             process->deleteLater();
                         });
        QObject::connect(
            process, &QProcess::finished, this,
            [this, process, native](int code, QProcess::ExitStatus status) {
                process->deleteLater();
                // Only a normal end with code 0 counts as opened; a crash or another code is told
                // to the person.
                if (status == QProcess::NormalExit && code == 0)
                    return;
                const QString said =
                    QString::fromLocal8Bit(process->readAllStandardError()).trimmed();
                // The last line of the error output is shown: "a\nb" gives "b". The trimming
                // before it matters, as a closing line break would make that last line empty.
                tellCannotOpen(native, said.isEmpty() ? tr("the desktop has no program set for it")
                                                      : said.section(QLatin1Char('\n'), -1));
            });
        // The path is one element of the argument list, so spaces in it need no quoting.
        process->start(opener, {native});
        return;
    }
    // Reached when no opener is named or its program is not found.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(native)))
        tellCannotOpen(native, tr("the desktop has no program set for it"));
}

void QtHost::openFolder(const std::string& folder)
{
    openWithDesktop(folder);
}

void QtHost::openDocument(const std::string& path)
{
    openWithDesktop(path);
}

void QtHost::editTextFile(const std::string& path)
{
#ifdef _WIN32
    // Notepad, maximised; it offers to create a file that is missing.
    QProcess notepad;
    notepad.setProgram(QStringLiteral("notepad"));
    notepad.setArguments({nativeFromProgramPath(path)});
    // Windows heeds wShowWindow only when STARTF_USESHOWWINDOW is set, so the two lines belong
    // together.
    notepad.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments* a) {
        a->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
        a->startupInfo->wShowWindow = SW_SHOWMAXIMIZED;
    });
    if (!notepad.startDetached())
        tellCannotOpen(nativeFromProgramPath(path), notepad.errorString());
#else
    // The desktop's default editor. Desktop openers cannot open a file that is missing, as
    // Notepad offers to, so an empty one is made first (only in a folder that exists).
    if (!platform::exists(path))
        (void)platform::writeFile(path, ""); // the opener then tells what went wrong
    openWithDesktop(path);
#endif
}

void QtHost::setClipboard(const std::string& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(fromCoreLines(text));
}

} // namespace korvan::ui
