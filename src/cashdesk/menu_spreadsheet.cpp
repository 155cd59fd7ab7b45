/*
 * Builds the simple menu as a one-sheet spreadsheet. The firm name and today's long date go on row
 * 1, the title on row 3 and a bordered heading on row 5. Below that, each type in use that has a
 * dish in use gets a bold type row followed by one row per dish in use, and up to three signature
 * lines come last. MenuWriter holds the sheet and one font name from ReportFontName, so every cell
 * is written in that font. BuildSimpleMenu returns nothing only when no type holds any dish.
 */
#include "cashdesk/menu_spreadsheet.h"

#include "cashdesk/long_date.h"
#include "cashdesk/report_output.h"
#include "cashdesk/spreadsheet_output.h"
#include "i18n/message_lines.h"
#include "model/clock.h"
#include "model/money.h"
#include "model/terminal.h"

namespace qv {

namespace {

// Column A never receives a cell and is set to width 1, so the table's three columns are B, C and
// D.
constexpr int kColumnA = 1;
constexpr int kColumnB = 2;
constexpr int kColumnC = 3;
constexpr int kColumnD = 4;
constexpr int kFirmRow = 1;
constexpr int kTitleRow = 3;
constexpr int kHeadRow = 5;
constexpr double kTextSize = 12;
constexpr double kTitleSize = 20;

// Counts any dish, in use or not. A menu whose dishes are all out of use still yields a sheet
// holding just the heading and the signatures.
bool MenuHasDish(const Terminal& terminal) {
    for (const auto& type : terminal.catalogue.DishTypeList) {
        if (!type->Bludi.empty()) {
            return true;
        }
    }
    return false;
}

// A type row is written only when this finds a dish in use, so a type never appears with nothing
// under it.
bool HasDishInUse(const AListTip& type) {
    for (const auto& dish : type.Bludi) {
        if (dish->Blud_Isp) {
            return true;
        }
    }
    return false;
}

// Writes the cells of the menu in one font, each centred vertically, as the menu has always been laid out.
class MenuWriter {
  public:
    // The sheet is held by reference, so the writer must not outlive the sheet it writes to.
    MenuWriter(SpreadsheetSheet& sheet, QString fontName) : sheet_(sheet), fontName_(std::move(fontName)) {}

    void Set(int row, int column, const QString& text, HorizontalAlignment alignment, bool bold, bool wrap,
             double size = kTextSize, bool textFormat = false) {
        sheet_.SetCell({row, column}, text,
                       ReportCellStyle(fontName_, {alignment, size, bold, wrap, textFormat}));
    }

    // A row of the table B:D, bordered; the cells left empty carry the row's font too.
    void TableRow(int row, bool bold, const QString& b, const QString& c, const QString& d,
                  HorizontalAlignment cAlignment, bool dAsText) {
        Set(row, kColumnB, b, HorizontalAlignment::Center, bold, true);
        Set(row, kColumnC, c, cAlignment, bold, true);
        // `dAsText` is passed on as the cell's text format, which keeps the price cell as text
        // rather than a number.
        Set(row, kColumnD, d, HorizontalAlignment::Center, bold, true, kTextSize, dAsText);
        // Borders the one row from B to D, including cells written with an empty text.
        sheet_.SetBorders({{row, kColumnB}, {row, kColumnD}});
    }

  private:
    SpreadsheetSheet& sheet_;
    QString fontName_;
};

}  // namespace

std::optional<SpreadsheetSheet> BuildSimpleMenu(Terminal& terminal) {
    if (!MenuHasDish(terminal)) {
        return std::nullopt;
    }
    const Settings& s = terminal.settings;
    SpreadsheetSheet sheet;
    sheet.SetColumnWidth(kColumnA, 1);
    sheet.SetColumnWidth(kColumnB, 12);
    sheet.SetColumnWidth(kColumnC, 60);
    sheet.SetColumnWidth(kColumnD, 12);
    MenuWriter write(sheet, ReportFontName(terminal));
    using H = HorizontalAlignment;

    write.Set(kFirmRow, kColumnB, s.Edit_Name_Firm, H::Left, true, false);
    // The date goes in column D, right-aligned, so it ends at the table's right edge on the firm's
    // row.
    write.Set(kFirmRow, kColumnD, LongDateText(terminal, CurrentTime(terminal)), H::Right, true, false);
    write.Set(kTitleRow, kColumnC, terminal.Message(kMsgMenuTitle), H::Center, true, false, kTitleSize);
    write.TableRow(kHeadRow, true, terminal.Message(kMsgPortionGrams), terminal.Message(kMsgDishNameColumn),
                   terminal.Message(kMsgPrice), H::Center, false);

    // Each table row pre-increments `row`, so the first type lands on row 6, right below the
    // heading.
    int row = kHeadRow;
    for (const auto& type : terminal.catalogue.DishTypeList) {
        // A type is skipped when it is out of use or has no dish in use; its dishes are skipped
        // with it.
        if (!type->Tip_Isp || !HasDishInUse(*type)) {
            continue;
        }
        // The type's name goes in the wide column C. B and D stay empty but still get bold and a
        // border.
        write.TableRow(++row, true, QString(), type->Naim_Tip, QString(), H::Center, false);
        for (const auto& dish : type->Bludi) {
            if (!dish->Blud_Isp) {
                continue;
            }
            // The portion goes in as a number; the price stays the money text it is on the check.
            write.TableRow(++row, false, QString::number(dish->Porciy, 'g', 15), dish->Naim_Bl,
                           MoneyText(s, dish->Cena, QLatin1Char('.')), H::Left, true);
        }
    }

    // `Signatories` holds three pairs: the position at 2k and the name at 2k+1, so indices 0 to 5
    // are read. A pair with an empty position is skipped and leaves no gap. Each signature goes
    // two rows below the previous row, leaving one blank row between them. For example, a last
    // dish on row 20 gives signatures on rows 22 and 24.
    constexpr std::size_t kSignatoryCount = 3;
    for (std::size_t k = 0; k < kSignatoryCount; ++k) {
        const QString& position = s.Signatories[2 * k];
        if (position.isEmpty()) {
            continue;
        }
        row += 2;
        write.Set(
            row, kColumnB,
            position + QStringLiteral("  ") + s.Signatories[2 * k + 1] + QStringLiteral(" _____________"),
            H::Left, false, false);
    }
    return sheet;
}

}  // namespace qv
