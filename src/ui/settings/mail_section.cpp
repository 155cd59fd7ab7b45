/*
 * Builds the mail account form and a test-mail row, and sends a test mail on demand. The account
 * fields are bound through the shared binder. The test recipient is a plain field held only by
 * this widget and never stored. SendTestMail reads the account as currently typed by gathering
 * into a copy, so a test needs no saving first, and it reports the outcome asynchronously through
 * a callback.
 */
#include "ui/settings/mail_section.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "customers/client_mail.h"
#include "model/settings.h"
#include "model/terminal.h"
#include "ui/settings/settings_binder.h"

namespace qv {

namespace {

constexpr int kMailTextLimit = 99;  // what the data file keeps
constexpr int kLargestPort = 65535;
constexpr int kTestMailLine = 1222;      // "Тест E-mail": the subject and the body
constexpr int kTestMailSentLine = 1119;  // "Тестовое письмо отправлено."

// Sets the object name and returns the widget, so creating, naming and adding a control fit in one
// expression.
template <class W>
W* Named(const char* name, W* widget) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QLabel* NamedLabel(const char* name) {
    return Named(name, new QLabel(QString::fromLatin1(name)));
}

}  // namespace

MailSection::MailSection(Terminal& terminal, SettingsBinder& binder, QWidget* parent)
    : QWidget(parent), terminal_(terminal), binder_(binder) {
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    // Every account text field shares the 99-character limit and is bound under its own object
    // name. The returned field lets the caller adjust it, as the password row does.
    const auto edit = [&](const char* labelName, const char* name) {
        auto* field = Named(name, new QLineEdit);
        field->setMaxLength(kMailTextLimit);
        form->addRow(NamedLabel(labelName), field);
        binder_.Bind(field, QString::fromLatin1(name));
        return field;
    };
    edit("Label_PNHost", "Edit_PNHost");
    auto* port = Named("SpinEdit_PNPort", new QSpinBox);
    // Port 0 is not offered; the box stays within 1 to 65535.
    port->setRange(1, kLargestPort);
    form->addRow(NamedLabel("Label_PNPort"), port);
    binder_.Bind(port, QStringLiteral("SpinEdit_PNPort"));
    edit("Label_PNLogin", "Edit_PNLogin");
    edit("Label_PNParol", "PasswordEdit_PNParol")->setEchoMode(QLineEdit::Password);
    edit("Label_PNEmail", "Edit_PNEmail");

    auto* testRow = new QHBoxLayout;
    layout->addLayout(testRow);
    testRow->addWidget(NamedLabel("Label_TestEmail"));
    recipient_ = Named("Edit_TestEmail", new QLineEdit);
    recipient_->setMaxLength(kMailTextLimit);
    testRow->addWidget(recipient_, 1);
    test_ = Named("Button_TestEmail", new QPushButton(QStringLiteral("Button_TestEmail")));
    testRow->addWidget(test_);
    connect(test_, &QPushButton::clicked, this, &MailSection::SendTestMail);
    layout->addStretch(1);
}

// Only with the whole account typed and a recipient of more than 5 characters. The button rests
// while the mail is on its way, so one click sends one mail.
void MailSection::SendTestMail() {
    // Gathers into a copy of the stored settings, so the typed account is tested without changing
    // the terminal's settings.
    Settings typed = terminal_.settings;
    binder_.Gather(typed);
    // Nothing happens, not even a message, when the account is incomplete or the recipient is too
    // short.
    if (!MailSettingsFilled(typed) || !RecipientLongEnough(recipient_->text())) {
        return;
    }
    test_->setEnabled(false);
    const QString text = terminal_.Message(kTestMailLine);
    Terminal& terminal = terminal_;
    // The callback may run after this section is gone. The QPointer turns null in that case, so
    // the button is re-enabled only if it still exists.
    const QPointer<QPushButton> button = test_;
    SendMail(terminal, MailAccountOf(typed), {recipient_->text(), text, text, {}},
             [&terminal, button](bool sent) {
                 if (button) {
                     button->setEnabled(true);
                 }
                 if (sent) {
                     ShowWarning(terminal, terminal.Message(kTestMailSentLine), MessageKind::Information);
                 }
             });
}

}  // namespace qv
