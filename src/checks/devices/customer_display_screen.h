#pragma once

#include <QObject>
#include <QString>
#include <array>

namespace qv {

// The face of the emulated customer display: two lines of exactly 20 characters. Whatever is
// written is cut or padded to fit; control characters show as blanks. Every change of the text
// is announced, so a window can follow it.
class CustomerDisplayScreen : public QObject {
    Q_OBJECT
  public:
    static constexpr int kRows = 2;
    static constexpr int kColumns = 20;

    explicit CustomerDisplayScreen(QObject* parent = nullptr);

    // Row 0 (upper) or 1 (lower); an empty text for any other row.
    QString Line(int row) const;

    void Clear();
    // Replaces the whole row. Rows outside 0..1 are ignored.
    void SetLine(int row, const QString& text);
    // Writes the text from the column on, keeping what stands before it and after its end.
    // Rows outside 0..1 and columns outside 0..19 are ignored.
    void WriteAt(int row, int column, const QString& text);

    // Asks whoever shows the screen to bring it up (the display's own settings button).
    void RequestShow();

    // The text as one display line: control characters as blanks, cut or padded to 20.
    static QString FitLine(const QString& text);

  signals:
    void LinesChanged(const QString& upper, const QString& lower);
    void ShowRequested();

  private:
    void Replace(int row, const QString& line);

    std::array<QString, kRows> lines_;
};

}  // namespace qv
