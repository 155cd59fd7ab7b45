/*
 * Writes a rendered report to a PDF file, one PDF page per report page, each at the report's own
 * paper size. The file is first written next to the target with a ".part" suffix and is renamed
 * only once painting has ended, so the target name never holds a half-written file.
 */
#include "report/report_pdf.h"

#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace qv {

void PaintReportPages(const RenderedReport& report, QPainter& painter, double dotsPerInch,
                      const std::function<bool()>& newPage) {
    // Layout pixels are 96 per inch; at the writer's 300 dpi each one is painted 3.125 device
    // units wide.
    const double scale = dotsPerInch / kLayoutDpi;
    for (int page = 0; page < report.PageCount(); ++page) {
        // The first page needs no new page; if newPage fails, the remaining pages are dropped.
        if (page > 0 && !newPage()) {
            return;
        }
        painter.save();
        painter.scale(scale, scale);
        report.PaintPage(painter, page);
        painter.restore();
    }
}

QString WriteReportPdf(const RenderedReport& report, const QString& path, const QString& title) {
    const QString partial = path + QStringLiteral(".part");
    {
        QPdfWriter writer(partial);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Quorvel"));
        writer.setResolution(300);
        writer.setPageSize(
            QPageSize(report.PageSizeMm(), QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter;
        if (!painter.begin(&writer)) {
            QFile::remove(partial);
            return QStringLiteral("cannot write %1").arg(QFileInfo(path).absolutePath());
        }
        PaintReportPages(report, painter, writer.resolution(), [&] { return writer.newPage(); });
        painter.end();
    }
    if (!QFileInfo::exists(partial)) {
        return QStringLiteral("cannot write %1").arg(QFileInfo(path).absolutePath());
    }
    QFile::remove(path);
    if (!QFile::rename(partial, path)) {
        QFile::remove(partial);
        return QStringLiteral("cannot write %1").arg(path);
    }
    return {};
}

}  // namespace qv
