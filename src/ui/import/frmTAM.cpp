/*
 * Puts a three-step dialog in front of a core wizard object that holds the state and takes the
 * decisions. Each button slot goes through act(), which copies the two combo choices into the
 * wizard, calls the wizard's method for that button, and copies the outcome back into the widgets.
 * The widgets are therefore only a picture of the wizard: step, location and file list are read
 * from it again on every pull(). The window itself adds the file dialog, the native spelling of
 * the chosen path, and the closing of the dialog.
 */
#include "ui/import/frmTAM.h"

#include "import/WizardRules.h"
#include "ui/import/WizardWidgets.h"
#include "ui/tools/MessageText.h"
#include "ui/tools/TextCodec.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvan::ui {

namespace {

constexpr int kWidth = 440;

using wizard::button;
using wizard::buttonRow;
using wizard::named;

} // namespace

frmTAM::frmTAM(const fs::FileOps& files, const std::string& taDir, QWidget* parent)
    : QDialog(parent), wizard_(files, taDir)
{
    // The order matters: connecting needs the buttons to exist, and pull() writes to the widgets
    // and uses steps_, both filled by createWidgets(). The last call brings the freshly built
    // controls to the wizard's current step.
    createWidgets();
    connectWidgets();
    pull();
}

void frmTAM::run(const fs::FileOps& files, const std::string& taDir, QWidget* parent)
{
    files.host().tell(importer::kTamOpeningNotice);
    // The dialog lives on the stack, so it and its child widgets go when run() returns. The result
    // of exec() is not used: Cancel and Finish look alike to the caller.
    frmTAM wizard(files, taDir, parent);
    wizard.exec();
}

void frmTAM::createWidgets()
{
    setObjectName(QStringLiteral("frmTAM"));
    setWindowTitle(trMessage(importer::kTamWindowTitle));

    ui_.fra1step = named(new QGroupBox(tr("Step 1: Select Types"), this), "fra1step");
    ui_.lbl1TAMtype = named(new QLabel(tr("TAM Release Type:"), ui_.fra1step), "lbl1TAMtype");
    ui_.cbo1TAMtype = named(new QComboBox(ui_.fra1step), "cbo1TAMtype");
    for (const auto& type : importer::tamTypes())
        ui_.cbo1TAMtype->addItem(QString::fromUtf8(type.item));
    // A combo box selects its first item by itself when items are added, so that choice is taken
    // away again. Index -1 makes push() leave the wizard's type empty until the person has chosen;
    // the KVN box below works the same way.
    ui_.cbo1TAMtype->setCurrentIndex(-1);
    ui_.lbl1KVNtype = named(new QLabel(tr("KVN Release Type:"), ui_.fra1step), "lbl1KVNtype");
    ui_.cbo1KVNtype = named(new QComboBox(ui_.fra1step), "cbo1KVNtype");
    for (const auto& kind : importer::kvnKindItems())
        ui_.cbo1KVNtype->addItem(QString::fromUtf8(kind.item));
    ui_.cbo1KVNtype->setCurrentIndex(-1);
    ui_.cmd1Prev = button("cmd1Prev", tr("Cancel"), ui_.fra1step);
    ui_.cmd1Next = button("cmd1Next", tr("Next"), ui_.fra1step);
    auto* grid1 = new QGridLayout(ui_.fra1step);
    grid1->addWidget(ui_.lbl1TAMtype, 0, 0);
    grid1->addWidget(ui_.cbo1TAMtype, 0, 1);
    grid1->addWidget(ui_.lbl1KVNtype, 1, 0);
    grid1->addWidget(ui_.cbo1KVNtype, 1, 1);
    grid1->addLayout(buttonRow(ui_.cmd1Prev, ui_.cmd1Next), 2, 0, 1, 2);
    grid1->setColumnStretch(1, 1);

    ui_.fra2step = named(new QGroupBox(tr("Step 2: Locate TAM Data File"), this), "fra2step");
    ui_.txt2Loc = named(new QLineEdit(ui_.fra2step), "txt2Loc");
    ui_.txt2Loc->setReadOnly(true);
    ui_.cmd2Browse = button("cmd2Browse", tr("Browse..."), ui_.fra2step);
    ui_.cmd2Prev = button("cmd2Prev", tr("Back"), ui_.fra2step);
    ui_.cmd2Next = button("cmd2Next", tr("Next"), ui_.fra2step);
    auto* box2 = new QVBoxLayout(ui_.fra2step);
    auto* locRow = new QHBoxLayout;
    locRow->addWidget(ui_.txt2Loc, 1);
    locRow->addWidget(ui_.cmd2Browse);
    box2->addLayout(locRow);
    box2->addLayout(buttonRow(ui_.cmd2Prev, ui_.cmd2Next));

    ui_.fra3step = named(new QGroupBox(tr("Step 3: Finsihed!"), this), "fra3step");
    ui_.lbl3info =
        named(new QLabel(tr("The Following Files Were Added To Your TA Directory:"), ui_.fra3step),
              "lbl3info");
    ui_.lst3files = named(new QListWidget(ui_.fra3step), "lst3files");
    ui_.lst3files->setFixedHeight(120); // as designed, until the size is known
    ui_.cmd3prev = button("cmd3prev", tr("Back"), ui_.fra3step);
    ui_.cmd3next = button("cmd3next", tr("Finish"), ui_.fra3step);
    auto* box3 = new QVBoxLayout(ui_.fra3step);
    box3->addWidget(ui_.lbl3info);
    box3->addWidget(ui_.lst3files);
    box3->addLayout(buttonRow(ui_.cmd3prev, ui_.cmd3next));

    // An enlarged wizard gives the room to the list of the files added.
    wizard::stackSteps(this, kWidth, {ui_.fra1step, ui_.fra2step, ui_.fra3step}, ui_.fra3step,
                       ui_.lst3files);

    // pull() hands this table to importer::GotoStep, whose callback enables and shows or hides the
    // controls. A control added to a step needs an entry here too, or its state is not set with
    // the others.
    steps_ = {{ui_.fra1step, 1},    {ui_.lbl1TAMtype, 1}, {ui_.cbo1TAMtype, 1},
              {ui_.lbl1KVNtype, 1}, {ui_.cbo1KVNtype, 1}, {ui_.cmd1Prev, 1},
              {ui_.cmd1Next, 1},    {ui_.fra2step, 2},    {ui_.txt2Loc, 2},
              {ui_.cmd2Browse, 2},  {ui_.cmd2Prev, 2},    {ui_.cmd2Next, 2},
              {ui_.fra3step, 3},    {ui_.lbl3info, 3},    {ui_.lst3files, 3},
              {ui_.cmd3prev, 3},    {ui_.cmd3next, 3}};
}

void frmTAM::connectWidgets()
{
    connect(ui_.cmd1Prev, &QPushButton::clicked, this, &frmTAM::cmd1Prev_Click);
    connect(ui_.cmd1Next, &QPushButton::clicked, this, &frmTAM::cmd1Next_Click);
    connect(ui_.cmd2Browse, &QPushButton::clicked, this, &frmTAM::cmd2Browse_Click);
    connect(ui_.cmd2Prev, &QPushButton::clicked, this, &frmTAM::cmd2Prev_Click);
    connect(ui_.cmd2Next, &QPushButton::clicked, this, &frmTAM::cmd2Next_Click);
    connect(ui_.cmd3prev, &QPushButton::clicked, this, &frmTAM::cmd3prev_Click);
    connect(ui_.cmd3next, &QPushButton::clicked, this, &frmTAM::cmd3next_Click);
}

void frmTAM::push()
{
    // The boxes were filled in the order of tamTypes() and kvnKindItems(), so an index leads
    // straight back to its entry; sorting a box would break this. The old choice is reset first,
    // so index -1 leaves the optional empty rather than keeping an earlier value.
    const int type = ui_.cbo1TAMtype->currentIndex();
    wizard_.cbo1TAMtype.reset();
    if (type >= 0 && type < static_cast<int>(importer::tamTypes().size()))
        wizard_.cbo1TAMtype = importer::tamTypes()[static_cast<std::size_t>(type)].type;
    const int kind = ui_.cbo1KVNtype->currentIndex();
    wizard_.cbo1KVNtype.reset();
    if (kind >= 0 && kind < static_cast<int>(importer::kvnKindItems().size()))
        wizard_.cbo1KVNtype = importer::kvnKindItems()[static_cast<std::size_t>(kind)].kind;
}

void frmTAM::pull()
{
    // Three cases, tried in order: the path picked in the dialog appears in its native spelling,
    // an unset location shows a fixed text, and anything else shows the wizard's own path. The
    // test for empty keeps two empty strings from counting as a match before a file was picked.
    ui_.txt2Loc->setText(!chosenProgramPath_.empty() && wizard_.txt2Loc == chosenProgramPath_
                             ? chosenNativePath_
                         : wizard_.txt2LocUnset ? trMessage(Message(MsgId::TamLocationText))
                                                : fromCore(wizard_.txt2Loc));
    // Rebuilt from nothing, since pull() runs after every action and would otherwise add the same
    // files again.
    ui_.lst3files->clear();
    for (const auto& entry : wizard_.lst3files)
        ui_.lst3files->addItem(fromCore(entry));
    importer::GotoStep(wizard_.step, steps_, [](QWidget* control, bool enabled, bool visible) {
        control->setEnabled(enabled);
        control->setVisible(visible);
    });
    // Indexed by step - 1: step 2 gives first[1], the Browse button. A step outside 1 to 3 passes
    // a null pointer instead of reading beyond the array.
    QWidget* first[] = {ui_.cbo1TAMtype, ui_.cmd2Browse, ui_.cmd3next};
    wizard::showStep(wizard_.step, shownStep_, {ui_.cmd1Next, ui_.cmd2Next, ui_.cmd3next},
                     wizard_.step >= 1 && wizard_.step <= 3 ? first[wizard_.step - 1] : nullptr);
}

template <class Action> void frmTAM::act(Action action)
{
    // The wizard must see the current combo choices before the action runs, and the widgets must
    // follow whatever it changed. The action runs at once, so callers may capture locals by
    // reference.
    push();
    action();
    pull();
}

void frmTAM::GotoStep(std::int16_t stepNum)
{
    act([&] { wizard_.GotoStep(stepNum); });
}

void frmTAM::cmd1Prev_Click()
{
    act([&] { wizard_.cmd1Prev_Click(); });
    reject();
}

void frmTAM::cmd1Next_Click()
{
    act([&] { wizard_.cmd1Next_Click(); });
    // The pull() in act() has already run, so forgetting the picked path counts from the next one:
    // the location is then shown as the wizard has it, until Browse picks a file anew.
    if (wizard_.step == 2)
        chosenProgramPath_.clear();
}

void frmTAM::cmd2Browse_Click()
{
    OpenFileRequest request;
    request.objectName = QStringLiteral("cdgTAM");
    request.title = trMessage(wizard_.browseTitle());
    const QString pattern = fromCore(wizard_.tamPattern);
    request.filter = qtFilterList(fromCore(wizard_.browseFilterName()) + QChar(u'|') + pattern);
    // The suffix is wanted without wildcard and dot: "*.abc" gives "abc". A pattern of another
    // form is passed on whole.
    request.defaultSuffix = pattern.startsWith(QStringLiteral("*.")) ? pattern.mid(2) : pattern;
    const std::optional<QString> chosen = openFile_(request, this);
    if (!chosen)
        return;
    // Both spellings are stored before act(), because its pull() compares the wizard's location
    // with chosenProgramPath_ to decide whether to show the native one.
    chosenNativePath_ = *chosen;
    chosenProgramPath_ = programPathFromNative(*chosen);
    act([&] {
        wizard_.cmd2Browse_Chosen(chosenProgramPath_, toCore(QFileInfo(*chosen).fileName()));
    });
    ui_.cmd2Next->setFocus(); // Enter goes on, rather than browsing again
}

void frmTAM::cmd2Prev_Click()
{
    act([&] { wizard_.cmd2Prev_Click(); });
}

void frmTAM::cmd2Next_Click()
{
    act([&] { wizard_.cmd2Next_Click(); });
}

void frmTAM::cmd3prev_Click()
{
    act([&] { wizard_.cmd3prev_Click(); });
}

void frmTAM::cmd3next_Click()
{
    act([&] { wizard_.cmd3next_Click(); });
    // The wizard decides whether Finish ends the run; while closed is false the dialog stays open.
    if (wizard_.closed)
        accept();
}

} // namespace korvan::ui
