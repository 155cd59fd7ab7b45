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
    EXPECT_FALSE(BuiltInTemplate(QStringLiteral("../languages/ru")));
}

}  // namespace
}  // namespace qv
