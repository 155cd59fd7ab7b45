#include "app/main_controller.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputMethod>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

#include "app/hall_access_control.h"
#include "app/hall_order_wiring.h"
#include "app/mode_switcher.h"
#include "app/settings_mode.h"
#include "app/window_placement.h"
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
#include "platform/folder_checks.h"
#include "ui/common/caption_applier.h"
#include "ui/devices/customer_display_window.h"
#include "ui/hall/hall_page.h"
#include "ui/hall/table_scheme_page.h"
#include "ui/main/alert_window.h"
#include "ui/main/main_window.h"
#include "ui/main/welcome_page.h"

namespace qv {

namespace {
constexpr int kStatusPanel3Line = 277;  // text before the vendor's web address
constexpr char kVendorWebAddress[] = "quorvel.example";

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
    connect(timers_.Timer1, &QTimer::timeout, this, &MainController::OnTimer1);
    connect(timers_.Timer3, &QTimer::timeout, this, &MainController::OnTimer3);
    connect(timers_.Timer5, &QTimer::timeout, this, &MainController::OnTimer5);
    connect(timers_.TimerObnovlen, &QTimer::timeout, timers_.TimerObnovlen, &QTimer::stop);
    terminal_.texts.SetErrorReporter([this](const QString& text) { ShowWarning(terminal_, text); });
    // The terminal's own action log and card reader.
    actionLog_ = std::make_unique<ActionLogFile>(terminal_);
    terminal_.services.Connect(static_cast<ActionLog*>(actionLog_.get()));
    cardCodes_ = std::make_unique<ReaderCardCodes>(terminal_.settings, terminal_.Paths.ProgramFolder);
    terminal_.services.Connect(static_cast<CardCodeReader*>(cardCodes_.get()));
    CreatePages();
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

    modes_->EnterStartupMode();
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
    ApplyCursorSetting(terminal_, cursorHidden_);
    window_.welcomePage()->setPicture(
        PathInFolder(terminal_.Paths.PhotoFolder + QLatin1Char('/'), s.Edit_FotoPriv));
    window_.welcomePage()->setTitle(s.Edit_Name_Zavd.trimmed().isEmpty() ? QStringLiteral("Quorvel")
                                                                         : s.Edit_Name_Zavd);
    UpdateWindowTitle();
    emit terminal_.notifications.settingsApplied();
}

bool MainController::EnterMode(int mode, bool ask) {
    return modes_->EnterMode(mode, ask);
}

void MainController::FormShow() {
    Terminal& t = terminal_;
    timers_.Timer1->start();
    OnTimer1();
    LogAction(t, kLogProgramStart);

    if (t.settings.KioskWindow) {
        EnterKioskState(t, window_);
    } else {
        EnterNormalState(t, window_);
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
    // In database mode one last refresh cycle pushes what is still unsaved.
    RefreshCycle(t);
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

void MainController::OnTimer1() {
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

// The pages of the window and the parts that work them: the hall page with its order paths and
// access, the table scheme (a table chosen there is opened on the hall page), the settings mode,
// the work modes and the alert window.
void MainController::CreatePages() {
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

    hallAccess_ = new HallAccessControl(terminal_, *hallPage_, timers_, this);
    hallOrders_ = new HallOrderWiring(terminal_, window_, *hallPage_, timers_);
    alerts_ = new AlertWindow(&window_);
    connect(&terminal_.notifications, &TerminalNotifications::alert, alerts_, &AlertWindow::ShowAlert);
    modes_ = new ModeSwitcher(terminal_, window_, timers_, this);
    settingsMode_ = new SettingsMode(terminal_, window_, *this);
    modes_->setPages({hallPage_, hallOrders_, hallAccess_, settingsMode_, alerts_});
}

void MainController::ShowTableScheme() {
    if (terminal_.run.CurrentMode != kModeHall || !terminal_.settings.Check_PokStoli) {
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
