#pragma once

#include "report/report_data.h"

#include <QImage>
#include <QUrl>

namespace qv {

// A bar chart of one data set: one bar per record, its height the number in `valueField`, its label the
// text of `labelField` under it. Templates ask for one with an image whose source is
// "chart:SET?label=FIELD&value=FIELD&width=PX&height=PX".
struct BarChartRequest {
    QString set;
    QString labelField;
    QString valueField;
    QSize size{480, 240};

    static std::optional<BarChartRequest> FromUrl(const QUrl& url);
};

QImage DrawBarChart(const ReportDataSet& set, const BarChartRequest& request);

}  // namespace qv
