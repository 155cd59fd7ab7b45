/*
 * Builds one on-screen keypad key with the shared 88×64 minimum size and 20-point bold font; it
 * takes no focus and, not being auto-default, Enter never presses it.
 */
#include "ui/dialogs/keypad_button.h"

#include <QPushButton>

namespace qv {

QPushButton* MakeKeypadButton(const QString& text, const QString& name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setMinimumSize(kKeypadKeyWidth, kKeypadKeyHeight);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    QFont font = button->font();
    font.setPointSize(kKeypadFontPoints);
    font.setBold(true);
    button->setFont(font);
    return button;
}

}  // namespace qv
