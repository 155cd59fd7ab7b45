/*
 * Runs the Простое меню cash report against a prepared terminal and a temporary home. The report
 * builds one sheet from the dish catalogue and saves it as an xlsx workbook in a report folder. It
 * then either opens the file or, when reports go to a printer, prints it through the report
 * engine, and shows the preview instead when that printer is missing. The fixture sets a firm
 * name, clears one signatory's position and adds four dish types; each test runs the report and
 * reads back the workbook, the saved files, the printer jobs and what the prompts recorded.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

#include "cashdesk/cash_report_list.h"
#include "cashdesk/long_date.h"
#include "cashdesk/menu_spreadsheet.h"
#include "cashdesk/report_output.h"
#include "cashdesk/spreadsheet_output.h"
#include "checks/recording_printer.h"
#include "i18n/message_lines.h"
#include "model/money.h"
#include "support/temporary_home.h"
#include "support/test_terminal.h"
#include "support/xlsx_reading.h"

namespace qv {
namespace {

// Sets both name fields to name; a dish not in use must not reach the menu.
std::unique_ptr<AListBl> Dish(const QString& name, Real portion, Real price, bool inUse = true) {
    auto dish = std::make_unique<AListBl>();
    dish->Naim_Bl = name;
    dish->Naim_nBl = name;
    dish->Porciy = portion;
    dish->Cena = price;
    dish->Blud_Isp = inUse;
    return dish;
}

// Returns the type just added; the reference stays valid while the list keeps it, since the list
// holds it by unique_ptr.
AListTip& AddType(Terminal& terminal, const QString& name, bool inUse) {
    auto type = std::make_unique<AListTip>();
    type->Naim_Tip = name;
    type->Tip_Isp = inUse;
    terminal.catalogue.DishTypeList.push_back(std::move(type));
    return *terminal.catalogue.DishTypeList.back();
}

class SimpleMenu : public ::testing::Test {
  protected:
    void SetUp() override {
        // The Desktop folder is made first, so the report can put its link to the report folder
        // there.
        QDir().mkpath(home_.Path(QStringLiteral("Desktop")));
        ASSERT_TRUE(test::PrepareTestTerminal(terminal_, prompts_));
        terminal_.services.Connect(&printer_);
        Settings& s = terminal_.settings;
        s.Edit_Name_Firm = QStringLiteral("ООО «Ромашка»");
        s.Signatories[2] = QString();  // the second signatory has no position and is left out
        // ReportsToScreen sends the workbook to be opened, and IspolZvuk makes the run beep.
        s.ReportsToScreen = true;
        s.IspolZvuk = true;

        // Щи and Морс are not in use, so Напитки has no dish to show, and Сезонное is a type not
        // in use; the sheet must show none of them.
        AListTip& soups = AddType(terminal_, QStringLiteral("Супы"), true);
        soups.Bludi.push_back(Dish(QStringLiteral("Борщ"), 300, 250.5));
        soups.Bludi.push_back(Dish(QStringLiteral("Щи"), 300, 200, false));
        soups.Bludi.push_back(Dish(QStringLiteral("Солянка"), 0.25, 1200));
        AListTip& drinks = AddType(terminal_, QStringLiteral("Напитки"), true);
        drinks.Bludi.push_back(Dish(QStringLiteral("Морс"), 200, 90, false));
        AListTip& hidden = AddType(terminal_, QStringLiteral("Сезонное"), false);
        hidden.Bludi.push_back(Dish(QStringLiteral("Окрошка"), 350, 300));
        AListTip& desserts = AddType(terminal_, QStringLiteral("Десерты"), true);
        desserts.Bludi.push_back(Dish(QStringLiteral("Торт"), 120, 180));
    }

    QString ReportFolder() const {
        // The report folder under the temporary home's Documents.
        return home_.Path(QStringLiteral("Documents/Закрытие кассы и Отчёты Quorvel 2.09"));
    }

    void RunMenu() {
        // The menu runs through its cash report entry, found by its title.
        const CashReportEntry* entry = FindCashReport(terminal_, QStringLiteral("Простое меню"));
        ASSERT_NE(entry, nullptr);
        RunCashReport(terminal_, *entry);
    }

    QStringList SavedFiles() const {
        return QDir(ReportFolder()).entryList({QStringLiteral("*.xlsx")}, QDir::Files);
    }

    test::TemporaryHome home_;
    test::ScriptedPrompts prompts_;
    test::RecordingPrinter printer_;
    Terminal terminal_;
};

TEST_F(SimpleMenu, WorkbookInTheReportFolderHoldsTheMenuCellByCell) {
    RunMenu();

    ASSERT_EQ(prompts_.openedDocuments.size(), 1);
    // The file name is the report title, then the test clock's date and time.
    const QString path = prompts_.openedDocuments.first();
    EXPECT_EQ(QFileInfo(path).absolutePath(), ReportFolder());
    EXPECT_EQ(QFileInfo(path).fileName(), QStringLiteral("Простое меню 2023-03-16 12.00.00.xlsx"));
    EXPECT_TRUE(
        QFileInfo(home_.Path(QStringLiteral("Desktop/Закрытие кассы и Отчёты Quorvel 2.09"))).isSymLink());
    EXPECT_EQ(prompts_.beeps, std::vector<MessageKind>{MessageKind::Information});
    EXPECT_TRUE(prompts_.messages.empty());

    const test::XlsxSheet sheet = test::ReadXlsx(path);
    ASSERT_TRUE(sheet.problem.isEmpty()) << sheet.problem.toStdString();
    // Column widths must match within 0.01; no cells are merged and the page margins are checked
    // too.
    const std::map<int, double> widths{{1, 1}, {2, 12}, {3, 60}, {4, 12}};
    for (const auto& [column, width] : widths) {
        EXPECT_NEAR(sheet.columnWidths.at(column), width, 0.01) << column;
    }
    EXPECT_TRUE(sheet.merges.isEmpty());
    EXPECT_DOUBLE_EQ(sheet.margins.at(QStringLiteral("top")), 71);
    EXPECT_DOUBLE_EQ(sheet.margins.at(QStringLiteral("bottom")), 71);
    EXPECT_DOUBLE_EQ(sheet.margins.at(QStringLiteral("right")), 12);

    const QString font = ReportFontName(terminal_);
    const QString price = MoneyText(terminal_.settings, 250.5, QLatin1Char('.'));
    struct Expected {
        const char* cell;
        QString text;
        bool bold;
        double size;
        const char* horizontal;
        bool wrap;
        bool border;
        bool number = false;
        bool textFormat = false;
    };
    // Row 1 holds firm and date, row 3 the title, row 5 the headings. Супы heads row 6 with B and
    // D empty, Борщ is row 7, Щи is skipped, Солянка row 8, Десерты row 9, Торт row 10. Portions
    // are numbers, prices text; signatories start at row 12, one every other row, and the one with
    // no position takes no row.
    const Expected expected[] = {
        {"B1", QStringLiteral("ООО «Ромашка»"), true, 12, "left", false, false},
        {"D1", LongDateText(terminal_, test::kTestNow), true, 12, "right", false, false},
        {"C3", QStringLiteral("М Е Н Ю"), true, 20, "center", false, false},
        {"B5", QStringLiteral("Выход, граммы"), true, 12, "center", true, true},
        {"C5", QStringLiteral("Наименование блюда или изделия"), true, 12, "center", true, true},
        {"D5", QStringLiteral("Цена"), true, 12, "center", true, true},
        {"B6", QString(), true, 12, "center", true, true},
        {"C6", QStringLiteral("Супы"), true, 12, "center", true, true},
        {"D6", QString(), true, 12, "center", true, true},
        {"B7", QStringLiteral("300"), false, 12, "center", true, true, true},
        {"C7", QStringLiteral("Борщ"), false, 12, "left", true, true},
        {"D7", price, false, 12, "center", true, true, false, true},
        {"B8", QStringLiteral("0.25"), false, 12, "center", true, true, true},
        {"C8", QStringLiteral("Солянка"), false, 12, "left", true, true},
        {"C9", QStringLiteral("Десерты"), true, 12, "center", true, true},
        {"C10", QStringLiteral("Торт"), false, 12, "left", true, true},
        {"D10", MoneyText(terminal_.settings, 180, QLatin1Char('.')), false, 12, "center", true, true, false,
         true},
        {"B12", QStringLiteral("Директор  Иванов И.И. _____________"), false, 12, "left", false, false},
        {"B14", QStringLiteral("Бухгалтер  Сидоров С.С. _____________"), false, 12, "left", false, false},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.cell);
        ASSERT_TRUE(sheet.cells.contains(QLatin1String(e.cell)));
        const test::XlsxCell& cell = sheet.cells.at(QLatin1String(e.cell));
        EXPECT_EQ(cell.text, e.text);
        EXPECT_EQ(cell.fontName, font);
        EXPECT_EQ(cell.bold, e.bold);
        EXPECT_DOUBLE_EQ(cell.size, e.size);
        EXPECT_EQ(cell.horizontal, QLatin1String(e.horizontal));
        EXPECT_EQ(cell.vertical, QStringLiteral("center"));
        EXPECT_EQ(cell.wrap, e.wrap);
        EXPECT_EQ(cell.border, e.border ? QStringLiteral("hair") : QString());
        EXPECT_EQ(cell.number, e.number);
        // 49 is the built-in text format of the xlsx standard, so prices keep their written form;
        // all other cells have format 0.
        EXPECT_EQ(cell.numberFormat, e.textFormat ? 49 : 0);
    }
    // Nothing of the types and dishes not in use, and nothing after the last signatory.
    for (const auto& [name, cell] : sheet.cells) {
        // Checks every cell's text, so the absent names may not appear in any column.
        for (const char* absent : {"Щи", "Напитки", "Морс", "Сезонное", "Окрошка", "Администратор"}) {
            EXPECT_NE(cell.text, QString::fromUtf8(absent)) << name.toStdString();
        }
    }
    // No row follows the last signatory at row 14.
    EXPECT_FALSE(sheet.cells.contains(QStringLiteral("B15")));
    EXPECT_FALSE(sheet.cells.contains(QStringLiteral("B16")));
}

TEST_F(SimpleMenu, LongDateDropsAYearWordLongerThanEightCharacters) {
    EXPECT_EQ(LongDateText(terminal_, test::kTestNow), QStringLiteral("16 марта 2023 года"));
    // The year word is a text line; a replacement of nine letters is dropped, leaving the space
    // before it.
    QStringList lines = terminal_.texts.Lines();
    lines[kMsgYearWord] = QStringLiteral("годичного");
    terminal_.texts.SetLines(lines);
    EXPECT_EQ(LongDateText(terminal_, test::kTestNow), QStringLiteral("16 марта 2023 "));
}

TEST_F(SimpleMenu, MenuWithoutDishesMakesNothing) {
    // With every dish removed BuildSimpleMenu gives nothing, and the run opens no file, shows no
    // message and does not even make the report folder.
    for (auto& type : terminal_.catalogue.DishTypeList) {
        type->Bludi.clear();
    }
    EXPECT_FALSE(BuildSimpleMenu(terminal_).has_value());
    RunMenu();
    EXPECT_TRUE(prompts_.openedDocuments.isEmpty());
    EXPECT_TRUE(prompts_.messages.empty());
    EXPECT_FALSE(QFileInfo::exists(ReportFolder()));
}

TEST_F(SimpleMenu, NoNameLeadsTheFileOutOfTheReportFolder) {
    // A firm name with path parts; RunMenu saves one file with it and the loop saves five more
    // under the given names.
    terminal_.settings.Edit_Name_Firm = QStringLiteral("../../Ромашка/Кафе");
    RunMenu();
    const std::optional<SpreadsheetSheet> menu = BuildSimpleMenu(terminal_);
    ASSERT_TRUE(menu.has_value());
    for (const char* hostile :
         {"../../../etc/passwd", "/tmp/menu", "..", "a\\b:c*d?e\"f<g>h|i", "\x01\x1f.xlsx"}) {
        ASSERT_TRUE(FinishSpreadsheet(terminal_, *menu, QString::fromUtf8(hostile))) << hostile;
    }
    // All six files land directly in the report folder, none with a leading dot, each an ordinary
    // file.
    ASSERT_EQ(prompts_.openedDocuments.size(), 6);
    for (const QString& path : prompts_.openedDocuments) {
        EXPECT_EQ(QFileInfo(path).absolutePath(), ReportFolder()) << path.toStdString();
        EXPECT_FALSE(QFileInfo(path).fileName().startsWith(u'.')) << path.toStdString();
        EXPECT_TRUE(QFileInfo(path).isFile()) << path.toStdString();
    }
    EXPECT_EQ(SavedFiles().size(), 6);
    EXPECT_EQ(UsableFileName(QStringLiteral(" ..a/b\\c:d*e?f\"g<h>i|j\tk ")),
              QStringLiteral("a_b_c_d_e_f_g_h_i_j_k"));
    EXPECT_EQ(UsableFileName(QStringLiteral("..")), QStringLiteral("_"));
}

TEST_F(SimpleMenu, ReportMadeTwiceWithinASecondKeepsBothFiles) {
    // Both runs fall on the test clock's same second, yet give two paths and two saved files.
    RunMenu();
    RunMenu();
    ASSERT_EQ(prompts_.openedDocuments.size(), 2);
    EXPECT_NE(prompts_.openedDocuments[0], prompts_.openedDocuments[1]);
    EXPECT_EQ(SavedFiles().size(), 2);
}

TEST_F(SimpleMenu, FolderThatCannotBeMadeIsNamedAndNothingIsOpened) {
    // A file where the report folder belongs: the folder cannot be made, whoever runs the test.
    QDir().mkpath(home_.Path(QStringLiteral("Documents")));
    // A file sits where the report folder should go.
    QFile blocker(ReportFolder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.write("not a folder");
    blocker.close();

    RunMenu();

    // The failure is told once, with the folder's path; nothing is opened, printed or shown, and
    // the blocking file keeps its content.
    EXPECT_TRUE(prompts_.openedDocuments.isEmpty());
    ASSERT_EQ(prompts_.messages.size(), 1);
    EXPECT_TRUE(prompts_.messages[0].text.contains(terminal_.Message(kMsgReportFileNotSaved)));
    EXPECT_TRUE(prompts_.messages[0].text.contains(ReportFolder()));
    EXPECT_TRUE(printer_.jobs.empty());
    EXPECT_TRUE(prompts_.shownReports.empty());
    blocker.open(QIODevice::ReadOnly);
    EXPECT_EQ(blocker.readAll(), QByteArray("not a folder"));
}

TEST_F(SimpleMenu, ToThePrinterTheMenuPrintsThroughTheReportEngine) {
    terminal_.settings.ReportsToScreen = false;
    // The printer name has spaces around it; the job goes to it trimmed, one copy.
    terminal_.settings.ReportPrinter = QStringLiteral(" Бар ");

    RunMenu();

    EXPECT_TRUE(prompts_.openedDocuments.isEmpty());
    EXPECT_TRUE(prompts_.shownReports.empty());
    ASSERT_EQ(printer_.jobs.size(), 1);
    EXPECT_EQ(printer_.jobs[0].job.printerName, QStringLiteral("Бар"));
    EXPECT_EQ(printer_.jobs[0].job.copies, 1);
    for (const char* text : {"ООО «Ромашка»", "М Е Н Ю", "Супы", "Борщ", "Торт", "Бухгалтер  Сидоров С.С."}) {
        EXPECT_TRUE(printer_.jobs[0].text.contains(QString::fromUtf8(text))) << text;
    }
    // The workbook is kept in the report folder as well.
    EXPECT_EQ(SavedFiles().size(), 1);
    // One Information beep, as when the workbook is opened on screen.
    EXPECT_EQ(prompts_.beeps, std::vector<MessageKind>{MessageKind::Information});
}

TEST_F(SimpleMenu, PrinterThatDoesNotTakeTheMenuGivesThePreview) {
    terminal_.settings.ReportsToScreen = false;
    // A printer the recording printer reports as missing makes the run show the preview; with
    // sound off there is no beep.
    terminal_.settings.ReportPrinter = QStringLiteral("NoSuchPrinter");
    printer_.missing << QStringLiteral("NoSuchPrinter");
    terminal_.settings.IspolZvuk = false;

    RunMenu();

    EXPECT_TRUE(printer_.jobs.empty());
    ASSERT_EQ(prompts_.shownReports.size(), 1);
    EXPECT_EQ(prompts_.shownReports[0].title, QStringLiteral("Простое меню"));
    EXPECT_TRUE(prompts_.shownReports[0].report->PlainText().contains(QStringLiteral("Солянка")));
    EXPECT_TRUE(prompts_.beeps.empty());
}

}  // namespace
}  // namespace qv
