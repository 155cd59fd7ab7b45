#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace qv {

// Every catalogue holds this many lines; line N is message N, line 0 the language's own name.
inline constexpr int kCatalogueLines = 1472;

// The most characters of the captions of the password, skin and colour dialogs, as the caption
// targets check them when a catalogue is applied.
inline constexpr int kDialogCaptionLimit = 30;

// Receives the text of a catalogue error; the window shows it in its warning box.
using CatalogueErrorReporter = std::function<void(const QString&)>;

// The fixed two-language text of a catalogue error for line `line` (0-based). It never comes from
// the catalogue itself, so it stays readable whatever language file is broken.
QString CatalogueErrorText(int line);

// The running message catalogue (`Memo1`). Lookups never read past its end: a line it does not
// hold is the empty text.
class MessageCatalogue {
  public:
    MessageCatalogue() = default;

    // Replaces every line; the error flag is left as it is, the lines reported are forgotten.
    void SetLines(QStringList lines);
    // Empties the catalogue.
    void Clear();
    const QStringList& Lines() const { return lines_; }
    int LineCount() const { return static_cast<int>(lines_.size()); }

    // Line `n`, or the empty text when the catalogue has no such line.
    QString Message(int n) const;
    // Line `n`; a line longer than `maxLength` is reported as a catalogue error and still returned.
    QString CheckedMessage(int n, int maxLength) const;
    // Line `n`; a line longer than `maxLength` is reported as a catalogue error and gives the empty text.
    QString CheckedMessageOrEmpty(int n, int maxLength) const;
    // The checked lookup of the dialogs, which take their captions when they open: line `n` when the
    // catalogue holds it with 1..maxLength characters, else nothing, and the dialog keeps its own
    // caption. A line too long is a catalogue error, reported once while these lines are in use (a
    // dialog opened again does not warn again; nor does one whose line the window's captions already
    // reported). A missing or empty line is not an error.
    std::optional<QString> CheckedCaption(int n, int maxLength) const;
    // As above, with `builtIn` in place of a line that cannot be used.
    QString CheckedCaption(int n, int maxLength, const QString& builtIn) const;

    // Sets the catalogue-error flag and hands the error text for line `line` to the reporter.
    // Reporting is part of reading the catalogue, so it is allowed on a const catalogue.
    void ReportCatalogueError(int line) const;
    bool HasCatalogueError() const { return catalogueError_; }
    void ClearCatalogueError() {
        catalogueError_ = false;
        reportedLines_.clear();
    }

    // Without a reporter, errors go to the log.
    void SetErrorReporter(CatalogueErrorReporter reporter) { reporter_ = std::move(reporter); }

  private:
    QStringList lines_;
    mutable bool catalogueError_ = false;
    mutable QSet<int> reportedLines_;  // since the lines were set or the error flag cleared
    CatalogueErrorReporter reporter_;
};

// The text with k + 1 blanks on each side, k being the integer part of (width - length) / 2;
// unchanged when k is negative. Tab captions are centred this way.
QString CentreText(const QString& text, int width);

}  // namespace qv
