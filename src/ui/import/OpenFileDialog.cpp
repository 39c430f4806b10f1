/*
 * Runs Qt's open-file dialog from a filled request and turns "name|pattern" lists into the filter
 * form that dialog takes.
 */
#include "ui/import/OpenFileDialog.h"

#include <QFileDialog>
#include <QStringList>

namespace korvan::ui {

std::optional<QString> runOpenFileDialog(const OpenFileRequest& request, QWidget* parent)
{
    QFileDialog dialog(parent, request.title, request.startFolder, request.filter);
    if (!request.objectName.isEmpty())
        dialog.setObjectName(request.objectName);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (!request.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(request.defaultSuffix);
    // The second test keeps constFirst() from being called on an empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

QString qtFilterList(const QString& pairs)
{
    const QStringList parts = pairs.split(QChar(u'|'));
    QStringList filters;
    // Parts are taken two at a time, so a last name without a pattern is dropped. "Data|*.a;*.b"
    // gives "Data (*.a *.b)", while "Text (*.txt)|*.txt" keeps its name unchanged.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& name = parts[i];
        QString pattern = parts[i + 1];
        pattern.replace(QChar(u';'), QChar(u' '));
        filters << (name.contains(QStringLiteral("(") + pattern + QStringLiteral(")"))
                        ? name
                        : name + QStringLiteral(" (") + pattern + QStringLiteral(")"));
    }
    return filters.join(QStringLiteral(";;"));
}

} // namespace korvan::ui
