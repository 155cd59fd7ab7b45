/*
 * Builds the preview dialog: a ReportPagesView in a scroll area, under a bar of zoom, page, print,
 * PDF and close buttons. The current page is not stored. It is read back from the vertical scroll
 * value through PageAt, and page moves set that value from PageTop. The shared report is held for
 * the dialog's life, because the view keeps only a reference to it.
 */
#include "ui/report/report_preview.h"

#include "i18n/message_catalogue.h"
#include "printing/report_on_printer.h"
#include "report/rendered_report.h"
#include "report/report_pdf.h"
#include "ui/report/report_pages_view.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

constexpr int kCloseLine = 5;         // "Закрыть"
constexpr int kPrintLine = 9;         // "Печать"
constexpr int kPreviewLine = 10;      // "Предварительный просмотр"
constexpr int kPageLine = 958;        // "Страница"
constexpr int kPdfFailedLine = 1071;  // "Не удалось сохранить файл отчёта."

}  // namespace

ReportPreview::ReportPreview(std::shared_ptr<const RenderedReport> report, const MessageCatalogue& texts,
                             const QString& title, QWidget* parent)
    : QDialog(parent), report_(std::move(report)), texts_(texts), title_(title) {
    setObjectName(QStringLiteral("ReportPreview"));
    setWindowTitle(texts_.Message(kPreviewLine) + QStringLiteral(" - ") + title_);
    // Not auto-default, so a focused button does not become the one Enter presses.
    const auto button = [this](const QString& name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        return b;
    };
    QPushButton* zoomOut = button(QStringLiteral("PreviewZoomOut"), QStringLiteral("−"));
    QPushButton* zoomIn = button(QStringLiteral("PreviewZoomIn"), QStringLiteral("+"));
    QPushButton* previous = button(QStringLiteral("PreviewPreviousPage"), QStringLiteral("◀"));
    QPushButton* next = button(QStringLiteral("PreviewNextPage"), QStringLiteral("▶"));
    QPushButton* print = button(QStringLiteral("PreviewPrint"), texts_.Message(kPrintLine));
    QPushButton* pdf = button(QStringLiteral("PreviewSavePdf"), QStringLiteral("PDF…"));
    QPushButton* close = button(QStringLiteral("PreviewClose"), texts_.Message(kCloseLine));
    zoomLabel_ = new QLabel(this);
    zoomLabel_->setObjectName(QStringLiteral("PreviewZoom"));
    pageLabel_ = new QLabel(this);
    pageLabel_->setObjectName(QStringLiteral("PreviewPageLabel"));

    auto* bar = new QHBoxLayout;
    for (QWidget* widget :
         std::initializer_list<QWidget*>{zoomOut, zoomLabel_, zoomIn, previous, pageLabel_, next}) {
        bar->addWidget(widget);
    }
    bar->addStretch();
    bar->addWidget(print);
    bar->addWidget(pdf);
    bar->addWidget(close);

    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("PreviewScroll"));
    pages_ = new ReportPagesView(*report_, scroll_);
    scroll_->setWidget(pages_);
    scroll_->setAlignment(Qt::AlignHCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(scroll_, 1);

    // Each step multiplies or divides by 1.25, e.g. 100 % to 125 % to 156 %. The view clamps the
    // result, so pressing at a limit leaves the zoom there.
    connect(zoomIn, &QPushButton::clicked, this, [this] { setZoom(zoom() * 1.25); });
    connect(zoomOut, &QPushButton::clicked, this, [this] { setZoom(zoom() / 1.25); });
    // Steps past either end are clamped in showPage.
    connect(previous, &QPushButton::clicked, this, [this] { showPage(currentPage() - 1); });
    connect(next, &QPushButton::clicked, this, [this] { showPage(currentPage() + 1); });
    connect(print, &QPushButton::clicked, this, &ReportPreview::PrintReport);
    connect(pdf, &QPushButton::clicked, this, &ReportPreview::SavePdf);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // Scrolling by any means keeps the page label current.
    connect(scroll_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { UpdatePageLabel(); });

    // The save path is asked through a function member, proposing the title as the file name.
    // SavePdf works with whatever function it holds.
    askPdfPath_ = [this] {
        return QFileDialog::getSaveFileName(this, texts_.Message(kPreviewLine),
                                            title_ + QStringLiteral(".pdf"), QStringLiteral("PDF (*.pdf)"));
    };
    resize(900, 700);
    UpdatePageLabel();
}

double ReportPreview::zoom() const {
    return pages_->zoom();
}

void ReportPreview::setZoom(double zoom) {
    // The page is read before the page height changes; afterwards the same scroll value would map
    // to another page.
    const int page = currentPage();
    pages_->setZoom(zoom);
    showPage(page);
    UpdatePageLabel();
}

int ReportPreview::currentPage() const {
    return pages_->PageAt(scroll_->verticalScrollBar()->value());
}

void ReportPreview::showPage(int page) {
    page = std::clamp(page, 0, report_->PageCount() - 1);
    // Scrolls to half a gap above the page's top, which PageAt maps back to the same page.
    scroll_->verticalScrollBar()->setValue(pages_->PageTop(page) - ReportPagesView::kGap / 2);
    UpdatePageLabel();
}

void ReportPreview::UpdatePageLabel() {
    zoomLabel_->setText(QStringLiteral("%1 %").arg(qRound(zoom() * 100)));
    pageLabel_->setText(QStringLiteral("%1 %2 / %3")
                            .arg(texts_.Message(kPageLine))
                            .arg(currentPage() + 1)
                            .arg(report_->PageCount()));
}

// FitPrinterToReport runs on the printer before the print dialog is built on that same printer. A
// cancelled dialog prints nothing.
void ReportPreview::PrintReport() {
    QPrinter printer(QPrinter::HighResolution);
    FitPrinterToReport(printer, *report_, title_);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    // Only the NotStarted result brings up a warning.
    if (PaintReportOnPrinter(printer, *report_) == PrinterPaint::NotStarted) {
        QMessageBox::warning(this, windowTitle(), texts_.Message(48));  // "Ошибка при выводе на принтер."
    }
}

void ReportPreview::SavePdf() {
    const QString path = askPdfPath_ ? askPdfPath_() : QString();
    // An empty path, from a cancelled dialog or an unset function, saves nothing.
    if (path.isEmpty()) {
        return;
    }
    const QString error = WriteReportPdf(*report_, path, title_);
    // WriteReportPdf signals failure by a non-empty message, which is shown under the catalogue's
    // text.
    if (!error.isEmpty()) {
        QMessageBox::warning(this, windowTitle(), texts_.Message(kPdfFailedLine) + u'\n' + error);
    }
}

}  // namespace qv
