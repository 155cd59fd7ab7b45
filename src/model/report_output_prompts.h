#pragma once

// Where finished reports go for the person: the preview, and the desktop's application for a saved
// file.

#include <QString>
#include <memory>

namespace qv {

class RenderedReport;

class ReportOutputPrompts {
  public:
    virtual ~ReportOutputPrompts() = default;
    // The preview of a finished report, where the person reads, prints or saves it.
    virtual void ShowReport(std::shared_ptr<const RenderedReport> report, const QString& title) = 0;
    // Opens a saved file (a spreadsheet of the report folder) in the desktop's application for its
    // kind; when none opens it, the person is told.
    virtual void OpenDocument(const QString& path) = 0;
};

}  // namespace qv
