// The open-file dialog of both wizards, as a request the window fills and a function that
// answers it (a test answers it without a dialog).
#pragma once

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace korvan::ui {

struct OpenFileRequest
{
    QString objectName; // "cdgTAM": the dialog's name, when the window names it
    QString title;
    QString filter;        // Qt form: "Plain Text (*.txt);;All Files (*.*)"
    QString startFolder;   // native path, may be empty
    QString defaultSuffix; // "tc", may be empty
};

// The chosen file's native path; nothing when cancelled.
using OpenFileDialog = std::function<std::optional<QString>(const OpenFileRequest&, QWidget*)>;

// The platform's open-file dialog for an existing file.
std::optional<QString> runOpenFileDialog(const OpenFileRequest& request, QWidget* parent);

// A filter list of "name|pattern" pairs ("Plain Text (*.txt)|*.txt|All Files (*.*)|*.*")
// in Qt's form; a name that does not show its pattern gets it added in brackets.
QString qtFilterList(const QString& pairs);

} // namespace korvan::ui
