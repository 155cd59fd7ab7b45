/*
 * Table tests of the printer name helpers: cutting a share on this computer down to its queue
 * name, turning "pdf:" names into folders, and building a job's PDF file name.
 */
#include "report/printer_names.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(PrinterNames, ASharedPrinterOfThisComputerIsCutToItsLocalName) {
    const QStringList own = {QStringLiteral("127.0.0.1"), QStringLiteral("192.168.1.20")};
    // A share on another address (.21) stays whole; with a deeper path only the last part, "Bar",
    // is kept.
    const std::pair<const char*, const char*> cases[] = {
        {"\\\\192.168.1.20\\Kitchen", "Kitchen"},
        {"\\\\192.168.1.21\\Kitchen", "\\\\192.168.1.21\\Kitchen"},
        {"Kitchen", "Kitchen"},
        {"\\\\192.168.1.20\\a\\Bar", "Bar"},
        {"", ""},
    };
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(LocalPrinterName(QString::fromUtf8(name), own), QString::fromUtf8(expected)) << name;
    }
}

TEST(PrinterNames, PdfFoldersLieInTheProgramFolderUnlessAbsolute) {
    // The prefix is matched without regard to case and the rest is trimmed; "mypdf:x" is no PDF
    // name because the prefix must begin the name.
    const std::pair<const char*, std::optional<QString>> cases[] = {
        {"pdf:checks", QStringLiteral("/opt/cafe/checks")},
        {"PDF: checks/bar ", QStringLiteral("/opt/cafe/checks/bar")},
        {"pdf:/srv/archive", QStringLiteral("/srv/archive")},
        {"pdf:", QStringLiteral("/opt/cafe")},
        {"Kitchen", std::nullopt},
        {"mypdf:x", std::nullopt},
    };
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(PdfFolderOf(QString::fromUtf8(name), QStringLiteral("/opt/cafe")), expected) << name;
    }
}

TEST(PrinterNames, AJobFileNameCarriesTimeTitleAndCheckAndNoFolder) {
    const QDateTime when(QDate(2026, 12, 13), QTime(21, 45, 1, 123));
    // Time as yyyyMMdd-hhmmss-zzz, then the title and " №" with the check number.
    EXPECT_EQ(PdfJobFileName(when, QStringLiteral("Чек для кухни - Горячий цех"), QStringLiteral("12")),
              QStringLiteral("20261213-214501-123 Чек для кухни - Горячий цех №12.pdf"));
    // "/" and ":" become "_", nothing is left of the trailing newline, and an empty check number
    // drops the " №" part.
    EXPECT_EQ(PdfJobFileName(when, QStringLiteral("../a/b:c\n"), {}),
              QStringLiteral("20261213-214501-123 .._a_b_c.pdf"));
}

}  // namespace
}  // namespace qv
