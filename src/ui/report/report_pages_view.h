#pragma once

#include <QWidget>

namespace qv {

class RenderedReport;

// The pages of a laid-out report at a zoom, one under the other on a grey desk, painted straight from
// the laid-out document: only the pages in view are drawn, so the first page of a long report shows
// at once. The report must outlive the view.
class ReportPagesView : public QWidget {
  public:
    static constexpr int kGap = 12;  // desk between pages, in screen pixels

    ReportPagesView(const RenderedReport& report, QWidget* parent);

    double zoom() const { return zoom_; }
    void setZoom(double zoom);
    QSize PageSize() const;
    int PageTop(int page) const;
    int PageAt(int y) const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void Resize();

    const RenderedReport& report_;
    double zoom_ = 1.0;
};

}  // namespace qv
