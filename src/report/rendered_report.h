#pragma once

#include "report/report_data.h"
#include "report/report_template.h"

#include <QSizeF>
#include <QString>

#include <memory>

class QPaintDevice;
class QPainter;
class QTextDocument;

namespace qv {

// Where pictures of a report come from: the program's own images ("qv:NAME") and bare file names in the
// photo folder ("foto:NAME"); chart images are drawn from the report's data sets. Nothing else loads:
// no path, no network address, no style sheet from outside.
struct ReportResources {
    QString photoFolder;
};

// A report laid out for its paper: the expanded template in the rich-text engine, cut into pages.
// Lengths are in layout pixels (96 per inch), the unit of "px" in templates.
class RenderedReport {
  public:
    RenderedReport(const ReportTemplate& report, const ReportData& data, const ReportResources& resources);
    // The same for a template already expanded with `data` (ExpandTemplate); `data` still draws its
    // charts.
    RenderedReport(const ReportPage& page, const QString& expandedHtml, const ReportData& data,
                   const ReportResources& resources);
    ~RenderedReport();
    RenderedReport(const RenderedReport&) = delete;
    RenderedReport& operator=(const RenderedReport&) = delete;

    int PageCount() const { return pageCount_; }
    // The paper of every page: for endless paper its height is that of the content plus the margins.
    QSizeF PageSizeMm() const { return pageSizeMm_; }
    // Paints one page (0-based) with the painter's origin at the page's top left corner and one unit
    // of the painter one layout pixel.
    void PaintPage(QPainter& painter, int page) const;
    QString PlainText() const;
    const QTextDocument& Document() const { return *document_; }

  private:
    std::unique_ptr<QTextDocument> document_;
    ReportPage page_;
    QSizeF pageSizeMm_;
    double contentHeightPx_ = 0.0;  // of one page
    int pageCount_ = 1;
};

inline constexpr double kLayoutDpi = 96.0;

// The device every report is laid out on, of kLayoutDpi: a report breaks its lines and pages the
// same on every screen and printer, and a text measured for a report is measured on it.
QPaintDevice& ReportLayoutDevice();

inline double MmToLayoutPx(double mm) {
    return mm / 25.4 * kLayoutDpi;
}

}  // namespace qv
