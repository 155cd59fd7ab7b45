#pragma once

#include <QDialog>

#include <functional>
#include <memory>

class QLabel;
class QScrollArea;

namespace qv {

class MessageCatalogue;
class RenderedReport;
class ReportPagesView;

// The preview of a laid-out report: its pages one under the other on a grey desk, zoomed in and out,
// the page in view counted, printed on a printer the person picks, or saved as a PDF file.
class ReportPreview : public QDialog {
    Q_OBJECT
  public:
    ReportPreview(std::shared_ptr<const RenderedReport> report, const MessageCatalogue& texts,
                  const QString& title, QWidget* parent = nullptr);

    // Where "save as PDF" writes: asks the person by default; tests answer in its place.
    void setPdfPathQuestion(std::function<QString()> ask) { askPdfPath_ = std::move(ask); }

    double zoom() const;
    void setZoom(double zoom);
    int currentPage() const;  // 0-based, the page at the top of the view
    void showPage(int page);

  private:
    void UpdatePageLabel();
    void PrintReport();
    void SavePdf();

    std::shared_ptr<const RenderedReport> report_;
    const MessageCatalogue& texts_;
    QString title_;
    ReportPagesView* pages_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QLabel* pageLabel_ = nullptr;
    QLabel* zoomLabel_ = nullptr;
    std::function<QString()> askPdfPath_;
};

}  // namespace qv
