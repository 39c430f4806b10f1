// The readme viewer: a title, a one-line heading and a scrollable text with "Close". Shown
// modally it is the text viewer of readmes, the about text and reports; shown without
// blocking it is the progress log of the reset and the apply.
#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QString>
#include <cstddef>
#include <string>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTimer;

namespace korvan::ui {

class frmShowReadme : public QDialog
{
    Q_OBJECT
public:
    struct Controls
    {
        QLabel* lblWhat = nullptr;
        QPlainTextEdit* txtReadme = nullptr;
        QPushButton* cmdDone = nullptr;
        // Moves done of all planned while it is a log; hidden otherwise.
        QProgressBar* prgProgress = nullptr;
    };

    explicit frmShowReadme(QWidget* parent = nullptr);

    const Controls& controls() const { return ui_; }

    // Title, heading and text (core bytes, data shown as written), the text from its top.
    void setContent(const std::string& title, const std::string& heading, const std::string& text);
    // A document (a readme, a report) with its caption and heading, all three already in the
    // person's language.
    void setDocument(const QString& title, const QString& heading, const QString& text);
    // The same for a log, its texts already in the person's language.
    void setLog(const QString& title, const QString& heading, const QString& first);
    // Appends text as it stands and keeps the end in view.
    void appendText(const std::string& text);
    void appendText(const QString& text);
    // Appends a line break and the line (in the person's language), and keeps the end in view.
    void appendLine(const QString& line);
    // total 0 hides the bar.
    void setProgress(std::size_t done, std::size_t total);
    // Appended text and progress reach the widgets in batches, a few times a second (one
    // insert and one paint per line would make a log of thousands of moves take minutes);
    // this puts what is pending there now.
    void flush();

public slots:
    void cmdDone_Click();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void createWidgets();
    void connectWidgets();
    void Form_Resize();
    void insertAtEnd(const QString& text);
    void flushSoon();
    void showProgress();

    Controls ui_;
    QString pending_;
    QElapsedTimer sinceFlush_;
    QTimer* tmrFlush_ = nullptr;
    std::size_t done_ = 0;
    std::size_t total_ = 0;
    bool progressPending_ = false;
};

} // namespace korvan::ui
