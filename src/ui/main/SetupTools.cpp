/*
 * Manages named selections, writes the whole setup to a file or compares it with one, puts removed
 * releases back, and shows a code for the current setup. The code is taken on a worker thread:
 * selectionShown() starts a short wait, refreshCode() numbers the request, startCode() runs the
 * thread, and codeTaken() shows the result only if its number is still the latest. Sharing and
 * comparing take the setup on the calling thread instead, behind the working window. Routines that
 * replace the selection update the model first and then call selectionReplaced, so the window
 * redraws from current data.
 */
#include "ui/main/SetupTools.h"

#include "conflict/ExtractQueue.h"
#include "engine/Profiles.h"
#include "engine/Removed.h"
#include "engine/SetupFile.h"
#include "platform/Platform.h"
#include "ui/tools/MessageText.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <memory>
#include <optional>

namespace korvan::ui {

namespace {

std::string utf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

// A typed profile name through the name rule; the reason told when it is none.
std::optional<std::string> typedName(Host& host, const std::string& typed)
{
    auto name = engine::profileName(typed);
    if (!name) {
        host.tell(name.failure());
        return std::nullopt;
    }
    // Callers go on with this value, the name as the rule returned it, and not with the typed
    // text.
    return name.value();
}

} // namespace

SetupTools::SetupTools(engine::MainModel& model, QWidget* window)
    : QObject(window), model_(model), window_(window)
{
    // The box and the code label are made without a parent; frmMain puts them into its layouts,
    // which gives them one. The combo box and the buttons become children of the box through its
    // row layout.
    ui_.fraProfile = new QGroupBox(tr("Profile"));
    ui_.fraProfile->setObjectName(QStringLiteral("fraProfile"));
    ui_.cboProfile = new QComboBox;
    ui_.cboProfile->setObjectName(QStringLiteral("cboProfile"));
    ui_.cboProfile->setAccessibleName(tr("Profile"));
    ui_.cboProfile->setToolTip(tr("Choosing a profile changes the ticks only."));
    auto button = [](const QString& text, const char* name, const QString& accessible) {
        auto* b = new QPushButton(text);
        b->setObjectName(QString::fromLatin1(name));
        b->setAccessibleName(accessible);
        return b;
    };
    ui_.cmdProfileSaveAs = button(tr("&Save As..."), "cmdProfileSaveAs", tr("Save profile as"));
    ui_.cmdProfileRename = button(tr("Re&name..."), "cmdProfileRename", tr("Rename profile"));
    ui_.cmdProfileDelete = button(tr("&Delete..."), "cmdProfileDelete", tr("Delete profile"));
    auto* row = new QHBoxLayout(ui_.fraProfile);
    row->addWidget(ui_.cboProfile, 1);
    row->addWidget(ui_.cmdProfileSaveAs);
    row->addWidget(ui_.cmdProfileRename);
    row->addWidget(ui_.cmdProfileDelete);

    ui_.lblSetupCode = new QLabel;
    ui_.lblSetupCode->setObjectName(QStringLiteral("lblSetupCode"));
    ui_.lblSetupCode->setAccessibleName(tr("Setup code"));
    ui_.lblSetupCode->setToolTip(tr("Players whose setup codes match hold the same files."));
    ui_.lblSetupCode->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                              Qt::TextSelectableByKeyboard);
    ui_.lblSetupCode->setFocusPolicy(Qt::TabFocus);
    ui_.lblSetupCode->setAlignment(Qt::AlignCenter);

    // Each start() begins the 400 ms anew, so calls at 0, 200 and 500 ms lead to a single
    // refreshCode() at about 900 ms.
    codeTimer_ = new QTimer(this);
    codeTimer_->setSingleShot(true);
    codeTimer_->setInterval(400);
    connect(codeTimer_, &QTimer::timeout, this, &SetupTools::refreshCode);
    // The activated signal comes only from the person's choice, not from clear() or
    // setCurrentIndex(). Refilling the box in fillProfiles() therefore never loads a profile;
    // currentIndexChanged would.
    connect(ui_.cboProfile, qOverload<int>(&QComboBox::activated), this,
            &SetupTools::cboProfile_Activated);
    connect(ui_.cmdProfileSaveAs, &QPushButton::clicked, this, &SetupTools::cmdProfileSaveAs_Click);
    connect(ui_.cmdProfileRename, &QPushButton::clicked, this, &SetupTools::cmdProfileRename_Click);
    connect(ui_.cmdProfileDelete, &QPushButton::clicked, this, &SetupTools::cmdProfileDelete_Click);

    chooseFile = [this](bool save) {
        const QString filter = tr("Setup files (*.txt);;All files (*)");
        return save ? QFileDialog::getSaveFileName(window_, tr("Share Setup"),
                                                   QStringLiteral("setup.txt"), filter)
                    : QFileDialog::getOpenFileName(window_, tr("Compare With a Setup File"),
                                                   QString(), filter);
    };
    chooseItem = [this](const QStringList& items) {
        bool ok = false;
        const QString chosen =
            QInputDialog::getItem(window_, tr("Restore Removed Release"),
                                  tr("The release to put back:"), items, 0, false, &ok);
        return ok ? static_cast<int>(items.indexOf(chosen)) : -1;
    };
    // With no name to look for, the box starts at "(none)" with Rename and Delete disabled.
    fillProfiles({});
}

void SetupTools::addMenuEntries(QMenu* menu)
{
    auto item = [&](const QString& text, const char* name, void (SetupTools::*slot)()) {
        QAction* a = menu->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    ui_.mnuFShareSetup =
        item(tr("&Share Setup..."), "mnuFShareSetup", &SetupTools::mnuFShareSetup_Click);
    ui_.mnuFCompareSetup = item(tr("&Compare With a Setup File..."), "mnuFCompareSetup",
                                &SetupTools::mnuFCompareSetup_Click);
    ui_.mnuFRestoreRemoved = item(tr("Restore Removed Re&lease..."), "mnuFRestoreRemoved",
                                  &SetupTools::mnuFRestoreRemoved_Click);
}

std::string SetupTools::selectionKey() const
{
    // Two selections count as equal when these texts are equal, so whatever should bring a new
    // code has to be part of the key. The three menu marks follow the last name as digits: TC "A",
    // AI "B", one race "R", with enable and small ticked, give the lines A, B and R101.
    const auto& s = model_.selection();
    std::string key = s.selTC() + "\n" + s.selAI();
    for (auto kind : {catalogue::ReleaseKind::Race, catalogue::ReleaseKind::Mod,
                      catalogue::ReleaseKind::Map, catalogue::ReleaseKind::Unit})
        for (const auto& n : s.chosen(kind))
            key += "\n" + n;
    const auto& m = s.menuMod();
    key += m.mnuMMenable ? "1" : "0";
    key += m.mnuMMcompress ? "1" : "0";
    key += m.mnuMMsmall ? "1" : "0";
    return key;
}

SetupTools::~SetupTools()
{
    // A QThread must not be destroyed while it runs, hence the wait. It is deleted here because
    // the finished handler, which does so otherwise, needs this thread's event loop. In frmMain
    // the model is a member and goes before the child objects, so nothing here may use model_.
    if (worker_) {
        worker_->wait();
        delete worker_;
    }
}

void SetupTools::selectionShown()
{
    // shownKey_ belongs to the latest request, whose code may still be under way. If a tick is set
    // and taken back within the wait, this returns early but the timer runs on, so refreshCode()
    // still replaces the "computing" text.
    if (selectionKey() == shownKey_)
        return;
    // The code shown belongs to the selection before: it goes at once.
    ui_.lblSetupCode->setText(tr("Setup code:\ncomputing…"));
    ui_.lblSetupCode->setAccessibleDescription(QString());
    codeTimer_->start();
}

engine::Setup SetupTools::takeHere(engine::PrintCache& cache)
{
    // Runs on the caller's thread and returns only when the setup is taken. The cache stays with
    // the caller, so a comparison can go on using what was loaded and added here.
    auto& cat = model_.cat();
    cache.load(cat.taDir);
    auto setup =
        engine::takeSetup(cat, model_.session().files(), cache, conflict::extractionThreads());
    (void)cache.save(cat.taDir); // without it the next code only takes longer
    return setup;
}

void SetupTools::refreshCode()
{
    // A direct call may come while the timer is still waiting; without the stop the same code
    // would be taken twice.
    codeTimer_->stop();
    shownKey_ = selectionKey();
    // From here on a code still being taken is out of date, and codeTaken() will drop it. If a
    // thread is running, no second one starts: its finished handler sees the higher number and
    // starts the next.
    ++wanted_;
    ui_.lblSetupCode->setText(tr("Setup code:\ncomputing…"));
    ui_.lblSetupCode->setAccessibleDescription(QString());
    if (!worker_)
        startCode();
}

void SetupTools::startCode()
{
    // The thread reads copies: the window goes on changing its own catalogue meanwhile.
    auto cat = std::make_shared<const catalogue::Catalogue>(model_.cat());
    Host& host = model_.session().host(); // never called: taking a setup never asks
    // The request number travels with the thread by value. The members wanted_, started_ and
    // worker_ are touched only on this object's own thread, so they need no lock.
    const quint64 request = started_ = wanted_;
    worker_ = QThread::create([this, cat, &host, request] {
        const fs::FileOps files(host);
        engine::PrintCache cache;
        cache.load(cat->taDir);
        const auto setup = engine::takeSetup(*cat, files, cache, conflict::extractionThreads());
        (void)cache.save(cat->taDir); // without it the next code only takes longer
        const QString code = QString::fromLatin1(engine::setupCode(setup).c_str());
        // Posted before the thread ends, so before its finished() below; the destructor
        // waits for the thread, so `this` is alive here.
        QMetaObject::invokeMethod(
            this, [this, request, code] { codeTaken(request, code); }, Qt::QueuedConnection);
    });
    // With this object as context, the handler runs on its thread and not on the worker. worker_
    // is cleared before startCode() sets it again. Example: request 1 runs while 2 and 3 are asked
    // for; code 1 is dropped, then started_ 1 differs from wanted_ 3, and the next thread takes
    // request 3 directly.
    connect(worker_, &QThread::finished, this, [this] {
        worker_->deleteLater();
        worker_ = nullptr;
        if (started_ != wanted_)
            startCode();
    });
    worker_->start();
}

void SetupTools::codeTaken(quint64 request, const QString& code)
{
    if (request != wanted_)
        return;
    ui_.lblSetupCode->setText(tr("Setup code:\n%1").arg(code));
    ui_.lblSetupCode->setAccessibleDescription(code);
    emit codeShown(code);
}

void SetupTools::fillProfiles(const std::string& current)
{
    const auto names = engine::listProfiles(model_.cat().taDir);
    ui_.cboProfile->clear();
    ui_.cboProfile->addItem(tr("(none)"));
    // Row 0 is "(none)", so the profiles start at row 1. With the names "A" and "B" and current
    // "b", the box holds three rows once "B" is added, and at becomes 2. A name that is not found
    // leaves row 0.
    int at = 0;
    for (const auto& n : names) {
        ui_.cboProfile->addItem(QString::fromUtf8(n.c_str()));
        if (platform::equalsIgnoreCase(n, current))
            at = ui_.cboProfile->count() - 1;
    }
    ui_.cboProfile->setCurrentIndex(at);
    ui_.cmdProfileRename->setEnabled(at > 0);
    ui_.cmdProfileDelete->setEnabled(at > 0);
}

std::string SetupTools::currentProfile() const
{
    // Goes by the row and not by the text, so "(none)", which may be translated, is never taken
    // for a profile name. Callers read the empty string as no profile.
    return ui_.cboProfile->currentIndex() > 0 ? utf8(ui_.cboProfile->currentText()) : std::string();
}

void SetupTools::cboProfile_Activated(int index)
{
    const std::string name = currentProfile();
    ui_.cmdProfileRename->setEnabled(index > 0);
    ui_.cmdProfileDelete->setEnabled(index > 0);
    // Choosing "(none)" loads nothing and leaves the ticks as they are.
    if (name.empty())
        return;
    Host& host = model_.session().host();
    auto missing = engine::loadProfile(model_.cat(), model_.session().files(), name);
    if (!missing) {
        host.tell(missing.failure());
        return;
    }
    // The model takes in the change before the window mirrors it; the other way round the window
    // would show the old state.
    model_.releasesChanged();
    if (selectionReplaced)
        selectionReplaced();
    // Names that come back here do not undo the loading: the selection is already replaced, and
    // the message lists them one to a line.
    if (!missing.value().empty()) {
        Message list(MsgId::Sequence);
        for (const auto& m : missing.value())
            list.add("\r\n").add(m);
        host.tell(Message(MsgId::ProfileMissing, name, std::move(list)));
    }
}

void SetupTools::cmdProfileSaveAs_Click()
{
    Host& host = model_.session().host();
    const std::string taDir = model_.cat().taDir;
    auto typed = host.askText(Message(MsgId::ProfileNamePrompt), Message(MsgId::ProfileSaveTitle),
                              currentProfile());
    // A cancelled prompt and an empty text both end the routine without a message.
    if (!typed || typed->empty())
        return;
    auto name = typedName(host, *typed);
    if (!name)
        return;
    // Asked with the name from the rule, since that is the one saveProfile() writes. Only a name
    // already in use brings the question.
    if (engine::profileExists(taDir, *name) &&
        !host.askYesNoDefaultNo(Message(MsgId::ProfileReplace, name.value())))
        return;
    if (auto saved = engine::saveProfile(taDir, name.value(), model_.selection()); !saved) {
        host.tell(Message(MsgId::Sequence, saved));
        return;
    }
    fillProfiles(name.value());
}

void SetupTools::cmdProfileRename_Click()
{
    const std::string old = currentProfile();
    if (old.empty())
        return;
    Host& host = model_.session().host();
    auto typed = host.askText(Message(MsgId::ProfileRenamePrompt, old),
                              Message(MsgId::ProfileRenameTitle), old);
    // The comparison is exact, so a change of case alone, "alpha" to "Alpha", still goes on to the
    // renaming.
    if (!typed || typed->empty() || *typed == old)
        return;
    auto name = typedName(host, *typed);
    if (!name)
        return;
    if (auto renamed = engine::renameProfile(model_.cat().taDir, old, name.value()); !renamed) {
        host.tell(renamed.failure());
        return;
    }
    fillProfiles(name.value());
}

void SetupTools::cmdProfileDelete_Click()
{
    const std::string name = currentProfile();
    if (name.empty())
        return;
    Host& host = model_.session().host();
    if (!host.askYesNoDefaultNo(Message(MsgId::ProfileDeleteAsk, name)))
        return;
    if (auto gone = engine::deleteProfile(model_.cat().taDir, name); !gone)
        host.tell(gone.failure());
    // Runs after a failed deletion too: the list is read again, so it shows the profiles that are
    // there, and the box returns to "(none)". The ticks are not touched.
    fillProfiles({});
}

void SetupTools::mnuFShareSetup_Click()
{
    const QString file = chooseFile(true);
    if (file.isEmpty())
        return;
    Host& host = model_.session().host();
    host.showWorking();
    engine::PrintCache cache;
    const auto setup = takeHere(cache);
    const std::string path = platform::toProgramPath(platform::fromUtf8(utf8(file)));
    const auto written = platform::atomicWrite(path, engine::formatSetup(setup));
    // The outcome is kept in written, so the working window is gone before either message appears,
    // after a failure as well.
    host.hideWorking();
    if (!written)
        host.tell(Message(MsgId::Sequence, written));
    else
        host.tell(
            Message(MsgId::SetupWritten, platform::shownPath(path), engine::setupCode(setup)));
}

void SetupTools::mnuFCompareSetup_Click()
{
    const QString file = chooseFile(false);
    if (file.isEmpty())
        return;
    Host& host = model_.session().host();
    // Read before the long work starts, so a file that cannot be used is told at once.
    auto there = engine::readSetupFile(platform::toProgramPath(platform::fromUtf8(utf8(file))));
    if (!there) {
        host.tell(there.failure());
        return;
    }
    host.showWorking();
    engine::PrintCache cache;
    const auto here = takeHere(cache);
    // Takes this installation's side of the releases the other setup names, whether or not they
    // are chosen here. The cache is the one takeHere() filled, so its results can be used again;
    // it is saved a second time because takeHere() saved before these were added.
    const auto known =
        engine::takeReleases(model_.cat(), model_.session().files(), there.value().releases, cache,
                             conflict::extractionThreads());
    (void)cache.save(model_.cat().taDir); // what the other setup's releases added
    host.hideWorking();
    const auto differences = engine::compareSetups(here, known, there.value());
    if (differences.empty()) {
        host.tell(Message(MsgId::SetupsIdentical, engine::setupCode(here)));
        return;
    }
    Message text(MsgId::Sequence);
    for (const auto& d : differences)
        text.add(d.text).add("\r\n");
    host.showText(Message(MsgId::CompareTitle), Message(MsgId::CompareHeading), text);
}

void SetupTools::mnuFRestoreRemoved_Click()
{
    Host& host = model_.session().host();
    const std::string taDir = model_.cat().taDir;
    const auto removed = engine::removedReleases(taDir);
    if (removed.empty()) {
        host.tell(Message(MsgId::RemovedNone));
        return;
    }
    QStringList items;
    // The rows are built in the order of removed, so the row chosen is also the index into it.
    for (const auto& r : removed)
        items << trMessage(r.describe());
    const int chosen = chooseItem(items);
    // chooseItem can be replaced from outside, so the upper bound is checked as well as the -1 for
    // no choice.
    if (chosen < 0 || chosen >= static_cast<int>(removed.size()))
        return;
    const auto& r = removed[static_cast<size_t>(chosen)];
    if (auto back = engine::restoreRelease(taDir, r); !back) {
        host.tell(Message(MsgId::Sequence, back));
        return;
    }
    // As after loading a profile, the model reads the releases again before the window mirrors it,
    // and the message comes last, over a list that is already current.
    model_.releasesChanged();
    if (selectionReplaced)
        selectionReplaced();
    host.tell(Message(MsgId::RemovedPutBack, r.describe()));
}

} // namespace korvan::ui
