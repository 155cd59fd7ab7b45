#pragma once

#include <QDialog>
#include <QStringList>

#include <functional>
#include <memory>

class QHBoxLayout;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QScrollArea;
class QTabWidget;
class QTextEdit;
class QTimer;

namespace qv {

class MessageCatalogue;
class RenderedReport;
struct ReportData;

// The template editor: the template of one report in a rich-text view (fonts, bold, italic,
// alignment, tables, undo) and in a source view of its HTML, the report's variables and fields to
// insert at the cursor, and a preview filled with sample data that follows the text. Saving writes
// the template into the program folder; the setting that names the template then names that file.
// The source text is what is saved: the rich-text view writes into it only after it was edited, with
// the template's own markup carried across (see report/template_markup.h).
class TemplateEditor : public QDialog {
    Q_OBJECT
  public:
    TemplateEditor(const MessageCatalogue& texts, QString reportName, QString programFolder,
                   QString photoFolder, QWidget* parent = nullptr);
    ~TemplateEditor() override;

    // Starts from the file the template setting names, or from the built-in template when it names
    // none or a missing one.
    void OpenSetting(const QString& setting);
    // The variables and fields offered and the sample the preview is filled with, for a report whose
    // samples come from its own builder rather than from the samples of the checks.
    void UseSample(const QStringList& expressions, std::function<ReportData()> sample);
    // Where "open" reads from: asks the person by default; tests answer in its place.
    void setOpenPathQuestion(std::function<QString()> ask) { askOpenPath_ = std::move(ask); }

    // The template as it stands, edits of the rich-text view included.
    QString templateText();
    // The text of the preview as last laid out.
    QString previewText() const;
    // Message 956 and the problem, while the text has one; empty otherwise.
    QString problemText() const;

  signals:
    // The template was saved as this file of the program folder (the setting's new value).
    void saved(const QString& setting);

  private:
    void BuildFormatBar(QHBoxLayout* bar);
    void SetTemplateText(const QString& text);
    void SyncFromVisibleView();
    void LoadRichView();
    void TabChanged(int tab);
    void RefreshPreview();
    void InsertExpression(const QString& expression);
    void OpenFile();
    void OpenPath(const QString& path);
    void UseBuiltIn();
    void Save();
    void ShowProblem(const QString& problem);

    const MessageCatalogue& texts_;
    QString reportName_;
    QString programFolder_;
    QString photoFolder_;
    std::function<ReportData()> sample_;
    QString setting_;       // the file the template comes from, as the setting names it
    QString sourceName_;    // what problems call the text: its file, or the built-in template
    QString source_;        // the template text, the truth
    QString pageSettings_;  // the page meta element while the rich view holds the text
    QTabWidget* tabs_ = nullptr;
    QTextEdit* rich_ = nullptr;
    QPlainTextEdit* sourceView_ = nullptr;
    QListWidget* fields_ = nullptr;
    QScrollArea* previewArea_ = nullptr;
    QLabel* problem_ = nullptr;
    QLabel* status_ = nullptr;
    QTimer* previewTimer_ = nullptr;
    std::shared_ptr<const RenderedReport> preview_;
    std::function<QString()> askOpenPath_;
    int shownTab_ = 0;
};

}  // namespace qv
