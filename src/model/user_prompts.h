#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace qv {

class Terminal;

enum class MessageKind { Information, Warning };

// How commands talk to the person at the terminal. The window implements it with dialogs, tests
// with scripted answers. Every question may be refused: an empty optional or false means the
// person cancelled or said no.
class UserPrompts {
  public:
    virtual ~UserPrompts() = default;
    virtual void ShowMessage(const QString& text, MessageKind kind) = 0;
    virtual bool AskYesNo(const QString& text) = 0;
    virtual bool AskOkCancel(const QString& text) = 0;
    virtual std::optional<QString> AskPassword(const QString& caption) = 0;
    virtual std::optional<double> AskKeypadNumber(const QString& mode, double initial) = 0;
    virtual std::optional<int> ChooseFromList(const QString& caption, const QStringList& items,
                                              int current) = 0;
    virtual std::optional<QString> AskText(const QString& caption, const QString& prompt,
                                           const QString& initial) = 0;
    virtual void Beep(MessageKind kind) = 0;
};

// For a terminal without a person (tools, batch runs): messages go to the warning log and every
// question is answered no or left empty.
class LogOnlyPrompts final : public UserPrompts {
  public:
    void ShowMessage(const QString& text, MessageKind kind) override;
    bool AskYesNo(const QString& text) override;
    bool AskOkCancel(const QString& text) override;
    std::optional<QString> AskPassword(const QString& caption) override;
    std::optional<double> AskKeypadNumber(const QString& mode, double initial) override;
    std::optional<int> ChooseFromList(const QString& caption, const QStringList& items, int current) override;
    std::optional<QString> AskText(const QString& caption, const QString& prompt,
                                   const QString& initial) override;
    void Beep(MessageKind kind) override;
};

// The text of a message box: 15 blanks on each side.
QString FrameText(const QString& text);

// The standard message box: a beep first when sounds are on (IspolZvuk), then the framed text.
void ShowWarning(Terminal& terminal, const QString& text, MessageKind kind = MessageKind::Warning);

// The Yes/No and OK/Cancel boxes, with the same beep and frame as ShowWarning.
bool ConfirmYesNo(Terminal& terminal, const QString& text);
bool ConfirmOkCancel(Terminal& terminal, const QString& text);

}  // namespace qv
