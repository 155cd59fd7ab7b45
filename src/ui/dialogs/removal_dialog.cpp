/*
 * Builds the dish-removal window: an editable combo of removal reasons from the catalogue, a
 * written-off / not-written-off pair, and enter and cancel buttons. The window starts with
 * built-in Russian captions, which applyCaptions then replaces from the terminal's texts, in
 * order. accept passes the typed or chosen reason and the mark to AcceptRemovalReason and keeps
 * the result. Enter is caught both in the reason's edit field, through the event filter, and in
 * keyPressEvent. It confirms only when enterConfirms allows it.
 */
#include "ui/dialogs/removal_dialog.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <functional>
#include <optional>

#include "hall/orders/removal_reasons.h"
#include "i18n/message_catalogue.h"
#include "model/terminal.h"

namespace qv {

namespace {

constexpr int kMinButtonHeight = 48;  // big enough for a finger
// The limit is applied as the maximum length of the combo's edit field.
constexpr int kReasonLimit = 299;     // the longest reason the files keep

// Both the main Return key and the numeric pad's Enter count.
bool IsEnterKey(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

RemovalDialog::RemovalDialog(Terminal& terminal, QWidget* parent) : QDialog(parent), terminal_(terminal) {
    setObjectName(QStringLiteral("TAForm10"));
    setWindowTitle(QStringLiteral("Удаление блюда"));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    label_ = new QLabel(QStringLiteral("Причина удаления"), this);
    label_->setObjectName(QStringLiteral("Label_PrimUdal"));
    layout->addWidget(label_);

    reason_ = new QComboBox(this);
    reason_->setObjectName(QStringLiteral("ComboBox_PrimUdal"));
    reason_->setEditable(true);
    reason_->setInsertPolicy(QComboBox::NoInsert);  // a new reason joins the list on "Ввести" only
    reason_->setMinimumHeight(kMinButtonHeight);
    for (const auto& reason : terminal_.catalogue.RemovalReasonList) {
        reason_->addItem(reason->Prim);
    }
    // No reason is preselected. If the field is left untouched, AcceptRemovalReason receives empty
    // text.
    reason_->setCurrentIndex(-1);
    reason_->setEditText(QString());
    reason_->lineEdit()->setMaxLength(kReasonLimit);
    // Enter typed into the reason reaches the combo's edit field first, so the filter takes it
    // there.
    reason_->lineEdit()->installEventFilter(this);
    label_->setBuddy(reason_);
    layout->addWidget(reason_);

    auto* marks = new QHBoxLayout;
    writtenOff_ = new QRadioButton(QStringLiteral("Списано"), this);
    writtenOff_->setObjectName(QStringLiteral("RadioButton_Spisano"));
    notWrittenOff_ = new QRadioButton(QStringLiteral("Не списано"), this);
    notWrittenOff_->setObjectName(QStringLiteral("RadioButton_NeSpisano"));
    notWrittenOff_->setChecked(true);
    marks->addWidget(writtenOff_);
    marks->addWidget(notWrittenOff_);
    layout->addLayout(marks);

    auto* buttons = new QHBoxLayout;
    enter_ = new QPushButton(QStringLiteral("Ввести"), this);
    enter_->setObjectName(QStringLiteral("Button_Vvod"));
    cancel_ = new QPushButton(QStringLiteral("Отмена"), this);
    cancel_->setObjectName(QStringLiteral("Button_Otmena"));
    for (QPushButton* button : {enter_, cancel_}) {
        // Neither button is an auto-default, so the dialog's own Enter handling below is the only
        // one.
        button->setAutoDefault(false);
        button->setMinimumHeight(kMinButtonHeight);
        buttons->addWidget(button);
    }
    connect(enter_, &QPushButton::clicked, this, &RemovalDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &RemovalDialog::reject);
    layout->addLayout(buttons);

    applyCaptions();
    reason_->setFocus();
}

void RemovalDialog::applyCaptions() {
    struct Caption {
        int line;
        int limit;
        std::function<void(const QString&)> apply;
    };
    // For each caption: the text's line, the widest text its place takes, and where it goes.
    const Caption captions[] = {
        {468, 30, [this](const QString& text) { setWindowTitle(text); }},
        {469, 30, [this](const QString& text) { label_->setText(text); }},
        {470, 15, [this](const QString& text) { writtenOff_->setText(text); }},
        {471, 15, [this](const QString& text) { notWrittenOff_->setText(text); }},
        {261, 12, [this](const QString& text) { enter_->setText(text); }},
        {262, 12, [this](const QString& text) { cancel_->setText(text); }},
    };
    // In order, as long as each text fits its place (the checked lookup reports one that does not);
    // from the first that does not fit or is missing on, the window keeps its own captions.
    for (const Caption& caption : captions) {
        const std::optional<QString> text = terminal_.texts.CheckedCaption(caption.line, caption.limit);
        if (!text) {
            return;
        }
        caption.apply(*text);
    }
}

std::optional<RemovalReasonChoice> RemovalDialog::Ask(Terminal& terminal, QWidget* parent) {
    RemovalDialog dialog(terminal, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.choice();
}

void RemovalDialog::accept() {
    // currentText is whatever the edit field shows, whether chosen from the list or typed.
    choice_ = AcceptRemovalReason(terminal_, reason_->currentText(), writtenOff_->isChecked());
    QDialog::accept();
}

bool RemovalDialog::enterConfirms() const {
    const Settings& s = terminal_.settings;
    // Enter confirms unless both touch control and the on-screen keyboard are on.
    return !(s.CheckBox_IspSensor && s.CheckBox_EkranKL);
}

bool RemovalDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == reason_->lineEdit() && IsEnterKey(event)) {
        if (enterConfirms()) {
            accept();
        }
        // Enter is consumed whether or not it confirms. With the on-screen keyboard it therefore
        // does nothing in the field.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void RemovalDialog::keyPressEvent(QKeyEvent* event) {
    if (IsEnterKey(event)) {
        if (enterConfirms()) {
            accept();
        }
        // Enter never reaches QDialog here. Other keys, including Esc, which rejects, still go to
        // it.
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace qv
