#include "app/main_controller.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QInputMethod>
#include <QLabel>
#include <QScreen>
#include <QStandardPaths>
#include <array>

#include "checks/devices/emulator_device_factory.h"
#include "files/action_log.h"
#include "files/action_log_codes.h"
#include "files/table_state.h"
#include "i18n/apply_language.h"
#include "i18n/languages.h"
#include "model/record_operations.h"
#include "model/startup_rules.h"
#include "model/terminal.h"
#include "platform/folder_checks.h"
#include "ui/common/caption_applier.h"
#include "ui/devices/customer_display_window.h"
#include "ui/main/main_window.h"
#include "ui/main/welcome_page.h"

namespace qv {

namespace {
constexpr int kStatusPanel3Line = 277;   // text before the vendor's web address
constexpr int kCashModeStatusLine = 136;  // "Закрытие кассы и Отчёты"
constexpr int kSettingsStatusLine = 97;   // "Настройки"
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
    terminal_.texts.SetErrorReporter([this](const QString& text) { ShowWarning(terminal_, text); });
}

MainController::~MainController() {
    ReleaseDevices();
    window_.closeQuery = nullptr;
    window_.formClose = nullptr;
    terminal_.texts.SetErrorReporter(nullptr);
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

    // The action log keeps the entries of its last days only.
    if (s.DataMode != 2) {
        TrimLog(t);
    }

    t.NextLocalDishId = NextLocalDishIdFromCatalogue(t);
    if (!t.StaffList.empty()) {
        const AListOB& first = *t.StaffList.front();
        t.CurrentUser.ID = first.ID;
        t.CurrentUser.Naim_OB = first.Naim_OB;
        t.CurrentUser.Otvets = first.Otvets;
    }

    const ReportPeriod period = StartupReportPeriod(CurrentTime(t), s.WorkDayStart);
    t.ReportPeriodFrom = period.from;
    t.ReportPeriodTo = period.to;

    // The open orders and the cash drawer of the last run.
    LoadTableState(t);
    FinishListsAfterLoad(t);
    t.CurrentTableIndex = 0;
    t.CurrentCheckIndex = t.TableList[0]->PozZak <= 9 ? t.TableList[0]->PozZak : 0;

    timers_.Timer_AutVihStolsI->setInterval(qMax(1, static_cast<int>(s.SpinEdit_AutVihStolsI)) * 1000);
    t.KitchenScreenRoleFlags = KitchenScreenRoles(s.KitchenScreenRoles);
    if (s.AutoCheckNumber) {
        SetCheckCounterFromOrders(t);
    }
    if (s.DataMode != 2 && ForceFileModeKitchenOptions(s)) {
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
    const AppliedLanguage applied = ApplyLanguage(terminal_.texts, terminal_.fixedTexts, choice, captionTargets_);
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
    window_.welcomePage()->setPicture(PathInFolder(terminal_.Paths.PhotoFolder + QLatin1Char('/'), s.Edit_FotoPriv));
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
    ShowModePage(choice.mode);
}

void MainController::ShowModePage(int mode) {
    if (mode < 0 || mode >= static_cast<int>(kModePages.size())) {
        return;
    }
    terminal_.CurrentMode = mode;
    if (terminal_.settings.WorkMode != mode) {
        terminal_.settings.WorkMode = static_cast<std::uint8_t>(mode);
        terminal_.MarkDataChanged();
    }
    window_.showPage(kModePages[mode]);
    window_.setCurrentToolBarItem(mode);
    const int third = window_.width() / 3;
    window_.statusPanel(1)->setMinimumWidth(third);
    window_.statusPanel(2)->setMinimumWidth(third);
    // The half-minute table-state save runs only while the hall is current.
    if (mode == 1) {
        timers_.Timer3->start();
    } else {
        timers_.Timer3->stop();
    }
    if (mode == 3) {
        window_.statusPanel(1)->setText(terminal_.Message(kCashModeStatusLine));
    } else if (mode == 4) {
        window_.statusPanel(1)->setText(terminal_.Message(kSettingsStatusLine));
    } else {
        window_.statusPanel(1)->clear();
    }
}

void MainController::OnToolBarItemClicked(int item) { ShowModePage(item); }

void MainController::OnWelcomeTouched() { ShowModePage(1); }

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
    t.NativeKeyboardLayout = NativeKeyboardLayoutFor(KeyboardLayoutIdOfLanguage(inputLocale), t.settings.LanguageIndex);

    if (t.StartupFlag) {
        CreateDevicesOnFirstShow();
    }
    t.StartupFlag = false;
    timers_.TimerObnovlen->stop();
    ReportReady();
}

void MainController::ReportReady() {
    const QWidget* page = window_.page(window_.currentPage());
    qInfo("Terminal ready: %s, page %s", qPrintable(terminal_.Paths.ProgramFolder),
          qPrintable(page != nullptr ? page->objectName() : QString()));
}

bool MainController::FormCloseQuery() { return true; }

void MainController::FormClose() {
    Terminal& t = terminal_;
    LogAction(t, kLogProgramExit);
    for (QTimer* timer : timers_.all()) {
        timer->stop();
    }
    t.ClosingFlag = true;
    // The open orders are saved on the way out in either mode: in database mode the last refresh
    // cycle that follows stands for the running timer.
    t.TableStateDirty = true;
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
    if (!devices_.cardReaderNote.isEmpty()) {
        qWarning("Card reader is off: %s", qPrintable(devices_.cardReaderNote));
    }
    for (const DeviceFailure& failure : devices_.failures) {
        switch (failure.switchOff) {
            case DeviceOption::FiscalRegistrar:
                t.DevicesOff.fiscalRegistrar = true;
                break;
            case DeviceOption::PaymentSystemDriver:
                t.DevicesOff.paymentSystemDriver = true;
                break;
            case DeviceOption::CustomerDisplay:
                t.DevicesOff.customerDisplay = true;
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
        if (s.WindowLeft != current.left() || s.WindowTop != current.top() || s.WindowWidth != current.width() ||
            s.WindowHeight != current.height()) {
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
    window_.statusPanel(2)->setText(StatusClockText(terminal_.texts, terminal_.fixedTexts, CurrentTime(terminal_)));
}

// Orders taken in the hall reach the disk within half a minute, not only after a payment or an
// explicit save; a state that has not changed is not rewritten.
void MainController::OnTimer3() {
    terminal_.TableStateDirty = true;
    SaveTableState(terminal_, timers_.TimerAnalizDB->isActive());
}

void MainController::OnTimer5() {
    window_.showMinimized();
    window_.hide();
    timers_.Timer5->stop();
}

}  // namespace qv
