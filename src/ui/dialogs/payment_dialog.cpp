/*
 * Builds and drives the modal payment window: the due, the cash and cashless amounts, the change,
 * the buyer's contact, the fiscal check box and the pay button. The amounts live in entry_, a
 * PaymentEntry started from the terminal and the due, not in the widgets. Every user action goes
 * to an entry function (EnterAmount, PayWholeDueBy, SwitchFiscalReceipt, AcceptPayment), and
 * showEntry then copies the entry's texts back into the fields. Clicks on the amount fields arrive
 * through the event filter installed in the constructor. Ask runs the dialog and returns amounts_,
 * which only Pay sets.
 */
#include "ui/dialogs/payment_dialog.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "model/terminal.h"

namespace qv {

namespace {

constexpr int kWidth = 440;
constexpr int kAmountFontPoints = 16;
constexpr int kMinButtonHeight = 48;  // big enough for a finger
constexpr int kContactLimit = 99;

// Line numbers of the terminal's messages, read through terminal_.Message in applyCaptions to give
// the window its texts.
constexpr int kCaptionLine = 854;   // "Способ оплаты"
constexpr int kCashLine = 855;      // "Наличные"
constexpr int kCashlessLine = 856;  // "Безналичные"
constexpr int kPayLine = 857;       // "Оплатить"
constexpr int kChangeLine = 976;    // "Сдача"
constexpr int kPhoneLine = 446;     // "Телефон"
constexpr int kFiscalLine = 1389;   // "Фискальный"

// The keypad starts empty: the cashier types the amount afresh.
const QString kAmountKeypadMode;

// A right-aligned, finger-high amount field in a 16-point font; the due and change fields are made
// read-only, the cash and cashless ones editable.
QLineEdit* AmountEdit(const char* name, bool readOnly, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setReadOnly(readOnly);
    edit->setAlignment(Qt::AlignRight);
    edit->setMinimumHeight(kMinButtonHeight);
    QFont font = edit->font();
    font.setPointSize(kAmountFontPoints);
    edit->setFont(font);
    return edit;
}

QLabel* FieldLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

}  // namespace

PaymentDialog::PaymentDialog(Terminal& terminal, Real due, QWidget* parent)
    : QDialog(parent), terminal_(terminal), entry_(StartPaymentEntry(terminal, due)) {
    setObjectName(QStringLiteral("TAForm14"));
    setModal(true);
    // The settings decide the height and whether the contact line and the fiscal box show; the
    // width stays fixed at 440.
    const PaymentDialogShape shape = PaymentDialogShapeFor(terminal_.settings);
    setFixedSize(kWidth, shape.height);

    auto* layout = new QVBoxLayout(this);
    due_ = AmountEdit("Edit_Summa", true, this);
    // The due and change fields take no focus, so keyboard focus moves only among the editable
    // fields and the pay button.
    due_->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(due_);

    auto* grid = new QGridLayout;
    cashLabel_ = FieldLabel("Label_Nal", this);
    cash_ = AmountEdit("Edit_Nal", false, this);
    cashButton_ = new QPushButton(QStringLiteral("F11"), this);
    cashButton_->setObjectName(QStringLiteral("Button_Nal"));
    cashlessLabel_ = FieldLabel("Label_Elektr", this);
    cashless_ = AmountEdit("Edit_Elektr", false, this);
    cashlessButton_ = new QPushButton(QStringLiteral("F12"), this);
    cashlessButton_->setObjectName(QStringLiteral("Button_Elektr"));
    changeLabel_ = FieldLabel("Label_Sdach", this);
    change_ = AmountEdit("Edit_Sdach", true, this);
    change_->setFocusPolicy(Qt::NoFocus);
    grid->addWidget(cashLabel_, 0, 0);
    grid->addWidget(cash_, 0, 1);
    grid->addWidget(cashButton_, 0, 2);
    grid->addWidget(cashlessLabel_, 1, 0);
    grid->addWidget(cashless_, 1, 1);
    grid->addWidget(cashlessButton_, 1, 2);
    grid->addWidget(changeLabel_, 2, 0);
    grid->addWidget(change_, 2, 1);
    layout->addLayout(grid);

    contactLabel_ = FieldLabel("Label_Kontakt", this);
    contact_ = new QLineEdit(this);
    contact_->setObjectName(QStringLiteral("Edit_Kontakt"));
    contact_->setMaxLength(kContactLimit);
    contact_->setMinimumHeight(kMinButtonHeight);
    contactLabel_->setBuddy(contact_);
    // Hidden, the contact field still exists, and Pay reads its text whether or not it is shown.
    contactLabel_->setVisible(shape.contactShown);
    contact_->setVisible(shape.contactShown);
    layout->addWidget(contactLabel_);
    layout->addWidget(contact_);

    fiscalBox_ = new QCheckBox(this);
    fiscalBox_->setObjectName(QStringLiteral("Check_PechFisReg"));
    // The box is set before its toggled signal is connected further down, so this first state
    // never reaches fiscalBoxToggled.
    fiscalBox_->setChecked(entry_.fiscalReceipt);
    // Without an auto-filled background, the Window colour that paintFiscalBox sets would not be
    // drawn.
    fiscalBox_->setAutoFillBackground(true);
    fiscalBox_->setVisible(shape.fiscalBoxShown);
    layout->addWidget(fiscalBox_);
    layout->addStretch();

    pay_ = new QPushButton(this);
    pay_->setObjectName(QStringLiteral("Button_Opl"));
    pay_->setMinimumHeight(kMinButtonHeight);
    // As the default button, pay is pressed by Enter in any of the dialog's line edits.
    pay_->setDefault(true);
    layout->addWidget(pay_);
    for (QPushButton* button : {cashButton_, cashlessButton_}) {
        // The F11/F12 buttons never become the default and take no focus, so a press leaves focus
        // in the amount fields and Enter stays with pay.
        button->setAutoDefault(false);
        button->setMinimumHeight(kMinButtonHeight);
        button->setFocusPolicy(Qt::NoFocus);
    }

    // textEdited fires only on the user's edits, not on setText, so showEntry writing the fields
    // never loops back into typed.
    connect(cash_, &QLineEdit::textEdited, this,
            [this](const QString& text) { typed(PaymentField::Cash, text); });
    connect(cashless_, &QLineEdit::textEdited, this,
            [this](const QString& text) { typed(PaymentField::Cashless, text); });
    connect(cashButton_, &QPushButton::clicked, this, [this] { payWholeDueBy(PaymentMethod::Cash); });
    connect(cashlessButton_, &QPushButton::clicked, this, [this] { payWholeDueBy(PaymentMethod::Cashless); });
    connect(fiscalBox_, &QCheckBox::toggled, this, &PaymentDialog::fiscalBoxToggled);
    connect(pay_, &QPushButton::clicked, this, &PaymentDialog::Pay);
    // The filter passes left clicks on the two amount fields to fieldClicked.
    cash_->installEventFilter(this);
    cashless_->installEventFilter(this);

    // Texts first, then the entry's amounts, then the fiscal box colour, which reads
    // entry_.fiscalReceipt.
    applyCaptions();
    showEntry();
    paintFiscalBox();
}

// On cancel or Esc this returns nothing. On acceptance it returns amounts(), which Pay filled just
// before calling accept.
std::optional<PaymentAmounts> PaymentDialog::Ask(Terminal& terminal, Real due, QWidget* parent) {
    PaymentDialog dialog(terminal, due, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.amounts();
}

void PaymentDialog::applyCaptions() {
    setWindowTitle(terminal_.Message(kCaptionLine));
    cashLabel_->setText(terminal_.Message(kCashLine));
    cashlessLabel_->setText(terminal_.Message(kCashlessLine));
    changeLabel_->setText(terminal_.Message(kChangeLine));
    contactLabel_->setText(terminal_.Message(kPhoneLine) + QStringLiteral(" / E-mail"));
    fiscalBox_->setText(terminal_.Message(kFiscalLine));
    pay_->setText(terminal_.Message(kPayLine));
}

void PaymentDialog::showEntry() {
    // Only changed texts are put back, so the field being typed into keeps its cursor.
    const auto put = [](QLineEdit* edit, const QString& text) {
        if (edit->text() != text) {
            edit->setText(text);
        }
    };
    put(due_, entry_.dueText);
    put(cash_, entry_.cashText);
    put(cashless_, entry_.cashlessText);
    put(change_, entry_.changeText);
}

QLineEdit* PaymentDialog::fieldEdit(PaymentField field) const {
    return field == PaymentField::Cash ? cash_ : cashless_;
}

void PaymentDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Focus starts in the field of the terminal's last payment method, with its text selected so
    // the first key typed replaces it.
    QLineEdit* edit = fieldEdit(FieldOf(terminal_.run.LastPaymentMethod));
    edit->setFocus();
    edit->selectAll();
}

// F11 and F12 click the buttons, so the keys and the buttons share one handler; every other key
// goes to QDialog, which handles Esc and Enter.
void PaymentDialog::keyPressEvent(QKeyEvent* event) {
    // The amount fields leave the function keys to the window.
    if (event->key() == Qt::Key_F11) {
        cashButton_->click();
    } else if (event->key() == Qt::Key_F12) {
        cashlessButton_->click();
    } else {
        QDialog::keyPressEvent(event);
    }
}

// The filter returns the base result and does not consume the click, so the line edit still places
// its cursor as usual.
bool PaymentDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == cash_) {
            fieldClicked(PaymentField::Cash);
        } else if (watched == cashless_) {
            fieldClicked(PaymentField::Cashless);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void PaymentDialog::typed(PaymentField field, const QString& text) {
    // EnterAmount recomputes the entry from the typed text, for example the change. showEntry then
    // rewrites only the fields whose text differs.
    EnterAmount(terminal_.settings, entry_, field, text);
    showEntry();
}

void PaymentDialog::fieldClicked(PaymentField field) {
    // The clicked field becomes the edited one even when the touch-screen setting is off.
    entry_.edited = field;
    if (!terminal_.settings.CheckBox_IspSensor) {
        return;
    }
    // A negative value in the field, say -5, is offered to the keypad as 0.
    const Real current = std::max<Real>(ReadNumber(fieldEdit(field)->text()), 0);
    if (const std::optional<double> amount =
            terminal_.prompts().AskKeypadNumber(kAmountKeypadMode, current)) {
        // A cancelled keypad leaves the field as it was. A number is formatted as money and passed
        // through typed, just as if it had been typed.
        typed(field, MoneyText(terminal_.settings, *amount));
    }
}

// The entry puts the whole due into the method's field, and focus moves there so the cashier can
// adjust it.
void PaymentDialog::payWholeDueBy(PaymentMethod method) {
    PayWholeDueBy(terminal_, entry_, method);
    showEntry();
    fieldEdit(FieldOf(method))->setFocus();
}

void PaymentDialog::fiscalBoxToggled(bool checked) {
    // SwitchFiscalReceipt returns the state the box must show. When it refuses the tick (checked
    // true, shown false), the box is set back under a QSignalBlocker, so this handler is not
    // re-entered.
    const bool shown = SwitchFiscalReceipt(terminal_, entry_, checked);
    if (shown != checked) {
        const QSignalBlocker quiet(fiscalBox_);
        fiscalBox_->setChecked(shown);
    }
    paintFiscalBox();
}

void PaymentDialog::paintFiscalBox() {
    QPalette palette = fiscalBox_->palette();
    // Green when the entry prints a fiscal receipt, red when not; the colour follows entry_, not
    // the box.
    palette.setColor(QPalette::Window, entry_.fiscalReceipt ? QColor(Qt::green) : QColor(Qt::red));
    fiscalBox_->setPalette(palette);
}

void PaymentDialog::Pay() {
    // amounts_ is overwritten on each press. An empty result leaves the dialog open.
    amounts_ = AcceptPayment(terminal_.settings, entry_, contact_->text());
    if (amounts_) {
        accept();
    }
}

}  // namespace qv
