#include "ui/main/frmMain.h"

#include "ui/import/ArchiveImport.h"
#include "ui/import/frmAdd.h"
#include "ui/import/frmTAM.h"
#include "ui/tools/ClickLabel.h"
#include "ui/tools/ConflictTools.h"
#include "ui/tools/TextCodec.h"
#include "ui/tools/frmCheck.h"
#include "ui/tools/frmFList.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace korvan::ui {

using engine::Next;

namespace {

QString q(const std::string& text)
{
    return fromCore(text);
}

QString qLines(const std::string& text)
{
    return fromCoreLines(text);
}

QString s(const char* text)
{
    return QString::fromUtf8(text);
}

template <class W> W* named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QLineEdit* summaryBox(const char* name, const char* text)
{
    auto* box = named(new QLineEdit(s(text)), name);
    box->setReadOnly(true);
    return box;
}

} // namespace

frmMain::frmMain(engine::Session& session, QWidget* parent)
    : QMainWindow(parent), session_(session), model_(std::make_unique<engine::MainModel>(session))
{
    setObjectName(QStringLiteral("frmMain"));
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
    // The clash rules and the setup preview live in windows of their own.
    addConflictTools(this, session_, ui_.mnuUtilities, ui_.cmdGo, [this] { return busy(); });
}

frmMain::~frmMain() = default;

void frmMain::createWidgets()
{
    const engine::MainView design; // the texts as the window is designed
    auto* central = named(new QWidget(this), "centralWidget");
    setCentralWidget(central);

    QFont bold = font();
    bold.setBold(true);

    ui_.tspMain = named(new QTabBar, "tspMain");
    const char* keys[] = {"TCs", "AIs", "Races", "Mods", "Maps", "Units"};
    for (size_t i = 0; i < engine::tabCaptions().size(); ++i) {
        const int tab = ui_.tspMain->addTab(q(engine::tabCaptions()[i]));
        ui_.tspMain->setTabData(tab, s(keys[i]));
    }
    ui_.tspMain->setExpanding(false);
    ui_.tspMain->setUsesScrollButtons(false); // all six tabs always in view
    ui_.tspMain->setDrawBase(false);

    ui_.lblList = named(new QLabel(q(design.lblList)), "lblList");
    ui_.lblList->setFont(bold);
    ui_.lstList = named(new QListWidget, "lstList");
    ui_.lstList->setSelectionMode(QAbstractItemView::SingleSelection);
    ui_.lstList->setMinimumSize(300, 290);

    ui_.lblAbout = named(new QLabel(q(design.lblAbout)), "lblAbout");
    ui_.lblAbout->setFont(bold);
    ui_.txtAbout = named(new QPlainTextEdit, "txtAbout");
    ui_.txtAbout->setReadOnly(true);
    ui_.txtAbout->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ui_.txtAbout->setMinimumSize(340, 190);
    ui_.lblEditAbout = named(new ClickLabel(s("(Edit About Text)")), "lblEditAbout");
    ui_.lblCCodes = named(new QLabel(s("Compatibility Codes:")), "lblCCodes");
    ui_.lblCCodes->setFont(bold);
    ui_.txtCCodes = named(new QLineEdit, "txtCCodes");
    ui_.txtCCodes->setReadOnly(true);
    ui_.lblEditCCodes = named(new ClickLabel(s("(Edit CCodes)")), "lblEditCCodes");
    ui_.lblRename = named(new ClickLabel(q(design.lblRename)), "lblRename");
    ui_.cmdReadme = named(new QPushButton(q(design.cmdReadme)), "cmdReadme");
    ui_.cmdReadme->setEnabled(design.cmdReadmeEnabled);
    ui_.cmdExplore = named(new QPushButton(q(design.cmdExplore)), "cmdExplore");
    ui_.cmdRemove = named(new QPushButton(q(design.cmdRemove)), "cmdRemove");
    ui_.cmdAdd = named(new QPushButton(q(design.cmdAdd)), "cmdAdd");
    ui_.cmdHelp = named(new QPushButton(q(design.cmdHelp)), "cmdHelp");

    ui_.fraCurrSetup = named(new QGroupBox(s("Current Setup:")), "fraCurrSetup");
    QFont serif = font();
    serif.setStyleHint(QFont::Serif);
    serif.setFamily(QStringLiteral("Serif"));
    serif.setBold(true);
    ui_.fraCurrSetup->setFont(serif);
    ui_.lblSelTC = named(new QLabel(s("TC:")), "lblSelTC");
    ui_.txtSelTC = summaryBox("txtSelTC", "Cavedog TA");
    ui_.lblSelAI = named(new QLabel(s("AI:")), "lblSelAI");
    ui_.txtSelAI = summaryBox("txtSelAI", "Cavedog AI");
    ui_.lblSelRace = named(new QLabel(s("Races:")), "lblSelRace");
    ui_.txtSelRaces = summaryBox("txtSelRaces", "0 3rd Party Races Enabled");
    ui_.lblSelMods = named(new QLabel(s("Mods:")), "lblSelMods");
    ui_.txtSelMods = summaryBox("txtSelMods", "0 Mods Enabled");
    ui_.lblSelMaps = named(new QLabel(s("Maps:")), "lblSelMaps");
    ui_.txtSelMaps = summaryBox("txtSelMaps", "0 Maps Enabled");
    ui_.lblSelUnits = named(new QLabel(s("Units:")), "lblSelUnits");
    ui_.txtSelUnits = summaryBox("txtSelUnits", "0 Units Enabled");

    ui_.cmdGo = named(new QPushButton(q(design.cmdGo)), "cmdGo");
    QFont launch = bold;
    launch.setPointSizeF(launch.pointSizeF() * 1.25);
    ui_.cmdGo->setFont(launch);
    ui_.cmdGo->setDefault(true);
    ui_.cmdGo->setMinimumSize(220, 76);
    ui_.cmdRevert = named(new QPushButton(s("Revert to Cavedog Settings")), "cmdRevert");
    ui_.cmdClean = named(new QPushButton(s("Clean TA Directory")), "cmdClean");

    // Left: the tabs and the list. Right: the information panel and the release commands.
    auto* left = new QVBoxLayout;
    left->addWidget(ui_.tspMain);
    left->addWidget(ui_.lblList);
    left->addWidget(ui_.lstList, 1);

    auto* right = new QVBoxLayout;
    right->addWidget(ui_.lblAbout);
    right->addWidget(ui_.txtAbout, 1);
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
    bottom->addLayout(launchColumn);

    auto* all = new QVBoxLayout(central);
    all->addLayout(top, 1);
    all->addLayout(bottom);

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
}

void frmMain::createMenus()
{
    auto menu = [this](const char* name, const char* title) {
        QMenu* m = menuBar()->addMenu(s(title));
        m->setObjectName(QString::fromLatin1(name));
        return m;
    };
    auto item = [this](QMenu* m, const char* name, const char* text, const QKeySequence& key,
                       bool enabled) {
        QAction* a = m->addAction(s(text));
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
        a->setEnabled(enabled);
        addAction(a); // shortcuts work while the menus are closed
        return a;
    };
    const QKeySequence none;

    ui_.mnuMain = menu("mnuMain", "&Main");
    ui_.mnuFLaunch = item(ui_.mnuMain, "mnuFLaunch", "&Launch TA", QKeySequence(s("Ctrl+G")), true);
    ui_.mnuFRevert = item(ui_.mnuMain, "mnuFRevert", "&Revert", QKeySequence(s("Ctrl+R")), true);
    ui_.mnuFExitKVN =
        item(ui_.mnuMain, "mnuFExitKVN", "&Exit KVN", QKeySequence(s("Ctrl+Q")), true);

    ui_.mnuUtilities = menu("mnuUtilities", "&Utilities");
    ui_.mnuUfilelister =
        item(ui_.mnuUtilities, "mnuUfilelister", "&File Lister", QKeySequence(s("Ctrl+F")), true);
    ui_.mnuUconverter = item(ui_.mnuUtilities, "mnuUconverter", "&Add TAM Release",
                             QKeySequence(s("Ctrl+N")), true);
    // Installing a release from its download; dropping downloads on the window does the same.
    ui_.mnuUarchive = item(ui_.mnuUtilities, "mnuUarchive", "&Install From Archive...", none, true);
    connect(ui_.mnuUarchive, &QAction::triggered, this, &frmMain::mnuUarchive_Click);
    setAcceptDrops(true);
    // The game folder compared with its baseline, in a window of its own.
    frmCheck::addMenuEntry(ui_.mnuUtilities, this, session_.cat().taDir, session_.selfProgram);

    ui_.mnuMenuModifier = menu("mnuMenuModifier", "&Menu Modifier");
    ui_.mnuMMenable =
        item(ui_.mnuMenuModifier, "mnuMMenable", "&Use zoMenuMod", QKeySequence(s("Ctrl+M")), true);
    ui_.mnuMMsettings = item(ui_.mnuMenuModifier, "mnuMMsettings",
                             " (Requires 1024x768 Res. Minimum)", none, false);
    ui_.mnuMMsmall =
        item(ui_.mnuMenuModifier, "mnuMMsmall", "&Small Version (800x600 Res. Min.)", none, false);
    ui_.mnuMMcompress = item(ui_.mnuMenuModifier, "mnuMMcompress", "&Compress Menus", none, false);
    for (QAction* a : {ui_.mnuMMenable, ui_.mnuMMsmall, ui_.mnuMMcompress})
        a->setCheckable(true);

    ui_.mnuSettings = menu("mnuSettings", "&Conflict Finder");
    ui_.mnuFCweapon = item(ui_.mnuSettings, "mnuFCweapon", "&Weapon ID Conflicts...",
                           QKeySequence(s("Ctrl+W")), true);
    ui_.mnuFCunit = item(ui_.mnuSettings, "mnuFCunit", "&Unit ID Conflicts...",
                         QKeySequence(s("Ctrl+U")), false);
    ui_.mnuFCbuild = item(ui_.mnuSettings, "mnuFCbuild", "&Build Menu Conflicts...",
                          QKeySequence(s("Ctrl+B")), false);

    ui_.mnuHelp = menu("mnuHelp", "&Help");
    ui_.mnuHKVNHelp = item(ui_.mnuHelp, "mnuHKVNHelp", "&Help", QKeySequence(Qt::Key_F1), true);
    ui_.mnuHAboutKVN = item(ui_.mnuHelp, "mnuHAboutKVN", "&About", QKeySequence(s("Ctrl+A")), true);
}

void frmMain::connectWidgets()
{
    connect(ui_.tspMain, &QTabBar::currentChanged, this, &frmMain::tspMain_Click);
    connect(ui_.lstList, &QListWidget::itemClicked, this, &frmMain::lstList_Click);
    connect(ui_.lstList, &QListWidget::currentRowChanged, this, &frmMain::lstList_CurrentChanged);
    ui_.lstList->installEventFilter(this);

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
}

std::vector<QWidget*> frmMain::controlWidgets() const
{
    return {ui_.tspMain,      ui_.lblList,     ui_.lstList,     ui_.lblAbout,      ui_.txtAbout,
            ui_.lblEditAbout, ui_.lblCCodes,   ui_.txtCCodes,   ui_.lblEditCCodes, ui_.lblRename,
            ui_.cmdReadme,    ui_.cmdExplore,  ui_.cmdRemove,   ui_.cmdAdd,        ui_.cmdHelp,
            ui_.fraCurrSetup, ui_.lblSelTC,    ui_.txtSelTC,    ui_.lblSelAI,      ui_.txtSelAI,
            ui_.lblSelRace,   ui_.txtSelRaces, ui_.lblSelMods,  ui_.txtSelMods,    ui_.lblSelMaps,
            ui_.txtSelMaps,   ui_.lblSelUnits, ui_.txtSelUnits, ui_.cmdGo,         ui_.cmdRevert,
            ui_.cmdClean};
}

namespace {

// Gives a control the width of the widest of the captions it takes over the six tabs, so the
// fixed-size window never has to grow when a tab change lengthens a caption.
template <class W> void reserveWidth(W* w, const std::vector<std::string>& captions)
{
    const QString shown = w->text();
    int widest = w->minimumWidth();
    for (const auto& caption : captions) {
        w->setText(QString::fromUtf8(caption.c_str()));
        widest = std::max(widest, w->sizeHint().width());
    }
    w->setText(shown);
    w->setMinimumWidth(widest);
}

} // namespace

void frmMain::reserveCaptionWidths()
{
    std::vector<std::string> explore, remove, add, help, rename, list;
    for (const auto& k : catalogue::kinds()) {
        const std::string S = k.shortWord;
        std::string L = k.longWord;
        if (L == "Mod")
            L = "Modification";
        explore.push_back("View This " + S + "'s Files");
        remove.push_back("Remove This " + S);
        add.push_back("Add A New " + S);
        help.push_back("Help with " + S + "s");
        rename.push_back("(Rename This " + L + ")");
        list.push_back(std::string("Available ") + k.tabCaption + ":");
    }
    reserveWidth(ui_.cmdExplore, explore);
    reserveWidth(ui_.cmdRemove, remove);
    reserveWidth(ui_.cmdAdd, add);
    reserveWidth(ui_.cmdHelp, help);
    reserveWidth(ui_.lblRename, rename);
    reserveWidth(ui_.lblList, list);
}

void frmMain::roundHeights()
{
    // Each control gets its natural height (at least its designed one) rounded down to a
    // multiple of 4; the frame follows from its boxes, and the window keeps the size that
    // results.
    ensurePolished();
    auto round = [](QWidget* w) {
        w->ensurePolished();
        const int h = std::max(w->sizeHint().height(), w->minimumHeight());
        w->setFixedHeight(h / 4 * 4);
    };
    for (QWidget* w : controlWidgets())
        if (w != ui_.fraCurrSetup)
            round(w);
    ui_.fraCurrSetup->layout()->invalidate();
    round(ui_.fraCurrSetup);
    reserveCaptionWidths();
    centralWidget()->layout()->invalidate();
    adjustSize();
    setFixedSize(sizeHint());
}

engine::Next frmMain::Form_Load(const std::string& programFolder, const std::string& arguments)
{
    setWindowTitle(s(kAppTitle));
    roundHeights();
    QPalette p = palette();
    p.setColor(QPalette::Window, ui_.cmdGo->palette().color(QPalette::Button));
    setPalette(p);
    setAutoFillBackground(true);
    show();
    session_.host().pump();

    if (session_.Init(programFolder, arguments) == Next::EndProgram) {
        ending_ = true;
        return Next::EndProgram;
    }
    model_->startLists();
    loaded_ = true;
    mirror();
    return Next::Continue;
}

bool frmMain::busy() const
{
    return !loaded_ || ending_ || session_.applying();
}

void frmMain::mirror()
{
    mirroring_ = true;
    const engine::MainView& v = model_->view();
    const auto& cat = session_.cat();

    {
        const QSignalBlocker block(ui_.tspMain);
        const auto& captions = engine::tabCaptions();
        for (size_t i = 0; i < captions.size(); ++i)
            if (captions[i] == v.tab)
                ui_.tspMain->setCurrentIndex(static_cast<int>(i));
    }
    ui_.lblList->setText(q(v.lblList));
    ui_.lblRename->setText(q(v.lblRename));
    ui_.cmdExplore->setText(q(v.cmdExplore));
    ui_.cmdExplore->setEnabled(v.cmdExploreEnabled);
    ui_.cmdRemove->setText(q(v.cmdRemove));
    ui_.cmdRemove->setEnabled(v.cmdRemoveEnabled);
    ui_.cmdAdd->setText(q(v.cmdAdd));
    ui_.cmdHelp->setText(q(v.cmdHelp));

    {
        const QSignalBlocker block(ui_.lstList);
        bool same = ui_.lstList->count() == static_cast<int>(v.entries.size());
        for (int i = 0; same && i < ui_.lstList->count(); ++i)
            same = ui_.lstList->item(i)->text() == q(v.entries[static_cast<size_t>(i)]);
        if (!same) {
            ui_.lstList->clear();
            for (const auto& entry : v.entries) {
                auto* item = new QListWidgetItem(q(entry), ui_.lstList);
                // The mark is the program's to set: a click toggles it through the model.
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            }
        }
        for (int i = 0; i < ui_.lstList->count(); ++i)
            ui_.lstList->item(i)->setCheckState(v.marks[static_cast<size_t>(i)] ? Qt::Checked
                                                                                : Qt::Unchecked);
        ui_.lstList->setCurrentRow(v.focused);
    }

    ui_.lblAbout->setText(q(v.lblAbout));
    if (ui_.txtAbout->toPlainText() != qLines(v.txtAbout))
        ui_.txtAbout->setPlainText(qLines(v.txtAbout));
    ui_.txtCCodes->setText(q(v.txtCCodes));
    ui_.txtCCodes->setCursorPosition(0);
    ui_.cmdReadme->setText(q(v.cmdReadme));
    ui_.cmdReadme->setEnabled(v.cmdReadmeEnabled);
    ui_.cmdGo->setText(qLines(v.cmdGo));

    const std::pair<QLineEdit*, const std::string*> boxes[] = {
        {ui_.txtSelTC, &cat.txtSelTC},       {ui_.txtSelAI, &cat.txtSelAI},
        {ui_.txtSelRaces, &cat.txtSelRaces}, {ui_.txtSelMods, &cat.txtSelMods},
        {ui_.txtSelMaps, &cat.txtSelMaps},   {ui_.txtSelUnits, &cat.txtSelUnits}};
    for (const auto& [box, text] : boxes) {
        box->setText(q(*text));
        box->setCursorPosition(0);
    }

    ui_.mnuMMenable->setChecked(cat.mnuMMenable);
    ui_.mnuMMsmall->setChecked(cat.mnuMMsmall);
    ui_.mnuMMsmall->setEnabled(cat.mmOptionsEnabled());
    ui_.mnuMMcompress->setChecked(cat.mnuMMcompress);
    ui_.mnuMMcompress->setEnabled(cat.mmOptionsEnabled());
    mirroring_ = false;
}

void frmMain::finish(Next next)
{
    if (next != Next::EndProgram) {
        mirror();
        return;
    }
    ending_ = true;
    if (endProgram)
        endProgram();
}

// --- Tabs and list ---

void frmMain::tspMain_Click()
{
    if (busy()) {
        // No list is built while the reset or an apply runs: the tab stays where it was.
        const QSignalBlocker block(ui_.tspMain);
        const auto& captions = engine::tabCaptions();
        for (size_t i = 0; i < captions.size(); ++i)
            if (captions[i] == model_->view().tab)
                ui_.tspMain->setCurrentIndex(static_cast<int>(i));
        return;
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
    model_->clickEntry(ui_.lstList->currentRow());
    mirror();
}

void frmMain::lstList_CurrentChanged(int row)
{
    if (!busy() && !mirroring_)
        model_->setFocused(row);
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    // The space bar toggles the focused entry's mark, as a click does.
    if (watched == ui_.lstList && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space && ui_.lstList->currentRow() >= 0) {
        lstList_Click();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// --- Ends of a run ---

void frmMain::cmdGo_Click()
{
    if (busy())
        return;
    // Nothing but the progress log takes input while the setup is laid in.
    centralWidget()->setEnabled(false);
    menuBar()->setEnabled(false);
    const Next next = session_.launch();
    centralWidget()->setEnabled(true);
    menuBar()->setEnabled(true);
    finish(next);
}

void frmMain::mnuFLaunch_Click()
{
    cmdGo_Click();
}

void frmMain::mnuFExitKVN_Click()
{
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
    centralWidget()->setEnabled(false);
    menuBar()->setEnabled(false);
    const Next next = session_.exitRun();
    centralWidget()->setEnabled(true);
    menuBar()->setEnabled(true);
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
    centralWidget()->setEnabled(false);
    menuBar()->setEnabled(false);
    const Next next = session_.mnuFCweapon_Click();
    centralWidget()->setEnabled(true);
    menuBar()->setEnabled(true);
    finish(next);
}

void frmMain::cmdRevert_Click()
{
    if (busy())
        return;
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
    mirror();
}

// --- Release commands ---

void frmMain::cmdAdd_Click()
{
    if (busy())
        return;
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
    // The lister builds its list while it loads, under the working window.
    const auto& files = session_.files();
    files.showWorking();
    frmFList lister(files, session_.cat().taDir, this);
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
    mirror();
}

void frmMain::mnuMMenable_Click()
{
    if (!busy())
        session_.cat().mnuMMenable_Click();
    mirror();
}

void frmMain::mnuMMsmall_Click()
{
    if (!busy())
        session_.cat().mnuMMsmall_Click();
    mirror();
}

void frmMain::mnuMMcompress_Click()
{
    if (!busy())
        session_.cat().mnuMMcompress_Click();
    mirror();
}

// --- Installing from downloads ---

void frmMain::mnuUarchive_Click()
{
    if (busy())
        return;
    if (auto chosen = runOpenFileDialog(archiveFileRequest(), this))
        installFromArchives(session_, {*chosen}, this);
    mirror();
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
        installFromArchives(session_, archives, this);
        mirror();
    });
}

} // namespace korvan::ui
