/*
 * Sizes and paints the preview's pages. A page is the report's millimetre size in layout pixels
 * times the zoom, and the pages are stacked with kGap above each, so PageTop and PageAt convert
 * between a page index and a vertical position. The minimum size is reset to the whole stack on
 * each zoom change, which lets the scroll area follow.
 */
#include "ui/report/report_pages_view.h"

#include "report/rendered_report.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace qv {

namespace {

constexpr double kMinZoom = 0.25;
constexpr double kMaxZoom = 4.0;

}  // namespace

ReportPagesView::ReportPagesView(const RenderedReport& report, QWidget* parent)
    : QWidget(parent), report_(report) {
    setObjectName(QStringLiteral("PreviewPages"));
    setAutoFillBackground(true);
    QPalette desk = palette();
    desk.setColor(QPalette::Window, QColor(128, 128, 128));
    setPalette(desk);
    Resize();
}

void ReportPagesView::setZoom(double zoom) {
    zoom_ = std::clamp(zoom, kMinZoom, kMaxZoom);
    Resize();
    update();
}

QSize ReportPagesView::PageSize() const {
    const QSizeF mm = report_.PageSizeMm();
    return QSize(qRound(MmToLayoutPx(mm.width()) * zoom_), qRound(MmToLayoutPx(mm.height()) * zoom_));
}

int ReportPagesView::PageTop(int page) const {
    return kGap + page * (PageSize().height() + kGap);
}

int ReportPagesView::PageAt(int y) const {
    const int step = PageSize().height() + kGap;
    // Half a gap is subtracted, so a position counts as the page below once it is past the middle
    // of the gap. With pages 1000 high, PageTop(1) - 6 = 1018 gives (1018 - 6) / 1012 = 1.
    return std::clamp((y - kGap / 2) / std::max(1, step), 0, report_.PageCount() - 1);
}

void ReportPagesView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QSize size = PageSize();
    const int left = std::max(kGap, (width() - size.width()) / 2);
    for (int page = 0; page < report_.PageCount(); ++page) {
        const QRect rect(left, PageTop(page), size.width(), size.height());
        if (!rect.intersects(event->rect())) {
            continue;
        }
        painter.fillRect(rect.translated(3, 3), QColor(90, 90, 90));
        painter.fillRect(rect, Qt::white);
        painter.save();
        painter.translate(rect.topLeft());
        // The report paints in unzoomed layout pixels from the page's top left. save and restore
        // keep each page's translation and scale from adding up.
        painter.scale(zoom_, zoom_);
        report_.PaintPage(painter, page);
        painter.restore();
    }
}

void ReportPagesView::Resize() {
    const QSize page = PageSize();
    // PageTop(PageCount) is where a page after the last would start, so the height ends with one
    // gap under the last page.
    setMinimumSize(page.width() + 2 * kGap, PageTop(report_.PageCount()));
    resize(minimumSize());
}

}  // namespace qv
