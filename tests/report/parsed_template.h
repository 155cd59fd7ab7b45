#pragma once

// A template made from its text in a test; a text the reader refuses fails the test.

#include <gtest/gtest.h>

#include "report/report_template.h"

namespace qv::test {

inline ReportTemplate Template(const QString& html) {
    ReportTemplate report;
    EXPECT_FALSE(ParseTemplate(QStringLiteral("test.qvr"), html, report));
    return report;
}

}  // namespace qv::test
