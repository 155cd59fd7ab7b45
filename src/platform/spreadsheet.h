#pragma once

// A sheet of a spreadsheet as the reports fill it, and its writing into an .xlsx workbook.
// The sheet is a plain value: cells with their text and style, merged ranges, column widths, row
// heights and page margins. Rows and columns count from 1, as cell names do ("A1" is row 1,
// column 1). Writing goes through a temporary file beside the target, so the target holds either
// its old content or the whole new workbook.

#include <QString>
#include <QStringView>
#include <map>
#include <optional>
#include <vector>

namespace qv {

enum class HorizontalAlignment { General, Left, Center, Right };
enum class VerticalAlignment { Bottom, Center, Top };

struct CellStyle {
    bool bold = false;
    double size = 11;  // points; a size below 1 is written as 1
    QString fontName;  // empty: the workbook's default font
    HorizontalAlignment horizontal = HorizontalAlignment::General;
    VerticalAlignment vertical = VerticalAlignment::Bottom;
    bool wrap = false;
    bool textFormat = false;  // number format "@": the text stays text, even when it looks like a number
    bool border = false;      // hairline borders on all four sides

    bool operator==(const CellStyle&) const = default;
};

struct SpreadsheetCell {
    QString text;
    CellStyle style;
};

struct CellAddress {
    int row = 1;
    int column = 1;

    bool operator==(const CellAddress&) const = default;
    auto operator<=>(const CellAddress&) const = default;
};

struct CellRange {
    CellAddress first;
    CellAddress last;

    bool operator==(const CellRange&) const = default;
};

// Page margins in points (1/72 inch); the defaults are those of a new workbook.
struct PageMargins {
    double left = 50.4;
    double right = 50.4;
    double top = 54;
    double bottom = 54;

    bool operator==(const PageMargins&) const = default;
};

// The largest row and column a sheet holds, and the longest sheet name and cell text.
constexpr int kSpreadsheetMaxRow = 1048576;
constexpr int kSpreadsheetMaxColumn = 16384;
constexpr int kSheetNameMaxLength = 31;
constexpr int kCellTextMaxLength = 32767;

// "A1" → row 1, column 1; "AB12" → row 12, column 28. Nothing for a name that is not a cell of a sheet.
std::optional<CellAddress> ParseCellName(QStringView name);
// "A6:D11", or a single cell name for a range of one cell; the corners may come in any order.
std::optional<CellRange> ParseRangeName(QStringView name);
// The name of a cell: row 12, column 28 → "AB12".
QString CellName(CellAddress address);

// A sheet name the workbook accepts: the characters a sheet name cannot hold ([ ] : * ? / \) become
// "_", apostrophes at either end are dropped, and the name is cut to 31 characters; an empty
// result becomes "Sheet1".
QString UsableSheetName(const QString& name);

class SpreadsheetSheet {
  public:
    QString name = QStringLiteral("Sheet1");  // written as UsableSheetName makes it

    // The cell at `address`, created empty with the default style when the sheet had none there.
    SpreadsheetCell& Cell(CellAddress address) { return cells_[address]; }
    // The cell, or null when the sheet has none at `address`.
    const SpreadsheetCell* FindCell(CellAddress address) const;
    void SetCell(CellAddress address, const QString& text, const CellStyle& style);

    // Merges the range into one cell that shows the text and style of its top left cell.
    void Merge(const CellRange& range);
    // Hairline borders on every cell of the range; cells not yet written become empty bordered cells.
    void SetBorders(const CellRange& range);
    void SetColumnWidth(int column, double characters) { columnWidths_[column] = characters; }
    void SetRowHeight(int row, double points) { rowHeights_[row] = points; }

    const std::map<CellAddress, SpreadsheetCell>& cells() const { return cells_; }
    const std::vector<CellRange>& merges() const { return merges_; }
    const std::map<int, double>& columnWidths() const { return columnWidths_; }
    const std::map<int, double>& rowHeights() const { return rowHeights_; }

    PageMargins margins;

  private:
    std::map<CellAddress, SpreadsheetCell> cells_;
    std::vector<CellRange> merges_;
    std::map<int, double> columnWidths_;
    std::map<int, double> rowHeights_;
};

// Whether the cell is written as a number rather than as a text: its text is a number's own
// shortest writing ("12", "-3.5"; not "007" or "12.50") and the cell is not in the text format.
bool StoredAsNumber(const SpreadsheetCell& cell);

// Why the sheet cannot be written, or nothing: a cell, merge, width or height outside the sheet,
// a merge of one cell, or merges that overlap. Texts too long for a cell are cut, not refused.
std::optional<QString> SpreadsheetRefusal(const SpreadsheetSheet& sheet);

// Writes the sheet as the only sheet of a new workbook at `path`, replacing any file there whole.
// False with the reason in `error` (when given) when the sheet is refused or the file cannot be
// written; the old file, if any, is then left as it was and no part of the new one stays behind.
bool WriteXlsx(const SpreadsheetSheet& sheet, const QString& path, QString* error);

}  // namespace qv
