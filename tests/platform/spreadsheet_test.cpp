// Spreadsheet sheets written as .xlsx workbooks and read back part by part: texts and their
// styles cell by cell, merged ranges, widths, heights, margins; whole-file replacement; refused
// sheets and unwritable places that leave nothing behind; hostile names and texts.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/spreadsheet.h"
#include "support/files.h"
#include "support/xlsx_reading.h"

namespace qv {
namespace {

// A name that cannot be parsed is recorded as a test failure, and a default address is returned so
// that the test goes on.
CellAddress At(const char* name) {
    const auto address = ParseCellName(QString::fromLatin1(name));
    EXPECT_TRUE(address.has_value()) << name;
    return address.value_or(CellAddress{});
}

CellRange Range(const char* name) {
    const auto range = ParseRangeName(QString::fromLatin1(name));
    EXPECT_TRUE(range.has_value()) << name;
    return range.value_or(CellRange{});
}

// Every style made here uses the Arial font and is vertically centred. Only the parameters differ
// from one style to the next.
CellStyle Style(bool bold, double size, HorizontalAlignment horizontal, bool wrap = false,
                bool textFormat = false) {
    CellStyle style;
    style.bold = bold;
    style.size = size;
    style.fontName = QStringLiteral("Arial");
    style.horizontal = horizontal;
    style.vertical = VerticalAlignment::Center;
    style.wrap = wrap;
    style.textFormat = textFormat;
    return style;
}

// A day's closing figures, laid out as the closing report lays them out.
SpreadsheetSheet ClosingSheet() {
    SpreadsheetSheet sheet;
    sheet.name = QStringLiteral("Закрытие");
    const double widths[] = {32, 12, 12, 12, 5, 14, 17, 7};
    for (int column = 1; column <= 8; ++column) {
        // Columns are numbered from 1, so column c takes widths[c - 1].
        sheet.SetColumnWidth(column, widths[column - 1]);
    }
    sheet.SetCell(At("A1"), QStringLiteral("Кафе «Ёлка»"), Style(true, 12, HorizontalAlignment::Center));
    sheet.Merge(Range("A1:D1"));
    sheet.SetCell(At("B6"), QStringLiteral("Кол. Заказов"), Style(true, 12, HorizontalAlignment::Center));
    sheet.SetCell(At("A7"), QStringLiteral("Оплачено"), Style(true, 12, HorizontalAlignment::Left, true));
    sheet.SetCell(At("B7"), QStringLiteral("12"), Style(false, 12, HorizontalAlignment::Center));
    // Both text-format cells hold texts that look like numbers, and the format must keep them as
    // text.
    sheet.SetCell(At("D7"), QStringLiteral("1 234,50"),
                  Style(false, 12, HorizontalAlignment::Right, false, true));
    sheet.SetCell(At("C9"), QStringLiteral("0"), Style(false, 12, HorizontalAlignment::Center, false, true));
    // The border covers the whole range A6:D11, including cells that hold no text.
    sheet.SetBorders(Range("A6:D11"));
    sheet.SetRowHeight(7, 12.75);
    sheet.margins = {12, 12, 12, 12};
    return sheet;
}

class Spreadsheet : public ::testing::Test {
  protected:
    QString PathOf(const QString& name) const { return dir_.filePath(name); }
    QStringList FilesInFolder() const { return test::EntriesIn(dir_.path()); }

    // Writes the sheet into the fixture's folder and reads it back with the test reader. A failed
    // write or read is marked as a test failure, but whatever was read is still returned.
    test::XlsxSheet WriteAndRead(const SpreadsheetSheet& sheet,
                                 const QString& name = QStringLiteral("book.xlsx")) {
        QString error;
        EXPECT_TRUE(WriteXlsx(sheet, PathOf(name), &error)) << error.toStdString();
        test::XlsxSheet read = test::ReadXlsx(PathOf(name));
        EXPECT_TRUE(read.problem.isEmpty()) << read.problem.toStdString();
        return read;
    }

    QTemporaryDir dir_;
};

TEST(SpreadsheetNames, CellAndRangeNames) {
    struct Case {
        const char* name;
        std::optional<CellAddress> address;
    };
    // An address is {row, column}, so "d11" gives row 11 and column 4, and "AA10" gives column 27
    // (26 for Z, plus 1). Names are refused for a missing row or column, a zero or leading-zero
    // row, a place past XFD or past row 1048576, trailing letters, or a sign.
    const Case cases[] = {
        {"A1", CellAddress{1, 1}},
        {"d11", CellAddress{11, 4}},
        {"Z9", CellAddress{9, 26}},
        {"AA10", CellAddress{10, 27}},
        {"XFD1048576", CellAddress{kSpreadsheetMaxRow, kSpreadsheetMaxColumn}},
        {"", std::nullopt},
        {"A", std::nullopt},
        {"12", std::nullopt},
        {"A0", std::nullopt},
        {"A01", std::nullopt},
        {"XFE1", std::nullopt},
        {"A1048577", std::nullopt},
        {"A1B", std::nullopt},
        {"A-1", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseCellName(QString::fromLatin1(c.name)), c.address) << c.name;
        if (c.address) {
            // Turning a parsed address back into a name gives it in capitals, so "d11" comes back
            // as "D11".
            EXPECT_EQ(CellName(*c.address), QString::fromLatin1(c.name).toUpper()) << c.name;
        }
    }
    // Reversed corners are put in order: D11:A6 becomes rows 6 to 11 and columns 1 to 4. A single
    // name gives a one-cell range. An empty second part and a third part are both refused.
    EXPECT_EQ(ParseRangeName(u"D11:A6"), (CellRange{{6, 1}, {11, 4}}));
    EXPECT_EQ(ParseRangeName(u"B2"), (CellRange{{2, 2}, {2, 2}}));
    EXPECT_EQ(ParseRangeName(u"A1:"), std::nullopt);
    EXPECT_EQ(ParseRangeName(u"A1:B2:C3"), std::nullopt);
}

TEST(SpreadsheetNames, SheetNamesAreMadeUsable) {
    const QString emoji = QStringLiteral("😀");
    const struct {
        QString given;
        QString usable;
    } cases[] = {
        {QStringLiteral("Простое меню"), QStringLiteral("Простое меню")},
        {QStringLiteral("a/b\\c[d]:e*f?g"), QStringLiteral("a_b_c_d__e_f_g")},
        {QStringLiteral("'quoted'"), QStringLiteral("quoted")},
        {QStringLiteral("it's"), QStringLiteral("it's")},
        {QString(40, u'Щ'), QString(31, u'Щ')},
        {QString(30, u'x') + emoji + u'y', QString(30, u'x') + emoji},
        {QString(30, u'x') + u'\'' + u'y', QString(30, u'x')},
        {QString(), QStringLiteral("Sheet1")},
        {QStringLiteral("''"), QStringLiteral("Sheet1")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UsableSheetName(c.given), c.usable) << c.given.toStdString();
    }
}

TEST_F(Spreadsheet, SheetIsReadBackCellByCell) {
    const SpreadsheetSheet sheet = ClosingSheet();
    const test::XlsxSheet read = WriteAndRead(sheet);

    EXPECT_EQ(read.name, QStringLiteral("Закрытие"));
    EXPECT_EQ(read.merges, QStringList{QStringLiteral("A1:D1")});

    const test::XlsxCell& title = read.cells.at(QStringLiteral("A1"));
    EXPECT_EQ(title.text, QStringLiteral("Кафе «Ёлка»"));
    EXPECT_TRUE(title.bold);
    EXPECT_EQ(title.size, 12);
    EXPECT_EQ(title.fontName, QStringLiteral("Arial"));
    EXPECT_EQ(title.horizontal, QStringLiteral("center"));
    EXPECT_EQ(title.vertical, QStringLiteral("center"));
    // A1 lies outside the bordered range A6:D11.
    EXPECT_TRUE(title.border.isEmpty());
    // The rest of the merged range is shown in the style of its first cell.
    EXPECT_TRUE(read.cells.at(QStringLiteral("D1")).bold);
    EXPECT_TRUE(read.cells.at(QStringLiteral("D1")).text.isEmpty());

    const test::XlsxCell& label = read.cells.at(QStringLiteral("A7"));
    EXPECT_EQ(label.text, QStringLiteral("Оплачено"));
    EXPECT_TRUE(label.bold);
    EXPECT_TRUE(label.wrap);
    EXPECT_EQ(label.horizontal, QStringLiteral("left"));
    EXPECT_EQ(label.border, QStringLiteral("hair"));

    const test::XlsxCell& count = read.cells.at(QStringLiteral("B7"));
    EXPECT_EQ(count.text, QStringLiteral("12"));
    // "12" in a cell without text format is written as a number.
    EXPECT_TRUE(count.number);
    EXPECT_FALSE(count.bold);
    EXPECT_FALSE(count.wrap);

    const test::XlsxCell& sum = read.cells.at(QStringLiteral("D7"));
    EXPECT_EQ(sum.text, QStringLiteral("1 234,50"));
    EXPECT_FALSE(sum.number);
    EXPECT_EQ(sum.numberFormat, 49);
    EXPECT_EQ(sum.horizontal, QStringLiteral("right"));

    // A text-format cell keeps a number-looking text as text.
    EXPECT_FALSE(read.cells.at(QStringLiteral("C9")).number);
    EXPECT_EQ(read.cells.at(QStringLiteral("C9")).text, QStringLiteral("0"));

    // Every cell of the bordered range has its borders, written or not.
    for (const char* name : {"A6", "C6", "D11", "A11", "B10"}) {
        ASSERT_EQ(read.cells.count(QString::fromLatin1(name)), 1u) << name;
        EXPECT_EQ(read.cells.at(QString::fromLatin1(name)).border, QStringLiteral("hair")) << name;
    }
    EXPECT_EQ(read.cells.count(QStringLiteral("E6")), 0u);

    const double widths[] = {32, 12, 12, 12, 5, 14, 17, 7};
    for (int column = 1; column <= 8; ++column) {
        EXPECT_NEAR(read.columnWidths.at(column), widths[column - 1], 0.01) << column;
    }
    EXPECT_EQ(read.rowHeights.at(7), 12.75);
    for (const char* side : {"left", "right", "top", "bottom"}) {
        EXPECT_NEAR(read.margins.at(QLatin1String(side)), 12, 0.01) << side;
    }

    // One format per distinct style, beside the workbook's default one.
    std::vector<CellStyle> styles;
    for (const auto& [address, cell] : sheet.cells()) {
        if (std::find(styles.begin(), styles.end(), cell.style) == styles.end()) {
            styles.push_back(cell.style);
        }
    }
    EXPECT_EQ(read.formatCount, static_cast<int>(styles.size()) + 1);
}

TEST_F(Spreadsheet, NumbersOnlyWhenNothingIsLost) {
    const struct {
        const char* text;
        bool textFormat;
        bool number;
    } cases[] = {
        {"12", false, true},     {"-3.5", false, true}, {"0", false, true},    {"007", false, false},
        {"12.50", false, false}, {"1e5", false, false}, {"12", true, false},   {"1,5", false, false},
        {" 12", false, false},   {"nan", false, false}, {"inf", false, false},
    };
    SpreadsheetSheet sheet;
    int row = 1;
    for (const auto& c : cases) {
        CellStyle style;
        style.textFormat = c.textFormat;
        sheet.SetCell({row++, 1}, QString::fromLatin1(c.text), style);
    }
    const test::XlsxSheet read = WriteAndRead(sheet);
    // The row counter starts again so the cases are read back in the order they were written, one
    // row each in column A.
    row = 1;
    for (const auto& c : cases) {
        const test::XlsxCell& cell = read.cells.at(CellName({row++, 1}));
        EXPECT_EQ(cell.text, QString::fromLatin1(c.text)) << c.text;
        EXPECT_EQ(cell.number, c.number) << c.text;
    }
}

TEST_F(Spreadsheet, ExistingFileIsReplacedWhole) {
    SpreadsheetSheet large;
    for (int row = 1; row <= 300; ++row) {
        large.SetCell({row, 2}, QStringLiteral("строка %1").arg(row), CellStyle{});
    }
    large.Merge(Range("C1:D2"));
    // The first workbook holds 300 rows and a merge. The second write to the same name must leave
    // none of that behind.
    WriteAndRead(large);

    SpreadsheetSheet small;
    small.SetCell(At("A1"), QStringLiteral("только это"), CellStyle{});
    const test::XlsxSheet read = WriteAndRead(small);
    ASSERT_EQ(read.cells.size(), 1u);
    EXPECT_EQ(read.cells.at(QStringLiteral("A1")).text, QStringLiteral("только это"));
    EXPECT_TRUE(read.merges.isEmpty());
    // No temporary or backup file may be left beside the workbook.
    EXPECT_EQ(FilesInFolder(), QStringList{QStringLiteral("book.xlsx")});
}

TEST_F(Spreadsheet, UnwritablePlaceIsAnErrorAndLeavesNothingBehind) {
    // A plain file that stands where a parent folder is needed.
    test::WriteFileBytes(PathOf(QStringLiteral("plain")), "a file, not a folder");
    // A folder that is not empty, sitting at the workbook's own path.
    ASSERT_TRUE(QDir().mkpath(PathOf(QStringLiteral("taken.xlsx/inside"))));
    const struct {
        QString path;
        const char* reason;
    } cases[] = {
        {PathOf(QStringLiteral("missing/book.xlsx")), "No such file"},
        {PathOf(QStringLiteral("plain/book.xlsx")), "Not a directory"},
        // The workbook is written beside it and then cannot take the place of a folder.
        {PathOf(QStringLiteral("taken.xlsx")), "taken.xlsx"},
    };
    // The folder's listing is taken before the writes. Each failed write must leave it unchanged,
    // so anything written beside the target has to be removed again. The error must name both the
    // reason and the path.
    const QStringList before = test::EntriesIn(dir_.path(), QDir::Files | QDir::Dirs);
    for (const auto& c : cases) {
        QString error;
        EXPECT_FALSE(WriteXlsx(ClosingSheet(), c.path, &error)) << c.path.toStdString();
        EXPECT_TRUE(error.contains(QLatin1String(c.reason))) << error.toStdString();
        EXPECT_TRUE(error.contains(c.path)) << error.toStdString();
        EXPECT_EQ(test::EntriesIn(dir_.path(), QDir::Files | QDir::Dirs), before) << c.path.toStdString();
    }
    // The folder that stood in the way survives, with its content.
    EXPECT_TRUE(QFileInfo(PathOf(QStringLiteral("taken.xlsx/inside"))).isDir());
    EXPECT_TRUE(test::EntriesIn(PathOf(QStringLiteral("taken.xlsx"))).isEmpty());
}

TEST_F(Spreadsheet, ReadOnlyFolderIsAnErrorAndKeepsTheOldFile) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root writes into any folder";
    }
    const QString folder = PathOf(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(folder));
    test::WriteFileBytes(folder + QStringLiteral("/book.xlsx"), "old");
    // 0555 lets the owner read and enter the folder but not create files in it.
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
    QString error;
    EXPECT_FALSE(WriteXlsx(ClosingSheet(), folder + QStringLiteral("/book.xlsx"), &error));
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    // Permissions are restored before these checks so that the old file can be read and the
    // temporary folder can be removed.
    EXPECT_TRUE(error.contains(QStringLiteral("Permission denied"))) << error.toStdString();
    EXPECT_EQ(test::ReadFileBytes(folder + QStringLiteral("/book.xlsx")), QByteArray("old"));
    EXPECT_EQ(test::EntriesIn(folder), QStringList{QStringLiteral("book.xlsx")});
}

TEST_F(Spreadsheet, RefusedSheetsKeepTheOldFile) {
    const struct {
        const char* what;
        void (*spoil)(SpreadsheetSheet&);
        const char* reason;
    } cases[] = {
        {"overlapping merges", [](SpreadsheetSheet& s) { s.Merge(Range("B1:C3")); }, "overlaps A1:D1"},
        {"one-cell merge", [](SpreadsheetSheet& s) { s.Merge(Range("F5")); }, "single cell"},
        {"cell outside",
         [](SpreadsheetSheet& s) {
             // Cell() reaches past SetCell to store a cell in row 0, where rows start at 1. The
             // error must name the row and the column.
             s.Cell({0, 3}).text = QStringLiteral("x");
         },
         "row 0, column 3"},
        {"merge outside",
         [](SpreadsheetSheet& s) {
             // The range ends one column past the last one allowed.
             s.Merge({{5, 5}, {5, kSpreadsheetMaxColumn + 1}});
         },
         "not a range"},
        {"wide column", [](SpreadsheetSheet& s) { s.SetColumnWidth(2, 300); }, "column 2"},
        {"tall row", [](SpreadsheetSheet& s) { s.SetRowHeight(3, 500); }, "row 3"},
    };
    const QString path = PathOf(QStringLiteral("book.xlsx"));
    test::WriteFileBytes(path, "old");
    for (const auto& c : cases) {
        // Each case spoils a fresh closing sheet. The write must be refused with an error that
        // names the reason, and the old file's bytes and the folder's listing must stay as they
        // were.
        SpreadsheetSheet sheet = ClosingSheet();
        c.spoil(sheet);
        QString error;
        EXPECT_FALSE(WriteXlsx(sheet, path, &error)) << c.what;
        EXPECT_TRUE(error.contains(QLatin1String(c.reason))) << c.what << ": " << error.toStdString();
        EXPECT_EQ(test::ReadFileBytes(path), QByteArray("old")) << c.what;
        EXPECT_EQ(FilesInFolder(), QStringList{QStringLiteral("book.xlsx")}) << c.what;
    }
}

// Names and texts built to break XML, the sheet name and the file name must all be written as
// plain data and come back unchanged.
TEST_F(Spreadsheet, HostileNamesAndTextsAreWrittenAsData) {
    SpreadsheetSheet sheet;
    // Path parts, quotes and forbidden characters, plus 20 extra letters, so that the name both
    // needs cleaning and runs past the length limit.
    sheet.name = QStringLiteral("../'Отчёт' [за] день: \"*?\" ") + QString(20, u'ж');
    // Unescaped, this text would close the XML elements around it and open new ones.
    const QString markup = QStringLiteral("</t></si><si><t>&amp; \"quotes\" 'apostrophes' <b>");
    // A bell, a tab and a newline must all survive the round trip.
    const QString control = QStringLiteral("bell\x07 tab\t line\nend");
    sheet.SetCell(At("A1"), markup, CellStyle{});
    sheet.SetCell(At("A2"), control, CellStyle{});
    // Ten characters over the limit, so the text comes back cut to exactly kCellTextMaxLength
    // characters.
    sheet.SetCell(At("A3"), QString(kCellTextMaxLength + 10, u'д'), CellStyle{});
    CellStyle oddFont;
    // A quote inside the font name would end the XML attribute and add a bold one. The name must
    // come back whole, and the cell must not become bold.
    oddFont.fontName = QStringLiteral("Font\" b=\"1");
    sheet.SetCell(At("A4"), QStringLiteral("x"), oddFont);

    // Quotes, $(...), a semicolon and backticks in the file name must be used literally: the
    // folder must end up holding exactly this one name.
    const QString fileName = QStringLiteral("Закрытие 'кассы' \"$(rm -rf x)\"; `id` .xlsx");
    const test::XlsxSheet read = WriteAndRead(sheet, fileName);
    EXPECT_EQ(read.name, UsableSheetName(sheet.name));
    EXPECT_EQ(read.name.size(), kSheetNameMaxLength);
    EXPECT_EQ(read.cells.at(QStringLiteral("A1")).text, markup);
    EXPECT_EQ(read.cells.at(QStringLiteral("A2")).text, control);
    EXPECT_EQ(read.cells.at(QStringLiteral("A3")).text, QString(kCellTextMaxLength, u'д'));
    EXPECT_EQ(read.cells.at(QStringLiteral("A4")).fontName, oddFont.fontName);
    EXPECT_FALSE(read.cells.at(QStringLiteral("A4")).bold);
    EXPECT_EQ(FilesInFolder(), QStringList{fileName});
}

}  // namespace
}  // namespace qv
