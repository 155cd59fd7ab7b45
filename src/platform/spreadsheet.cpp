/*
 * Writes a SpreadsheetSheet as an .xlsx file through libxlsxwriter, and converts between cell
 * names and addresses. WriteXlsx first asks SpreadsheetRefusal for a reason to refuse the sheet,
 * and only when there is none passes WriteWorkbook a temporary path through
 * WriteFileAtomicallyThrough. WriteWorkbook adds one worksheet under UsableSheetName, and
 * FillWorksheet writes merges, cells, widths, heights and margins, stopping at the first library
 * error. FormatTable shares one library format among all cells of equal style until the workbook
 * closes.
 */
#include "platform/spreadsheet.h"

#include <QByteArray>
#include <QFile>
#include <algorithm>
#include <cmath>
#include <utility>

#include <xlsxwriter.h>

#include "files/atomic_file.h"

namespace qv {

namespace {

// Margins are kept in points but the library takes inches, so a 54-point margin becomes 0.75 inch.
constexpr double kPointsPerInch = 72;
// FormatTable::For cuts longer font names, counting characters rather than UTF-16 units.
constexpr int kFontNameMaxLength = 31;
// The built-in number format "@"; the library would store "@" given as a string as a format of its own.
constexpr uint8_t kTextNumberFormat = 49;
constexpr char16_t kForbiddenInSheetName[] = u"[]:*?/\\";

// The first `count` characters of `text`, never splitting a character made of two UTF-16 units.
QString FirstCharacters(const QString& text, int count) {
    // Steps two units over a surrogate pair: with count 2 and "a", a pair, "b", end goes 1 then 3,
    // so the pair stays whole. A high surrogate that ends the text counts as one unit.
    qsizetype end = 0;
    for (int taken = 0; taken < count && end < text.size(); ++taken) {
        end += (text.at(end).isHighSurrogate() && end + 1 < text.size()) ? 2 : 1;
    }
    return text.left(end);
}

// Rows and columns are 1-based here, while the library takes 0-based indices.
bool InsideSheet(CellAddress address) {
    return address.row >= 1 && address.row <= kSpreadsheetMaxRow && address.column >= 1 &&
           address.column <= kSpreadsheetMaxColumn;
}

// Bounds are inclusive, so A1:B2 and B2:C3 overlap through their shared cell B2.
bool Overlap(const CellRange& a, const CellRange& b) {
    return a.first.row <= b.last.row && b.first.row <= a.last.row && a.first.column <= b.last.column &&
           b.first.column <= a.last.column;
}

// A text written as a number when the spreadsheet would take it for one and nothing is lost: it is
// the number's own shortest writing, so "12" and "-3.5" become numbers and "007" or "12.50" stay
// texts, as typed.
std::optional<double> PlainNumber(const QString& text) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    // Printing back with 15 significant digits keeps only exact writings: "12.50" reads as 12.5,
    // prints as "12.5" and stays a text. isfinite turns away any infinity or NaN the parse
    // accepted.
    if (!ok || !std::isfinite(value) || QString::number(value, 'g', 15) != text) {
        return std::nullopt;
    }
    return value;
}

uint8_t HorizontalCode(HorizontalAlignment alignment) {
    switch (alignment) {
        case HorizontalAlignment::Left:
            return LXW_ALIGN_LEFT;
        case HorizontalAlignment::Center:
            return LXW_ALIGN_CENTER;
        case HorizontalAlignment::Right:
            return LXW_ALIGN_RIGHT;
        case HorizontalAlignment::General:
            break;
    }
    // FormatTable::For never passes General; this return also covers values outside the enum.
    return LXW_ALIGN_NONE;
}

uint8_t VerticalCode(VerticalAlignment alignment) {
    switch (alignment) {
        case VerticalAlignment::Center:
            return LXW_ALIGN_VERTICAL_CENTER;
        case VerticalAlignment::Top:
            return LXW_ALIGN_VERTICAL_TOP;
        case VerticalAlignment::Bottom:
            break;
    }
    return LXW_ALIGN_VERTICAL_BOTTOM;
}

// The workbook's formats, one per distinct style: the library keeps every format it hands out
// until the workbook is closed, so a format per cell would grow with the sheet.
class FormatTable {
  public:
    explicit FormatTable(lxw_workbook* workbook) : workbook_(workbook) {}

    // A linear search on full style equality, so its cost grows with distinct styles, not cells;
    // the pointer belongs to the workbook and lives until workbook_close.
    lxw_format* For(const CellStyle& style) {
        for (const auto& [known, format] : formats_) {
            if (known == style) {
                return format;
            }
        }
        lxw_format* format = workbook_add_format(workbook_);
        if (style.bold) {
            format_set_bold(format);
        }
        // A size of 0 or 0.5 is written as 1.
        format_set_font_size(format, std::max(1.0, style.size));
        if (!style.fontName.isEmpty()) {
            format_set_font_name(format,
                                 FirstCharacters(style.fontName, kFontNameMaxLength).toUtf8().constData());
        }
        if (style.horizontal != HorizontalAlignment::General) {
            format_set_align(format, HorizontalCode(style.horizontal));
        }
        // format_set_align takes horizontal and vertical values alike and keeps them apart, so
        // this second call leaves the horizontal alignment in place.
        if (style.vertical != VerticalAlignment::Bottom) {
            format_set_align(format, VerticalCode(style.vertical));
        }
        if (style.wrap) {
            format_set_text_wrap(format);
        }
        if (style.textFormat) {
            format_set_num_format_index(format, kTextNumberFormat);
        }
        if (style.border) {
            format_set_border(format, LXW_BORDER_HAIR);
        }
        formats_.emplace_back(style, format);
        return format;
    }

  private:
    lxw_workbook* workbook_;
    std::vector<std::pair<CellStyle, lxw_format*>> formats_;
};

QString LibraryError(const QString& action, const QString& path, lxw_error code) {
    return QStringLiteral("%1 %2: %3").arg(action, path, QString::fromUtf8(lxw_strerror(code)));
}

// Writes one cell's value with its format; `text` is already cut to what a cell holds.
lxw_error WriteValue(lxw_worksheet* worksheet, CellAddress address, const QString& text,
                     const CellStyle& style, lxw_format* format) {
    const lxw_row_t row = address.row - 1;
    const lxw_col_t column = static_cast<lxw_col_t>(address.column - 1);
    // An empty text still writes a blank cell so that its format, such as a border from
    // SetBorders, reaches the file.
    if (text.isEmpty()) {
        return worksheet_write_blank(worksheet, row, column, format);
    }
    if (StoredAsNumber({text, style})) {
        // The dereference holds: StoredAsNumber is true only when PlainNumber has a value for this
        // same text.
        return worksheet_write_number(worksheet, row, column, *PlainNumber(text), format);
    }
    return worksheet_write_string(worksheet, row, column, text.toUtf8().constData(), format);
}

// Fills the worksheet from the sheet; the first failure of the library, or LXW_NO_ERROR.
lxw_error FillWorksheet(lxw_worksheet* worksheet, FormatTable& formats, const SpreadsheetSheet& sheet) {
    const auto write = [&](CellAddress address, const SpreadsheetCell& cell) {
        return WriteValue(worksheet, address, FirstCharacters(cell.text, kCellTextMaxLength), cell.style,
                          formats.For(cell.style));
    };
    // A merged range takes the format of its top left cell on every cell, so that borders and
    // fills cover the whole range; cells of the range written on their own then keep their own.
    for (const CellRange& range : sheet.merges()) {
        const SpreadsheetCell* corner = sheet.FindCell(range.first);
        const SpreadsheetCell empty;
        // A merge whose top left cell was never set takes the default style.
        const SpreadsheetCell& shown = corner ? *corner : empty;
        // The merge writes an empty string; the corner's own value comes later from the cell loop
        // and replaces it.
        const lxw_error merged = worksheet_merge_range(
            worksheet, range.first.row - 1, static_cast<lxw_col_t>(range.first.column - 1),
            range.last.row - 1, static_cast<lxw_col_t>(range.last.column - 1), "", formats.For(shown.style));
        if (merged != LXW_NO_ERROR) {
            return merged;
        }
    }
    for (const auto& [address, cell] : sheet.cells()) {
        if (const lxw_error written = write(address, cell); written != LXW_NO_ERROR) {
            return written;
        }
    }
    // Widths are in characters; column 3 becomes library index 2, used for both ends of a
    // one-column span.
    for (const auto& [column, width] : sheet.columnWidths()) {
        const auto index = static_cast<lxw_col_t>(column - 1);
        if (const lxw_error set = worksheet_set_column(worksheet, index, index, width, nullptr);
            set != LXW_NO_ERROR) {
            return set;
        }
    }
    for (const auto& [row, height] : sheet.rowHeights()) {
        if (const lxw_error set = worksheet_set_row(worksheet, row - 1, height, nullptr);
            set != LXW_NO_ERROR) {
            return set;
        }
    }
    const PageMargins& margins = sheet.margins;
    // The default margins of 50.4 and 54 points become 0.7 and 0.75 inch.
    worksheet_set_margins(worksheet, margins.left / kPointsPerInch, margins.right / kPointsPerInch,
                          margins.top / kPointsPerInch, margins.bottom / kPointsPerInch);
    return LXW_NO_ERROR;
}

// Writes the workbook into `file`; an error text naming `target` when it cannot.
QString WriteWorkbook(const SpreadsheetSheet& sheet, const QString& file, const QString& target) {
    lxw_workbook* workbook = workbook_new(QFile::encodeName(file).constData());
    if (!workbook) {
        return QStringLiteral("cannot start the workbook %1").arg(target);
    }
    FormatTable formats(workbook);
    const QByteArray sheetName = UsableSheetName(sheet.name).toUtf8();
    // A name the library refuses ends the fill before any sheet is added, yet the workbook is
    // still closed below.
    lxw_error failure = workbook_validate_sheet_name(workbook, sheetName.constData());
    if (failure == LXW_NO_ERROR) {
        lxw_worksheet* worksheet = workbook_add_worksheet(workbook, sheetName.constData());
        failure = worksheet ? FillWorksheet(worksheet, formats, sheet) : LXW_ERROR_MEMORY_MALLOC_FAILED;
    }
    // Closing also frees the workbook, so it is closed whatever happened before.
    const lxw_error closed = workbook_close(workbook);
    // When filling and closing both fail, only the fill failure is reported.
    if (failure != LXW_NO_ERROR) {
        return LibraryError(QStringLiteral("cannot fill the workbook"), target, failure);
    }
    if (closed != LXW_NO_ERROR) {
        return LibraryError(QStringLiteral("cannot write the workbook"), target, closed);
    }
    return {};
}

}  // namespace

std::optional<CellAddress> ParseCellName(QStringView name) {
    qsizetype at = 0;
    long long column = 0;
    // Letters are read case-blind as bijective base 26: for "AB12", A gives 1, then B gives 1 × 26
    // + 2 = 28.
    while (at < name.size() && name[at].isLetter() && name[at].toUpper() >= u'A' &&
           name[at].toUpper() <= u'Z') {
        column = column * 26 + (name[at].toUpper().unicode() - u'A' + 1);
        // Checked at each letter, so a long letter run is refused before the value can overflow.
        if (column > kSpreadsheetMaxColumn) {
            return std::nullopt;
        }
        ++at;
    }
    // Refuses a name without letters ("12"), without digits ("AB") or with a leading zero ("A0",
    // "A01").
    if (at == 0 || at == name.size() || name[at] == u'0') {
        return std::nullopt;
    }
    long long row = 0;
    for (; at < name.size(); ++at) {
        if (name[at] < u'0' || name[at] > u'9') {
            return std::nullopt;
        }
        row = row * 10 + (name[at].unicode() - u'0');
        // Checked per digit, so a long digit run stops early; row 0 never results, since a first
        // digit 0 was refused.
        if (row > kSpreadsheetMaxRow) {
            return std::nullopt;
        }
    }
    return CellAddress{static_cast<int>(row), static_cast<int>(column)};
}

std::optional<CellRange> ParseRangeName(QStringView name) {
    // Only the first colon splits, so "A1:B2:C3" fails on "B2:C3".
    const qsizetype colon = name.indexOf(u':');
    const auto first = ParseCellName(colon < 0 ? name : name.left(colon));
    const auto last = colon < 0 ? first : ParseCellName(name.mid(colon + 1));
    if (!first || !last) {
        return std::nullopt;
    }
    // Corners are reordered per axis: "B1:A2" becomes A1:B2 and "D11:A6" becomes A6:D11.
    return CellRange{{std::min(first->row, last->row), std::min(first->column, last->column)},
                     {std::max(first->row, last->row), std::max(first->column, last->column)}};
}

QString CellName(CellAddress address) {
    QString letters;
    // Column 28 gives 27 % 26 = 1, "B", then 27 / 26 = 1 gives "A", so "AB"; a column of 0 or less
    // yields no letters.
    for (int column = address.column; column > 0; column = (column - 1) / 26) {
        letters.prepend(QChar(u'A' + (column - 1) % 26));
    }
    return letters + QString::number(address.row);
}

QString UsableSheetName(const QString& name) {
    QString usable = name;
    for (QChar& c : usable) {
        if (QStringView(kForbiddenInSheetName).contains(c)) {
            c = u'_';
        }
    }
    // Leading apostrophes go before the cut and trailing ones after it, so a cut cannot leave one
    // at the end.
    while (usable.startsWith(u'\'')) {
        usable.remove(0, 1);
    }
    usable = FirstCharacters(usable, kSheetNameMaxLength);
    while (usable.endsWith(u'\'')) {
        usable.chop(1);
    }
    return usable.isEmpty() ? QStringLiteral("Sheet1") : usable;
}

const SpreadsheetCell* SpreadsheetSheet::FindCell(CellAddress address) const {
    const auto found = cells_.find(address);
    // The pointer stays valid while cells are added, since std::map insertions move no element.
    return found == cells_.end() ? nullptr : &found->second;
}

void SpreadsheetSheet::SetCell(CellAddress address, const QString& text, const CellStyle& style) {
    cells_[address] = {text, style};
}

void SpreadsheetSheet::Merge(const CellRange& range) {
    // Stored unchecked; bad, single-cell and overlapping ranges are found by SpreadsheetRefusal at
    // writing.
    merges_.push_back(range);
}

bool StoredAsNumber(const SpreadsheetCell& cell) {
    return !cell.style.textFormat && PlainNumber(cell.text).has_value();
}

void SpreadsheetSheet::SetBorders(const CellRange& range) {
    for (int row = range.first.row; row <= range.last.row; ++row) {
        for (int column = range.first.column; column <= range.last.column; ++column) {
            // Creates missing cells and changes only the border of existing ones; a range with
            // first after last touches nothing.
            cells_[{row, column}].style.border = true;
        }
    }
}

std::optional<QString> SpreadsheetRefusal(const SpreadsheetSheet& sheet) {
    for (const auto& [address, cell] : sheet.cells()) {
        if (!InsideSheet(address)) {
            return QStringLiteral("cell at row %1, column %2 is outside the sheet")
                .arg(address.row)
                .arg(address.column);
        }
    }
    const auto& merges = sheet.merges();
    for (std::size_t i = 0; i < merges.size(); ++i) {
        const CellRange& range = merges[i];
        const QString name = CellName(range.first) + u':' + CellName(range.last);
        if (!InsideSheet(range.first) || !InsideSheet(range.last) || range.first.row > range.last.row ||
            range.first.column > range.last.column) {
            return QStringLiteral("merged range %1 is not a range of the sheet").arg(name);
        }
        if (range.first == range.last) {
            return QStringLiteral("merged range %1 holds a single cell").arg(name);
        }
        // Each range is compared with earlier ones only, so an overlap is reported once, on the
        // later range.
        for (std::size_t j = 0; j < i; ++j) {
            if (Overlap(range, merges[j])) {
                return QStringLiteral("merged range %1 overlaps %2:%3")
                    .arg(name, CellName(merges[j].first), CellName(merges[j].last));
            }
        }
    }
    for (const auto& [column, width] : sheet.columnWidths()) {
        // Widths here and heights below are held to inclusive limits, 0 to 255 characters and 0 to
        // 409 points, with indices inside the sheet.
        if (column < 1 || column > kSpreadsheetMaxColumn || width < 0 || width > 255) {
            return QStringLiteral("column %1 cannot be %2 characters wide").arg(column).arg(width);
        }
    }
    for (const auto& [row, height] : sheet.rowHeights()) {
        if (row < 1 || row > kSpreadsheetMaxRow || height < 0 || height > 409) {
            return QStringLiteral("row %1 cannot be %2 points high").arg(row).arg(height);
        }
    }
    return std::nullopt;
}

bool WriteXlsx(const SpreadsheetSheet& sheet, const QString& path, QString* error) {
    QString failure;
    // A refused sheet touches no file at all.
    if (const auto refusal = SpreadsheetRefusal(sheet)) {
        failure = QStringLiteral("cannot write the workbook %1: %2").arg(path, *refusal);
    } else {
        // The lambda writes into the temporary path it is given, while error texts name `path`,
        // the target.
        failure = WriteFileAtomicallyThrough(path, [&sheet, &path](const QString& temporary) {
                      return WriteWorkbook(sheet, temporary, path);
                  }).error;
    }
    if (error) {
        *error = failure;
    }
    return failure.isEmpty();
}

}  // namespace qv
