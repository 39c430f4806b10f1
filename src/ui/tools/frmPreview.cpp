/*
 * Shows what the next apply would do and lets the clash decisions be changed beforehand. The
 * preview is computed once in the constructor, and the tables, the summary and the plan text are
 * all drawn from that copy. Clashes between the same two releases share one entry in pairs_,
 * whichever release comes first, so a choice made in one row is carried to the others. Nothing
 * reaches the session until OK, which writes only the pairs whose choice differs from the one they
 * opened with.
 */
#include "ui/tools/frmPreview.h"

#include "ui/tools/MessageText.h"
#include "ui/tools/TextCodec.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace korvan::ui {

using engine::ClashDecision;

frmPreview::frmPreview(engine::Session& session, QWidget* parent)
    : QDialog(parent), session_(session), preview_(session.previewSetup())
{
    createWidgets();
    connectWidgets();
    fill();
}

void frmPreview::createWidgets()
{
    setObjectName(QStringLiteral("frmPreview"));
    setWindowTitle(tr("Preview Setup"));
    resize(860, 520);

    ui_.lblSummary = new QLabel;
    ui_.lblSummary->setObjectName(QStringLiteral("lblSummary"));
    ui_.lblSummary->setWordWrap(true);

    ui_.tblClashes = new QTableWidget(0, 4);
    ui_.tblClashes->setObjectName(QStringLiteral("tblClashes"));
    ui_.tblClashes->setHorizontalHeaderLabels(
        {tr("File"), tr("Release"), tr("Against"), tr("Decision")});
    ui_.tblClashes->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ui_.tblClashes->horizontalHeader()->setStretchLastSection(true);
    ui_.tblClashes->verticalHeader()->setVisible(false);
    ui_.tblClashes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui_.tblClashes->setSelectionBehavior(QAbstractItemView::SelectRows);

    ui_.tblWeapons = new QTableWidget(0, 2);
    ui_.tblWeapons->setObjectName(QStringLiteral("tblWeapons"));
    ui_.tblWeapons->setHorizontalHeaderLabels({tr("Weapon ID"), tr("Weapons sharing it")});
    ui_.tblWeapons->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    ui_.tblWeapons->horizontalHeader()->setStretchLastSection(true);
    ui_.tblWeapons->verticalHeader()->setVisible(false);
    ui_.tblWeapons->setEditTriggers(QAbstractItemView::NoEditTriggers);

    ui_.txtPlan = new QPlainTextEdit;
    ui_.txtPlan->setObjectName(QStringLiteral("txtPlan"));
    ui_.txtPlan->setReadOnly(true);
    ui_.txtPlan->setLineWrapMode(QPlainTextEdit::NoWrap);
    ui_.txtPlan->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    ui_.tabPreview = new QTabWidget;
    ui_.tabPreview->setObjectName(QStringLiteral("tabPreview"));
    ui_.tabPreview->addTab(ui_.tblClashes, tr("File Clashes"));
    ui_.tabPreview->addTab(ui_.tblWeapons, tr("Weapon ID Clashes"));
    ui_.tabPreview->addTab(ui_.txtPlan, tr("Whole Plan"));

    ui_.chkRemember = new QCheckBox(tr("Remember these choices for these releases"));
    ui_.chkRemember->setObjectName(QStringLiteral("chkRemember"));
    ui_.cmdOK = new QPushButton(tr("OK"));
    ui_.cmdOK->setObjectName(QStringLiteral("cmdOK"));
    ui_.cmdOK->setDefault(true);
    ui_.cmdCancel = new QPushButton(tr("Cancel"));
    ui_.cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ui_.chkRemember);
    buttons->addStretch(1);
    buttons->addWidget(ui_.cmdOK);
    buttons->addWidget(ui_.cmdCancel);
    auto* all = new QVBoxLayout(this);
    all->addWidget(ui_.lblSummary);
    all->addWidget(ui_.tabPreview, 1);
    all->addLayout(buttons);
}

void frmPreview::connectWidgets()
{
    connect(ui_.cmdOK, &QPushButton::clicked, this, &frmPreview::cmdOK_Click);
    connect(ui_.cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// previewLines() walks the preview and calls back into the local Lines object, which translates
// and collects the text. Being static, it needs no open window.
QString frmPreview::planText(const engine::SetupPreview& preview)
{
    // The plan in the person's language; names and paths as they stand.
    struct Lines : engine::PreviewLines
    {
        QString text;
        // The format itself, translated once for every move: its places filled with "%1", "%2".
        const QString moveFormat = trMessage(Message(MsgId::MoveFromTo, "%1", "%2"));
        void line(std::string_view indent, const Message& said) override
        {
            text += fromCore(indent) + trMessage(said) + QLatin1Char('\n');
        }
        void name(std::string_view indent, std::string_view name) override
        {
            text += fromCore(indent) + fromCore(name) + QLatin1Char('\n');
        }
        // Both paths go in with one arg() call, which replaces the two places in a single pass.
        // With two chained calls, a path that itself contains "%2" would be filled in by mistake.
        void move(std::string_view indent, std::string_view from, std::string_view to) override
        {
            text +=
                fromCore(indent) + moveFormat.arg(fromCore(from), fromCore(to)) + QLatin1Char('\n');
        }
        // A question of several lines becomes a single one: "A", a blank line and "B" come out as
        // "A B", so the plan keeps one line per entry.
        void question(std::string_view indent, const Message& question) override
        {
            text += fromCore(indent) +
                    trMessage(question)
                        .remove(u'\r')
                        .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                        .join(u' ') +
                    QLatin1Char('\n');
        }
    } lines;
    engine::previewLines(preview, lines);
    return lines.text;
}

// Finds the pair in either order or appends it, and returns its index. The first clash seen fixes
// which release is `first` in the pair, along with its initial choice and its rule flag; later
// clashes of the same two releases only get the index. Entries are appended and not removed, so
// the indexes held in rowPair_ stay valid.
int frmPreview::pairOf(const ClashDecision& clash)
{
    for (size_t i = 0; i < pairs_.size(); ++i) {
        const Pair& p = pairs_[i];
        if ((p.first.sameAs(clash.first) && p.second.sameAs(clash.second)) ||
            (p.first.sameAs(clash.second) && p.second.sameAs(clash.first)))
            return static_cast<int>(i);
    }
    Pair p{clash.first, clash.second};
    // A clash still to be asked keeps kAsk, the default of `initial`.
    if (clash.by != ClashDecision::By::WillAsk)
        p.initial = clash.firstWins ? kFirst : kSecond;
    p.chosen = p.initial;
    // Lets cmdOK_Click() know that there is a remembered rule to forget when the choice goes back
    // to asking.
    p.hadRule = clash.by == ClashDecision::By::Rule;
    pairs_.push_back(p);
    return static_cast<int>(pairs_.size()) - 1;
}

void frmPreview::fill()
{
    const auto& p = preview_;
    size_t files = 0;
    for (const auto& r : p.releases)
        files += r.files;
    size_t open = 0;
    for (const auto& c : p.clashes)
        open += c.by == ClashDecision::By::WillAsk ? 1 : 0;
    QString summary = tr("%1 file(s) from %2 release(s); %3 clash(es), %4 to be asked; %5 game "
                         "file(s) parked; %6 weapon ID clash(es).")
                          .arg(files)
                          .arg(p.releases.size())
                          .arg(p.clashes.size())
                          .arg(open)
                          .arg(p.parked.size())
                          .arg(p.weapons.clashes.size());
    // Put in front of the counts, so that the refusal is read first.
    if (p.resetProblem)
        summary = tr("The apply would refuse to run: the last change journal is not undone "
                     "(%1). ")
                      .arg(trMessage(*p.resetProblem)) +
                  summary;
    for (const auto& problem : p.weapons.problems)
        summary += tr(" Not checked for weapon IDs: %1").arg(trMessage(problem));
    if (!p.exeOffers.empty())
        summary += tr(" A release EXE is offered in place of the game's (%1); the apply will ask.")
                       .arg(fromCore(p.exeReplacement));
    ui_.lblSummary->setText(summary);

    // The rows must exist before items and combo boxes can be placed in them.
    ui_.tblClashes->setRowCount(static_cast<int>(p.clashes.size()));
    // One entry is added per clash in table order, so row r, rowPair_[r] and preview_.clashes[r]
    // all belong to the same clash. pairChanged() relies on this.
    rowPair_.clear();
    for (size_t i = 0; i < p.clashes.size(); ++i) {
        const auto& c = p.clashes[i];
        const int row = static_cast<int>(i);
        const int pair = pairOf(c);
        rowPair_.push_back(pair);
        ui_.tblClashes->setItem(row, 0, new QTableWidgetItem(fromCore(c.file)));
        ui_.tblClashes->setItem(row, 1, new QTableWidgetItem(trMessage(c.first.describe())));
        ui_.tblClashes->setItem(row, 2, new QTableWidgetItem(trMessage(c.second.describe())));
        // Choices name the pair in this row's order; a pair's rows move together.
        const bool flipped = !pairs_[static_cast<size_t>(pair)].first.sameAs(c.first);
        auto* choice = new QComboBox;
        choice->setObjectName(QStringLiteral("cboDecision%1").arg(row));
        // The order of the three entries must match kAsk, kFirst and kSecond, because the index of
        // the combo box is used directly as the choice.
        choice->addItem(tr("Will ask"));
        choice->addItem(trMessage(Message(MsgId::ClashWins, c.first.describe())));
        choice->addItem(trMessage(Message(MsgId::ClashWins, c.second.describe())));
        // `chosen` is stored in the pair's order and must be turned for a flipped row. If the pair
        // is A, B and A wins, it holds kFirst; a row listing B before A then shows kSecond, which
        // there reads as A winning. kAsk is the same in both orders.
        int chosen = pairs_[static_cast<size_t>(pair)].chosen;
        if (flipped && chosen != kAsk)
            chosen = chosen == kFirst ? kSecond : kFirst;
        // What decides now is said on the winner's entry.
        if (c.by == ClashDecision::By::Rule || c.by == ClashDecision::By::NextApply)
            choice->setItemText(
                c.firstWins ? kFirst : kSecond,
                choice->itemText(c.firstWins ? kFirst : kSecond) +
                    (c.by == ClashDecision::By::Rule ? tr(" (rule)") : tr(" (this time)")));
        // Set before the signal is connected below, so that filling the table does not count as a
        // change by the person.
        choice->setCurrentIndex(chosen);
        if (c.by == ClashDecision::By::Rule)
            choice->setToolTip(trMessage(Message(MsgId::DecidedByRule, c.rule)));
        ui_.tblClashes->setCellWidget(row, 3, choice);
        // The row is captured by value and stays right because the table is neither sorted nor
        // given new rows afterwards.
        connect(choice, &QComboBox::currentIndexChanged, this,
                [this, row](int index) { pairChanged(row, index); });
    }

    ui_.tblWeapons->setRowCount(static_cast<int>(p.weapons.clashes.size()));
    for (size_t i = 0; i < p.weapons.clashes.size(); ++i) {
        const auto& c = p.weapons.clashes[i];
        // Joins the users of one ID, for example "W1 (R1), W2 (R2)"; the comma is put before each
        // use but the first.
        std::string uses;
        for (const auto& u : c.uses)
            uses += (uses.empty() ? "" : ", ") + u.weapon + " (" + u.release + ")";
        const int row = static_cast<int>(i);
        ui_.tblWeapons->setItem(row, 0, new QTableWidgetItem(QString::number(c.id)));
        ui_.tblWeapons->setItem(row, 1, new QTableWidgetItem(fromCore(uses)));
    }
    ui_.txtPlan->setPlainText(planText(p));
}

// Stores the choice of one row in its pair and shows it in the pair's other rows. The choice
// arrives in the order of the row, is kept in the order of the pair and is turned again for each
// row that lists the releases the other way round.
void frmPreview::pairChanged(int row, int choice)
{
    const size_t pair = static_cast<size_t>(rowPair_.at(static_cast<size_t>(row)));
    const auto& clash = preview_.clashes.at(static_cast<size_t>(row));
    const bool flipped = !pairs_[pair].first.sameAs(clash.first);
    pairs_[pair].chosen =
        flipped && choice != kAsk ? (choice == kFirst ? kSecond : kFirst) : choice;
    // The other rows of the pair follow.
    for (size_t r = 0; r < rowPair_.size(); ++r) {
        // The changed row already shows its choice, and rows of other pairs are left alone.
        if (rowPair_[r] != static_cast<int>(pair) || static_cast<int>(r) == row)
            continue;
        auto* other = qobject_cast<QComboBox*>(ui_.tblClashes->cellWidget(static_cast<int>(r), 3));
        const bool otherFlipped = !pairs_[pair].first.sameAs(preview_.clashes[r].first);
        int shown = pairs_[pair].chosen;
        if (otherFlipped && shown != kAsk)
            shown = shown == kFirst ? kSecond : kFirst;
        // Without the blocker, setting the index would call pairChanged() again for that row and
        // start another round over the table.
        const QSignalBlocker block(other);
        other->setCurrentIndex(shown);
    }
}

void frmPreview::cmdOK_Click()
{
    const bool remember = ui_.chkRemember->isChecked();
    auto& rules = session_.rules();
    auto& once = session_.nextApplyChoices();
    bool rulesChanged = false;
    for (const Pair& p : pairs_) {
        // A choice changed and then put back counts as unchanged. Ticking "remember" alone
        // therefore makes no rules out of decisions that were left as they were.
        if (p.chosen == p.initial)
            continue;
        // Any earlier answer for the next apply is dropped first, so it cannot remain beside the
        // new decision, whether that becomes a rule, a one-time choice or a question.
        once.forget(p.first, p.second);
        // The forget() call stands left of the || so that it runs for each such pair. With
        // rulesChanged on the left, the first success would keep later rules from being forgotten.
        if (p.chosen == kAsk) {
            // Only a remembered rule can be taken back here.
            if (remember && p.hadRule)
                rulesChanged = rules.forget(p.first, p.second) || rulesChanged;
            continue;
        }
        // From here on the choice is kFirst or kSecond, already in the pair's order, so no row
        // needs to be looked at.
        const auto& winner = p.chosen == kFirst ? p.first : p.second;
        const auto& loser = p.chosen == kFirst ? p.second : p.first;
        if (remember) {
            rules.set(winner, loser);
            rulesChanged = true;
        } else {
            once.set(winner, loser);
        }
    }
    // Saved once after the loop, and only if a rule was set or forgotten; one-time choices do not
    // cause a save.
    if (rulesChanged)
        session_.saveRules();
    accept();
}

} // namespace korvan::ui
