/*
 * Puts the three-step dialog in front of an importer::AddWizard, which holds the rules and the
 * current step. Step changes run through act(): push() copies the boxes into the wizard, the
 * wizard's own method runs, and pull() writes its fields and step back to the window. The two
 * share pushedReadMe_, which tells whether the wizard changed the readme path, and pull() keeps
 * shownStep_ to see when a step is newly entered. A download comes in through takeArchive(), from
 * the panel's button or from outside before the dialog is run, and is installed on leaving step 1.
 */
#include "ui/import/frmAdd.h"

#include "import/WizardRules.h"
#include "ui/import/ArchiveImport.h"
#include "ui/import/WizardWidgets.h"
#include "ui/tools/ClickLabel.h"
#include "ui/tools/MessageText.h"
#include "ui/tools/TextCodec.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvan::ui {

namespace {

constexpr int kWidth = 480;

// push() compares the readme box with this same text that pull() puts there, so the two must share
// one source.
QString alreadyThere()
{
    return trMessage(Message(MsgId::ReadmeAlreadyThere));
}

using wizard::button;
using wizard::buttonRow;
using wizard::named;

} // namespace

// The widgets must exist before they are connected, and pull() then shows the wizard's starting
// state. Only a reference to files is kept, so it must outlive the dialog.
frmAdd::frmAdd(const fs::FileOps& files, const std::string& taDir, catalogue::ReleaseKind kind,
               QWidget* parent)
    : QDialog(parent), files_(files), wizard_(files, taDir, kind)
{
    createWidgets();
    connectWidgets();
    pull();
}

void frmAdd::createWidgets()
{
    setObjectName(QStringLiteral("frmAdd"));
    setWindowTitle(trMessage(wizard_.caption()));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    setPalette(pal);
    setAutoFillBackground(true);

    // Step 1.
    ui_.fraS1 = named(new QGroupBox(tr("Step 1: Enter Information"), this), "fraS1");
    ui_.lbl1Type = named(new QLabel(tr("Type of 3rd Party Release:"), ui_.fraS1), "lbl1Type");
    ui_.cbo1Type = named(new QComboBox(ui_.fraS1), "cbo1Type");
    // The kinds' words in the person's language; each item holds its kind.
    using catalogue::ReleaseKind;
    // The kind is stored as an int, the form push() reads and pull() searches for. A kind missing
    // from this list would leave the box without a selection.
    for (ReleaseKind kind : {ReleaseKind::TC, ReleaseKind::Race, ReleaseKind::AI, ReleaseKind::Mod,
                             ReleaseKind::Map, ReleaseKind::Unit})
        ui_.cbo1Type->addItem(trMessage(Message(catalogue::info(kind).shortMsg)),
                              static_cast<int>(kind));
    ui_.lbl1Name = named(new QLabel(tr("Display Name:"), ui_.fraS1), "lbl1Name");
    ui_.txt1Name = named(new QLineEdit(ui_.fraS1), "txt1Name");
    ui_.lbl1About = named(new QLabel(tr("About Text: (Optional)"), ui_.fraS1), "lbl1About");
    ui_.txt1About = named(new QPlainTextEdit(ui_.fraS1), "txt1About");
    ui_.txt1About->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // stackSteps() measures the window with this height and then lifts the maximum only, so 96
    // stays the least height.
    ui_.txt1About->setFixedHeight(96); // as designed, until the size is known
    // Tab leaves the box for the next control instead of putting a tab character into the text.
    ui_.txt1About->setTabChangesFocus(true);
    ui_.cmd1Prev = button("cmd1Prev", tr("Cancel"), ui_.fraS1);
    ui_.cmd1Next = button("cmd1Next", tr("Next Step"), ui_.fraS1);
    auto* grid1 = new QGridLayout(ui_.fraS1);
    grid1->addWidget(ui_.lbl1Type, 0, 0);
    grid1->addWidget(ui_.cbo1Type, 0, 1);
    grid1->addWidget(ui_.lbl1Name, 1, 0);
    grid1->addWidget(ui_.txt1Name, 1, 1);
    grid1->addWidget(ui_.lbl1About, 2, 0, 1, 2);
    grid1->addWidget(ui_.txt1About, 3, 0, 1, 2);
    // A download as the source: the wizard proposes from it and installs it.
    ui_.fra1Archive = new ArchivePanel(ui_.fraS1);
    grid1->addWidget(ui_.fra1Archive, 4, 0, 1, 2);
    grid1->addLayout(buttonRow(ui_.cmd1Prev, ui_.cmd1Next), 5, 0, 1, 2);
    grid1->setColumnStretch(1, 1);
    grid1->setRowStretch(3, 1);

    // Step 2.
    ui_.fraS2 = named(new QGroupBox(tr("Step 2: Install Files"), this), "fraS2");
    ui_.lbl2Where = named(new QLabel(tr("Install (unzip or use setup program) All Member Files "
                                        "To The Following Directory:"),
                                     ui_.fraS2),
                          "lbl2Where");
    ui_.lbl2Where->setWordWrap(true);
    ui_.txt2Where = named(new QLineEdit(ui_.fraS2), "txt2Where");
    ui_.txt2Where->setReadOnly(true);
    ui_.lbl2Copy = named(new ClickLabel(tr("(Copy Path to Clipboard)"), ui_.fraS2), "lbl2Copy");
    ui_.cmd2Prev = button("cmd2Prev", tr("Previous Step"), ui_.fraS2);
    ui_.cmd2Next = button("cmd2Next", tr("Next Step"), ui_.fraS2);
    auto* box2 = new QVBoxLayout(ui_.fraS2);
    box2->addWidget(ui_.lbl2Where);
    box2->addWidget(ui_.txt2Where);
    box2->addWidget(ui_.lbl2Copy, 0, Qt::AlignRight);
    box2->addLayout(buttonRow(ui_.cmd2Prev, ui_.cmd2Next));

    // Step 3.
    ui_.fraS3 = named(new QGroupBox(tr("Step 3: Extra Stuff (Both Optional)"), this), "fraS3");
    ui_.lbl3CCodes =
        named(new QLabel(tr("Compatibility Codes (Power Users; Separate With Spaces):"), ui_.fraS3),
              "lbl3CCodes");
    ui_.txt3CCodes = named(new QLineEdit(ui_.fraS3), "txt3CCodes");
    ui_.lbl3ReadMe =
        named(new QLabel(tr("Readme File (Plain Text Format Only):"), ui_.fraS3), "lbl3ReadMe");
    ui_.txt3ReadMe = named(new QLineEdit(ui_.fraS3), "txt3ReadMe");
    ui_.cmd3Browse = button("cmd3Browse", tr("Browse..."), ui_.fraS3);
    ui_.cmd3prev = button("cmd3prev", tr("Previous Step"), ui_.fraS3);
    ui_.cmd3next = button("cmd3next", tr("Finish"), ui_.fraS3);
    auto* box3 = new QVBoxLayout(ui_.fraS3);
    box3->addWidget(ui_.lbl3CCodes);
    box3->addWidget(ui_.txt3CCodes);
    box3->addWidget(ui_.lbl3ReadMe);
    auto* readMeRow = new QHBoxLayout;
    readMeRow->addWidget(ui_.txt3ReadMe, 1);
    readMeRow->addWidget(ui_.cmd3Browse);
    box3->addLayout(readMeRow);
    box3->addLayout(buttonRow(ui_.cmd3prev, ui_.cmd3next));

    // An enlarged wizard gives the room to the about text.
    wizard::stackSteps(this, kWidth, {ui_.fraS1, ui_.fraS2, ui_.fraS3}, ui_.fraS1, ui_.txt1About);

    // Each control with the step it belongs to, as pull() hands them to importer::GotoStep(). The
    // archive panel is left out: as a child of fraS1 it is greyed and hidden with it, and its list
    // keeps the visibility showListing() gave it.
    steps_ = {{ui_.fraS1, 1},      {ui_.lbl1Type, 1},   {ui_.cbo1Type, 1},   {ui_.lbl1Name, 1},
              {ui_.txt1Name, 1},   {ui_.lbl1About, 1},  {ui_.txt1About, 1},  {ui_.cmd1Prev, 1},
              {ui_.cmd1Next, 1},   {ui_.fraS2, 2},      {ui_.lbl2Where, 2},  {ui_.txt2Where, 2},
              {ui_.lbl2Copy, 2},   {ui_.cmd2Prev, 2},   {ui_.cmd2Next, 2},   {ui_.fraS3, 3},
              {ui_.lbl3CCodes, 3}, {ui_.txt3CCodes, 3}, {ui_.lbl3ReadMe, 3}, {ui_.txt3ReadMe, 3},
              {ui_.cmd3Browse, 3}, {ui_.cmd3prev, 3},   {ui_.cmd3next, 3}};
}

void frmAdd::connectWidgets()
{
    connect(ui_.cmd1Prev, &QPushButton::clicked, this, &frmAdd::cmd1Prev_Click);
    connect(ui_.cmd1Next, &QPushButton::clicked, this, &frmAdd::cmd1Next_Click);
    connect(ui_.fra1Archive->cmd1Archive, &QPushButton::clicked, this, &frmAdd::cmd1Archive_Click);
    connect(ui_.lbl2Copy, &ClickLabel::clicked, this, &frmAdd::lbl2Copy_Click);
    connect(ui_.cmd2Prev, &QPushButton::clicked, this, &frmAdd::cmd2Prev_Click);
    connect(ui_.cmd2Next, &QPushButton::clicked, this, &frmAdd::cmd2Next_Click);
    connect(ui_.cmd3Browse, &QPushButton::clicked, this, &frmAdd::cmd3Browse_Click);
    connect(ui_.cmd3prev, &QPushButton::clicked, this, &frmAdd::cmd3prev_Click);
    connect(ui_.cmd3next, &QPushButton::clicked, this, &frmAdd::cmd3next_Click);
    // A filter is used because eventFilter() needs the reason for the focus change, which the
    // box's own signals do not carry.
    ui_.txt1Name->installEventFilter(this);
}

bool frmAdd::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui_.txt1Name && event->type() == QEvent::FocusOut) {
        // Focus that moves to another control of the wizard, not the window losing the
        // foreground; and only after the name was edited, so tabbing through the box does
        // not append the same about text again.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const bool withinWindow = reason != Qt::ActiveWindowFocusReason &&
                                  reason != Qt::PopupFocusReason &&
                                  reason != Qt::MenuBarFocusReason;
        if (withinWindow && ui_.txt1Name->isModified()) {
            // Cleared before the handler runs, so another focus change while it is at work does
            // not start it again. Typing sets the mark; setText() in pull() does not.
            ui_.txt1Name->setModified(false);
            txt1Name_LostFocus();
        }
    }
    // The event is only watched, so the box still gets it and can finish its own focus handling.
    return QDialog::eventFilter(watched, event);
}

void frmAdd::push()
{
    // With nothing selected the data is invalid, and the wizard keeps the kind it had.
    if (const QVariant kind = ui_.cbo1Type->currentData(); kind.isValid())
        wizard_.cbo1Type = static_cast<catalogue::ReleaseKind>(kind.toInt());
    wizard_.txt1Name = toCore(ui_.txt1Name->text());
    wizard_.txt1About = toCoreLines(ui_.txt1About->toPlainText());
    wizard_.txt3CCodes = toCore(ui_.txt3CCodes->text());
    // The readme box shows a native path (or "Already There", in the person's language); the
    // wizard takes program paths.
    const QString readMe = ui_.txt3ReadMe->text();
    if (readMe.isEmpty())
        wizard_.txt3ReadMe.clear();
    else if (readMe == alreadyThere())
        wizard_.txt3ReadMe = importer::kReadMeAlreadyThere;
    else
        wizard_.txt3ReadMe = programPathFromNative(readMe);
    // Remembers what the box now stands for. pull() rewrites the box only when the wizard holds
    // something else, so a path typed by hand is not replaced by its converted form.
    pushedReadMe_ = wizard_.txt3ReadMe;
}

void frmAdd::pull()
{
    // A kind the box does not list gives index -1 and clears the selection.
    ui_.cbo1Type->setCurrentIndex(ui_.cbo1Type->findData(static_cast<int>(wizard_.cbo1Type)));
    // Boxes are set only when their text changes, so the cursor and edit marks stay.
    const QString name = fromCore(wizard_.txt1Name);
    if (ui_.txt1Name->text() != name)
        ui_.txt1Name->setText(name);
    const QString about = fromCoreLines(wizard_.txt1About);
    if (ui_.txt1About->toPlainText() != about)
        ui_.txt1About->setPlainText(about);
    // The folder to install into, as the person's file manager names it.
    ui_.txt2Where->setText(wizard_.txt2Where.empty() ? QString()
                                                     : nativeFromProgramPath(wizard_.txt2Where));
    const QString codes = fromCore(wizard_.txt3CCodes);
    if (ui_.txt3CCodes->text() != codes)
        ui_.txt3CCodes->setText(codes);
    // Compares with what was last pushed, not with the box's text, since the box shows a native
    // path or a translated word and the field holds neither.
    if (wizard_.txt3ReadMe != pushedReadMe_) {
        const std::string& r = wizard_.txt3ReadMe;
        ui_.txt3ReadMe->setText(r.empty()                            ? QString()
                                : r == importer::kReadMeAlreadyThere ? alreadyThere()
                                                                     : nativeFromProgramPath(r));
        pushedReadMe_ = r;
    }

    // Sets each control in the table anew on every pull, so a control that a handler disabled for
    // a while gets its proper state back here.
    importer::GotoStep(wizard_.step, steps_, [](QWidget* control, bool enabled, bool visible) {
        control->setEnabled(enabled);
        control->setVisible(visible);
    });
    // Has to follow GotoStep(), which goes by the step and could enable the readme box again.
    if (!wizard_.readMeBoxEnabled) {
        ui_.lbl3ReadMe->setEnabled(false);
        ui_.txt3ReadMe->setEnabled(false);
    }
    // A download fills step 1 in: its Next Step is what comes next.
    QWidget* first[] = {wizard_.archive ? static_cast<QWidget*>(ui_.cmd1Next) : ui_.txt1Name,
                        ui_.cmd2Next, ui_.txt3CCodes};
    // At step 2 the focus goes to first[1], which is cmd2Next. A step outside 1 to 3 gives null
    // and moves no focus. shownStep_ starts at 0, so the constructor's pull() already counts as
    // entering step 1.
    wizard::showStep(wizard_.step, shownStep_, {ui_.cmd1Next, ui_.cmd2Next, ui_.cmd3next},
                     wizard_.step >= 1 && wizard_.step <= 3 ? first[wizard_.step - 1] : nullptr);
}

// The order matters: without push() first, the action would work on old values and pull() would
// then write them over what the person typed.
template <class Action> void frmAdd::act(Action action)
{
    push();
    action();
    pull();
}

void frmAdd::GotoStep(std::int16_t stepNum)
{
    act([&] { wizard_.GotoStep(stepNum); });
}

void frmAdd::cmd1Prev_Click()
{
    // The wizard's own rule for cancelling runs before the dialog closes with a rejected result.
    act([&] { wizard_.cmd1Prev_Click(); });
    reject();
}

void frmAdd::cmd1Next_Click()
{
    // Enter in the name box leaves it no more than a click on the button does.
    if (ui_.txt1Name->isModified()) {
        // Does by hand what eventFilter() does when the focus leaves, so the name's rule has run
        // before the step is left. The mark is cleared first, so a later focus change does not run
        // it twice.
        ui_.txt1Name->setModified(false);
        txt1Name_LostFocus();
    }
    // Taken before the action, so the checks after it go by how the step began.
    const bool fromArchive = wizard_.archive.has_value();
    // While a download unpacks, the log window's close is the one way to stop it.
    if (fromArchive)
        ui_.fraS1->setEnabled(false);
    // No line here enables fraS1 again: the pull() inside act() sets it by the step the wizard has
    // reached.
    act([&] { wizard_.cmd1Next_Click(); });
    // The list stays, greyed with step 1, as the record of what was installed.
    if (fromArchive && wizard_.step == 2) {
        // Arriving at step 2 is the sign that the download was installed. The flag is not taken
        // back, so it still holds when the person cancels later, and installFromArchives() relies
        // on that.
        installed_ = true;
        ui_.lbl2Where->setText(tr("Korvan has installed the files of the download into the "
                                  "following directory; there is nothing more to unpack. "
                                  "Check them if you like, then go on with Next Step:"));
    }
    // The wizard stayed on step 1. showStep() moves the focus only when the step changes, so the
    // name box is given it here.
    if (wizard_.step == 1)
        ui_.txt1Name->setFocus();
}

// Reached from eventFilter() and from cmd1Next_Click(), both of which clear the box's edit mark
// first. The wizard may change name and about text here, and pull() shows the result.
void frmAdd::txt1Name_LostFocus()
{
    act([&] { wizard_.txt1Name_LostFocus(); });
}

void frmAdd::lbl2Copy_Click()
{
    // The path as shown: the native form a file manager or an unpacker takes.
    files_.host().setClipboard(toCore(ui_.txt2Where->text()));
}

void frmAdd::cmd2Prev_Click()
{
    act([&] { wizard_.cmd2Prev_Click(); });
}

void frmAdd::cmd2Next_Click()
{
    act([&] { wizard_.cmd2Next_Click(); });
}

void frmAdd::cmd3Browse_Click()
{
    OpenFileRequest request;
    request.title = trMessage(Message(MsgId::ReadmeDialogTitle));
    request.filter = qtFilterList(trMessage(Message(MsgId::ReadmeDialogFilter)));
    // Browsing starts in the release's own folder, taken from step 2's box because the request
    // wants a native path.
    request.startFolder = ui_.txt2Where->text();
    const std::optional<QString> chosen = openFile_(request, this);
    if (!chosen)
        return;
    // The path goes through the box on purpose: push() inside act() turns it into a program path,
    // so the wizard's field already holds the converted form when the action reads it.
    ui_.txt3ReadMe->setText(*chosen);
    act([&] { wizard_.cmd3Browse_Chosen(wizard_.txt3ReadMe); });
    ui_.cmd3next->setFocus(); // Enter finishes now, rather than browsing again
}

void frmAdd::cmd3prev_Click()
{
    act([&] { wizard_.cmd3prev_Click(); });
}

void frmAdd::cmd3next_Click()
{
    act([&] { wizard_.cmd3next_Click(); });
    // Without closed set the dialog stays open on the state pull() has just shown.
    if (wizard_.closed)
        accept();
}

void frmAdd::takeArchive(importer::ArchivePlan plan)
{
    // The listing is read before the plan is moved into the wizard on the next line.
    ui_.fra1Archive->showListing(plan.listing());
    act([&] { wizard_.takeArchive(std::move(plan)); });
    // pull() leaves the focus alone when step 1 was already showing, so it has to be set here.
    ui_.cmd1Next->setFocus(); // Enter goes on, rather than choosing a download again
}

void frmAdd::cmd1Archive_Click()
{
    const std::optional<QString> chosen = ui_.fra1Archive->choose();
    if (!chosen)
        return;
    // While the download is read, the log window's close is the one way to stop it.
    ui_.fraS1->setEnabled(false);
    auto plan = readArchive(files_, *chosen);
    // Needed for a failed or cancelled reading as well, where no pull() follows to enable the step
    // again.
    ui_.fraS1->setEnabled(true);
    if (plan)
        takeArchive(std::move(*plan));
}

} // namespace korvan::ui
