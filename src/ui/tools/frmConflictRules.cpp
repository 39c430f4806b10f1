/*
 * Lists the session's remembered clash rules and EXE answers in one list box and edits them
 * through the session's rules object. A line carries no key of its own: its row number is the only
 * link back to its rule, so fill() and changeSelectedRule() must keep the same order. An edit
 * changes the rules, saves them at once and then builds the list anew, so closing the window has
 * nothing left to store.
 */
#include "ui/tools/frmConflictRules.h"

#include "ui/tools/MessageText.h"
#include "ui/tools/TextCodec.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvan::ui {

frmConflictRules::frmConflictRules(engine::Session& session, QWidget* parent)
    : QDialog(parent), session_(session)
{
    createWidgets();
    connectWidgets();
    fill();
}

void frmConflictRules::createWidgets()
{
    setObjectName(QStringLiteral("frmConflictRules"));
    setWindowTitle(tr("Conflict Rules"));
    resize(560, 320);
    auto* info = new QLabel(tr("Clashes between these releases, and the offers of these "
                               "releases' EXEs, are decided without asking. Forget a rule to "
                               "be asked again."));
    info->setWordWrap(true);
    ui_.lstRules = new QListWidget;
    ui_.lstRules->setObjectName(QStringLiteral("lstRules"));
    ui_.cmdForget = new QPushButton(tr("Forget"));
    ui_.cmdForget->setObjectName(QStringLiteral("cmdForget"));
    ui_.cmdFlip = new QPushButton(tr("Turn &Round"));
    ui_.cmdFlip->setObjectName(QStringLiteral("cmdFlip"));
    ui_.cmdFlip->setAccessibleName(tr("Turn the rule round"));
    ui_.cmdFlip->setToolTip(tr("The release that loses the clash wins it from now on."));
    ui_.cmdForgetAll = new QPushButton(tr("Forget All"));
    ui_.cmdForgetAll->setObjectName(QStringLiteral("cmdForgetAll"));
    ui_.cmdClose = new QPushButton(tr("Close"));
    ui_.cmdClose->setObjectName(QStringLiteral("cmdClose"));
    ui_.cmdClose->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ui_.cmdForget);
    buttons->addWidget(ui_.cmdFlip);
    buttons->addWidget(ui_.cmdForgetAll);
    buttons->addStretch(1);
    buttons->addWidget(ui_.cmdClose);
    auto* all = new QVBoxLayout(this);
    all->addWidget(info);
    all->addWidget(ui_.lstRules, 1);
    all->addLayout(buttons);
}

void frmConflictRules::connectWidgets()
{
    connect(ui_.cmdForget, &QPushButton::clicked, this, &frmConflictRules::cmdForget_Click);
    connect(ui_.cmdFlip, &QPushButton::clicked, this, &frmConflictRules::cmdFlip_Click);
    connect(ui_.cmdForgetAll, &QPushButton::clicked, this, &frmConflictRules::cmdForgetAll_Click);
    connect(ui_.cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    // The row is -1 when no line is current, so both buttons follow the selection without further
    // checks.
    connect(ui_.lstRules, &QListWidget::currentRowChanged, this, [this](int row) {
        ui_.cmdForget->setEnabled(row >= 0);
        ui_.cmdFlip->setEnabled(row >= 0);
    });
}

void frmConflictRules::fill()
{
    ui_.lstRules->clear();
    for (const auto& rule : session_.rules().rules())
        ui_.lstRules->addItem(trMessage(rule.describe()));
    for (const auto& rule : session_.rules().exeRules())
        ui_.lstRules->addItem(trMessage(rule.describe()));
    // Set by hand as well, since a list whose current row was -1 before and after the fill sends
    // no currentRowChanged, and new buttons start enabled.
    ui_.cmdForget->setEnabled(ui_.lstRules->currentRow() >= 0);
    ui_.cmdFlip->setEnabled(ui_.lstRules->currentRow() >= 0);
    ui_.cmdForgetAll->setEnabled(ui_.lstRules->count() > 0);
}

// `change` is either forget or flip, both taking the winner and the loser. With 3 clash rules and
// 2 EXE answers, row 4 is exeRules()[1] and row 5 is refused.
bool frmConflictRules::changeSelectedRule(bool (catalogue::ConflictRules::*change)(
    const catalogue::ReleaseRef&, const catalogue::ReleaseRef&))
{
    const int row = ui_.lstRules->currentRow();
    auto& rules = session_.rules();
    const auto clashes = static_cast<int>(rules.rules().size());
    if (row < 0 || row >= clashes + static_cast<int>(rules.exeRules().size()))
        return false;
    // The clash rules are listed first, then the EXE answers; an EXE answer turned round
    // keeps the other EXE.
    if (row < clashes) {
        // A copy, so that the references handed to the call do not point into the rules it is
        // changing.
        const auto rule = rules.rules()[static_cast<size_t>(row)];
        (rules.*change)(rule.winner, rule.loser);
    } else {
        // An EXE answer has one release and a yes or no instead of a pair, so `change` is only
        // compared here, not called.
        const auto exe = rules.exeRules()[static_cast<size_t>(row - clashes)];
        if (change == &catalogue::ConflictRules::flip)
            rules.setExe(exe.release, !exe.use);
        else
            rules.forgetExe(exe.release);
    }
    session_.saveRules();
    fill();
    return true;
}

void frmConflictRules::cmdForget_Click()
{
    // The refill leaves no row current, so the next rule has to be selected before it can be
    // forgotten.
    changeSelectedRule(&catalogue::ConflictRules::forget);
}

void frmConflictRules::cmdFlip_Click()
{
    // Read before the change, because fill() clears the list and the current row with it.
    const int row = ui_.lstRules->currentRow();
    if (changeSelectedRule(&catalogue::ConflictRules::flip))
        ui_.lstRules->setCurrentRow(row); // the same pair, now the other way round
}

void frmConflictRules::cmdForgetAll_Click()
{
    session_.rules().clear();
    session_.saveRules();
    fill();
}

} // namespace korvan::ui
