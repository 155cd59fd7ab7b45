#include "platform/spreadsheet_report.h"

#include <QFont>
#include <QFontMetricsF>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "report/rendered_report.h"

namespace qv {

namespace {

constexpr double kA4WidthMm = 210;
constexpr double kA4HeightMm = 297;
constexpr double kMmPerPoint = 25.4 / 72;
// A column without a width of its own is as wide as in a new workbook.
constexpr double kDefaultColumnCharacters = 8.43;
// The width of a character of the workbook's default font (Calibri 11) in layout pixels, and the
// padding the spreadsheet adds to every column: a width of 12 characters is 89 px.
constexpr double kCharacterPx = 7;
constexpr double kColumnPaddingPx = 5;
constexpr double kDefaultFontSize = 11;
constexpr double kCellPaddingPx = 2;
const QString kFallbackFont = QStringLiteral("DejaVu Sans");

double ColumnPx(const SpreadsheetSheet& sheet, int column) {
    const auto width = sheet.columnWidths().find(column);
    const double characters = width == sheet.columnWidths().end() ? kDefaultColumnCharacters : width->second;
    if (characters <= 0) {
        return 0;
    }
    // Narrow columns take their padding in proportion, as the spreadsheet draws them.
    return characters < 1 ? characters * (kCharacterPx + kColumnPaddingPx)
                          : std::round(characters * kCharacterPx + kColumnPaddingPx);
}

// A cell text as it stands in the template: no markup, no expression, line breaks kept. A text that
// does not wrap has its blanks made unbreakable: the rich-text engine sizes table columns wrongly
// around texts of `white-space: pre` that span several columns.
QString CellHtml(const QString& text, bool wrap) {
    QString html = text.toHtmlEscaped();
    html.replace(QStringLiteral("["), QStringLiteral("[["));
    html.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
    html.replace(u'\n', QStringLiteral("<br>"));
    if (!wrap) {
        html.replace(u' ', QStringLiteral("&nbsp;"));
    }
    return html;
}

QString HorizontalName(const SpreadsheetCell& cell) {
    switch (cell.style.horizontal) {
        case HorizontalAlignment::Left:
            return QStringLiteral("left");
        case HorizontalAlignment::Center:
            return QStringLiteral("center");
        case HorizontalAlignment::Right:
            return QStringLiteral("right");
        case HorizontalAlignment::General:
            break;
    }
    // The general alignment puts numbers to the right and texts to the left.
    return StoredAsNumber(cell) ? QStringLiteral("right") : QStringLiteral("left");
}

QString VerticalName(VerticalAlignment alignment) {
    switch (alignment) {
        case VerticalAlignment::Top:
            return QStringLiteral("top");
        case VerticalAlignment::Center:
            return QStringLiteral("middle");
        case VerticalAlignment::Bottom:
            break;
    }
    return QStringLiteral("bottom");
}

QString FontCss(const CellStyle& style) {
    QString family = QStringLiteral("'%1'").arg(kFallbackFont);
    if (!style.fontName.isEmpty()) {
        QString name = style.fontName;
        name.remove(u'\'');
        family = QStringLiteral("'%1', %2").arg(name.toHtmlEscaped(), family);
    }
    return QStringLiteral("font-family: %1; font-size: %2pt; font-weight: %3;")
        .arg(family)
        .arg(std::max(1.0, style.size))
        .arg(style.bold ? QStringLiteral("bold") : QStringLiteral("normal"));
}

// The width a text takes on paper in its font, with the padding of its cell.
double TextWidthPx(const SpreadsheetCell& cell) {
    QFont font(cell.style.fontName.isEmpty() ? kFallbackFont : cell.style.fontName);
    font.setPointSizeF(std::max(1.0, cell.style.size));
    font.setBold(cell.style.bold);
    double widest = 0;
    for (const QString& line : cell.text.split(u'\n')) {
        widest = std::max(widest, QFontMetricsF(font, &ReportLayoutDevice()).horizontalAdvance(line));
    }
    return widest + 2 * kCellPaddingPx;
}

// Where the table ends: the last row and column that hold a cell or the corner of a merge.
CellAddress LastCorner(const SpreadsheetSheet& sheet) {
    CellAddress last{0, 0};
    for (const auto& [address, cell] : sheet.cells()) {
        last.row = std::max(last.row, address.row);
        last.column = std::max(last.column, address.column);
    }
    for (const CellRange& range : sheet.merges()) {
        last.row = std::max(last.row, range.last.row);
        last.column = std::max(last.column, range.last.column);
    }
    for (const auto& [column, width] : sheet.columnWidths()) {
        last.column = std::max(last.column, column);
    }
    return last;
}

// The cells of the sheet one cell of the table stands for: a text with the empty cells it runs on
// over, and a second text sharing them from the right.
struct Piece {
    int first = 1;
    int last = 1;
    CellAddress source;
    std::optional<CellAddress> rightSource;
};

// Lays the sheet out cell by cell: which cells a merge or a text running on covers, and the table
// row by row.
class SheetTable {
  public:
    explicit SheetTable(const SpreadsheetSheet& sheet) : sheet_(sheet), last_(LastCorner(sheet)) {
        for (const CellRange& range : sheet.merges()) {
            merged_.insert(range.first);
            Cover(range);
        }
    }

    QString Html() const {
        QStringList rows;
        rows << WidthRow();
        for (int row = 1; row <= last_.row; ++row) {
            rows << Row(row);
        }
        return QStringLiteral(
                   "<table cellspacing=\"0\" cellpadding=\"2\" width=\"%1\" "
                   "style=\"border-collapse: collapse;\">\n%2\n</table>")
            .arg(TableWidthPx())
            .arg(rows.join(u'\n'));
    }

  private:
    void Cover(const CellRange& range) {
        for (int row = range.first.row; row <= range.last.row; ++row) {
            for (int column = range.first.column; column <= range.last.column; ++column) {
                if (CellAddress{row, column} != range.first) {
                    covered_.insert({row, column});
                }
            }
        }
    }

    int TableWidthPx() const {
        double width = 0;
        for (int column = 1; column <= last_.column; ++column) {
            width += ColumnPx(sheet_, column);
        }
        return static_cast<int>(std::ceil(width));
    }

    // A row of empty cells that only fixes the width of every column.
    QString WidthRow() const {
        QString html = QStringLiteral("<tr>");
        for (int column = 1; column <= last_.column; ++column) {
            html += QStringLiteral("<td width=\"%1\" style=\"padding: 0; font-size: 1px;\"></td>")
                        .arg(ColumnPx(sheet_, column));
        }
        return html + QStringLiteral("</tr>");
    }

    bool Free(int row, int column) const {
        const CellAddress address{row, column};
        if (covered_.contains(address) || merged_.contains(address)) {
            return false;
        }
        const SpreadsheetCell* cell = sheet_.FindCell(address);
        return cell == nullptr || cell->text.isEmpty();
    }

    // The alignment of a text that may run on over the empty cells beside it, as on the sheet: a
    // text that does not wrap, outside a merge, standing left or right. Empty when it stays in its cell.
    QString RunningSide(CellAddress address, const SpreadsheetCell& cell) const {
        if (cell.style.wrap || cell.text.isEmpty() || merged_.contains(address) ||
            covered_.contains(address)) {
            return {};
        }
        const QString side = HorizontalName(cell);
        return side == u"center" ? QString() : side;
    }

    // The cells a row is drawn in: texts that need more room than their column take the empty cells
    // beside them (to the right when they stand left, to the left when they stand right); a left and
    // a right text that both need the same empty cells share them in one cell of two parts.
    std::map<int, Piece> RunningPieces(int row) const {
        std::map<int, Piece> pieces;  // by first column
        std::set<int> used;
        for (int column = 1; column <= last_.column; ++column) {
            const SpreadsheetCell* cell = sheet_.FindCell({row, column});
            if (cell == nullptr || RunningSide({row, column}, *cell) != u"left") {
                continue;
            }
            Piece piece{column, column, {row, column}, std::nullopt};
            double width = ColumnPx(sheet_, column);
            const double need = TextWidthPx(*cell);
            while (width < need && piece.last < last_.column && Free(row, piece.last + 1)) {
                width += ColumnPx(sheet_, ++piece.last);
            }
            for (int k = piece.first; k <= piece.last; ++k) {
                used.insert(k);
            }
            pieces[piece.first] = piece;
            column = piece.last;
        }
        for (int column = 1; column <= last_.column; ++column) {
            const SpreadsheetCell* cell = sheet_.FindCell({row, column});
            if (cell == nullptr || used.contains(column) || RunningSide({row, column}, *cell) != u"right") {
                continue;
            }
            Piece piece{column, column, {row, column}, std::nullopt};
            double width = ColumnPx(sheet_, column);
            const double need = TextWidthPx(*cell);
            while (width < need && piece.first > 1 && Free(row, piece.first - 1) &&
                   !used.contains(piece.first - 1)) {
                width += ColumnPx(sheet_, --piece.first);
            }
            auto before = pieces.upper_bound(piece.first);
            before = before == pieces.begin() ? pieces.end() : std::prev(before);
            if (width < need && before != pieces.end() && before->second.last == piece.first - 1 &&
                before->second.last > before->second.first && !before->second.rightSource) {
                // The text on the left took the empty cells first: both share them.
                before->second.last = column;
                before->second.rightSource = CellAddress{row, column};
            } else {
                pieces[piece.first] = piece;
            }
            for (int k = piece.first; k <= column; ++k) {
                used.insert(k);
            }
        }
        return pieces;
    }

    QString Row(int row) const {
        const std::map<int, Piece> pieces = RunningPieces(row);
        QString html = QStringLiteral("<tr>");
        for (int column = 1; column <= last_.column; ++column) {
            if (const auto piece = pieces.find(column); piece != pieces.end()) {
                html += PieceCell(piece->second);
                column = piece->second.last;
                continue;
            }
            if (covered_.contains({row, column})) {
                continue;
            }
            int columns = 1;
            int rows = 1;
            for (const CellRange& range : sheet_.merges()) {
                if (range.first == CellAddress{row, column}) {
                    columns = range.last.column - range.first.column + 1;
                    rows = range.last.row - range.first.row + 1;
                }
            }
            html += Cell({row, column}, columns, rows);
        }
        return html + QStringLiteral("</tr>");
    }

    QString PieceCell(const Piece& piece) const {
        const int columns = piece.last - piece.first + 1;
        if (!piece.rightSource) {
            return Cell(piece.source, columns, 1);
        }
        return QStringLiteral(
                   "<td colspan=\"%1\" style=\"padding: 0;\"><table width=\"100%\" cellspacing=\"0\" "
                   "cellpadding=\"2\"><tr>%2%3</tr></table></td>")
            .arg(columns)
            .arg(Cell(piece.source, 1, 1), Cell(*piece.rightSource, 1, 1));
    }

    QString Cell(CellAddress address, int columns, int rows) const {
        QString attributes;
        if (columns > 1) {
            attributes += QStringLiteral(" colspan=\"%1\"").arg(columns);
        }
        if (rows > 1) {
            attributes += QStringLiteral(" rowspan=\"%1\"").arg(rows);
        }
        const SpreadsheetCell* cell = sheet_.FindCell(address);
        const SpreadsheetCell empty;
        const SpreadsheetCell& shown = cell != nullptr ? *cell : empty;
        const CellStyle& style = shown.style;
        attributes += QStringLiteral(" align=\"%1\" valign=\"%2\"")
                          .arg(HorizontalName(shown), VerticalName(style.vertical));
        QString css = FontCss(style);
        if (style.wrap) {
            css += QStringLiteral(" white-space: pre-wrap;");
        }
        if (style.border) {
            css += QStringLiteral(" border: 1px solid black;");
        }
        return QStringLiteral("<td%1 style=\"%2\">%3</td>")
            .arg(attributes, css, CellHtml(shown.text, style.wrap));
    }

    const SpreadsheetSheet& sheet_;
    CellAddress last_;
    std::set<CellAddress> merged_;   // the top left cells of merges
    std::set<CellAddress> covered_;  // the other cells of merges
};

}  // namespace

ReportTemplate SpreadsheetReportTemplate(const SpreadsheetSheet& sheet) {
    ReportTemplate result;
    result.name = QStringLiteral("spreadsheet:") + sheet.name;
    result.page.widthMm = kA4WidthMm;
    result.page.heightMm = kA4HeightMm;
    const PageMargins& m = sheet.margins;
    result.page.sideMarginsMm =
        QMarginsF(m.left * kMmPerPoint, m.top * kMmPerPoint, m.right * kMmPerPoint, m.bottom * kMmPerPoint);
    result.html =
        QStringLiteral("<html><body style=\"font-family: '%1'; font-size: %2pt;\">\n%3\n</body></html>\n")
            .arg(kFallbackFont)
            .arg(kDefaultFontSize)
            .arg(SheetTable(sheet).Html());
    return result;
}

std::shared_ptr<const RenderedReport> RenderSpreadsheet(const SpreadsheetSheet& sheet) {
    const ReportData noData;
    return std::make_shared<const RenderedReport>(SpreadsheetReportTemplate(sheet), noData,
                                                  ReportResources{});
}

}  // namespace qv
