/*
 * Builds the cash page from three parts: the drawer buttons and the report output group in a left
 * column, and the scrolling link bars on the right, which get twice the width. Each report item is
 * stored with its catalogue entry in items_, so ApplySettings can later show or hide it, and a
 * click emits reportChosen with that entry. The output controls write their setting and mark the
 * data changed as soon as they change. FillReportOutput refills them under signal blockers, so
 * that a refill never writes back into the settings.
 */
#include "ui/cashdesk/cash_page.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScroller>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>
#include <array>

#include "cashdesk/cash_report_list.h"
#include "hall/orders/table_board_layout.h"
#include "model/data_mode_policy.h"
#include "model/terminal.h"
#include "ui/common/wrapping_buttons.h"

namespace qv {

namespace {

// The object name lets the button be found by name under the page, and the minimum height applies
// to every button made here.
QPushButton* NamedButton(const char* name, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setMinimumHeight(kMinTouchButtonSize);  // big enough for a finger
    return button;
}

// Works for any widget type whose constructor takes the parent; the caller sets everything except
// the name.
template <class W>
W* Named(const char* name, QWidget* parent) {
    auto* widget = new W(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

struct LinkBar {
    ReportBar bar;
    const char* name;
};
// The bars appear on the page in this order, each as a group box with the given object name.
constexpr std::array<LinkBar, 3> kLinkBars = {{
    {ReportBar::Orders, "LinkBar_FasReport"},
    {ReportBar::Cash, "LinkBar_Kas"},
    {ReportBar::Dishes, "LinkBar_ZakPoBl"},
}};

}  // namespace

// ApplySettings comes last because it needs items_ and the output controls that the Build methods
// create.
CashPage::CashPage(Terminal& terminal, QWidget* parent) : QWidget(parent), terminal_(terminal) {
    setObjectName(QStringLiteral("CashPage"));
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    left->addWidget(BuildDrawerButtons());
    left->addWidget(BuildReportOutput());
    left->addStretch(1);
    layout->addLayout(left, 1);
    layout->addWidget(BuildLinkBars(), 2);
    ApplySettings();
}

QWidget* CashPage::BuildDrawerButtons() {
    auto* panel = Named<QWidget>("Panel_Kass", this);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    // Close-day stands alone at the top of the column, and the three drawer movements follow it.
    closeDay_ = NamedButton("Zakrit_Kassa", panel);
    column->addWidget(closeDay_);
    count_ = NamedButton("Podsc_Kass", panel);
    deposit_ = NamedButton("Vnesen_DenegSredstv", panel);
    withdraw_ = NamedButton("Izyat_DenegSredstv", panel);
    for (QPushButton* button : {count_, deposit_, withdraw_}) {
        column->addWidget(button);
    }
    auto* clearing = new QHBoxLayout;
    clearCash_ = NamedButton("Ochist_Kass", panel);
    // The history's button has no caption of its own: its hint says what it does.
    clearHistory_ = NamedButton("Ochist_Istor", panel);
    clearHistory_->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    // The button carries only an icon, so a minimum width keeps it as wide as it is tall enough to
    // touch.
    clearHistory_->setMinimumWidth(kMinTouchButtonSize);
    // The cash button takes the rest of the row, and the history button keeps its minimum width.
    clearing->addWidget(clearCash_, 1);
    clearing->addWidget(clearHistory_);
    column->addLayout(clearing);
    return panel;
}

QWidget* CashPage::BuildLinkBars() {
    // The bars hold more items than a small screen shows at once: they scroll, swiped with a finger.
    auto* scroll = Named<QScrollArea>("ScrollBox_Otchet", this);
    scroll->setFrameShape(QFrame::NoFrame);
    // The panel follows the viewport's width, so only vertical scrolling remains.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QScroller::grabGesture(scroll->viewport(), QScroller::TouchGesture);
    auto* panel = Named<QWidget>("Panel_Otchet", scroll);
    scroll->setWidget(panel);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    for (const LinkBar& bar : kLinkBars) {
        auto* group = Named<QGroupBox>(bar.name, panel);
        auto* items = new QVBoxLayout(group);
        items->setSpacing(2);
        // All the entries are scanned once per bar, and each bar keeps only the entries whose bar
        // matches it.
        for (const CashReportEntry& entry : CashReportEntries()) {
            if (entry.bar != bar.bar) {
                continue;
            }
            // A report's name may run long in some languages: it breaks onto a second line.
            auto* item = new WrappingPushButton(group);
            item->setObjectName(QString::fromLatin1(entry.objectName));
            item->setMinimumHeight(kMinTouchButtonSize);
            item->setFlat(true);
            item->setStyleSheet(QStringLiteral("text-align: left; padding-left: 8px;"));
            items->addWidget(item);
            items_.push_back({&entry, item});
            // The lambda captures the entry's address, so the entries from CashReportEntries must
            // outlive the page.
            connect(item, &QPushButton::clicked, this, [this, e = &entry] { emit reportChosen(e); });
        }
        column->addWidget(group);
    }
    column->addStretch(1);
    return scroll;
}

QGroupBox* CashPage::BuildReportOutput() {
    auto* group = Named<QGroupBox>("GroupBox_VivodOtch", this);
    auto* grid = new QGridLayout(group);
    grid->addWidget(Named<QLabel>("Label_VivodOtch", group), 0, 0);
    toScreen_ = Named<QRadioButton>("Print_N", group);
    toPrinter_ = Named<QRadioButton>("Print_Y", group);
    // In a QButtonGroup the buttons are exclusive, so exactly one of the two outputs is checked at
    // a time.
    auto* output = new QButtonGroup(group);
    output->addButton(toScreen_);
    output->addButton(toPrinter_);
    auto* choice = new QHBoxLayout;
    choice->addWidget(toScreen_);
    choice->addWidget(toPrinter_);
    choice->addStretch(1);
    grid->addLayout(choice, 0, 1);

    grid->addWidget(Named<QLabel>("Label_PrinterOtch", group), 1, 0);
    printer_ = Named<QComboBox>("ComboBox_PrinterOtch", group);
    printer_->setEditable(true);  // a printer the system does not list yet can be typed
    // Typed text is not added as an item, but it still reaches currentTextChanged and so becomes
    // the setting.
    printer_->setInsertPolicy(QComboBox::NoInsert);
    printer_->setMinimumHeight(kMinTouchButtonSize);
    printer_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    grid->addWidget(printer_, 1, 1);

    grid->addWidget(Named<QLabel>("Label_ShriftOtch", group), 2, 0);
    font_ = Named<QComboBox>("FontComboBox_ShriftOtch", group);
    font_->setMinimumHeight(kMinTouchButtonSize);
    font_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    grid->addWidget(font_, 2, 1);
    grid->setColumnStretch(1, 1);

    Settings& s = terminal_.settings;
    // Only toScreen_ is connected. Because the two are exclusive, choosing the printer unchecks
    // toScreen_, which writes false.
    connect(toScreen_, &QRadioButton::toggled, this, [this, &s](bool checked) {
        s.ReportsToScreen = checked;
        terminal_.MarkDataChanged();
    });
    connect(printer_, &QComboBox::currentTextChanged, this, [this, &s](const QString& name) {
        // Surrounding spaces are removed, so typing " P1 " stores "P1".
        s.ReportPrinter = name.trimmed();
        terminal_.MarkDataChanged();
    });
    connect(font_, &QComboBox::currentIndexChanged, this, [this, &s](int index) {
        s.ReportFontIndex = index;
        terminal_.MarkDataChanged();
    });
    return group;
}

void CashPage::FillReportOutput() {
    const Settings& s = terminal_.settings;
    // Without the blockers, clear() and the refill would emit change signals and overwrite the
    // settings with passing values, such as font index -1.
    const QSignalBlocker screenBlocker(toScreen_);
    const QSignalBlocker printerBlocker(printer_);
    const QSignalBlocker fontBlocker(font_);
    (s.ReportsToScreen ? toScreen_ : toPrinter_)->setChecked(true);

    printer_->clear();
    printer_->addItems(QPrinterInfo::availablePrinterNames());
    // findText gives -1 for a printer the system does not list. setEditText then still shows the
    // saved name in the editable box.
    printer_->setCurrentIndex(printer_->findText(s.ReportPrinter));
    printer_->setEditText(s.ReportPrinter);

    // The setting is an index into the installed fonts, so the list is exactly theirs.
    font_->clear();
    font_->addItems(QFontDatabase::families());
    // An index outside the installed fonts selects nothing: a saved 40 with 30 families becomes
    // -1.
    font_->setCurrentIndex(s.ReportFontIndex >= 0 && s.ReportFontIndex < font_->count() ? s.ReportFontIndex
                                                                                        : -1);
}

void CashPage::ApplySettings() {
    const Settings& s = terminal_.settings;
    for (const ReportItem& item : items_) {
        // Each item is shown only when CashReportAvailable allows it with the current settings. It
        // is hidden otherwise but never deleted.
        item.button->setVisible(CashReportAvailable(*item.entry, s));
    }
    const bool clearing = CashClearingOffered(s);
    clearCash_->setVisible(clearing);
    clearHistory_->setVisible(clearing);
    FillReportOutput();
}

// Only deposit and withdrawal change here; the other drawer buttons keep their state.
void CashPage::setCashMovementsEnabled(bool enabled) {
    deposit_->setEnabled(enabled);
    withdraw_->setEnabled(enabled);
}

}  // namespace qv
