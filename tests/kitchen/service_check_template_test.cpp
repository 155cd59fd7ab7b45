// Which template prints a service check: the station's own file, the common file of the settings
// (a bare name in the program folder, a missing one cleared), or the built-in one; a file that
// cannot be read is told once, with its line, and the built-in template prints meanwhile.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "hall/orders/order_adding.h"
#include "kitchen/kitchen_dispatch.h"
#include "kitchen/service_check_report.h"
#include "kitchen_order_fixture.h"
#include "printing/system_report_printer.h"
#include "support/cups_queue.h"

namespace qv {
namespace {

using test::kStationA;

void WriteFile(const QString& path, const QString& text) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
}

const QString kOwnTemplate = QStringLiteral("<p>own [Naznach]</p>");

class ServiceCheckTemplateTest : public test::KitchenOrderTest {};

TEST_F(ServiceCheckTemplateTest, StationFileThenCommonFileThenBuiltIn) {
    Settings& s = terminal.settings;
    const ServiceCheckTarget station{kStationCheckRole,          kStationA, {}, false, false, {},
                                     QStringLiteral("grill.qvr")};
    const ServiceCheckTarget kitchen{0};
    const QString builtIn = QStringLiteral("builtin:frxReport_ChekKuh");

    // Nothing chosen: the built-in template.
    EXPECT_EQ(ChooseServiceCheckTemplate(terminal, station).report.name, builtIn);

    // A common file by bare name lies in the program folder.
    WriteFile(terminal.Paths.ProgramFolderSlash + QStringLiteral("common.qvr"), kOwnTemplate);
    s.EditF_Ost = QStringLiteral("common.qvr");
    EXPECT_EQ(ChooseServiceCheckTemplate(terminal, kitchen).report.name,
              terminal.Paths.ProgramFolderSlash + QStringLiteral("common.qvr"));
    // The station's file when it exists, and only for the station's own check.
    EXPECT_TRUE(
        ChooseServiceCheckTemplate(terminal, station).report.name.endsWith(QStringLiteral("common.qvr")));
    WriteFile(terminal.Paths.PhotoFolder + QStringLiteral("/grill.qvr"), kOwnTemplate);
    EXPECT_EQ(ChooseServiceCheckTemplate(terminal, station).report.name,
              terminal.Paths.PhotoFolder + QStringLiteral("/grill.qvr"));
    EXPECT_FALSE(ChooseServiceCheckTemplate(terminal, kitchen).report.name.contains(QStringLiteral("grill")));
    // A station's entry names a file of the photo folder, never a path out of it.
    WriteFile(terminal.Paths.ProgramFolderSlash + QStringLiteral("outside.qvr"), kOwnTemplate);
    ServiceCheckTarget climbing = station;
    climbing.stationFile = QStringLiteral("../outside.qvr");
    EXPECT_FALSE(
        ChooseServiceCheckTemplate(terminal, climbing).report.name.contains(QStringLiteral("outside")));

    // A common file that is gone clears the setting.
    terminal.run.DataChanged = false;
    s.EditF_Ost = QStringLiteral("gone.qvr");
    EXPECT_EQ(ChooseServiceCheckTemplate(terminal, kitchen).report.name, builtIn);
    EXPECT_TRUE(s.EditF_Ost.isEmpty());
    EXPECT_TRUE(terminal.run.DataChanged);
}

TEST_F(ServiceCheckTemplateTest, AnUnreadableTemplateIsToldOnceAndTheBuiltInOnePrints) {
    SystemReportPrinter printer(folder.path(), OwnNetworkAddresses);
    terminal.services.Connect(static_cast<ReportPrinter*>(&printer));
    terminal.settings.CheckBox_CK = true;
    terminal.settings.PrinterKitchen = QStringLiteral("pdf:kitchen");
    const QString path = terminal.Paths.ProgramFolderSlash + QStringLiteral("broken.qvr");
    WriteFile(path, QStringLiteral("<p>line one</p>\n<p>[Naznach</p>\n"));
    terminal.settings.EditF_Ost = QStringLiteral("broken.qvr");

    AddLine(QStringLiteral("Суп"), 1);
    ASSERT_TRUE(PrintServiceChecks(terminal));
    AddLine(QStringLiteral("Каша"), 1);
    ASSERT_TRUE(PrintServiceChecks(terminal));
    terminal.services.Connect(static_cast<ReportPrinter*>(nullptr));

    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].text.contains(
        QStringLiteral("Не удалось открыть шаблон отчёта. Используется встроенный шаблон.\n")))
        << prompts.messages[0].text.toStdString();
    EXPECT_TRUE(prompts.messages[0].text.contains(path + QStringLiteral(", line 2")))
        << prompts.messages[0].text.toStdString();
    const QFileInfoList checks =
        QDir(folder.filePath(QStringLiteral("kitchen"))).entryInfoList({"*.pdf"}, QDir::Files);
    ASSERT_EQ(checks.size(), 2);
    EXPECT_TRUE(test::PdfText(checks[0].filePath()).contains(QStringLiteral("Наименование")));
    EXPECT_EQ(terminal.settings.EditF_Ost, QStringLiteral("broken.qvr"));  // kept: the file is there to mend
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// A printer that, while it prints, tries to add a dish to the order, as a bar-code scanner might.
class ScannerWhilePrinting final : public ReportPrinter {
  public:
    explicit ScannerWhilePrinting(Terminal& terminal) : terminal_(terminal) { dish_.ID = 77; }
    PrintOutcome Print(const RenderedReport&, const PrintJob&) override {
        added = AddDishToOrder(terminal_, dish_, true, nullptr, false, 1) != nullptr;
        return {true, {}};
    }
    bool added = true;

  private:
    Terminal& terminal_;
    AListBl dish_;
};

TEST_F(ServiceCheckTemplateTest, NoDishIsAddedWhileTheOrderIsPrinted) {
    ScannerWhilePrinting printer(terminal);
    terminal.services.Connect(static_cast<ReportPrinter*>(&printer));
    terminal.settings.CheckBox_CK = true;
    AddLine(QStringLiteral("Суп"), 1);
    ASSERT_TRUE(PrintServiceChecks(terminal));
    terminal.services.Connect(static_cast<ReportPrinter*>(nullptr));
    EXPECT_FALSE(printer.added);
    EXPECT_EQ(Order().PLStol.size(), 1u);
    EXPECT_FALSE(terminal.hall.editing.additionsSuspended);  // lowered again
}

}  // namespace
}  // namespace qv
