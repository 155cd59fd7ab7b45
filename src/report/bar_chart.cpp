/*
 * Parses chart requests from image URLs and draws them as bar charts into images. FromUrl turns
 * "chart:SET?label=...&value=..." into a BarChartRequest, keeping the 480×240 default for a
 * missing or out-of-range width or height. DrawBarChart then reads each record of the data set
 * through Field, scales the bars to the largest amount and decides which labels and amounts there
 * is room to show.
 */
#include "report/bar_chart.h"

#include <QFontMetricsF>

#include <QPainter>
#include <QUrlQuery>

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

// Reads amounts written with a decimal comma or grouped by spaces: "1 234,5" becomes 1234.5.
// Anything that does not parse, or parses to infinity or NaN, counts as 0, so a bad field draws no
// bar.
double NumberOf(QString text) {
    text.replace(u',', u'.');
    text.remove(u' ');
    text.remove(QChar(0x00A0));
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

}  // namespace

std::optional<BarChartRequest> BarChartRequest::FromUrl(const QUrl& url) {
    if (url.scheme() != QStringLiteral("chart") || url.path().isEmpty()) {
        return std::nullopt;
    }
    const QUrlQuery query(url);
    BarChartRequest request{url.path(),
                            query.queryItemValue(QStringLiteral("label")),
                            query.queryItemValue(QStringLiteral("value")),
                            {480, 240}};
    const int width = query.queryItemValue(QStringLiteral("width")).toInt();
    const int height = query.queryItemValue(QStringLiteral("height")).toInt();
    // Sizes are taken only from 50 to 4000 px; toInt gives 0 for a missing parameter, which keeps
    // the default.
    if (width >= 50 && width <= 4000) {
        request.size.setWidth(width);
    }
    if (height >= 50 && height <= 4000) {
        request.size.setHeight(height);
    }
    return request;
}

QImage DrawBarChart(const ReportDataSet& set, const BarChartRequest& request) {
    // Drawn at twice the size it is shown at, so that paper and PDF keep sharp edges.
    constexpr int kScale = 2;
    QImage image(request.size * kScale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(kScale, kScale);
    const QRectF area(0, 0, request.size.width(), request.size.height());
    QFont font = painter.font();
    font.setPixelSize(10);
    painter.setFont(font);
    const double labelHeight = 14.0;
    const double valueHeight = 12.0;
    const QRectF plot = area.adjusted(4, valueHeight + 2, -4, -labelHeight - 2);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    const int count = set.recordCount;
    // With no records only the axis line is drawn.
    if (count <= 0) {
        return image;
    }
    std::vector<double> values(count);
    for (int i = 0; i < count; ++i) {
        values[i] = std::max(0.0, NumberOf(set.Field(i, request.valueField)));
    }
    // Negative amounts were already clamped to 0; the 1e-9 floor keeps an all-zero set from
    // dividing by zero, and every bar then has height 0.
    const double top = std::max(*std::max_element(values.begin(), values.end()), 1e-9);
    const double slot = plot.width() / count;
    const double barWidth = std::max(1.0, slot * 0.7);
    // Many narrow bars (an hour each over a day and a half) leave no room for every text: the labels
    // under the bars are thinned out to every k-th, and amounts over the bars are left to the table
    // when they are wider than a bar's slot.
    const QFontMetricsF metrics(font);
    double widestLabel = 0;
    double widestValue = 0;
    for (int i = 0; i < count; ++i) {
        widestLabel = std::max(widestLabel, metrics.horizontalAdvance(set.Field(i, request.labelField)));
        widestValue = std::max(widestValue, metrics.horizontalAdvance(set.Field(i, request.valueField)));
    }
    // For example, a 472 px plot with 36 bars gives slots of about 13.1 px; a widest label of 30
    // px needs ceil(34 / 13.1) = 3 slots, so every third label is drawn, centred in a box three
    // slots wide.
    const int labelStep = std::max(1, static_cast<int>(std::ceil((widestLabel + 4) / slot)));
    const bool valuesFit = widestValue <= slot;
    for (int i = 0; i < count; ++i) {
        const double height = plot.height() * values[i] / top;
        const QRectF bar(plot.left() + slot * i + (slot - barWidth) / 2, plot.bottom() - height, barWidth,
                         height);
        painter.fillRect(bar, QColor(70, 110, 170));
        painter.setPen(Qt::black);
        if (i % labelStep == 0) {
            const double centre = plot.left() + slot * (i + 0.5);
            const double width = slot * labelStep;
            painter.drawText(QRectF(centre - width / 2, plot.bottom() + 2, width, labelHeight),
                             Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                             set.Field(i, request.labelField));
        }
        // Zero amounts get no text, and no amount is written at all if the widest one would
        // overflow a slot.
        if (values[i] > 0.0 && valuesFit) {
            painter.drawText(QRectF(plot.left() + slot * i, bar.top() - valueHeight - 1, slot, valueHeight),
                             Qt::AlignHCenter | Qt::AlignBottom | Qt::TextSingleLine,
                             set.Field(i, request.valueField));
        }
    }
    return image;
}

}  // namespace qv
