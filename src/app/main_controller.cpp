#include "app/main_controller.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QInputMethod>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>

#include "app/bill_wiring.h"
#include "app/cash_page_wiring.h"
#include "app/clock_card_polling.h"
#include "app/device_host.h"
#include "app/hall_access_control.h"
#include "app/hall_order_wiring.h"
#include "app/kitchen_send_wiring.h"
#include "app/mode_switcher.h"
#include "app/payment_wiring.h"
#include "app/settings_mode.h"
#include "app/table_scheme_switch.h"
#include "app/terminal_services_host.h"
#include "app/window_placement.h"
#include "files/action_log_codes.h"
#include "files/atomic_file.h"
#include "files/local_data_file.h"
#include "files/table_state.h"
#include "hall/access/access.h"
#include "hall/devices/card_code_reader.h"
#include "i18n/apply_language.h"
#include "i18n/languages.h"
#include "model/record_operations.h"
#include "model/startup_rules.h"
#include "model/terminal.h"
#include "platform/folder_checks.h"
#include "storage/startup_loading.h"
#include "ui/common/caption_applier.h"
#include "ui/devices/customer_display_window.h"
#include "ui/hall/hall_page.h"
#include "ui/hall/table_scheme_page.h"
#include "ui/main/alert_window.h"
#include "ui/main/main_window.h"
#include "ui/main/welcome_page.h"

namespace qv {

namespace {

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
    // The terminal's own services: its action log, its files, printers and mail, its devices.
    services_ = std::make_unique<TerminalServicesHost>(terminal_);
    devices_ = std::make_unique<DeviceHost>(terminal_);
    CreatePages();
}

MainController::~MainController() {
    devices_.reset();
    if (cursorHidden_) {
        QGuiApplication::restoreOverrideCursor();
    }
    window_.closeQuery = nullptr;
    window_.formClose = nullptr;
    terminal_.texts.SetErrorReporter(nullptr);
    // The last writes end before the services go.
    services_.reset();
}

void MainController::UseMailCertificates(const QString& caFile) {
    services_->UseMailCertificates(caFile);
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

    // The terminal's own data (settings and, in file mode, the catalogue), then the open orders.
    // The data may carry another language than "yazik.txt"; then its language takes over at once.
    StartupLoadOptions loading;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        loading.screenSize = screen->size();
    }
    loading.applyLanguage = [this] { ApplyLanguageToWindow(); };
    loading.connectStorage = [this] { services_->ConnectStorageOfDataMode(); };
    LoadTerminalAtStartup(t, loading);
    hallPage_->SelectCurrentTable();
    timers_.Timer_AutVihStolsI->setInterval(AutoSignOutIntervalMs(s));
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
    // Status panel 3 (the vendor's web address) is one of the targets.
    ApplyCaptions(&window_, applied.captions);
    qtTranslation_.Use(QtTranslationLanguage(s.LanguageIndex, !s.LanguageFileName.isEmpty()));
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

DeviceSet& MainController::devices() {
    return devices_->devices();
}

CustomerDisplayWindow* MainController::customerDisplayWindow() const {
    return devices_->customerDisplayWindow();
}

TableSchemePage* MainController::tableSchemePage() const {
    return scheme_->page();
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
        t.services.settingsFile().SaveSettings(t);
    }
    devices_->CreateDevicesOnFirstShow();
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
    // Nothing after the close password holds the close up: what the settings page holds is
    // applied as far as it can be without asking.
    if (settingsMode_ != nullptr) {
        settingsMode_->ApplyOnClose();
    }
    RememberNormalWindow(terminal_, window_);
    terminal_.services.settingsFile().SaveSettings(terminal_);
    return true;
}

void MainController::FormClose() {
    Terminal& t = terminal_;
    LogAction(t, kLogProgramExit);
    for (QTimer* timer : timers_.all()) {
        timer->stop();
    }
    t.refresh.Stop();
    t.run.ClosingFlag = true;
    // The open orders are kept on the way out in either mode: in database mode the last refresh
    // cycle that follows stands for the running timer.
    t.services.orderBook().WriteAllChecks(t);
    t.services.orderBook().Flush();
    t.services.ledger().Flush();
    // In database mode one last refresh cycle pushes what is still unsaved.
    RefreshCycle(t);
    devices_->ReleaseDevices();
    // However the steps above went, the program ends here.
    QCoreApplication::quit();
}

void MainController::CloseBySignal(int /*signalNumber*/) {
    closedBySignal_ = true;
    window_.close();
}

void MainController::OnTimer1() {
    window_.statusPanel(2)->setText(
        StatusClockText(terminal_.texts, terminal_.fixedTexts, CurrentTime(terminal_)));
}

// Orders taken in the hall reach the disk within half a minute, not only after a payment or an
// explicit save; a state that has not changed is not rewritten.
void MainController::OnTimer3() {
    terminal_.services.orderBook().WriteChangedChecks(terminal_);
}

void MainController::OnTimer5() {
    window_.showMinimized();
    window_.hide();
    timers_.Timer5->stop();
}

// The pages of the window and the parts that work them: the hall page with its order paths and
// access, the table scheme, the settings mode, the work modes, the alert window and the cash
// closing page.
void MainController::CreatePages() {
    QWidget* hall = window_.page(MainPage::Hall);
    hallPage_ = new HallPage(terminal_, hall);
    hall->layout()->addWidget(hallPage_);
    hallAccess_ = new HallAccessControl(terminal_, *hallPage_, timers_, this);
    scheme_ = new TableSchemeSwitch(terminal_, window_, *hallPage_, *hallAccess_, this);
    hallOrders_ = new HallOrderWiring(terminal_, window_, *hallPage_, timers_);
    new ClockCardPolling(terminal_, *timers_.Timer1, *hallOrders_, this);
    kitchenSend_ = new KitchenSendWiring(terminal_, window_, *hallPage_, *hallOrders_, this);
    new BillWiring(terminal_, window_, *hallPage_, *hallOrders_, this);
    new PaymentWiring(terminal_, window_, *hallPage_, *hallOrders_, this);
    alerts_ = new AlertWindow(&window_);
    connect(&terminal_.notifications, &TerminalNotifications::alert, alerts_, &AlertWindow::ShowAlert);
    modes_ = new ModeSwitcher(terminal_, window_, timers_, this);
    settingsMode_ = new SettingsMode(terminal_, window_, *this);
    modes_->setPages({hallPage_, hallOrders_, hallAccess_, settingsMode_, alerts_});
    new CashPageWiring(terminal_, window_, *modes_, this);
}

}  // namespace qv
