#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "model/types.h"

namespace qv {

class CardCodeReader;
class Terminal;

enum class MessageKind { Information, Warning };

// The answer of a Yes/No/Cancel box.
enum class YesNoCancel { Yes, No, Cancel };

// How commands talk to the person at the terminal: the message boxes and the small questions every
// subject asks. The dialogs of one subject have interfaces of their own (hall_prompts.h,
// payment_prompts.h, cash_desk_prompts.h, report_output_prompts.h). The window implements them with
// dialogs, tests with scripted answers. Every question may be refused: an empty optional or false
// means the person cancelled or said no.
class UserPrompts {
  public:
    virtual ~UserPrompts() = default;
    virtual void ShowMessage(const QString& text, MessageKind kind) = 0;
    // A message box under a caption of its own (the cash count's "Касса") in place of the common one.
    virtual void ShowCaptionedMessage(const QString& caption, const QString& text, MessageKind kind) {
        ShowMessage(text, kind);
    }
    virtual bool AskYesNo(const QString& text) = 0;
    virtual bool AskOkCancel(const QString& text) = 0;
    // Cancel when the person closes the box without an answer.
    virtual YesNoCancel AskYesNoCancel(const QString& text) = 0;
    virtual std::optional<QString> AskPassword(const QString& caption) = 0;
    // A staff member's card for a password: the person presents it to `reader` (or types its code
    // in its place; without a reader it is only typed). Nothing when the person cancels.
    virtual std::optional<QString> AskStaffCard(const QString& caption, CardCodeReader* reader) = 0;
    virtual std::optional<double> AskKeypadNumber(const QString& mode, double initial) = 0;
    virtual std::optional<int> ChooseFromList(const QString& caption, const QStringList& items,
                                              int current) = 0;
    virtual std::optional<QString> AskText(const QString& caption, const QString& prompt,
                                           const QString& initial) = 0;
    virtual void Beep(MessageKind kind) = 0;
};

// The text of a message box: 15 blanks on each side.
QString FrameText(const QString& text);

// The standard message box: a beep first when sounds are on (IspolZvuk), then the framed text.
void ShowWarning(Terminal& terminal, const QString& text, MessageKind kind = MessageKind::Warning);

// The Yes/No, OK/Cancel and Yes/No/Cancel boxes, with the same beep and frame as ShowWarning.
bool ConfirmYesNo(Terminal& terminal, const QString& text);
bool ConfirmOkCancel(Terminal& terminal, const QString& text);
YesNoCancel ConfirmYesNoCancel(Terminal& terminal, const QString& text);

}  // namespace qv
