/*
 * Builds the captions and the confirm-and-cancel button row that the cash desk's small dialogs
 * share, all read from the terminal's message catalogue.
 */
#include "ui/dialogs/dialog_parts.h"

#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>

#include "i18n/message_lines.h"
#include "model/terminal.h"

namespace qv {

namespace {
constexpr int kMinButtonHeight = 48;  // big enough for a finger
constexpr int kCaptionLimit = 40;
}  // namespace

QString DialogCaption(const Terminal& terminal, int line) {
    // The catalogue text is checked against kCaptionLimit characters, with terminal.Message(line)
    // passed in as the text to use otherwise.
    return terminal.texts.CheckedCaption(line, kCaptionLimit, terminal.Message(line));
}

void AddConfirmButtons(QDialog& dialog, QBoxLayout& layout, const Terminal& terminal, int okLine) {
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(DialogCaption(terminal, okLine), &dialog);
    ok->setObjectName(QStringLiteral("Button_OK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(DialogCaption(terminal, kMsgCancel), &dialog);
    cancel->setObjectName(QStringLiteral("Button_Cansel"));
    for (QPushButton* button : {ok, cancel}) {
        button->setMinimumHeight(kMinButtonHeight);
        buttons->addWidget(button);
    }
    layout.addLayout(buttons);
    // accept is virtual, so a dialog that overrides it, such as the cash day closing dialog, runs
    // its own checks on "OK" and may stay open.
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
}

}  // namespace qv
