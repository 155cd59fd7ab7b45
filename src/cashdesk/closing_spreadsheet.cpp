/*
 * Lays the closing report of a cash day out on one sheet with columns A to H. It holds four merged
 * title lines, the figures table with its heading in row 6, and the closing line at row 13. The
 * cash, cashless and advance lines that apply follow the closing line, then the staff table and
 * the removed-dish table, each two rows below what precedes it. Every cell goes through
 * ClosingWriter, so the sheet shares one report font. WriteStaff returns its last row so the
 * removed-dish table can follow it.
 */
#include "cashdesk/closing_spreadsheet.h"

#include "cashdesk/cash_day_record.h"
#include "cashdesk/closing_report.h"
#include "cashdesk/closing_rows.h"
#include "cashdesk/report_output.h"
#include "cashdesk/spreadsheet_output.h"
#include "i18n/message_lines.h"
#include "model/date_time.h"
#include "model/money.h"
#include "model/terminal.h"

namespace qv {

namespace {

// Sheet columns count from 1, so A is 1 and kColumnWidths is indexed by column - A.
enum Column { A = 1, B, C, D, E, F, G, H };

constexpr double kColumnWidths[] = {32, 12, 12, 12, 5, 14, 17, 7};
constexpr double kPageMargin = 12;
constexpr double kSmall = 10;
constexpr double kTitle = 11;
constexpr double kText = 12;
constexpr double kLarge = 14;
constexpr Real kCent = 0.01;
// Heading row of the figures. The five figure rows fill rows 7 to 11, which leaves row 12 blank
// before the closing line at kClosedByRow.
constexpr int kFiguresHead = 6;
constexpr int kClosedByRow = 13;

using Align = HorizontalAlignment;

// Writes cells in the report font, centred vertically, row after row.
class ClosingWriter {
  public:
    ClosingWriter(SpreadsheetSheet& sheet, QString font) : sheet_(sheet), font_(std::move(font)) {}

    void Set(int row, int column, const QString& text, Align align, double size, bool bold = false,
             bool wrap = false, bool textFormat = false) {
        sheet_.SetCell({row, column}, text, ReportCellStyle(font_, {align, size, bold, wrap, textFormat}));
    }
    // A money text that stays text, right-aligned.
    void Money(int row, int column, const QString& text, double size, bool bold = false) {
        Set(row, column, text, Align::Right, size, bold, false, true);
    }
    void MergedLine(int row, const QString& text, double size, bool bold = false) {
        Set(row, A, text, Align::Center, size, bold);
        // Merges A to D so that a title line spans the width of the figures table.
        sheet_.Merge({{row, A}, {row, D}});
    }

  private:
    SpreadsheetSheet& sheet_;
    QString font_;
};

// One line of the day's figures: its name, how many checks, how many guests (none for money moved
// in or out) and the amount.
struct FigureRow {
    // A message line number, turned into text by terminal.Message.
    int label;
    Integer checks;
    // When empty, nothing is written to column C for that row.
    std::optional<Integer> guests;
    Real amount;
};

// Writes the staff table two rows below row: its title, a bordered heading and one row per member.
// It returns the last row written so the removed-dish table can start below it.
int WriteStaff(ClosingWriter& out, SpreadsheetSheet& sheet, const Terminal& terminal, const ClosingRows& rows,
               int row) {
    const Settings& s = terminal.settings;
    row += 2;
    out.Set(row, A, terminal.Message(kMsgOrdersByStaffReport), Align::Left, kText, true);
    ++row;
    const int head = row;
    const int titles[] = {kMsgWorker, kMsgOrderCount, kMsgGuests, kMsgSum};
    for (int column = A; column <= D; ++column) {
        out.Set(row, column, terminal.Message(titles[column - A]), Align::Center, kText, true);
    }
    for (const StaffSums& member : rows.staff) {
        ++row;
        out.Set(row, A, member.name, Align::Left, kText, false, true);
        out.Set(row, B, QString::number(member.orders), Align::Center, kText);
        out.Set(row, C, QString::number(member.guests), Align::Center, kText);
        out.Money(row, D, MoneyText(s, member.Takings(s)), kText);
    }
    sheet.SetBorders({{head, A}, {row, D}});
    return row;
}

// Writes the removed-dish table across all eight columns in the small font. C and D are merged for
// the time, both in the heading and in every row.
int WriteRemoved(ClosingWriter& out, SpreadsheetSheet& sheet, const Terminal& terminal,
                 const ClosingRows& rows, int row) {
    row += 2;
    out.Set(row, A, terminal.Message(kMsgRemovedDishesReport), Align::Left, kText, true);
    ++row;
    const int head = row;
    const auto heading = [&](int column, const QString& text) {
        out.Set(row, column, text, Align::Center, kSmall, true, true);
    };
    heading(A, terminal.Message(kMsgDishNames));
    heading(B, terminal.Message(kMsgTable) + QStringLiteral("   ") + terminal.Message(kMsgCheckNumber));
    heading(C, terminal.Message(kMsgTimeDate));
    sheet.Merge({{row, C}, {row, D}});
    heading(E, terminal.Message(kMsgQuantityShort));
    heading(F, terminal.Message(kMsgWorker));
    heading(G, terminal.Message(kMsgNote));
    heading(H, terminal.Message(kMsgWrittenOff));
    for (const AListUdalBl& removed : rows.removed) {
        ++row;
        out.Set(row, A, removed.NaimBl, Align::Left, kSmall);
        // Column B shows the table, then the check, such as "4 - 117".
        out.Set(row, B,
                QString::number(removed.Stol) + QStringLiteral(" - ") + QString::number(removed.NChet),
                Align::Center, kSmall);
        out.Set(row, C, ToQDateTime(removed.DatUdl).toString(QStringLiteral("dd.MM.yyyy hh:mm")),
                Align::Center, kSmall);
        sheet.Merge({{row, C}, {row, D}});
        out.Set(row, E, QuantityText(removed.Kol), Align::Center, kSmall);
        out.Set(row, F, removed.Kto, Align::Left, kSmall);
        out.Set(row, G, removed.Prim, Align::Left, kSmall);
        // Written off reads Yes for any non-zero Spis.
        out.Set(row, H, terminal.Message(removed.Spis != 0 ? kMsgYes : kMsgNo), Align::Center, kSmall);
    }
    sheet.SetBorders({{head, A}, {row, H}});
    return row;
}

}  // namespace

SpreadsheetSheet BuildClosingSpreadsheet(const Terminal& terminal, const AListZDen& day,
                                         const ClosingRows& rows) {
    const Settings& s = terminal.settings;
    SpreadsheetSheet sheet;
    for (int column = A; column <= H; ++column) {
        sheet.SetColumnWidth(column, kColumnWidths[column - A]);
    }
    sheet.margins = PageMargins{kPageMargin, kPageMargin, kPageMargin, kPageMargin};
    ClosingWriter out(sheet, ReportFontName(terminal));
    // With CheckBox_Dob_DE set, the closing and payment sums get a space and the currency name
    // appended. The figures table never does.
    const QString currency = s.CheckBox_Dob_DE ? u' ' + s.CurrencyName : QString();

    out.MergedLine(1, s.Edit_Name_Zavd, kText, true);
    out.MergedLine(2, terminal.Message(kMsgBalanceReport), kTitle);
    out.MergedLine(3,
                   terminal.Message(kMsgCashDay) + QStringLiteral(": ") + CashDateText(day.KasDen) +
                       QStringLiteral(" №") + QString::number(day.Smena),
                   kTitle);
    out.MergedLine(4, ClosingPeriodText(terminal, day), kTitle);

    const int titles[] = {kMsgOrderCount, kMsgGuests, kMsgSum};
    for (int column = B; column <= D; ++column) {
        out.Set(kFiguresHead, column, terminal.Message(titles[column - B]), Align::Center, kText, true);
    }
    // Five rows, so the table ends at row 11, before kClosedByRow.
    const FigureRow figures[] = {
        {kMsgPaid, day.Chekov, day.Gostey, day.Summa},
        {kMsgCheckDiscounts, day.ChekSkid, day.GostSkid, day.SummSkid},
        {kMsgService, day.ChekObsl, day.GostObsl, day.SummObsl},
        {kMsgCashDeposit, day.ChekVnes, std::nullopt, day.VnesenDn},
        {kMsgCashWithdrawal, day.ChekIzyt, std::nullopt, day.IzyatDn},
    };
    // row is advanced before each write, so the figures land on rows 7 to 11. The border spans the
    // heading through the last figure.
    int row = kFiguresHead;
    for (const FigureRow& figure : figures) {
        ++row;
        out.Set(row, A, terminal.Message(figure.label), Align::Left, kText, true, true);
        out.Set(row, B, QString::number(figure.checks), Align::Center, kText);
        if (figure.guests) {
            out.Set(row, C, QString::number(*figure.guests), Align::Center, kText);
        }
        out.Money(row, D, MoneyText(s, figure.amount), kText);
    }
    sheet.SetBorders({{kFiguresHead, A}, {row, D}});

    row = kClosedByRow;
    out.Set(row, A, terminal.Message(kMsgClosedBy) + u' ' + day.Zakril, Align::Left, kText, true);
    out.Money(row, D, MoneyText(s, day.SummaZkr) + currency, kLarge, true);
    // Each payment line goes on the next row: with cash and an advance, they take rows 14, 15 and
    // 16.
    const auto paidBy = [&](int label, Real amount) {
        ++row;
        out.Set(row, A, terminal.Message(label), Align::Left, kSmall, true);
        out.Money(row, D, MoneyText(s, amount) + currency, kSmall, true);
    };
    // Cash and cashless are split only when payment methods are in use and cash is at least one
    // cent. Cashless is the rest of the closing sum: 1500 closed with 1000 in cash gives 500.
    if (s.CheckBox_IspSposOpl && day.Nalich >= kCent) {
        paidBy(kMsgCash, day.Nalich);
        paidBy(kMsgCashless, RoundMoney(s, day.SummaZkr - day.Nalich));
    }
    if (day.Avans > 0) {
        paidBy(kMsgAdvanceBonus, day.Avans);
    }
    // row takes the staff table's last row, so the removed-dish table starts two rows below it
    // instead of over it.
    if (!rows.staff.empty()) {
        row = WriteStaff(out, sheet, terminal, rows, row);
    }
    if (!rows.removed.empty()) {
        WriteRemoved(out, sheet, terminal, rows, row);
    }
    return sheet;
}

}  // namespace qv
