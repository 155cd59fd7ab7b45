/*
 * Shared message boxes: each helper beeps through the terminal's current UserPrompts when
 * IspolZvuk is set, then hands the framed text to that same prompts object.
 */
#include "model/user_prompts.h"

#include "model/terminal.h"

namespace qv {

namespace {

constexpr int kFrameBlanks = 15;

// The question boxes always beep as a warning, whatever the question.
void BeepWhenSoundOn(Terminal& terminal, MessageKind kind) {
    if (terminal.settings.IspolZvuk) {
        terminal.prompts().Beep(kind);
    }
}

}  // namespace

// "Ok" becomes 32 characters: 15 blanks, the text, then 15 blanks.
QString FrameText(const QString& text) {
    const QString blanks(kFrameBlanks, QLatin1Char(' '));
    return blanks + text + blanks;
}

void ShowWarning(Terminal& terminal, const QString& text, MessageKind kind) {
    BeepWhenSoundOn(terminal, kind);
    terminal.prompts().ShowMessage(FrameText(text), kind);
}

bool ConfirmYesNo(Terminal& terminal, const QString& text) {
    BeepWhenSoundOn(terminal, MessageKind::Warning);
    return terminal.prompts().AskYesNo(FrameText(text));
}

bool ConfirmOkCancel(Terminal& terminal, const QString& text) {
    BeepWhenSoundOn(terminal, MessageKind::Warning);
    return terminal.prompts().AskOkCancel(FrameText(text));
}

YesNoCancel ConfirmYesNoCancel(Terminal& terminal, const QString& text) {
    BeepWhenSoundOn(terminal, MessageKind::Warning);
    return terminal.prompts().AskYesNoCancel(FrameText(text));
}

}  // namespace qv
