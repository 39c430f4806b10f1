/*
 * Adds a preview and a rules command to a window: two menu entries and a button placed after the
 * launch button. One lambda serves both the preview entry and its button, so they behave alike.
 * Both lambdas ask busy at the moment of the click, then run a modal form on the shared session.
 */
#include "ui/tools/ConflictTools.h"

#include "ui/tools/frmConflictRules.h"
#include "ui/tools/frmPreview.h"

#include <QAction>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QMenu>
#include <QPushButton>

namespace korvan::ui {

namespace {

// The box layout that holds `widget`, searched from `layout` down.
QBoxLayout* boxHolding(QLayout* layout, QWidget* widget)
{
    // Widget and spacer items have no layout, so the recursion below passes null here and ends.
    if (!layout)
        return nullptr;
    // indexOf sees direct items only; a widget held directly by a grid or form layout yields null.
    if (auto* box = qobject_cast<QBoxLayout*>(layout); box && box->indexOf(widget) >= 0)
        return box;
    for (int i = 0; i < layout->count(); ++i)
        if (QBoxLayout* found = boxHolding(layout->itemAt(i)->layout(), widget))
            return found;
    return nullptr;
}

} // namespace

void addConflictTools(QWidget* window, engine::Session& session, QMenu* utilities,
                      QPushButton* launch, const std::function<bool()>& busy)
{
    // The session is held by reference and must outlive these connections; busy is copied.
    auto preview = [window, &session, busy] {
        if (busy())
            return;
        session.files().showWorking();
        frmPreview form(session, window);
        // exec blocks until the form closes, so the working display must end before it.
        session.files().hideWorking();
        form.exec();
    };
    auto rules = [window, &session, busy] {
        if (busy())
            return;
        frmConflictRules form(session, window);
        form.exec();
    };
    utilities->addSeparator();
    QAction* mnuUpreview = utilities->addAction(
        QCoreApplication::translate("korvan::ui::ConflictTools", "&Preview Setup..."));
    mnuUpreview->setObjectName(QStringLiteral("mnuUpreview"));
    QObject::connect(mnuUpreview, &QAction::triggered, window, preview);
    QAction* mnuUrules = utilities->addAction(
        QCoreApplication::translate("korvan::ui::ConflictTools", "Conflict &Rules..."));
    mnuUrules->setObjectName(QStringLiteral("mnuUrules"));
    QObject::connect(mnuUrules, &QAction::triggered, window, rules);

    auto* cmdPreview = new QPushButton(
        QCoreApplication::translate("korvan::ui::ConflictTools", "Preview Setup..."));
    cmdPreview->setObjectName(QStringLiteral("cmdPreview"));
    QObject::connect(cmdPreview, &QPushButton::clicked, window, preview);
    // Every control height of the main window is a multiple of 4, as its own are made.
    cmdPreview->setFixedHeight((cmdPreview->sizeHint().height() + 3) / 4 * 4);
    QWidget* holder = launch->parentWidget();
    // With the launch button at index 2, the new one goes in at 3; insertWidget also gives it its
    // parent.
    if (QBoxLayout* box = holder ? boxHolding(holder->layout(), launch) : nullptr)
        box->insertWidget(box->indexOf(launch) + 1, cmdPreview);
    else
        cmdPreview->setParent(holder); // a window laid out by hand: beside it, below
}

} // namespace korvan::ui
