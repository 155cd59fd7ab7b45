#include "app/main_controller.h"
#include "app/hall_order_wiring.h"
#include "app/settings_mode.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputMethod>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStandardPaths>
#include <array>

#include "checks/devices/customer_display_output.h"
#include "checks/devices/emulator_device_factory.h"
#include "files/action_log.h"
#include "files/action_log_codes.h"
#include "files/atomic_file.h"
#include "files/local_data_file.h"
#include "files/table_state.h"
#include "hall/access.h"
#include "hall/card_code_reader.h"
#include "i18n/apply_language.h"
#include "i18n/languages.h"
#include "model/record_operations.h"
#include "model/startup_rules.h"
#include "model/terminal.h"
#include "platform/card_reader.h"
#include "platform/folder_checks.h"
#include "ui/common/caption_applier.h"
#include "ui/devices/customer_display_window.h"
#include "ui/dialogs/password_keypad_dialog.h"
#include "ui/hall/hall_page.h"
#include "ui/hall/table_scheme_page.h"
#include "ui/main/main_window.h"
#include "ui/main/welcome_page.h"

namespace qv {

namespace {
constexpr int kStatusPanel3Line = 277;  // text before the vendor's web address
constexpr char kVendorWebAddress[] = "quorvel.example";

// Page of the main window for each work mode 0..4.
constexpr std::array<MainPage, 5> kModePages = {MainPage::Admin, MainPage::Hall, MainPage::Kitchen,
                                                MainPage::CashClosing, MainPage::Settings};

QString PathInFolder(const QString& folderSlash, const QString& fileName) {
    if (fileName.isEmpty() || QDir::isAbsolutePath(fileName)) {
        return fileName;
    }
    return folderSlash + fileName;
}
}  // namespace

MainController::MainController(Terminal& terminal, TAForm1& window, QObject* parent)
    : QObject(parent), terminal_(terminal), window_(window), timers_(this) {
    connect(&window_, &TAForm1::firstShown, this, &MainController::FormShow);
    window_.closeQuery = [this] { return FormCloseQuery(); };
    window_.formClose = [this] { FormClose(); };
    connect(&window_, &TAForm1::toolBarItemClicked, this, &MainController::OnToolBarItemClicked);
    connect(window_.welcomePage(), &WelcomePage::touched, this, &MainController::OnWelcomeTouched);
    connect(timers_.Timer1, &QTimer::timeout, this, &MainController::OnTimer1);
    connect(timers_.Timer3, &QTimer::timeout, this, &MainController::OnTimer3);
    connect(timers_.Timer5, &QTimer::timeout, this, &MainController::OnTimer5);
    connect(timers_.TimerObnovlen, &QTimer::timeout, timers_.TimerObnovlen, &QTimer::stop);
    connect(timers_.Timer_AutVihStolsI, &QTimer::timeout, this, &MainController::OnAutoSignOutTimer);
    terminal_.texts.SetErrorReporter([this](const QString& text) { ShowWarning(terminal_, text); });
    // The terminal's own action log and card reader.
    actionLog_ = std::make_unique<ActionLogFile>(terminal_);
    terminal_.services.Connect(static_cast<ActionLog*>(actionLog_.get()));
    cardCodes_ = std::make_unique<ReaderCardCodes>(terminal_.settings, terminal_.Paths.ProgramFolder);
    terminal_.services.Connect(static_cast<CardCodeReader*>(cardCodes_.get()));
    accessHooks_.logAction = [this](int code, int objectKind, Integer objectId, const QString& text) {
        LogAction(terminal_, code, objectKind, objectId, text);
    };
    CreateTablePages();
    settingsMode_ = new SettingsMode(terminal_, window_, *this);
}

MainController::~MainController() {
    ReleaseDevices();
    if (cursorHidden_) {
        QGuiApplication::restoreOverrideCursor();
    }
    window_.closeQuery = nullptr;
    window_.formClose = nullptr;
    terminal_.texts.SetErrorReporter(nullptr);
    terminal_.services.Connect(static_cast<CardCodeReader*>(nullptr));
    terminal_.services.Connect(static_cast<ActionLog*>(nullptr));
}

bool MainController::FormCreate() {
    Terminal& t = terminal_;
    Settings& s = t.settings;

    // A program folder on another machine is refused: the files of a terminal are its own.
    if (IsOnNetworkFileSystem(t.Paths.ProgramFolder)) {
        ShowWarning(t, NetworkFolderRefusalText());
        return false;
    }

    window_.setGeometry(50, 50, 800, 670);
    window_.showPage(MainPage::Welcome);

    // The folders of the terminal.
    QDir().mkpath(t.Paths.PhotoFolder);

    // The language index of "yazik.txt" comes first, before any data is read.
    if (const auto index = ReadLanguageIndexFile(t.Paths.ProgramFolderSlash + QStringLiteral("yazik.txt"))) {
        s.LanguageIndex = static_cast<std::uint8_t>(*index);
    }
    const CaptionTargetsParse targets = LoadCaptionTargets();
    if (targets.ok()) {
        captionTargets_ = targets.targets;
    } else {
        qWarning("Caption table is damaged: %s", qPrintable(targets.error));
    }
    ApplyLanguageToWindow();

    // The terminal's own data: settings and, in file mode, the catalogue. The data file may carry
    // another language than "yazik.txt"; then its language takes over.
    const int languageBefore = s.LanguageIndex;
    const QString languageFileBefore = s.LanguageFileName;
    LocalDataLoadOptions loadOptions;
    loadOptions.programFileTime = QFileInfo(QCoreApplication::applicationFilePath()).lastModified();
    // Only this copy works in the folder (the single-instance lock), so a half-written temporary
    // file is a leftover of a run that was cut off.
    RemoveLeftoverTemporaries(t.Paths.ProgramFolder);
    const LocalDataLoadResult loaded = LoadLocalData(t, loadOptions);
    // In file mode the action log keeps the entries of its last days only.
    if (loaded.outcome == LocalDataLoadOutcome::Loaded && IsFileMode(s)) {
        TrimLog(t);
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        CorrectKeyboardWindowAfterRead(s, screen->size());
    }
    if (!loaded.error.isEmpty()) {
        qWarning("Data file: %s", qPrintable(loaded.error));
    }
    if (s.LanguageIndex != languageBefore || s.LanguageFileName != languageFileBefore) {
        ApplyLanguageToWindow();
    }

    t.catalogue.NextLocalDishId = NextLocalDishIdFromCatalogue(t);
    if (!t.catalogue.StaffList.empty()) {
        const AListOB& first = *t.catalogue.StaffList.front();
        t.hall.CurrentUser.ID = first.ID;
        t.hall.CurrentUser.Naim_OB = first.Naim_OB;
        t.hall.CurrentUser.Otvets = first.Otvets;
    }

    const ReportPeriod period = StartupReportPeriod(CurrentTime(t), s.WorkDayStart);
    t.cash.ReportPeriodFrom = period.from;
    t.cash.ReportPeriodTo = period.to;

    // The open orders and the cash drawer of the last run.
    LoadTableState(t);
    FinishListsAfterLoad(t);
    t.hall.CurrentTableIndex = 0;
    t.hall.CurrentCheckIndex = t.hall.TableList[0]->PozZak <= 9 ? t.hall.TableList[0]->PozZak : 0;
    hallPage_->SelectCurrentTable();

    timers_.Timer_AutVihStolsI->setInterval(AutoSignOutIntervalMs(s));
    t.kitchen.KitchenScreenRoleFlags = KitchenScreenRoles(s.KitchenScreenRoles);
    if (s.AutoCheckNumber) {
        SetCheckCounterFromOrders(t);
    }
    if (IsFileMode(s) && ForceFileModeKitchenOptions(s)) {
        t.MarkDataChanged();
    }
    ApplySettingsToScreens();

    const QStringList documents = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation);
    dialogFolder_ = documents.isEmpty() ? QDir::homePath() : documents.front();

    EnterStartupMode();
    return true;
}

void MainController::ApplyLanguageToWindow() {
    Settings& s = terminal_.settings;
    LanguageChoice choice;
    choice.languageIndex = s.LanguageIndex;
    choice.languageFileName = s.LanguageFileName;
    choice.programFolder = terminal_.Paths.ProgramFolder;
    const AppliedLanguage applied =
        ApplyLanguage(terminal_.texts, terminal_.fixedTexts, choice, captionTargets_);
    if (applied.languageFileName != s.LanguageFileName) {
        s.LanguageFileName = applied.languageFileName;
        terminal_.MarkDataChanged();
    }
    ApplyCaptions(&window_, applied.captions);
    if (applied.complete) {
        window_.statusPanel(3)->setText(terminal_.Message(kStatusPanel3Line) + QStringLiteral(": ") +
                                        QString::fromLatin1(kVendorWebAddress));
    }
    UpdateWindowTitle();
    emit terminal_.notifications.catalogueApplied();
}

void MainController::UpdateWindowTitle() {
    const QString establishment = terminal_.settings.Edit_Name_Zavd;
    // The window caption is what the desktop's task bar shows for the program.
    window_.setWindowTitle(MainWindowCaption(establishment));
}

void MainController::ApplySettingsToScreens() {
    const Settings& s = terminal_.settings;
    // A touch screen may work without the mouse cursor.
    const bool hideCursor = s.CheckBox_IspSensor && !s.CheckBox_Kursor;
    if (hideCursor != cursorHidden_) {
        if (hideCursor) {
            QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
        } else {
            QGuiApplication::restoreOverrideCursor();
        }
        cursorHidden_ = hideCursor;
    }
    window_.welcomePage()->setPicture(
        PathInFolder(terminal_.Paths.PhotoFolder + QLatin1Char('/'), s.Edit_FotoPriv));
    window_.welcomePage()->setTitle(s.Edit_Name_Zavd.trimmed().isEmpty() ? QStringLiteral("Quorvel")
                                                                         : s.Edit_Name_Zavd);
    UpdateWindowTitle();
    emit terminal_.notifications.settingsApplied();
}

void MainController::EnterStartupMode() {
    const StartupModeChoice choice = ChooseStartupMode(terminal_.settings);
    for (int item = 0; item < kToolBarItemCount; ++item) {
        window_.setToolBarItemEnabled(item, choice.toolBarItemsEnabled[item]);
    }
    window_.setToolBarRolledUp(choice.rollUpToolBar);
    if (choice.showWelcomePage) {
        window_.showPage(MainPage::Welcome);
        window_.setCurrentToolBarItem(-1);
        return;
    }
    EnterMode(choice.mode, false);
}

bool MainController::EnterMode(int mode, bool ask) {
    // What was changed on the settings page is applied as the page is left; a refused password
    // keeps the person there.
    if (mode != kModeSettings && settingsMode_ != nullptr && !settingsMode_->Leave()) {
        return false;
    }
    const ModeEntryPlan plan = EnterWorkMode(terminal_, mode, ask, accessHooks_);
    if (!plan.entered) {
        return false;
    }
    ApplyModeEntryPlan(plan);
    return true;
}

void MainController::ApplyModeEntryPlan(const ModeEntryPlan& plan) {
    if (plan.mode < 0 || plan.mode >= static_cast<int>(kModePages.size())) {
        return;
    }
    // No refresh runs while the mode changes: the timer is stopped first and started last.
    timers_.TimerAnalizDB->stop();
    window_.setWindowTitle(plan.windowCaption);
    window_.showPage(kModePages[plan.mode]);
    window_.setCurrentToolBarItem(plan.mode);

    const int width = window_.width();
    int panel1 = width / 3;
    int panel2 = width / 3;
    if (plan.statusPanels == StatusPanelLayout::AdministratorLists) {
        const QWidget* typeList = window_.findChild<QWidget*>(QStringLiteral("CheckListBox1"));
        panel1 = typeList != nullptr ? typeList->width() : terminal_.settings.TypeListWidth;
        panel2 = qMax(0, width - panel1) / 2;
    }
    window_.statusPanel(1)->setMinimumWidth(panel1);
    window_.statusPanel(2)->setMinimumWidth(panel2);
    if (plan.statusPanel1Text) {
        window_.statusPanel(1)->setText(*plan.statusPanel1Text);
    }

    // The half-minute table-state save runs only while the hall is current.
    if (plan.tableStateTimerRuns) {
        timers_.Timer3->start();
    } else {
        timers_.Timer3->stop();
    }
    if (plan.hallAccess) {
        ApplyHallAccessPlan(*plan.hallAccess);
    }
    if (plan.refreshIntervalMs > 0) {
        timers_.TimerAnalizDB->setInterval(plan.refreshIntervalMs);
    }
    if (plan.refreshTimerRuns) {
        timers_.TimerAnalizDB->start();
    }
    if (plan.rebuildMenu && hallOrders_ != nullptr) {
        hallOrders_->OnHallEntered(plan.focusBarCodeField);
    }
    emit modeEntered(plan);
}

void MainController::ApplyHallAccessPlan(const HallAccessPlan& plan) {
    switch (plan.autoSignOutTimer) {
        case TimerAction::Start:
            timers_.Timer_AutVihStolsI->setInterval(AutoSignOutIntervalMs(terminal_.settings));
            timers_.Timer_AutVihStolsI->start();
            break;
        case TimerAction::Stop:
            timers_.Timer_AutVihStolsI->stop();
            break;
        case TimerAction::Keep:
            break;
    }
    if (!plan.changed) {
        return;
    }
    QWidget* hall = window_.page(MainPage::Hall);
    const auto setEnabled = [hall](const char* name, bool enabled) {
        if (QWidget* widget = hall->findChild<QWidget*>(QString::fromLatin1(name))) {
            widget->setEnabled(enabled);
        }
    };
    if (auto* combo = hall->findChild<QComboBox*>(QStringLiteral("OfficeComboBoxOB"))) {
        if (plan.staffComboSelection) {
            const QSignalBlocker quiet(combo);  // not a pick by the person
            combo->setCurrentIndex(*plan.staffComboSelection);
        }
        if (plan.staffComboEnabled) {
            combo->setEnabled(*plan.staffComboEnabled);
        }
    }
    if (plan.orderListEnabled) {
        setEnabled("ListView3", *plan.orderListEnabled);
    }
    if (plan.hallControlsEnabled) {
        for (const char* name : kHallControlNames) {
            setEnabled(name, *plan.hallControlsEnabled);
        }
    }
    if (plan.dishListsEnabled) {
        for (const char* name : kDishListNames) {
            setEnabled(name, *plan.dishListsEnabled);
        }
    }
    if (plan.accessButtonCaption) {
        if (QWidget* button = hall->findChild<QWidget*>(QStringLiteral("ButtonLabel_Dostup"))) {
            button->setProperty("text", *plan.accessButtonCaption);
        }
    }
    emit hallAccessChanged(plan);
}

void MainController::OnToolBarItemClicked(int item) {
    if (!EnterMode(item, true)) {
        // The click marked the item; the mode did not change, so the mark goes back.
        const bool onWelcomePage = window_.currentPage() == MainPage::Welcome;
        window_.setCurrentToolBarItem(onWelcomePage ? -1 : terminal_.run.CurrentMode);
    }
}

void MainController::OnWelcomeTouched() {
    if (const std::optional<int> mode = ModeForWelcomeTouch(terminal_)) {
        EnterMode(*mode, false);
    }
}

void MainController::OnAutoSignOutTimer() {
    RunHallAccessStep([this] { return AutoSignOutTimerFired(terminal_, accessHooks_); });
}

void MainController::ToggleHallAccessFromButton() {
    RunHallAccessStep([this] { return ToggleHallAccess(terminal_, true, accessHooks_); });
}

void MainController::NoteOrderActivity() {
    HallAccessPlan plan;
    plan.autoSignOutTimer = AutoSignOutAfterOrderActivity(terminal_.settings);
    ApplyHallAccessPlan(plan);
}

void MainController::RunHallAccessStep(const std::function<HallAccessPlan()>& step) {
    // No refresh runs in the middle of a sign-in or sign-out.
    const bool refreshing = timers_.TimerAnalizDB->isActive();
    timers_.TimerAnalizDB->stop();
    ApplyHallAccessPlan(step());
    if (refreshing) {
        timers_.TimerAnalizDB->start();
    }
}

void MainController::FormShow() {
    Terminal& t = terminal_;
    timers_.Timer1->start();
    OnTimer1();
    LogAction(t, kLogProgramStart);

    if (t.settings.KioskWindow) {
        EnterKioskState();
    } else {
        EnterNormalState();
    }

    const QString inputLocale = QGuiApplication::inputMethod() != nullptr
                                    ? QGuiApplication::inputMethod()->locale().name()
                                    : QLocale::system().name();
    t.run.NativeKeyboardLayout =
        NativeKeyboardLayoutFor(KeyboardLayoutIdOfLanguage(inputLocale), t.settings.LanguageIndex);

    if (t.run.DataChanged) {
        SaveLocalData(t);
    }
    if (t.run.StartupFlag) {
        CreateDevicesOnFirstShow();
    }
    t.run.StartupFlag = false;
    timers_.TimerObnovlen->stop();
    ReportReady();
}

void MainController::ReportReady() {
    const QWidget* page = window_.page(window_.currentPage());
    qInfo("Terminal ready: %s, page %s", qPrintable(terminal_.Paths.ProgramFolder),
          qPrintable(page != nullptr ? page->objectName() : QString()));
}

bool MainController::FormCloseQuery() {
    // A close asked for by the system is never held up by a password.
    if (!CloseProgramAllowed(terminal_, closedBySignal_)) {
        return false;
    }
    if (settingsMode_ != nullptr && !settingsMode_->Leave(closedBySignal_)) {
        return false;
    }
    SaveLocalData(terminal_);
    return true;
}

void MainController::FormClose() {
    Terminal& t = terminal_;
    LogAction(t, kLogProgramExit);
    for (QTimer* timer : timers_.all()) {
        timer->stop();
    }
    t.run.ClosingFlag = true;
    // The open orders are saved on the way out in either mode: in database mode the last refresh
    // cycle that follows stands for the running timer.
    t.run.TableStateDirty = true;
    SaveTableState(t, true);
    ReleaseDevices();
    // However the steps above went, the program ends here.
    QCoreApplication::quit();
}

void MainController::CloseBySignal(int /*signalNumber*/) {
    closedBySignal_ = true;
    window_.close();
}

void MainController::CreateDevicesOnFirstShow() {
    Terminal& t = terminal_;
    const Settings& s = t.settings;
    DeviceOptions options;
    options.fiscalRegistrarUsed = s.Check_IspFisReg;
    options.registrarKind = s.Radio_VibFisReg0 == 1 ? FiscalRegistrarKind::Atol : FiscalRegistrarKind::Shtrih;
    options.paymentMethodsUsed = s.CheckBox_IspSposOpl;
    options.paymentSystemDriverUsed = s.Check_IspPayCARD;
    options.customerDisplayUsed = s.Check_IspDispPok;
    options.displayKind = s.Radio_VibDispPok0 == 1 ? CustomerDisplayKind::Atol : CustomerDisplayKind::Shtrih;
    options.discountCardsUsed = s.CheckBox_IspDK;
    options.rfidForDishes = s.Check_IspRFID_BL;
    options.rfidForDiscountCards = s.Check_IspRFID_DK;
    options.readerLibrary = s.CardReaderLibrary;

    deviceFactory_ = std::make_unique<EmulatorDeviceFactory>(t.Paths.ProgramFolder);
    for (const QString& problem : deviceFactory_->PropertyProblems()) {
        qWarning("Device emulator settings: %s", qPrintable(problem));
    }
    devices_ = CreateDevices(options, *deviceFactory_);
    cardCodes_->UseDeviceReader(devices_.cardReader.get());
    if (!devices_.cardReaderNote.isEmpty()) {
        qWarning("Card reader is off: %s", qPrintable(devices_.cardReaderNote));
    }
    for (const DeviceFailure& failure : devices_.failures) {
        switch (failure.switchOff) {
            case DeviceOption::FiscalRegistrar:
                t.run.DevicesOff.fiscalRegistrar = true;
                break;
            case DeviceOption::PaymentSystemDriver:
                t.run.DevicesOff.paymentSystemDriver = true;
                break;
            case DeviceOption::CustomerDisplay:
                t.run.DevicesOff.customerDisplay = true;
                break;
        }
        qWarning("Device not created: %s", qPrintable(failure.detail));
        ShowWarning(t, t.Message(failure.message) + failure.suffix);
    }
    if (devices_.atolDisplay || devices_.shtrihDisplay) {
        // The customer display of this platform is a small window of its own.
        displayWindow_ = new CustomerDisplayWindow(*deviceFactory_->DisplayScreen());
        displayWindow_->setAttribute(Qt::WA_DeleteOnClose, false);
        displayWindow_->show();
    }
}

void MainController::ShowOnCustomerDisplayLines(const QString& upper, const QString& lower) {
    constexpr int kDisplayErrorLine = 1443;
    if (terminal_.run.DevicesOff.customerDisplay || !terminal_.settings.Check_IspDispPok) {
        return;
    }
    const DeviceResult shown =
        ShowOnCustomerDisplay(devices_.atolDisplay.get(), devices_.shtrihDisplay.get(), upper, lower);
    if (!shown.Ok()) {
        ShowWarning(terminal_,
                    terminal_.Message(kDisplayErrorLine) + QStringLiteral(": ") + shown.description);
    }
}

void MainController::ReleaseDevices() {
    if (cardCodes_) {
        cardCodes_->UseDeviceReader(nullptr);
    }
    if (displayWindow_ != nullptr) {
        displayWindow_->close();
        delete displayWindow_;
        displayWindow_ = nullptr;
    }
    devices_ = DeviceSet();
    deviceFactory_.reset();
}

void MainController::EnterKioskState() {
    Settings& s = terminal_.settings;
    const QScreen* screen = window_.screen() != nullptr ? window_.screen() : QGuiApplication::primaryScreen();
    const QRect screenRect = screen != nullptr ? screen->geometry() : QRect();
    const QRect current = window_.geometry();
    if (!screenRect.isValid() || current != screenRect) {
        // Remember the normal window to come back to.
        if (s.WindowLeft != current.left() || s.WindowTop != current.top() ||
            s.WindowWidth != current.width() || s.WindowHeight != current.height()) {
            s.WindowLeft = current.left();
            s.WindowTop = current.top();
            s.WindowWidth = current.width();
            s.WindowHeight = current.height();
            terminal_.MarkDataChanged();
        }
    }
    window_.enterKioskState();
}

void MainController::EnterNormalState() {
    const Settings& s = terminal_.settings;
    window_.enterNormalState(QRect(s.WindowLeft, s.WindowTop, s.WindowWidth, s.WindowHeight));
}

void MainController::OnTimer1() {
    ++clockTicks_;
    window_.statusPanel(2)->setText(
        StatusClockText(terminal_.texts, terminal_.fixedTexts, CurrentTime(terminal_)));
}

// Orders taken in the hall reach the disk within half a minute, not only after a payment or an
// explicit save; a state that has not changed is not rewritten.
void MainController::OnTimer3() {
    terminal_.run.TableStateDirty = true;
    SaveTableState(terminal_, timers_.TimerAnalizDB->isActive());
}

void MainController::OnTimer5() {
    window_.showMinimized();
    window_.hide();
    timers_.Timer5->stop();
}

// The hall page and the table scheme live on their pages of the window; a table chosen on the
// scheme is opened on the hall page.
void MainController::CreateTablePages() {
    QWidget* hall = window_.page(MainPage::Hall);
    hallPage_ = new HallPage(terminal_, hall);
    hall->layout()->addWidget(hallPage_);
    QWidget* scheme = window_.page(MainPage::TableScheme);
    schemePage_ = new TableSchemePage(terminal_, scheme);
    scheme->layout()->addWidget(schemePage_);

    connect(hallPage_->actionButton(HallActionButton::Stoli), &QPushButton::clicked, this,
            &MainController::ShowTableScheme);
    auto* schemeShortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &window_);
    connect(schemeShortcut, &QShortcut::activated, this, &MainController::ShowTableScheme);
    connect(schemePage_, &TableSchemePage::tableChosen, this, [this](const QString& buttonName) {
        window_.showPage(MainPage::Hall);
        hallPage_->OpenTableFromButton(buttonName);
    });
    // Every rebuild of the order counts as activity: a running automatic sign-out starts over.
    connect(hallPage_, &HallPage::orderViewRebuilt, this, &MainController::NoteOrderActivity);
    // Sign-in and sign-out: the access button, the staff combo, and what they change on the board.
    connect(hallPage_->actionButton(HallActionButton::Dostup), &QPushButton::clicked, this,
            &MainController::ToggleHallAccessFromButton);
    connect(hallPage_, &HallPage::staffChosen, this, [this](int item) {
        RunHallAccessStep([this, item] {
            return PickStaffMember(terminal_, item, hallPage_->staffCombo()->isEnabled(), accessHooks_);
        });
    });
    connect(this, &MainController::hallAccessChanged, hallPage_, &HallPage::ApplyAccessPlan);

    OrderCommandHooks orderHooks;
    orderHooks.logAction = accessHooks_.logAction;
    orderHooks.showOnCustomerDisplay = [this](const QString& upper, const QString& lower) {
        ShowOnCustomerDisplayLines(upper, lower);
    };
    orderHooks.saveLocalData = [this] { SaveLocalData(terminal_); };
    hallPage_->setOrderCommandHooks(orderHooks);
    hallOrders_ = new HallOrderWiring(terminal_, window_, *hallPage_, timers_, orderHooks);
}

void MainController::ShowTableScheme() {
    if (terminal_.run.CurrentMode != 1 || !terminal_.settings.Check_PokStoli) {
        return;
    }
    schemePage_->setArranging(false);
    window_.showPage(MainPage::TableScheme);
}

void MainController::ShowTableSchemeForArranging() {
    constexpr int kTablesStatusLine = 274;  // "Столики"
    schemePage_->setArranging(true);
    window_.showPage(MainPage::TableScheme);
    terminal_.MarkDataChanged();
    window_.statusPanel(1)->setText(terminal_.Message(kTablesStatusLine));
}

}  // namespace qv
