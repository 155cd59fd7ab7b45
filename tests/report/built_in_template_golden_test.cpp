// The built-in checks rendered for a fixed order against what is kept in tests/data/report_golden: the
// text as pdftotext reads the PDF back, and the picture of the page within a small tolerance.
// QV_UPDATE_GOLDEN=1 writes both there instead of comparing.
#include "report/rendered_report.h"
#include "report/report_pdf.h"
#include "report/report_template.h"
#include "support/cups_queue.h"
#include "support/report_golden.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include <utility>
#include <vector>

namespace qv {
namespace {

using Pairs = std::vector<std::pair<const char*, const char*>>;

// Every footer line of the client checks is shown, so that each of them is kept in the golden files.
const char* const kClientCheckElements[] = {"Footer1", "Memo9",  "Memo16", "Memo18",
                                            "Memo19",  "Memo23", "Memo24"};

const Pairs kHead = {{"Name_Zavd", "Кафе «Ромашка»"}, {"Nstol", "3"},           {"NumKlient", "2"},
                     {"TipSchet", "Счёт №"},          {"Nchet", "41"},          {"times", "12:00"},
                     {"datas", "16 марта 2023 года"}, {"dolznost", "Официант"}, {"rabotnik", "Анна"}};

const Pairs kClientFooter = {{"summa1", "640,00 руб"},
                             {"KodDK", "100200"},
                             {"procent", "10"},
                             {"summa2", "64,00 руб"},
                             {"proc_obsluz", "5"},
                             {"obsluz", "32,00 руб"},
                             {"summaA", "50,00 (120,00) руб"},
                             {"obschay_cena", "558,00 руб"},
                             {"Nal", "1000,00 руб"},
                             {"Sdacha", "442,00 руб"},
                             {"poslednya_nadpis", "Спасибо за визит!"}};

const Pairs kKitchenTitle = {{"Naznach", "Чек для кухни"}};

const Pairs kDelivery = {{"FIODostav", "Иванов Пётр"},
                         {"AdresDostav", "ул. Садовая, д. 5, кв. 12"},
                         {"TelDostav", "+7 900 123-45-67"},
                         {"PrimDost", "Домофон не работает, позвонить"}};

// Three lines of an order: the first with a modifier (a note starts a line of its own, as the program
// fills it), the second long enough to need its room.
const Pairs kLines[] = {
    {{"nam_bludo", "Борщ"},
     {"porc_bludo", "300"},
     {"edizm_bludo", "г"},
     {"kol_bludo", "2"},
     {"cena", "150,00"},
     {"summa", "300,00"},
     {"modif", "\nбез сметаны"}},
    {{"nam_bludo", "Котлета по-киевски с картофельным пюре и соусом"},
     {"porc_bludo", "1"},
     {"edizm_bludo", "шт"},
     {"kol_bludo", "1"},
     {"cena", "250,00"},
     {"summa", "250,00"},
     {"modif", ""}},
    {{"nam_bludo", "Чай"},
     {"porc_bludo", "200"},
     {"edizm_bludo", "мл"},
     {"kol_bludo", "3"},
     {"cena", "30,00"},
     {"summa", "90,00"},
     {"modif", ""}},
};

struct GoldenCase {
    const char* report;
    std::vector<const Pairs*> variables;
    bool clientCheck;
};

const GoldenCase kCases[] = {
    {"frxReport_ChekKuh", {&kHead, &kKitchenTitle}, false},
    {"frxReport_ChekZal", {&kHead, &kClientFooter}, true},
    {"frxReport_ChekDost", {&kHead, &kClientFooter, &kDelivery}, true},
};

void PrintTo(const GoldenCase& golden, std::ostream* out) {
    *out << golden.report;
}

ReportData FixedOrder(const GoldenCase& golden) {
    ReportData data;
    for (const Pairs* pairs : golden.variables) {
        for (const auto& [name, value] : *pairs) {
            data.Set(QString::fromLatin1(name), QString::fromUtf8(value));
        }
    }
    data.dataSets.push_back({QStringLiteral("frxUserDataSet_Chek"), static_cast<int>(std::size(kLines)),
                             [](int record, const QString& field) {
                                 for (const auto& [name, value] : kLines[record]) {
                                     if (field == QLatin1String(name)) {
                                         return QString::fromUtf8(value);
                                     }
                                 }
                                 return QString();
                             }});
    if (golden.clientCheck) {
        for (const char* element : kClientCheckElements) {
            data.Show(QString::fromLatin1(element), true);
        }
    }
    return data;
}

using test::kMostDifferentShare;
using test::Picture;
using test::ShareOfDifferentPixels;

class BuiltInTemplateGolden : public ::testing::TestWithParam<GoldenCase> {
  protected:
    QTemporaryDir folder;
};

TEST_P(BuiltInTemplateGolden, TextAndPictureOfAFixedOrderMatchTheGoldenFiles) {
    const GoldenCase& golden = GetParam();
    const QString name = QString::fromLatin1(golden.report);
    const auto report = BuiltInTemplate(name);
    ASSERT_TRUE(report) << golden.report;
    const ReportData data = FixedOrder(golden);
    const RenderedReport rendered(*report, data, {});
    ASSERT_EQ(rendered.PageCount(), 1);
    const QString pdf = folder.filePath(QStringLiteral("check.pdf"));
    ASSERT_EQ(WriteReportPdf(rendered, pdf, name), QString());
    const QString text = test::PdfText(pdf);
    const QImage picture = Picture(rendered);

    test::CompareWithGoldenFiles(QStringLiteral(QV_TEST_DATA_DIR "/report_golden"), name, text, picture);
}

INSTANTIATE_TEST_SUITE_P(Checks, BuiltInTemplateGolden, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<GoldenCase>& info) {
                             return std::string(info.param.report);
                         });

// The picture comparison itself: faults of a template that leave its text as it was (a lost bold or
// italic, another alignment, a wider column) are told apart from the drawing, and the drawing itself
// is not.
TEST(BuiltInTemplatePicture, LayoutFaultsThatKeepTheTextAreDifferences) {
    const GoldenCase& zal = kCases[1];
    const auto report = BuiltInTemplate(QString::fromLatin1(zal.report));
    ASSERT_TRUE(report);
    const ReportData data = FixedOrder(zal);
    const QImage drawing = test::Picture(RenderedReport(*report, data, {}));
    EXPECT_EQ(test::ShareOfDifferentPixels(drawing, drawing), 0.0);
    const std::pair<const char*, const char*> faults[] = {
        {"<b>К оплате&nbsp; [obschay_cena]</b>", "К оплате&nbsp; [obschay_cena]"},
        {"<i>[frxUserDataSet_Chek.\"nam_bludo\"]", "<i></i>[frxUserDataSet_Chek.\"nam_bludo\"]"},
        {"id=\"Memo24\" align=\"right\"", "id=\"Memo24\" align=\"left\""},
        {"width=\"16%\" align=\"center\" style=\"border: 1px solid; font-size: 13px;\">Цена",
         "width=\"20%\" align=\"center\" style=\"border: 1px solid; font-size: 13px;\">Цена"},
    };
    for (const auto& [from, to] : faults) {
        ReportTemplate faulty = *report;
        ASSERT_TRUE(faulty.html.contains(QString::fromUtf8(from))) << from;
        faulty.html.replace(QString::fromUtf8(from), QString::fromUtf8(to));
        const QImage faultyDrawing = test::Picture(RenderedReport(faulty, data, {}));
        ASSERT_EQ(faultyDrawing.size(), drawing.size()) << from;
        EXPECT_GT(test::ShareOfDifferentPixels(drawing, faultyDrawing), test::kMostDifferentShare) << from;
    }
}

}  // namespace
}  // namespace qv
