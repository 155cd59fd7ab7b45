#pragma once

// Pieces the cash desk's small dialogs share: their captions from the catalogue and the button row
// that confirms or cancels.

#include <QString>

class QBoxLayout;
class QDialog;

namespace qv {

class Terminal;

// Line `line` of the catalogue as a dialog caption: the catalogue's text when it fits, else the
// built-in Russian one.
QString DialogCaption(const Terminal& terminal, int line);

// "OK" (`Button_OK`, the catalogue's `okLine`, the default button) and "Отмена" (`Button_Cansel`)
// under the dialog's fields, big enough for a finger, bound to accept and reject.
void AddConfirmButtons(QDialog& dialog, QBoxLayout& layout, const Terminal& terminal, int okLine);

}  // namespace qv
