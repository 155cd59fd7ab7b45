#include "report/rendered_report.h"

#include "report/bar_chart.h"
#include "report/template_expansion.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>

namespace qv {
namespace {

// The rich-text engine with its resource loading narrowed to what a template may use.
class ReportDocument : public QTextDocument {
  public:
    ReportDocument(const ReportData& data, const ReportResources& resources)
        : data_(&data), resources_(resources) {}

    // Loads every picture the laid-out document shows into its cache and lets go of the data sets, so
    // that painting later asks nothing of the program's lists.
    void LoadAllPictures() {
        for (QTextBlock block = begin(); block.isValid(); block = block.next()) {
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                const QTextCharFormat format = fragment.fragment().charFormat();
                if (format.isImageFormat()) {
                    resource(QTextDocument::ImageResource, QUrl(format.toImageFormat().name()));
                }
            }
        }
        data_ = nullptr;
    }

  protected:
    QVariant loadResource(int type, const QUrl& name) override {
        if (type != QTextDocument::ImageResource) {
            return {};
        }
        // A picture that is refused or missing becomes an empty dot: handed back as nothing, the
        // rich-text engine would try the name as a file path by itself.
        QImage image = Picture(name);
        if (image.isNull()) {
            image = QImage(1, 1, QImage::Format_ARGB32);
            image.fill(Qt::transparent);
        }
        addResource(type, name, image);
        return image;
    }

  private:
    QImage Picture(const QUrl& name) const {
        const QString scheme = name.scheme();
        if (scheme == QStringLiteral("qv")) {
            return QImage(QStringLiteral(":/images/%1").arg(BareName(name.path())));
        }
        if (scheme == QStringLiteral("foto")) {
            const QString file = BareName(name.path());
            if (file.isEmpty() || resources_.photoFolder.isEmpty()) {
                return {};
            }
            return QImage(QDir(resources_.photoFolder).filePath(file));
        }
        if (const auto chart = BarChartRequest::FromUrl(name); chart && data_) {
            if (const ReportDataSet* set = data_->DataSet(chart->set)) {
                return DrawBarChart(*set, *chart);
            }
        }
        return {};
    }

    // A picture is named by its bare file name; anything with a folder part names no picture.
    static QString BareName(const QString& name) {
        if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name == u".." || name == u".") {
            return {};
        }
        return name;
    }

    const ReportData* data_;
    ReportResources resources_;
};

}  // namespace

QPaintDevice& ReportLayoutDevice() {
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32);
        const int dotsPerMetre = qRound(kLayoutDpi / 0.0254);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    }();
    return device;
}

RenderedReport::RenderedReport(const ReportTemplate& report, const ReportData& data,
                               const ReportResources& resources)
    : RenderedReport(report.page, ExpandTemplate(report, data), data, resources) {}

RenderedReport::RenderedReport(const ReportPage& page, const QString& expandedHtml, const ReportData& data,
                               const ReportResources& resources)
    : page_(page) {
    // The data set functions are only called while the document is built and laid out, which ends
    // here; charts are drawn now, so the document keeps no reference to `data` afterwards.
    auto document = std::make_unique<ReportDocument>(data, resources);
    document->documentLayout()->setPaintDevice(&ReportLayoutDevice());
    document->setDocumentMargin(0);
    document->setUseDesignMetrics(true);
    QFont font = document->defaultFont();
    font.setPixelSize(12);
    document->setDefaultFont(font);
    document->setHtml(expandedHtml);

    const QMarginsF margins = page_.MarginsMm();
    const double widthPx = MmToLayoutPx(page_.widthMm - margins.left() - margins.right());
    if (page_.endless()) {
        document->setTextWidth(widthPx);
        contentHeightPx_ = std::max(1.0, document->documentLayout()->documentSize().height());
        pageCount_ = 1;
        pageSizeMm_ =
            QSizeF(page_.widthMm, contentHeightPx_ / kLayoutDpi * 25.4 + margins.top() + margins.bottom());
    } else {
        const double numberLinePx = page_.numberLine.isEmpty() ? 0.0 : 18.0;
        contentHeightPx_ = MmToLayoutPx(*page_.heightMm - margins.top() - margins.bottom()) - numberLinePx;
        document->setPageSize(QSizeF(widthPx, contentHeightPx_));
        pageCount_ = std::max(1, document->pageCount());
        pageSizeMm_ = QSizeF(page_.widthMm, *page_.heightMm);
    }
    document->LoadAllPictures();
    document_ = std::move(document);
}

RenderedReport::~RenderedReport() = default;

void RenderedReport::PaintPage(QPainter& painter, int page) const {
    if (page < 0 || page >= pageCount_) {
        return;
    }
    const QMarginsF marginsMm = page_.MarginsMm();
    const double left = MmToLayoutPx(marginsMm.left());
    const double top = MmToLayoutPx(marginsMm.top());
    const double width = MmToLayoutPx(page_.widthMm - marginsMm.left() - marginsMm.right());
    painter.save();
    painter.translate(left, top - page * contentHeightPx_);
    const QRectF clip(0, page * contentHeightPx_, width, contentHeightPx_);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = clip;
    context.palette.setColor(QPalette::Text, Qt::black);
    painter.setClipRect(clip);
    document_->documentLayout()->draw(&painter, context);
    painter.restore();
    if (!page_.numberLine.isEmpty()) {
        QString line = page_.numberLine;
        line.replace(QStringLiteral("[Page#]"), QString::number(page + 1));
        line.replace(QStringLiteral("[TotalPages#]"), QString::number(pageCount_));
        painter.save();
        QFont font = document_->defaultFont();
        font.setPixelSize(11);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(left, top + contentHeightPx_, width, 18.0),
                         Qt::AlignHCenter | Qt::AlignBottom, line);
        painter.restore();
    }
}

QString RenderedReport::PlainText() const {
    return document_->toPlainText();
}

}  // namespace qv
