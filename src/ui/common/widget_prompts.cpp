/*
 * Implements the terminal's prompts with Qt dialogs parented to parent_, each run modally and
 * returning only after the person answers. Message boxes take their caption and answer texts from
 * the message catalogue. The keypad dialogs take their opacity and beep from the settings, or from
 * default Settings when none were given. Every prompt that can be dismissed returns nullopt, or
 * Cancel, when it is. The business dialogs are handed the terminal and return their own choice
 * types unchanged.
 */
#include "ui/common/widget_prompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QUrl>
#include <utility>

#include "cashdesk/report_period.h"
#include "i18n/message_catalogue.h"
#include "i18n/message_lines.h"
#include "model/payment_prompts.h"
#include "model/services.h"
#include "model/settings.h"
#include "report/rendered_report.h"
#include "ui/dialogs/cash_day_closing_dialog.h"
#include "ui/dialogs/dish_card_dialog.h"
#include "ui/dialogs/modifier_dialog.h"
#include "ui/dialogs/numeric_keypad_dialog.h"
#include "ui/dialogs/password_keypad_dialog.h"
#include "ui/dialogs/payment_dialog.h"
#include "ui/dialogs/period_dialog.h"
#include "ui/dialogs/removal_dialog.h"
#include "ui/report/report_preview.h"

namespace qv {

namespace {
constexpr int kCaptionLine = 15;  // "Внимание"
constexpr int kCancelLine = 262;  // "Отмена"
constexpr int kNoLine = 462;      // "Нет"
constexpr int kYesLine = 463;     // "Да"

// The answers of a box in the program's own words, whatever language Qt's texts are in.
void NameAnswers(QMessageBox& box, const MessageCatalogue& texts) {
    // Ok has no catalogue line and keeps Qt's text. A button whose line is empty in the catalogue
    // also keeps Qt's text.
    const std::pair<QMessageBox::StandardButton, int> answers[] = {
        {QMessageBox::Yes, kYesLine}, {QMessageBox::No, kNoLine}, {QMessageBox::Cancel, kCancelLine}};
    for (const auto& [which, line] : answers) {
        if (QAbstractButton* button = box.button(which);
            button != nullptr && !texts.Message(line).isEmpty()) {
            button->setText(texts.Message(line));
        }
    }
}
}  // namespace

WidgetPrompts::WidgetPrompts(const MessageCatalogue& texts, QWidget* parent, const Settings* settings)
    : texts_(texts), parent_(parent), settings_(settings) {}

QString WidgetPrompts::caption() const {
    return texts_.Message(kCaptionLine);
}

void WidgetPrompts::ShowMessage(const QString& text, MessageKind kind) {
    ShowCaptionedMessage(caption(), text, kind);
}

void WidgetPrompts::ShowCaptionedMessage(const QString& boxCaption, const QString& text, MessageKind kind) {
    // Every kind other than Warning shows as Information.
    QMessageBox box(kind == MessageKind::Warning ? QMessageBox::Warning : QMessageBox::Information,
                    boxCaption, text, QMessageBox::Ok, parent_);
    box.setObjectName(QStringLiteral("MessageBox_Warning"));
    box.exec();
}

bool WidgetPrompts::AskYesNo(const QString& text) {
    QMessageBox box(QMessageBox::Question, caption(), text, QMessageBox::Yes | QMessageBox::No, parent_);
    box.setObjectName(QStringLiteral("MessageBox_YesNo"));
    NameAnswers(box, texts_);
    // The default is No, so pressing Enter alone never confirms.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

bool WidgetPrompts::AskOkCancel(const QString& text) {
    QMessageBox box(QMessageBox::Question, caption(), text, QMessageBox::Ok | QMessageBox::Cancel, parent_);
    box.setObjectName(QStringLiteral("MessageBox_OkCancel"));
    NameAnswers(box, texts_);
    // As with Yes/No, the safe answer is the default.
    box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

YesNoCancel WidgetPrompts::AskYesNoCancel(const QString& text) {
    QMessageBox box(QMessageBox::Question, caption(), text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent_);
    box.setObjectName(QStringLiteral("MessageBox_YesNoCancel"));
    NameAnswers(box, texts_);
    box.setDefaultButton(QMessageBox::Cancel);
    // Esc and the window's close button come back as Cancel.
    switch (box.exec()) {
        case QMessageBox::Yes:
            return YesNoCancel::Yes;
        case QMessageBox::No:
            return YesNoCancel::No;
        default:
            return YesNoCancel::Cancel;
    }
}

std::optional<QString> WidgetPrompts::AskPassword(const QString& promptCaption) {
    // The on-screen keypad is used only when settings exist and the sensor option is on; otherwise
    // the plain text dialog below is used.
    if (settings_ != nullptr && settings_->CheckBox_IspSensor) {
        PasswordKeypadDialog::Options options;
        options.caption = promptCaption + QStringLiteral("  ");
        options.opacityPercent = settings_->SpinEdit_ProzKl;
        options.beep = settings_->IspolZvuk;
        return PasswordKeypadDialog::Ask(std::move(options), parent_);
    }
    // The box shows dots, never the password itself.
    QInputDialog dialog(parent_);
    dialog.setObjectName(QStringLiteral("PasswordDialog1"));
    dialog.setWindowTitle(promptCaption);
    dialog.setLabelText(promptCaption);
    dialog.setTextEchoMode(QLineEdit::Password);
    // The field always starts empty, so no earlier entry is offered again.
    dialog.setTextValue(QString());
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.textValue();
}

std::optional<QString> WidgetPrompts::AskStaffCard(const QString& promptCaption, CardCodeReader* reader) {
    constexpr int kPresentCardLine = 477;  // "Введите код или поднесите карту к считывателю"
    const Settings defaults;
    // Without settings, a default Settings supplies the opacity and the beep.
    const Settings& settings = settings_ != nullptr ? *settings_ : defaults;
    PasswordKeypadDialog::Options options;
    options.caption = promptCaption;
    options.hint = texts_.Message(kPresentCardLine);
    options.opacityPercent = settings.SpinEdit_ProzKl;
    options.beep = settings.IspolZvuk;
    if (reader != nullptr) {
        // The reader pointer is captured as it is, so it must stay valid while the dialog is open.
        options.readCard = [reader] { return reader->ReadCardCode(); };
    }
    return PasswordKeypadDialog::Ask(std::move(options), parent_);
}

std::optional<double> WidgetPrompts::AskKeypadNumber(const QString& mode, double initial) {
    const Settings defaults;
    const Settings& settings = settings_ != nullptr ? *settings_ : defaults;
    NumericKeypadDialog::Options options;
    // The mode code picks both the keypad mode and the catalogue line of the dialog's caption.
    options.mode = KeypadModeFromCode(mode);
    options.start = initial;
    options.caption = texts_.Message(KeypadCaptionLine(options.mode));
    options.cancelCaption = texts_.Message(kCancelLine);
    options.opacityPercent = settings.SpinEdit_ProzKl;
    options.beep = settings.IspolZvuk;
    return NumericKeypadDialog::Ask(options, settings, parent_);
}

std::optional<int> WidgetPrompts::ChooseFromList(const QString& listCaption, const QStringList& items,
                                                 int current) {
    // With no items, no dialog is shown.
    if (items.isEmpty()) {
        return std::nullopt;
    }
    bool ok = false;
    const QString chosen =
        QInputDialog::getItem(parent_, listCaption, listCaption, items,
                              qBound(0, current, static_cast<int>(items.size()) - 1), false, &ok);
    if (!ok) {
        return std::nullopt;
    }
    // The answer is found again by its text, so for duplicate texts the first matching index is
    // returned.
    return static_cast<int>(items.indexOf(chosen));
}

std::optional<QString> WidgetPrompts::AskText(const QString& textCaption, const QString& prompt,
                                              const QString& initial) {
    bool ok = false;
    const QString value =
        QInputDialog::getText(parent_, textCaption, prompt, QLineEdit::Normal, initial, &ok);
    if (!ok) {
        return std::nullopt;
    }
    return value;
}

// The kind is ignored, so every prompt gets the same system beep.
void WidgetPrompts::Beep(MessageKind /*kind*/) {
    QApplication::beep();
}

std::optional<ModifierChoice> WidgetPrompts::ChooseModifier(Terminal& terminal) {
    // modifierRow_, held by the prompts, is passed on to the dialog.
    return ModifierDialog::Ask(terminal, modifierRow_, parent_);
}

std::optional<RemovalReasonChoice> WidgetPrompts::AskRemovalReason(Terminal& terminal) {
    return RemovalDialog::Ask(terminal, parent_);
}

std::optional<OneOffDish> WidgetPrompts::AskOneOffDish(Terminal& terminal, const OneOffDish& preset) {
    return DishCardDialog::Ask(terminal, preset, parent_);
}

std::optional<PaymentAmounts> WidgetPrompts::AskPayment(Terminal& terminal, Real due) {
    return PaymentDialog::Ask(terminal, due, parent_);
}

std::optional<ReportPeriodChoice> WidgetPrompts::AskReportPeriod(Terminal& terminal, bool withGrouping) {
    return PeriodDialog::Ask(terminal, withGrouping, parent_);
}

std::optional<CashDayClosingChoice> WidgetPrompts::AskCashDayClosing(Terminal& terminal) {
    return CashDayClosingDialog::Ask(terminal, parent_);
}

void WidgetPrompts::ShowReport(std::shared_ptr<const RenderedReport> report, const QString& title) {
    // The preview runs modally, so this returns only after it is closed.
    ReportPreview preview(std::move(report), texts_, title, parent_);
    preview.exec();
}

void WidgetPrompts::OpenDocument(const QString& path) {
    // openUrl returns false when no application takes the file, and only then is the path shown.
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
        return;
    }
    // No application took the file: at least the person learns where the report lies.
    ShowMessage(texts_.Message(kMsgReportSavedToFile) + QStringLiteral(":\n") + path,
                MessageKind::Information);
}

}  // namespace qv
