/*
 * Keeps the two fixed-width rows of the emulated display and announces each change with both rows
 * at once. All writes pass through Replace or Clear, which skip the signal when nothing changes.
 */
#include "checks/devices/customer_display_screen.h"

#include "model/text_fit.h"

namespace qv {

namespace {

}  // namespace

CustomerDisplayScreen::CustomerDisplayScreen(QObject* parent) : QObject(parent) {
    // Both rows start as 20 blanks, so every row always has exactly kColumns characters.
    lines_.fill(QString(kColumns, QLatin1Char(' ')));
}

QString CustomerDisplayScreen::Line(int row) const {
    if (row < 0 || row >= kRows) {
        return QString();
    }
    return lines_[row];
}

QString CustomerDisplayScreen::FitLine(const QString& text) {
    return CutToLimit(SingleLineText(text), kColumns).leftJustified(kColumns, QLatin1Char(' '));
}

void CustomerDisplayScreen::Clear() {
    const QString blank(kColumns, QLatin1Char(' '));
    // Clearing an already blank screen sends no signal.
    if (lines_[0] == blank && lines_[1] == blank) {
        return;
    }
    lines_.fill(blank);
    emit LinesChanged(lines_[0], lines_[1]);
}

void CustomerDisplayScreen::SetLine(int row, const QString& text) {
    if (row < 0 || row >= kRows) {
        return;
    }
    Replace(row, FitLine(text));
}

void CustomerDisplayScreen::WriteAt(int row, int column, const QString& text) {
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns) {
        return;
    }
    // The piece is cut to the room left: at column 15 at most 5 characters are written, so the row
    // stays 20 long.
    const QString piece = CutToLimit(SingleLineText(text), kColumns - column);
    if (piece.isEmpty()) {
        return;
    }
    QString line = lines_[row];
    line.replace(column, piece.size(), piece);
    // Writing over one half of a character pair leaves the other half alone: it becomes a blank.
    const int end = column + static_cast<int>(piece.size());
    if (end < kColumns && line.at(end).isLowSurrogate() && !piece.back().isHighSurrogate()) {
        line[end] = QLatin1Char(' ');
    }
    if (column > 0 && line.at(column - 1).isHighSurrogate() && !piece.front().isLowSurrogate()) {
        line[column - 1] = QLatin1Char(' ');
    }
    Replace(row, line);
}

void CustomerDisplayScreen::Replace(int row, const QString& line) {
    // No signal for an unchanged row, so repeated identical text does not make the window redraw.
    if (lines_[row] == line) {
        return;
    }
    lines_[row] = line;
    emit LinesChanged(lines_[0], lines_[1]);
}

void CustomerDisplayScreen::RequestShow() {
    emit ShowRequested();
}

}  // namespace qv
