// The demo establishment prints its service checks into folders of its program folder, so that a
// newcomer finds the checks there without a printer.
#include <gtest/gtest.h>

#include <QDir>
#include <QSet>

#include "demo/demo_establishment.h"
#include "model/terminal.h"
#include "report/printer_names.h"

namespace qv {
namespace {

TEST(DemoPrinters, KitchenBarAndStationChecksGoToFoldersOfTheProgramFolder) {
    Terminal terminal;
    FillDemoEstablishment(terminal);
    const Settings& s = terminal.settings;
    EXPECT_TRUE(s.CheckBox_CK);
    EXPECT_TRUE(s.CheckBox_CB);
    QStringList printers = {s.PrinterKitchen, s.PrinterBarman};
    ASSERT_FALSE(terminal.catalogue.StationList.empty());
    for (const auto& station : terminal.catalogue.StationList) {
        printers << station->Printr;
    }
    const QString home = QStringLiteral("/srv/cafe");
    QSet<QString> folders;
    for (const QString& printer : printers) {
        const auto folder = PdfFolderOf(printer, home);
        ASSERT_TRUE(folder) << printer.toStdString();
        EXPECT_TRUE(folder->startsWith(home + u'/')) << folder->toStdString();
        folders.insert(*folder);
    }
    EXPECT_EQ(folders.size(), printers.size());  // each printer its own folder
}

}  // namespace
}  // namespace qv
