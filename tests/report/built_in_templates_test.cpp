/*
 * Checks that each shipped check template is found by its bare name, carries a "builtin:" name and
 * renders to one page with no data, and that other names get nothing. The second test hides footer
 * lines by id through ReportData::Show and compares the plain text with and without each line.
 */
#include "report/rendered_report.h"
#include "report/report_template.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(BuiltInTemplates, EveryShippedTemplateReadsAndNoOtherNameDoes) {
    for (const char* name : {"frxReport_ChekKuh", "frxReport_ChekZal", "frxReport_ChekDost"}) {
        const auto report = BuiltInTemplate(QString::fromLatin1(name));
        ASSERT_TRUE(report) << name;
        EXPECT_EQ(report->name, QStringLiteral("builtin:") + QString::fromLatin1(name));
        const RenderedReport rendered(*report, {}, {});
        EXPECT_EQ(rendered.PageCount(), 1) << name;
    }
    EXPECT_FALSE(BuiltInTemplate(QStringLiteral("frxReport_Nothing")));
    // A name that climbs out into other folders must not reach any file.
    EXPECT_FALSE(BuiltInTemplate(QStringLiteral("../languages/ru")));
}

// The footer lines of the guest's checks carry the names the check rules show or hide them by; hiding
// one takes only its line away, and hiding the footer takes all of them.
TEST(BuiltInTemplates, TheClientChecksNameEachFooterLineTheRulesShowOrHide) {
    // Each footer id paired with a piece of its line's text that should disappear when that id is
    // hidden.
    const std::pair<const char*, const char*> lines[] = {
        {"Memo13", "Сумма "},        {"Memo19", "Дисконтная карта:"},
        {"Memo18", "Скидка ("},      {"Memo9", "Обслуживание ("},
        {"Memo23", "Аванс / Бонус"}, {"Memo17", "К оплате"},
        {"Memo16", "Наличные"},      {"Memo24", "Сдача"}};
    for (const char* name : {"frxReport_ChekZal", "frxReport_ChekDost"}) {
        const auto report = BuiltInTemplate(QString::fromLatin1(name));
        ASSERT_TRUE(report) << name;
        const QString all = RenderedReport(*report, {}, {}).PlainText();
        for (const auto& [id, label] : lines) {
            EXPECT_TRUE(all.contains(QString::fromUtf8(label))) << name << " " << id;
            ReportData data;
            data.Show(QString::fromLatin1(id), false);
            const QString text = RenderedReport(*report, data, {}).PlainText();
            EXPECT_FALSE(text.contains(QString::fromUtf8(label))) << name << " " << id;
            // Exactly one line break must go, so the line is removed rather than left behind as an
            // empty line.
            EXPECT_EQ(text.count(u'\n'), all.count(u'\n') - 1) << name << " " << id;
        }
        ReportData withoutFooter;
        withoutFooter.Show(QStringLiteral("Footer1"), false);
        const QString text = RenderedReport(*report, withoutFooter, {}).PlainText();
        for (const auto& [id, label] : lines) {
            EXPECT_FALSE(text.contains(QString::fromUtf8(label))) << name << " " << id;
        }
        // The column heading of the order lines stays, so hiding Footer1 takes the footer and
        // nothing above it.
        EXPECT_TRUE(text.contains(QStringLiteral("Наименование"))) << name;
    }
}

}  // namespace
}  // namespace qv
