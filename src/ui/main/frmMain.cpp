#include "ui/main/frmMain.h"

#include "catalogue/ReleaseKind.h"
#include "fs/NameList.h"
#include "ui/import/ArchiveImport.h"
#include "ui/import/frmAdd.h"
#include "ui/import/frmTAM.h"
#include "ui/main/SetupTools.h"
#include "ui/tools/ClickLabel.h"
#include "ui/tools/ConflictTools.h"
#include "ui/tools/MessageText.h"
#include "ui/tools/ProgramIcon.h"
#include "ui/tools/TextCodec.h"
#include "ui/tools/frmCheck.h"
#include "ui/tools/frmFList.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace korvan::ui {

using engine::Next;

namespace {

// The window's texts from the core are messages: the core's own words translated, names
// and the authors' descriptions shown as written.
QString q(const Message& text)
{
    return trMessage(text);
}

template <class W> W* named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QLineEdit* summaryBox(const char* name, const QString& text)
{
    auto* box = named(new QLineEdit(text), name);
    box->setReadOnly(true);
    // Read by a click or a screen reader; the Tab key passes over it.
    box->setFocusPolicy(Qt::ClickFocus);
    return box;
}

// Holds one growing control and gives it the largest height that is a multiple of 4, so
// the window's heights stay on the 4-pixel grid at every size the person drags it to.
class FourPixelRows : public QWidget
{
public:
    explicit FourPixelRows(QWidget* child) : child_(child)
    {
        child->setParent(this);
        setSizePolicy(child->sizePolicy());
    }
    QSize sizeHint() const override { return child_->sizeHint(); }
    QSize minimumSizeHint() const override
    {
        return child_->minimumSize().expandedTo(child_->minimumSizeHint());
    }

protected:
    void resizeEvent(QResizeEvent*) override
    {
        child_->setGeometry(0, 0, width(), height() / 4 * 4);
    }

private:
    QWidget* child_;
};

// The tab a window state names, by its key.
const char* tabKey(std::size_t tab)
{
    return catalogue::kinds()[tab].tabKey;
}

} // namespace

frmMain::frmMain(engine::Session& session, QWidget* parent)
    : QMainWindow(parent), session_(session), model_(std::make_unique<engine::MainModel>(session))
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowIcon(programIcon());
    createWidgets();
    createMenus();
    connectWidgets();
    endProgram = [] { QCoreApplication::exit(0); };
    openAddWizard = [this](const std::string& kindWord) {
        auto kind = catalogue::kindFromShortWord(kindWord);
        if (!kind)
            return;
        frmAdd wizard(session_.files(), session_.cat().taDir, *kind, this);
        wizard.exec();
    };
    openTamConverter = [this] { frmTAM::run(session_.files(), session_.cat().taDir, this); };
    askFileListPath = [this](const QString& suggested) -> std::optional<QString> {
        const QString chosen = QFileDialog::getSaveFileName(this, tr("Save the File List As"),
                                                            suggested, tr("Text Files (*.txt)"));
        if (chosen.isEmpty())
            return std::nullopt;
        return chosen;
    };
    // The clash rules and the setup preview live in windows of their own.
    addConflictTools(this, session_, ui_.mnuUtilities, ui_.cmdGo, [this] { return busy(); });
    nameControls();
}

frmMain::~frmMain() = default;

void frmMain::createWidgets()
{
    const engine::MainView design; // the texts as the window is designed
    // The captions of the first tab from the start: the designed placeholders are never
    // shown.
    const engine::TabTexts first = engine::tabTexts(catalogue::ReleaseKind::TC);
    auto* central = named(new QWidget(this), "centralWidget");
    setCentralWidget(central);

    QFont bold = font();
    bold.setBold(true);

    ui_.tspMain = named(new QTabBar, "tspMain");
    for (size_t i = 0; i < engine::tabCaptions().size(); ++i) {
        const int tab = ui_.tspMain->addTab(q(Message(catalogue::kinds()[i].tabMsg)));
        ui_.tspMain->setTabData(tab, QString::fromLatin1(tabKey(i)));
    }
    ui_.tspMain->setExpanding(false);
    ui_.tspMain->setUsesScrollButtons(false); // all six tabs always in view
    ui_.tspMain->setDrawBase(false);

    ui_.lblList = named(new QLabel(q(first.lblList)), "lblList");
    ui_.lblList->setFont(bold);
    ui_.txtFilter = named(new QLineEdit, "txtFilter");
    ui_.txtFilter->setPlaceholderText(tr("Type to filter the list (Esc clears)"));
    ui_.txtFilter->setClearButtonEnabled(true);
    ui_.lblFilterCount = named(new QLabel, "lblFilterCount");
    ui_.lstList = named(new QListWidget, "lstList");
    ui_.lstList->setSelectionMode(QAbstractItemView::SingleSelection);
    ui_.lstList->setMinimumSize(300, 292);

    ui_.lblAbout = named(new QLabel(q(design.lblAbout)), "lblAbout");
    ui_.lblAbout->setFont(bold);
    ui_.txtAbout = named(new QPlainTextEdit, "txtAbout");
    ui_.txtAbout->setReadOnly(true);
    ui_.txtAbout->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ui_.txtAbout->setMinimumSize(340, 192);
    ui_.lblEditAbout = named(new ClickLabel(tr("(Edit About Text)")), "lblEditAbout");
    ui_.lblCCodes = named(new QLabel(tr("Compatibility Codes:")), "lblCCodes");
    ui_.lblCCodes->setFont(bold);
    ui_.txtCCodes = named(new QLineEdit, "txtCCodes");
    ui_.txtCCodes->setReadOnly(true);
    ui_.txtCCodes->setFocusPolicy(Qt::ClickFocus);
    ui_.lblEditCCodes = named(new ClickLabel(tr("(Edit CCodes)")), "lblEditCCodes");
    ui_.lblRename = named(new ClickLabel(q(first.lblRename)), "lblRename");
    ui_.cmdReadme = named(new QPushButton(q(design.cmdReadme)), "cmdReadme");
    ui_.cmdReadme->setEnabled(design.cmdReadmeEnabled);
    ui_.cmdExplore = named(new QPushButton(q(first.cmdExplore)), "cmdExplore");
    ui_.cmdRemove = named(new QPushButton(q(first.cmdRemove)), "cmdRemove");
    ui_.cmdAdd = named(new QPushButton(q(first.cmdAdd)), "cmdAdd");
    ui_.cmdHelp = named(new QPushButton(q(first.cmdHelp)), "cmdHelp");

    ui_.fraCurrSetup = named(new QGroupBox(tr("Current Setup:")), "fraCurrSetup");
    QFont serif = font();
    serif.setStyleHint(QFont::Serif);
    serif.setFamily(QStringLiteral("Serif"));
    serif.setBold(true);
    ui_.fraCurrSetup->setFont(serif);
    ui_.lblSelTC = named(new QLabel(tr("TC:")), "lblSelTC");
    ui_.txtSelTC = summaryBox("txtSelTC", fromCore(catalogue::kDefaultTC));
    ui_.lblSelAI = named(new QLabel(tr("AI:")), "lblSelAI");
    ui_.txtSelAI = summaryBox("txtSelAI", fromCore(catalogue::kDefaultAI));
    ui_.lblSelRace = named(new QLabel(tr("Races:")), "lblSelRace");
    ui_.txtSelRaces = summaryBox("txtSelRaces", q(Message(MsgId::RacesEnabled, 0)));
    ui_.lblSelMods = named(new QLabel(tr("Mods:")), "lblSelMods");
    ui_.txtSelMods = summaryBox("txtSelMods", q(Message(MsgId::DesignModsEnabled, 0)));
    ui_.lblSelMaps = named(new QLabel(tr("Maps:")), "lblSelMaps");
    ui_.txtSelMaps = summaryBox("txtSelMaps", q(Message(MsgId::DesignMapsEnabled, 0)));
    ui_.lblSelUnits = named(new QLabel(tr("Units:")), "lblSelUnits");
    ui_.txtSelUnits = summaryBox("txtSelUnits", q(Message(MsgId::DesignUnitsEnabled, 0)));

    ui_.cmdGo = named(new QPushButton(q(engine::launchCaption(catalogue::kDefaultTC))), "cmdGo");
    QFont launch = bold;
    launch.setPointSizeF(launch.pointSizeF() * 1.25);
    ui_.cmdGo->setFont(launch);
    ui_.cmdGo->setDefault(true);
    ui_.cmdGo->setMinimumSize(220, 76);
    ui_.cmdRevert = named(new QPushButton(tr("Revert to Cavedog Settings")), "cmdRevert");
    ui_.cmdClean = named(new QPushButton(tr("Clean TA Directory")), "cmdClean");

    // Left: the tabs, the filter and the list. Right: the information panel and the release
    // commands. The list and the about text take what the window has to spare.
    setupTools_ = new SetupTools(*model_, this);
    setupTools_->selectionReplaced = [this] { mirror(); };
    auto* left = new QVBoxLayout;
    left->addWidget(setupTools_->controls().fraProfile);
    left->addWidget(ui_.tspMain);
    left->addWidget(ui_.lblList);
    auto* filter = new QHBoxLayout;
    filter->addWidget(ui_.txtFilter, 1);
    filter->addWidget(ui_.lblFilterCount);
    left->addLayout(filter);
    left->addWidget(new FourPixelRows(ui_.lstList), 1);

    auto* right = new QVBoxLayout;
    right->addWidget(ui_.lblAbout);
    right->addWidget(new FourPixelRows(ui_.txtAbout), 1);
    right->addWidget(ui_.lblEditAbout, 0, Qt::AlignRight);
    auto* codes = new QHBoxLayout;
    codes->addWidget(ui_.lblCCodes);
    codes->addWidget(ui_.txtCCodes, 1);
    right->addLayout(codes);
    auto* links = new QHBoxLayout;
    links->addWidget(ui_.lblRename);
    links->addStretch(1);
    links->addWidget(ui_.lblEditCCodes);
    right->addLayout(links);
    auto* buttons = new QGridLayout;
    buttons->addWidget(ui_.cmdReadme, 0, 0);
    buttons->addWidget(ui_.cmdExplore, 0, 1);
    buttons->addWidget(ui_.cmdHelp, 0, 2);
    buttons->addWidget(ui_.cmdRemove, 1, 0);
    buttons->addWidget(ui_.cmdAdd, 1, 1);
    right->addLayout(buttons);

    auto* top = new QHBoxLayout;
    top->addLayout(left, 1);
    top->addLayout(right, 1);

    auto* setup = new QGridLayout(ui_.fraCurrSetup);
    const std::pair<QLabel*, QLineEdit*> rows[] = {
        {ui_.lblSelTC, ui_.txtSelTC},      {ui_.lblSelAI, ui_.txtSelAI},
        {ui_.lblSelRace, ui_.txtSelRaces}, {ui_.lblSelMods, ui_.txtSelMods},
        {ui_.lblSelMaps, ui_.txtSelMaps},  {ui_.lblSelUnits, ui_.txtSelUnits}};
    for (int i = 0; i < 6; ++i) {
        setup->addWidget(rows[i].first, i % 3, (i / 3) * 2);
        setup->addWidget(rows[i].second, i % 3, (i / 3) * 2 + 1);
    }
    setup->setColumnStretch(1, 1);
    setup->setColumnStretch(3, 1);

    auto* launchColumn = new QVBoxLayout;
    launchColumn->addWidget(ui_.cmdGo, 1);
    launchColumn->addWidget(ui_.cmdRevert);
    launchColumn->addWidget(ui_.cmdClean);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(ui_.fraCurrSetup, 1);
    bottom->addWidget(setupTools_->controls().lblSetupCode, 0, Qt::AlignVCenter);
    bottom->addLayout(launchColumn);

    auto* all = new QVBoxLayout(central);
    all->addLayout(top, 1);
    all->addLayout(bottom);
    // The window's minimum is what its layout needs, measured anew whenever a caption or a
    // font changes: captions are as wide as the fonts at hand make them (another system's
    // fonts, a translation), never a number fixed once.
    layout()->setSizeConstraint(QLayout::SetMinimumSize);
    // A long release name is cut at the panel's edge rather than widening the window.
    ui_.lblAbout->setMinimumWidth(1);

    // The frame's serif face is for its caption only: its boxes keep the window's face,
    // every property set so that nothing is taken from the frame.
    QFont plain = font();
    plain.setFamily(plain.family());
    plain.setBold(false);
    plain.setPointSizeF(plain.pointSizeF());
    plain.setStyleHint(plain.styleHint());
    for (int i = 0; i < 6; ++i) {
        rows[i].first->setFont(plain);
        rows[i].second->setFont(plain);
    }

    // Keyboard order: the profile box, tabs, filter, list, then the panel and the commands as
    // they read; the setup code comes after the Launch button.
    const auto& tools = setupTools_->controls();
    setTabOrder(tools.cboProfile, tools.cmdProfileSaveAs);
    setTabOrder(tools.cmdProfileSaveAs, tools.cmdProfileRename);
    setTabOrder(tools.cmdProfileRename, tools.cmdProfileDelete);
    setTabOrder(tools.cmdProfileDelete, ui_.tspMain);
    setTabOrder(ui_.cmdGo, tools.lblSetupCode);
    setTabOrder(ui_.tspMain, ui_.txtFilter);
    setTabOrder(ui_.txtFilter, ui_.lstList);
    setTabOrder(ui_.lstList, ui_.txtAbout);
    setTabOrder(ui_.txtAbout, ui_.lblEditAbout);
    setTabOrder(ui_.lblEditAbout, ui_.lblRename);
    setTabOrder(ui_.lblRename, ui_.lblEditCCodes);
    setTabOrder(ui_.lblEditCCodes, ui_.cmdReadme);

    // What choosing a total conversion unticked stays in view until the next such click.
    ui_.lblNotice = named(new QLabel, "lblNotice");
    ui_.lblNotice->setWordWrap(true);
    statusBar()->addWidget(ui_.lblNotice, 1);
    statusBar()->setSizeGripEnabled(false);
}

void frmMain::createMenus()
{
    auto menu = [this](const char* name, const QString& title) {
        QMenu* m = menuBar()->addMenu(title);
        m->setObjectName(QString::fromLatin1(name));
        return m;
    };
    auto item = [this](QMenu* m, const char* name, const QString& text, const QKeySequence& key,
                       bool enabled) {
        QAction* a = m->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
        a->setEnabled(enabled);
        addAction(a); // shortcuts work while the menus are closed
        return a;
    };
    const QKeySequence none;
    auto keys = [](const char* k) { return QKeySequence(QString::fromLatin1(k)); };

    ui_.mnuMain = menu("mnuMain", tr("&Main"));
    ui_.mnuFLaunch = item(ui_.mnuMain, "mnuFLaunch", tr("&Launch TA"), keys("Ctrl+G"), true);
    ui_.mnuFRevert = item(ui_.mnuMain, "mnuFRevert", tr("&Revert"), keys("Ctrl+R"), true);
    setupTools_->addMenuEntries(ui_.mnuMain);
    ui_.mnuFExitKVN = item(ui_.mnuMain, "mnuFExitKVN", tr("&Exit KVN"), keys("Ctrl+Q"), true);

    ui_.mnuUtilities = menu("mnuUtilities", tr("&Utilities"));
    // Ctrl+F finds in the list (the Release menu); the lister has a key of its own.
    ui_.mnuUfilelister =
        item(ui_.mnuUtilities, "mnuUfilelister", tr("&File Lister..."), keys("Ctrl+L"), true);
    ui_.mnuUconverter =
        item(ui_.mnuUtilities, "mnuUconverter", tr("&Add TAM Release"), keys("Ctrl+N"), true);
    // Installing a release from its download; dropping downloads on the window does the same.
    ui_.mnuUarchive =
        item(ui_.mnuUtilities, "mnuUarchive", tr("&Install From Archive..."), none, true);
    connect(ui_.mnuUarchive, &QAction::triggered, this, &frmMain::mnuUarchive_Click);
    setAcceptDrops(true);
    ui_.mnuUundoClean = item(ui_.mnuUtilities, "mnuUundoClean", tr("&Undo Last Clean"), none, true);
    connect(ui_.mnuUundoClean, &QAction::triggered, this, &frmMain::mnuUundoClean_Click);
    // The game folder compared with its baseline, in a window of its own.
    frmCheck::addMenuEntry(ui_.mnuUtilities, this, session_.cat().taDir, session_.selfProgram);

    ui_.mnuMenuModifier = menu("mnuMenuModifier", tr("&Menu Modifier"));
    ui_.mnuMMenable =
        item(ui_.mnuMenuModifier, "mnuMMenable", tr("&Use zoMenuMod"), keys("Ctrl+M"), true);
    ui_.mnuMMsettings = item(ui_.mnuMenuModifier, "mnuMMsettings",
                             tr(" (Requires 1024x768 Res. Minimum)"), none, false);
    ui_.mnuMMsmall = item(ui_.mnuMenuModifier, "mnuMMsmall",
                          tr("&Small Version (800x600 Res. Min.)"), none, false);
    ui_.mnuMMcompress =
        item(ui_.mnuMenuModifier, "mnuMMcompress", tr("&Compress Menus"), none, false);
    for (QAction* a : {ui_.mnuMMenable, ui_.mnuMMsmall, ui_.mnuMMcompress})
        a->setCheckable(true);

    ui_.mnuSettings = menu("mnuSettings", tr("&Conflict Finder"));
    ui_.mnuFCweapon =
        item(ui_.mnuSettings, "mnuFCweapon", tr("&Weapon ID Conflicts..."), keys("Ctrl+W"), true);
    ui_.mnuFCunit =
        item(ui_.mnuSettings, "mnuFCunit", tr("&Unit ID Conflicts..."), keys("Ctrl+U"), false);
    ui_.mnuFCbuild =
        item(ui_.mnuSettings, "mnuFCbuild", tr("&Build Menu Conflicts..."), keys("Ctrl+B"), false);
    for (QAction* a : {ui_.mnuFCunit, ui_.mnuFCbuild})
        a->setStatusTip(tr("This check is not part of this version of Korvan."));
    ui_.mnuMMsettings->setStatusTip(tr("The menu modifier's menus need a screen of 1024x768 "
                                       "(the small version 800x600)."));

    ui_.mnuHelp = menu("mnuHelp", tr("&Help"));
    ui_.mnuHKVNHelp = item(ui_.mnuHelp, "mnuHKVNHelp", tr("&Help"), QKeySequence(Qt::Key_F1), true);
    ui_.mnuHAboutKVN = item(ui_.mnuHelp, "mnuHAboutKVN", tr("&About"), keys("Ctrl+A"), true);
    createReleaseMenu();
}

void frmMain::createReleaseMenu()
{
    // After "Main": what the list and the panel's links do, each with its key.
    ui_.mnuRelease = new QMenu(tr("&Release"), this);
    ui_.mnuRelease->setObjectName(QStringLiteral("mnuRelease"));
    menuBar()->insertMenu(ui_.mnuUtilities->menuAction(), ui_.mnuRelease);
    auto item = [this](const char* name, const QString& text, const QList<QKeySequence>& keys) {
        QAction* a = ui_.mnuRelease->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcuts(keys);
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
        return a;
    };
    auto key = [](const char* k) { return QKeySequence(QString::fromLatin1(k)); };
    ui_.mnuRFilter = item("mnuRFilter", tr("&Find in the List"), {QKeySequence::Find});
    ui_.mnuRNextTab = item("mnuRNextTab", tr("&Next Tab"), {key("Ctrl+Tab"), key("Ctrl+PgDown")});
    // Shift with Tab comes as Backtab on some systems: both are taken.
    ui_.mnuRPrevTab =
        item("mnuRPrevTab", tr("&Previous Tab"),
             {key("Ctrl+Shift+Tab"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
              key("Ctrl+PgUp")});
    ui_.mnuRelease->addSeparator();
    ui_.mnuRRename = item("mnuRRename", tr("&Rename..."), {QKeySequence(Qt::Key_F2)});
    ui_.mnuREditAbout = item("mnuREditAbout", tr("Edit &About Text"), {key("Ctrl+I")});
    ui_.mnuREditCCodes =
        item("mnuREditCCodes", tr("Edit &Compatibility Codes"), {key("Ctrl+Shift+I")});
}

void frmMain::nameControls()
{
    // Labels name the boxes beside them; a box whose label changes with the tab or the
    // entry is named again as it changes (mirror).
    ui_.lblList->setBuddy(ui_.lstList);
    ui_.lblAbout->setBuddy(ui_.txtAbout);
    ui_.lblCCodes->setBuddy(ui_.txtCCodes);
    // (A tab strip is named by its current tab.)
    ui_.tspMain->setAccessibleDescription(tr("Release kind"));
    ui_.txtFilter->setAccessibleName(tr("Filter the list"));
    ui_.txtCCodes->setAccessibleName(tr("Compatibility codes of this release"));
    ui_.lblFilterCount->setAccessibleDescription(tr("Entries shown")); // its text is the count
    const std::pair<QLabel*, QLineEdit*> summary[] = {
        {ui_.lblSelTC, ui_.txtSelTC},      {ui_.lblSelAI, ui_.txtSelAI},
        {ui_.lblSelRace, ui_.txtSelRaces}, {ui_.lblSelMods, ui_.txtSelMods},
        {ui_.lblSelMaps, ui_.txtSelMaps},  {ui_.lblSelUnits, ui_.txtSelUnits}};
    const QString roles[] = {tr("Chosen total conversion"),
                             tr("Chosen AI"),
                             tr("Chosen races"),
                             tr("Chosen mods"),
                             tr("Chosen maps"),
                             tr("Chosen units")};
    for (size_t i = 0; i < std::size(summary); ++i) {
        summary[i].first->setBuddy(summary[i].second);
        summary[i].second->setAccessibleName(roles[i]);
    }
    ui_.lblNotice->setAccessibleDescription(tr("Notice"));
}

void frmMain::connectWidgets()
{
    connect(ui_.tspMain, &QTabBar::currentChanged, this, &frmMain::tspMain_Click);
    // A tick (its box, or the space bar) is the list's click; the current row, reached by
    // keys or by a click on an entry's text, only shows the entry in the panel.
    connect(ui_.lstList, &QListWidget::itemChanged, this, &frmMain::lstList_ItemChanged);
    connect(ui_.lstList, &QListWidget::currentRowChanged, this, &frmMain::lstList_CurrentChanged);
    ui_.lstList->installEventFilter(this);
    connect(ui_.txtFilter, &QLineEdit::textChanged, this, &frmMain::applyFilter);
    ui_.txtFilter->installEventFilter(this);

    connect(ui_.cmdGo, &QPushButton::clicked, this, &frmMain::cmdGo_Click);
    connect(ui_.cmdRevert, &QPushButton::clicked, this, &frmMain::cmdRevert_Click);
    connect(ui_.cmdClean, &QPushButton::clicked, this, &frmMain::cmdClean_Click);
    connect(ui_.cmdAdd, &QPushButton::clicked, this, &frmMain::cmdAdd_Click);
    connect(ui_.cmdExplore, &QPushButton::clicked, this, &frmMain::cmdExplore_Click);
    connect(ui_.cmdRemove, &QPushButton::clicked, this, &frmMain::cmdRemove_Click);
    connect(ui_.cmdReadme, &QPushButton::clicked, this, &frmMain::cmdReadme_Click);
    connect(ui_.cmdHelp, &QPushButton::clicked, this, &frmMain::cmdHelp_Click);
    connect(ui_.lblRename, &ClickLabel::clicked, this, &frmMain::lblRename_Click);
    connect(ui_.lblEditAbout, &ClickLabel::clicked, this, &frmMain::lblEditAbout_Click);
    connect(ui_.lblEditCCodes, &ClickLabel::clicked, this, &frmMain::lblEditCCodes_Click);

    connect(ui_.mnuFLaunch, &QAction::triggered, this, &frmMain::mnuFLaunch_Click);
    connect(ui_.mnuFRevert, &QAction::triggered, this, &frmMain::mnuFRevert_Click);
    connect(ui_.mnuFExitKVN, &QAction::triggered, this, &frmMain::mnuFExitKVN_Click);
    connect(ui_.mnuUfilelister, &QAction::triggered, this, &frmMain::mnuUfilelister_Click);
    connect(ui_.mnuUconverter, &QAction::triggered, this, &frmMain::mnuUconverter_Click);
    connect(ui_.mnuMMenable, &QAction::triggered, this, &frmMain::mnuMMenable_Click);
    connect(ui_.mnuMMsmall, &QAction::triggered, this, &frmMain::mnuMMsmall_Click);
    connect(ui_.mnuMMcompress, &QAction::triggered, this, &frmMain::mnuMMcompress_Click);
    connect(ui_.mnuFCweapon, &QAction::triggered, this, &frmMain::mnuFCweapon_Click);
    connect(ui_.mnuHKVNHelp, &QAction::triggered, this, &frmMain::mnuHKVNHelp_Click);
    connect(ui_.mnuHAboutKVN, &QAction::triggered, this, &frmMain::mnuHAboutKVN_Click);
    connect(ui_.mnuRFilter, &QAction::triggered, this, &frmMain::mnuRFilter_Click);
    connect(ui_.mnuRNextTab, &QAction::triggered, this, [this] { stepTab(1); });
    connect(ui_.mnuRPrevTab, &QAction::triggered, this, [this] { stepTab(-1); });
    connect(ui_.mnuRRename, &QAction::triggered, this, &frmMain::lblRename_Click);
    connect(ui_.mnuREditAbout, &QAction::triggered, this, &frmMain::lblEditAbout_Click);
    connect(ui_.mnuREditCCodes, &QAction::triggered, this, &frmMain::lblEditCCodes_Click);
}

std::vector<QWidget*> frmMain::controlWidgets() const
{
    return {
        ui_.tspMain,       ui_.lblList,    ui_.txtFilter,    ui_.lblFilterCount, ui_.lstList,
        ui_.lblAbout,      ui_.txtAbout,   ui_.lblEditAbout, ui_.lblCCodes,      ui_.txtCCodes,
        ui_.lblEditCCodes, ui_.lblRename,  ui_.cmdReadme,    ui_.cmdExplore,     ui_.cmdRemove,
        ui_.cmdAdd,        ui_.cmdHelp,    ui_.fraCurrSetup, ui_.lblSelTC,       ui_.txtSelTC,
        ui_.lblSelAI,      ui_.txtSelAI,   ui_.lblSelRace,   ui_.txtSelRaces,    ui_.lblSelMods,
        ui_.txtSelMods,    ui_.lblSelMaps, ui_.txtSelMaps,   ui_.lblSelUnits,    ui_.txtSelUnits,
        ui_.cmdGo,         ui_.cmdRevert,  ui_.cmdClean};
}

namespace {

// Gives a control the width of the widest of the captions it takes over the six tabs, so a
// tab change never makes the layout jump.
template <class W> void reserveWidth(W* w, const std::vector<QString>& captions)
{
    const QString shown = w->text();
    int widest = 0;
    for (const auto& caption : captions) {
        w->setText(caption);
        widest = std::max(widest, w->sizeHint().width());
    }
    w->setText(shown);
    w->setMinimumWidth(widest);
}

} // namespace

void frmMain::reserveCaptionWidths()
{
    std::vector<QString> explore, remove, add, help, rename, list;
    for (const auto& k : catalogue::kinds()) {
        const engine::TabTexts t = engine::tabTexts(k.kind);
        explore.push_back(q(t.cmdExplore));
        remove.push_back(q(t.cmdRemove));
        add.push_back(q(t.cmdAdd));
        help.push_back(q(t.cmdHelp));
        rename.push_back(q(t.lblRename));
        list.push_back(q(t.lblList));
    }
    reserveWidth(ui_.cmdExplore, explore);
    reserveWidth(ui_.cmdRemove, remove);
    reserveWidth(ui_.cmdAdd, add);
    reserveWidth(ui_.cmdHelp, help);
    reserveWidth(ui_.lblRename, rename);
    reserveWidth(ui_.lblList, list);
    reserveWidth(ui_.cmdReadme, {q(Message(MsgId::AuthorReadme)), q(Message(MsgId::NoReadme))});
}

void frmMain::roundHeights()
{
    // Each fixed control gets its natural height (at least its designed one) on the grid of
    // 4 pixels, rounded up: rounded down, a capital's accent would be cut off. The list and
    // the about text grow with the window on the same grid.
    ensurePolished();
    auto round = [](QWidget* w) {
        w->ensurePolished();
        const int h = std::max(w->sizeHint().height(), w->minimumHeight());
        w->setFixedHeight((h + 3) / 4 * 4);
    };
    for (QWidget* w : controlWidgets())
        if (w != ui_.fraCurrSetup && w != ui_.lstList && w != ui_.txtAbout)
            round(w);
    ui_.fraCurrSetup->layout()->invalidate();
    round(ui_.fraCurrSetup);
    const auto& tools = setupTools_->controls();
    for (QWidget* w : std::initializer_list<QWidget*>{tools.cboProfile, tools.cmdProfileSaveAs,
                                                      tools.cmdProfileRename,
                                                      tools.cmdProfileDelete, tools.lblSetupCode})
        round(w);
    tools.fraProfile->layout()->invalidate();
    round(tools.fraProfile);
    reserveCaptionWidths();
    centralWidget()->layout()->invalidate();
    // The designed size is the default; below it the list and the about text may shrink to
    // a size where a few rows still show.
    const QSize designed = sizeHint();
    ui_.lstList->setMinimumSize(200, 120);
    ui_.txtAbout->setMinimumSize(240, 100);
    ui_.lstList->parentWidget()->updateGeometry();
    ui_.txtAbout->parentWidget()->updateGeometry();
    centralWidget()->layout()->activate();
    layout()->activate(); // sets the window's minimum (SetMinimumSize)
    resize(designed);
}

QString frmMain::windowStateFile() const
{
    return fromNativePath(platform::toNative(session_.cat().dataDir() + "\\KVN-Sel\\window.ini"));
}

void frmMain::restoreWindowState()
{
    const QSettings ini(windowStateFile(), QSettings::IniFormat);
    const QByteArray geometry = ini.value(QStringLiteral("window/geometry")).toByteArray();
    if (!geometry.isEmpty())
        restoreGeometry(geometry);
    const QString tab = ini.value(QStringLiteral("window/tab")).toString();
    for (size_t i = 1; i < engine::tabCaptions().size(); ++i)
        if (tab == QLatin1String(tabKey(i)))
            model_->selectTab(engine::tabCaptions()[i]);
}

void frmMain::saveWindowState() const
{
    if (!loaded_)
        return;
    QSettings ini(windowStateFile(), QSettings::IniFormat);
    ini.setValue(QStringLiteral("window/geometry"), saveGeometry());
    const int tab = ui_.tspMain->currentIndex();
    if (tab >= 0 && tab < static_cast<int>(catalogue::kinds().size()))
        ini.setValue(QStringLiteral("window/tab"),
                     QString::fromLatin1(tabKey(static_cast<std::size_t>(tab))));
    ini.sync();
}

engine::Next frmMain::Form_Load(const std::string& programFolder, const std::string& arguments)
{
    setWindowTitle(QString::fromUtf8(kAppTitle));
    roundHeights();
    QPalette p = palette();
    p.setColor(QPalette::Window, ui_.cmdGo->palette().color(QPalette::Button));
    setPalette(p);
    setAutoFillBackground(true);

    // The window shows once its lists and captions are the run's own: the startup's reset
    // shows its progress in the log window meanwhile.
    if (session_.Init(programFolder, arguments) == Next::EndProgram) {
        ending_ = true;
        return Next::EndProgram;
    }
    model_->startLists();
    restoreWindowState();
    loaded_ = true;
    mirror();
    show();
    session_.host().pump();
    ui_.lstList->setFocus();
    return Next::Continue;
}

bool frmMain::busy() const
{
    return !loaded_ || ending_ || installing_ || session_.applying();
}

void frmMain::showModelTab()
{
    const QSignalBlocker block(ui_.tspMain);
    const auto& captions = engine::tabCaptions();
    for (size_t i = 0; i < captions.size(); ++i)
        if (captions[i] == model_->view().tab)
            ui_.tspMain->setCurrentIndex(static_cast<int>(i));
}

void frmMain::mirror()
{
    if (loaded_)
        setupTools_->selectionShown();
    mirroring_ = true;
    const engine::MainView& v = model_->view();
    const catalogue::Selection& selection = model_->selection();

    showModelTab();
    ui_.lblList->setText(q(v.lblList));
    ui_.lblRename->setText(q(v.lblRename));
    ui_.cmdExplore->setText(q(v.cmdExplore));
    ui_.cmdExplore->setEnabled(v.cmdExploreEnabled);
    ui_.cmdRemove->setText(q(v.cmdRemove));
    ui_.cmdRemove->setEnabled(v.cmdRemoveEnabled);
    // What does not apply is greyed, and says why.
    const bool gameEntry = engine::isGameEntry(model_->focusedEntry());
    const QString noneFocused = tr("Choose an entry of the list first.");
    const QString gameOwn = tr("The game's own total conversion and AI cannot be renamed or "
                               "removed.");
    ui_.lblRename->setEnabled(model_->renameEnabled());
    ui_.mnuRRename->setEnabled(model_->renameEnabled());
    ui_.lblRename->setToolTip(model_->renameEnabled() ? QString()
                              : gameEntry             ? gameOwn
                                                      : noneFocused);
    ui_.cmdRemove->setToolTip(v.cmdRemoveEnabled ? QString() : gameEntry ? gameOwn : noneFocused);
    for (QWidget* w :
         {static_cast<QWidget*>(ui_.lblEditAbout), static_cast<QWidget*>(ui_.lblEditCCodes)}) {
        w->setEnabled(model_->editEnabled());
        w->setToolTip(model_->editEnabled() ? QString() : noneFocused);
    }
    ui_.mnuREditAbout->setEnabled(model_->editEnabled());
    ui_.mnuREditCCodes->setEnabled(model_->editEnabled());
    ui_.cmdAdd->setText(q(v.cmdAdd));
    ui_.cmdHelp->setText(q(v.cmdHelp));

    {
        const QSignalBlocker block(ui_.lstList);
        bool same = ui_.lstList->count() == static_cast<int>(v.entries.size());
        for (int i = 0; same && i < ui_.lstList->count(); ++i)
            same = ui_.lstList->item(i)->text() == fromCore(v.entries[static_cast<size_t>(i)]);
        if (!same) {
            ui_.lstList->clear();
            for (const auto& entry : v.entries) {
                // Release names are shown as written, never translated.
                auto* item = new QListWidgetItem(fromCore(entry), ui_.lstList);
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            }
        }
        for (int i = 0; i < ui_.lstList->count(); ++i)
            ui_.lstList->item(i)->setCheckState(v.marks[static_cast<size_t>(i)] ? Qt::Checked
                                                                                : Qt::Unchecked);
        ui_.lstList->setCurrentRow(v.focused);
    }
    applyFilter();

    ui_.lblAbout->setText(q(v.lblAbout));
    // The list and the about text are named by their headings, without the colon.
    auto heading = [](const QLabel* label) {
        QString text = label->text();
        if (text.endsWith(QLatin1Char(':')))
            text.chop(1);
        return text;
    };
    ui_.lstList->setAccessibleName(heading(ui_.lblList));
    ui_.txtAbout->setAccessibleName(heading(ui_.lblAbout));
    const QString about = q(v.txtAbout);
    if (ui_.txtAbout->toPlainText() != about)
        ui_.txtAbout->setPlainText(about);
    ui_.txtCCodes->setText(q(v.txtCCodes));
    ui_.txtCCodes->setCursorPosition(0);
    ui_.cmdReadme->setText(q(v.cmdReadme));
    ui_.cmdReadme->setEnabled(v.cmdReadmeEnabled);
    ui_.cmdGo->setText(q(v.cmdGo));
    ui_.cmdGo->setAccessibleName(ui_.cmdGo->text().replace(QLatin1Char('\n'), QLatin1Char(' ')));

    using catalogue::ReleaseKind;
    const std::pair<QLineEdit*, ReleaseKind> boxes[] = {
        {ui_.txtSelTC, ReleaseKind::TC},      {ui_.txtSelAI, ReleaseKind::AI},
        {ui_.txtSelRaces, ReleaseKind::Race}, {ui_.txtSelMods, ReleaseKind::Mod},
        {ui_.txtSelMaps, ReleaseKind::Map},   {ui_.txtSelUnits, ReleaseKind::Unit}};
    for (const auto& [box, kind] : boxes) {
        box->setText(q(selection.summary(kind)));
        box->setCursorPosition(0);
    }

    const catalogue::MenuModMarks& marks = selection.menuMod();
    ui_.mnuMMenable->setChecked(marks.mnuMMenable);
    ui_.mnuMMsmall->setChecked(marks.mnuMMsmall);
    ui_.mnuMMsmall->setEnabled(model_->mmOptionsEnabled());
    ui_.mnuMMcompress->setChecked(marks.mnuMMcompress);
    ui_.mnuMMcompress->setEnabled(model_->mmOptionsEnabled());
    // A greyed item says in the status bar why, as the mouse or the keyboard reaches it.
    const QString modifierOff = tr("Tick \"Use zoMenuMod\" first.");
    ui_.mnuMMsmall->setStatusTip(model_->mmOptionsEnabled() ? QString() : modifierOff);
    ui_.mnuMMcompress->setStatusTip(model_->mmOptionsEnabled() ? QString() : modifierOff);
    mirroring_ = false;
}

void frmMain::applyFilter()
{
    const QString wanted = ui_.txtFilter->text().trimmed();
    const int total = ui_.lstList->count();
    int shown = 0;
    for (int i = 0; i < total; ++i) {
        QListWidgetItem* item = ui_.lstList->item(i);
        const bool hide = !wanted.isEmpty() && !item->text().contains(wanted, Qt::CaseInsensitive);
        item->setHidden(hide);
        shown += hide ? 0 : 1;
    }
    ui_.lblFilterCount->setText(tr("%1 of %2").arg(shown).arg(total));
}

void frmMain::finish(Next next)
{
    if (next != Next::EndProgram) {
        mirror();
        return;
    }
    saveWindowState();
    ending_ = true;
    if (endProgram)
        endProgram();
}

Next frmMain::runLocked(const std::function<Next()>& routine)
{
    // Nothing but the progress log takes input while the setup is laid in.
    centralWidget()->setEnabled(false);
    menuBar()->setEnabled(false);
    const Next next = routine();
    centralWidget()->setEnabled(true);
    menuBar()->setEnabled(true);
    return next;
}

// --- Tabs and list ---

void frmMain::tspMain_Click()
{
    if (busy()) {
        // No list is built while the reset or an apply runs: the tab stays where it was.
        showModelTab();
        return;
    }
    {
        // The filter belongs to the list it was typed for.
        const QSignalBlocker block(ui_.txtFilter);
        ui_.txtFilter->clear();
    }
    const int tab = ui_.tspMain->currentIndex();
    if (tab >= 0 && tab < static_cast<int>(engine::tabCaptions().size()))
        model_->selectTab(engine::tabCaptions()[static_cast<size_t>(tab)]);
    mirror();
}

void frmMain::lstList_Click()
{
    if (busy() || mirroring_)
        return;
    clickEntry(ui_.lstList->currentRow());
}

void frmMain::lstList_ItemChanged(QListWidgetItem* item)
{
    if (mirroring_)
        return;
    if (busy()) {
        mirror(); // the mark stays as the model has it
        return;
    }
    clickEntry(ui_.lstList->row(item));
}

void frmMain::clickEntry(int row)
{
    using catalogue::ReleaseKind;
    const catalogue::Selection before = model_->selection();
    const bool tcTab = model_->tabKind() == ReleaseKind::TC;
    model_->clickEntry(row);
    if (tcTab) {
        // Choosing a total conversion starts the setup afresh: what that unticked is told
        // in the window, so no choice goes without a word.
        const catalogue::Selection& after = model_->selection();
        QStringList gone;
        if (before.selAI() != after.selAI())
            gone << tr("the AI \"%1\"").arg(fromCore(fs::toDisplayForm(before.selAI())));
        struct Counted
        {
            ReleaseKind kind;
            QString one, many;
        };
        const Counted kinds[] = {{ReleaseKind::Race, tr("1 race"), tr("%1 races")},
                                 {ReleaseKind::Mod, tr("1 mod"), tr("%1 mods")},
                                 {ReleaseKind::Map, tr("1 map"), tr("%1 maps")},
                                 {ReleaseKind::Unit, tr("1 unit"), tr("%1 units")}};
        for (const auto& counted : kinds) {
            const int n = before.chosen(counted.kind).count() - after.chosen(counted.kind).count();
            if (n > 0)
                gone << (n == 1 ? counted.one : counted.many.arg(n));
        }
        if (!gone.isEmpty())
            ui_.lblNotice->setText(
                tr("Choosing \"%1\" started the setup afresh and unticked %2.")
                    .arg(fromCore(fs::toDisplayForm(after.selTC())),
                         gone.size() == 1
                             ? gone[0]
                             : tr("%1 and %2")
                                   .arg(gone.mid(0, gone.size() - 1).join(QStringLiteral(", ")),
                                        gone.back())));
        else if (before.selTC() != after.selTC())
            ui_.lblNotice->clear();
    }
    mirror();
}

void frmMain::lstList_CurrentChanged(int row)
{
    if (busy() || mirroring_)
        return;
    model_->browseEntry(row);
    mirror();
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    // A download dropped on the filter box is installed, not typed into it as its address.
    const auto type = event->type();
    if (watched == ui_.txtFilter &&
        (type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop)) {
        auto* drop = static_cast<QDropEvent*>(event);
        if (!droppedArchives(drop->mimeData()).isEmpty()) {
            if (type == QEvent::Drop)
                dropEvent(drop);
            else if (!busy())
                drop->acceptProposedAction();
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // The space bar toggles the focused entry's mark, as a click on its box does.
        if (watched == ui_.lstList && key == Qt::Key_Space && ui_.lstList->currentRow() >= 0) {
            lstList_Click();
            return true;
        }
        if (watched == ui_.txtFilter && key == Qt::Key_Escape && !ui_.txtFilter->text().isEmpty()) {
            ui_.txtFilter->clear();
            return true;
        }
        // From the filter the arrow keys and Enter go on into the list.
        if (watched == ui_.txtFilter && (key == Qt::Key_Down || key == Qt::Key_Up ||
                                         key == Qt::Key_Return || key == Qt::Key_Enter)) {
            ui_.lstList->setFocus();
            for (int i = 0; i < ui_.lstList->count(); ++i)
                if (!ui_.lstList->item(i)->isHidden()) {
                    if (ui_.lstList->currentRow() < 0 ||
                        ui_.lstList->item(ui_.lstList->currentRow())->isHidden())
                        ui_.lstList->setCurrentRow(i);
                    break;
                }
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// --- Ends of a run ---

void frmMain::cmdGo_Click()
{
    if (busy())
        return;
    finish(runLocked([this] { return session_.launch(); }));
}

void frmMain::mnuFLaunch_Click()
{
    // The menu item shares the button's handler and so its busy() guard as well.
    cmdGo_Click();
}

void frmMain::mnuFExitKVN_Click()
{
    // Goes through closeEvent(), so leaving by the menu runs the same exit steps as closing the
    // window.
    close();
}

void frmMain::closeEvent(QCloseEvent* event)
{
    if (ending_) {
        event->accept();
        return;
    }
    // Closing during the startup reset or an apply would lay a setup over half-moved files.
    if (busy()) {
        event->ignore();
        return;
    }
    const Next next = runLocked([this] { return session_.exitRun(); });
    if (next == Next::EndProgram) {
        event->accept();
        finish(next);
    } else {
        event->ignore();
    }
}

void frmMain::mnuFCweapon_Click()
{
    if (busy())
        return;
    finish(runLocked([this] { return session_.mnuFCweapon_Click(); }));
}

void frmMain::cmdRevert_Click()
{
    if (busy())
        return;
    ui_.lblNotice->clear();
    model_->cmdRevert_Click();
    mirror();
}

void frmMain::mnuFRevert_Click()
{
    cmdRevert_Click();
}

void frmMain::cmdClean_Click()
{
    if (busy())
        return;
    session_.cmdClean_Click();
    model_->tspMain_Click(); // the marks follow the defaults the cleaner returned to
    mirror();
}

void frmMain::mnuUundoClean_Click()
{
    if (busy())
        return;
    session_.undoLastClean();
    model_->tspMain_Click(); // the marks follow the selection given back
    mirror();
}

// --- Release commands ---

void frmMain::cmdAdd_Click()
{
    if (busy())
        return;
    // The model calls back with the word for the kind to add. The default hook runs a modal wizard
    // inside this callback, so the model continues only after that window has closed, and can then
    // take up what was added.
    const Next next = model_->cmdAdd_Click([this](const std::string& kindWord) {
        mirror(); // the reset shows before the wizard opens
        if (openAddWizard)
            openAddWizard(kindWord);
    });
    finish(next);
}

void frmMain::cmdExplore_Click()
{
    if (busy())
        return;
    model_->cmdExplore_Click();
    mirror();
}

void frmMain::cmdRemove_Click()
{
    if (busy())
        return;
    // Removing may end the run, so its result goes to finish(), which mirrors the shorter list
    // otherwise.
    finish(model_->cmdRemove_Click());
}

void frmMain::cmdReadme_Click()
{
    if (busy())
        return;
    model_->cmdReadme_Click();
    mirror();
}

void frmMain::cmdHelp_Click()
{
    if (busy())
        return;
    model_->cmdHelp_Click();
}

void frmMain::mnuHKVNHelp_Click()
{
    cmdHelp_Click();
}

void frmMain::mnuRFilter_Click()
{
    if (busy())
        return;
    ui_.txtFilter->setFocus(Qt::ShortcutFocusReason);
    ui_.txtFilter->selectAll();
}

void frmMain::stepTab(int step)
{
    if (busy())
        return;
    const int count = ui_.tspMain->count();
    ui_.tspMain->setCurrentIndex((ui_.tspMain->currentIndex() + step + count) % count);
}

void frmMain::mnuHAboutKVN_Click()
{
    if (busy())
        return;
    model_->mnuHAboutKVN_Click();
}

void frmMain::lblRename_Click()
{
    if (busy())
        return;
    finish(model_->lblRename_Click());
}

void frmMain::lblEditAbout_Click()
{
    if (busy())
        return;
    model_->lblEditAbout_Click();
}

void frmMain::lblEditCCodes_Click()
{
    if (busy())
        return;
    model_->lblEditCCodes_Click();
}

// --- Utilities and the menu modifier ---

void frmMain::mnuUfilelister_Click()
{
    if (busy())
        return;
    // The list goes where the person says, not into the game folder: it is for a report.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString folder = QDir(documents).exists() ? documents : QDir::homePath();
    const std::optional<QString> where =
        askFileListPath
            ? askFileListPath(QDir(folder).filePath(QString::fromLatin1(engine::kFileListName)))
            : std::nullopt;
    if (!where)
        return;
    // The lister builds its list while it loads, under the working window.
    const auto& files = session_.files();
    files.showWorking();
    frmFList lister(files, session_.cat().taDir, this, programPathFromNative(*where));
    files.hideWorking();
    lister.exec();
    mirror();
}

void frmMain::mnuUconverter_Click()
{
    if (busy())
        return;
    if (openTamConverter)
        openTamConverter();
    model_->releasesChanged(); // a converted release is listed at once
    mirror();
}

void frmMain::mnuMMenable_Click()
{
    if (!busy())
        model_->mnuMMenable_Click();
    mirror();
}

void frmMain::mnuMMsmall_Click()
{
    if (!busy())
        model_->mnuMMsmall_Click();
    mirror();
}

void frmMain::mnuMMcompress_Click()
{
    if (!busy())
        model_->mnuMMcompress_Click();
    mirror();
}

// --- Installing from downloads ---

void frmMain::mnuUarchive_Click()
{
    if (busy())
        return;
    if (auto chosen = runOpenFileDialog(archiveFileRequest(), this))
        installDownloads({*chosen});
    mirror();
}

void frmMain::installDownloads(const QStringList& archives)
{
    // A long read pumps events under the log window, as an apply does.
    installing_ = true;
    runLocked([&] {
        installFromArchives(session_, archives, this, [this] { releasesAdded(); });
        return Next::Continue;
    });
    installing_ = false;
}

void frmMain::dragEnterEvent(QDragEnterEvent* event)
{
    if (!busy() && !droppedArchives(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void frmMain::dropEvent(QDropEvent* event)
{
    const QStringList archives = droppedArchives(event->mimeData());
    if (busy() || archives.isEmpty())
        return;
    event->acceptProposedAction();
    // After the drop has ended: the file manager that dragged waits for it to end.
    QTimer::singleShot(0, this, [this, archives] {
        if (busy())
            return;
        installDownloads(archives);
        mirror();
    });
}

void frmMain::releasesAdded()
{
    model_->releasesChanged();
    mirror();
}

} // namespace korvan::ui
