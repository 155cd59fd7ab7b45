/*
 * Returns the sequence itself, plus the keypad Enter with the same modifiers when it is a single
 * Return key.
 */
#include "ui/common/shortcut_keys.h"

namespace qv {

QList<QKeySequence> WithKeypadEnter(const QKeySequence& sequence) {
    QList<QKeySequence> sequences{sequence};
    if (sequence.count() == 1 && sequence[0].key() == Qt::Key_Return) {
        sequences.append(QKeySequence(QKeyCombination(sequence[0].keyboardModifiers(), Qt::Key_Enter)));
    }
    return sequences;
}

}  // namespace qv
