// The windowed program's host: message boxes and the input box with the program's title,
// the readme viewer as log and text viewer, the working window, program starts, the
// desktop's file manager, viewer and editor, and the clipboard.
#pragma once

#include "host/Host.h"

#include <QObject>
#include <QPointer>

class QTimer;
class QWidget;

namespace korvan::ui {

class frmShowReadme;
class frmWorking;

class QtHost : public QObject, public Host
{
    Q_OBJECT
public:
    explicit QtHost(QObject* parent = nullptr);
    ~QtHost() override;

    // The main window: disabled while the working window is up, owner of the dialogs.
    void setMainWindow(QWidget* window) { main_ = window; }
    QWidget* mainWindow() const { return main_; }
    // The open progress log and working window (null when there is none), and the timer of
    // the closing pause.
    frmShowReadme* logWindow() const;
    frmWorking* workingWindow() const;
    QTimer* sleepTimer() const { return tmrSleep_; }

    bool askYesNo(const std::string& text) override;
    bool askYesNoDefaultNo(const std::string& text) override;
    bool askYesNoRemember(const std::string& text, bool& remember) override;
    bool askContinue(const std::string& text) override;
    Answer askApplyQuestion(const std::string& text, RememberBox box, bool& remember) override;
    void tell(const std::string& text) override;
    std::optional<std::string> askText(const std::string& prompt, const std::string& title,
                                       const std::string& initial) override;
    void pump() override;
    void logOpen(const std::string& title, const std::string& heading,
                 const std::string& firstText) override;
    void logLine(const std::string& line) override;
    void logAppend(const std::string& text) override;
    bool logVisible() override;
    void logClose() override;
    void logProgress(std::size_t done, std::size_t total) override;
    void closingPause() override;
    void showWorking() override;
    void hideWorking() override;
    void showText(const std::string& caption, const std::string& heading,
                  const std::string& text) override;
    platform::Status startProgram(const std::string& program, const std::vector<std::string>& args,
                                  const std::string& workingFolder) override;
    void openFolder(const std::string& folder) override;
    void openDocument(const std::string& path) override;
    void editTextFile(const std::string& path) override;
    void setClipboard(const std::string& text) override;

    void tell(const Message& message) override;
    bool askYesNo(const Message& question) override;
    bool askYesNoDefaultNo(const Message& question) override;
    Answer askApplyQuestion(const Message& question, RememberBox box, bool& remember) override;
    bool askContinue(const Message& text) override;
    void logOpen(const Message& title, const Message& heading, const Message& firstText) override;
    void logLine(const Message& line) override;
    void logAppend(const Message& text) override;
    void showText(const Message& caption, const Message& heading, const Message& text) override;
    std::optional<std::string> askText(const Message& prompt, const Message& title,
                                       const std::string& initial) override;

public slots:
    // The pause's tick only switches the timer off.
    void tmrSleep_Timer();

private:
    QWidget* dialogParent() const;
    bool ask(const QString& text, bool yesIsDefault);
    Answer applyQuestion(const QString& text, RememberBox box, bool& remember);
    bool continueBox(const QString& text);
    std::optional<std::string> inputBox(const QString& prompt, const QString& title,
                                        const std::string& initial);
    void openLog(const QString& title, const QString& heading, const QString& firstText);
    // The desktop's program for a file or folder; tells the person when there is none.
    void openWithDesktop(const std::string& path);
    void tellCannotOpen(const QString& nativePath, const QString& reason);
    // The OK message box of `tell`, for a text already in the person's language.
    void notice(const QString& text);

    QPointer<QWidget> main_;
    QPointer<frmShowReadme> log_;
    QPointer<frmWorking> working_;
    QTimer* tmrSleep_;
};

} // namespace korvan::ui
