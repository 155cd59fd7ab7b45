/*
 * Keeps one report template as source text in source_ and shows it two ways: a rich-text tab
 * filled from it through ToRichTextHtml, and a plain HTML tab. Edits in whichever tab is shown are
 * folded back into source_ by SyncFromVisibleView before anything reads the text, whether that is
 * a tab switch, a preview refresh, a save or templateText. Each text change restarts a single-shot
 * timer, so the template is parsed and laid out with sample data into a ReportPagesView once
 * typing pauses. Opening a file or the built-in template goes through SetTemplateText, which
 * resets both views and the preview. Saving parses first and writes only a template that parses.
 */
#include "ui/report/template_editor.h"

#include "files/atomic_file.h"
#include "i18n/message_catalogue.h"
#include "ports/program_folder_file.h"
#include "report/rendered_report.h"
#include "report/report_template.h"
#include "report/template_markup.h"
#include "report/template_samples.h"
#include "ui/report/report_pages_view.h"
#include "ui/report/report_preview.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontComboBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextTable>
#include <QTimer>
#include <QVBoxLayout>

namespace qv {

namespace {

constexpr int kCloseLine = 5;          // "Закрыть"
constexpr int kEditorLine = 951;       // "Редактор шаблона"
constexpr int kSaveLine = 952;         // "Сохранить шаблон"
constexpr int kSavedLine = 953;        // "Шаблон сохранён."
constexpr int kOpenLine = 954;         // "Открыть шаблон"
constexpr int kBuiltInLine = 955;      // "Встроенный шаблон"
constexpr int kProblemLine = 956;      // "Шаблон содержит ошибку:"
constexpr int kRefreshLine = 957;      // "Обновить просмотр"
constexpr int kFullPreviewLine = 10;   // "Предварительный просмотр"
constexpr int kNotFoundLine = 904;     // "Шаблон отчёта не найден."
constexpr int kSaveFailedLine = 1071;  // "Не удалось сохранить файл отчёта."
// Every keystroke restarts the timer, so steady typing holds the preview back until 400 ms after
// the last key.
constexpr int kPreviewDelayMs = 400;   // typing pauses this long before the preview follows
// Scale of the side preview's pages, 0.6 of their full size.
constexpr double kPreviewZoom = 0.6;
// Largest file, 8 MiB, that OpenPath reads raw when its template has a mistake; a larger file
// leaves the editor's text as it is.
constexpr qint64 kMaxTemplateBytes = 8 * 1024 * 1024;

// The rich-text view shows the program's own pictures and nothing else a template names: no file
// path and no address is read while a template is edited.
class TemplateTextEdit : public QTextEdit {
  public:
    using QTextEdit::QTextEdit;

  protected:
    // Answers only an image request with a qv: URL whose path has no slash, and looks the name up
    // among the program's resources: qv:logo.png loads :/images/logo.png, while qv:a/b.png or
    // file:x.png fall through to the blank image.
    QVariant loadResource(int type, const QUrl& name) override {
        if (type == QTextDocument::ImageResource && name.scheme() == QStringLiteral("qv") &&
            !name.path().contains(u'/')) {
            const QImage image(QStringLiteral(":/images/%1").arg(name.path()));
            if (!image.isNull()) {
                return image;
            }
        }
        // Every other request, and a name missing from the resources, gets a 1×1 transparent image
        // instead of an empty variant, so the document has a result and does not go on to load the
        // name itself.
        QImage empty(1, 1, QImage::Format_ARGB32);
        empty.fill(Qt::transparent);
        return empty;
    }
};

// Auto-default is off, so Enter typed in the dialog does not press whichever of these buttons last
// had focus.
QPushButton* Button(QWidget* parent, const char* name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

}  // namespace

// The editor starts empty: text arrives only through OpenSetting, the open button or the built-in
// button, and the sample comes from SampleReportData until UseSample replaces it.
TemplateEditor::TemplateEditor(const MessageCatalogue& texts, QString reportName, QString programFolder,
                               QString photoFolder, QWidget* parent)
    : QDialog(parent),
      texts_(texts),
      reportName_(std::move(reportName)),
      programFolder_(std::move(programFolder)),
      photoFolder_(std::move(photoFolder)) {
    setObjectName(QStringLiteral("TemplateEditor"));
    setWindowTitle(texts_.Message(kEditorLine) + QStringLiteral(" - ") + reportName_);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("TemplateEditorTabs"));
    rich_ = new TemplateTextEdit(tabs_);
    rich_->setObjectName(QStringLiteral("TemplateEditorRich"));
    sourceView_ = new QPlainTextEdit(tabs_);
    sourceView_->setObjectName(QStringLiteral("TemplateEditorSource"));
    sourceView_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The rich view is tab 0 and the source view tab 1; shownTab_ starts at 0 to match the rich
    // tab being current.
    tabs_->addTab(rich_, texts_.Message(kEditorLine));
    tabs_->addTab(sourceView_, QStringLiteral("HTML"));

    auto* formatBar = new QHBoxLayout;
    BuildFormatBar(formatBar);

    fields_ = new QListWidget(this);
    fields_->setObjectName(QStringLiteral("TemplateEditorFields"));
    // Offers the named report's expressions; UseSample can replace the list afterwards.
    fields_->addItems(FieldsOfReport(reportName_).Expressions());
    fields_->setMaximumWidth(260);

    previewArea_ = new QScrollArea(this);
    previewArea_->setObjectName(QStringLiteral("TemplateEditorPreview"));
    previewArea_->setAlignment(Qt::AlignHCenter);
    QPushButton* refresh = Button(this, "TemplateEditorRefresh", texts_.Message(kRefreshLine));
    auto* previewPane = new QWidget(this);
    auto* previewLayout = new QVBoxLayout(previewPane);
    previewLayout->setContentsMargins(0, 0, 0, 0);
    QPushButton* fullPreview = Button(this, "TemplateEditorFullPreview", texts_.Message(kFullPreviewLine));
    auto* previewButtons = new QHBoxLayout;
    previewButtons->addWidget(refresh);
    previewButtons->addWidget(fullPreview);
    previewLayout->addLayout(previewButtons);
    previewLayout->addWidget(previewArea_, 1);

    auto* splitter = new QSplitter(this);
    splitter->addWidget(fields_);
    splitter->addWidget(tabs_);
    splitter->addWidget(previewPane);
    // The editor tabs take 3 parts of extra width and the preview 2; the fields list gets none and
    // stays within its 260-pixel cap.
    splitter->setStretchFactor(1, 3);
    splitter->setStretchFactor(2, 2);

    problem_ = new QLabel(this);
    problem_->setObjectName(QStringLiteral("TemplateEditorProblem"));
    problem_->setWordWrap(true);
    problem_->setStyleSheet(QStringLiteral("color: #b00000;"));
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("TemplateEditorStatus"));
    QPushButton* open = Button(this, "TemplateEditorOpen", texts_.Message(kOpenLine));
    QPushButton* builtIn = Button(this, "TemplateEditorBuiltIn", texts_.Message(kBuiltInLine));
    QPushButton* save = Button(this, "TemplateEditorSave", texts_.Message(kSaveLine));
    QPushButton* close = Button(this, "TemplateEditorClose", texts_.Message(kCloseLine));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(status_, 1);
    for (QPushButton* button : {open, builtIn, save, close}) {
        buttons->addWidget(button);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(formatBar);
    layout->addWidget(splitter, 1);
    layout->addWidget(problem_);
    layout->addLayout(buttons);

    previewTimer_ = new QTimer(this);
    previewTimer_->setSingleShot(true);
    previewTimer_->setInterval(kPreviewDelayMs);
    connect(previewTimer_, &QTimer::timeout, this, &TemplateEditor::RefreshPreview);
    // Both views restart the timer. SetTemplateText, LoadRichView and SyncFromVisibleView block
    // these signals while they fill a view, so their own fills do not schedule a second refresh.
    connect(rich_, &QTextEdit::textChanged, previewTimer_, qOverload<>(&QTimer::start));
    connect(sourceView_, &QPlainTextEdit::textChanged, previewTimer_, qOverload<>(&QTimer::start));
    connect(tabs_, &QTabWidget::currentChanged, this, &TemplateEditor::TabChanged);
    connect(fields_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { InsertExpression(item->text()); });
    connect(refresh, &QPushButton::clicked, this, &TemplateEditor::RefreshPreview);
    // The sample check in the report preview: its real pages, printed or saved as a PDF.
    connect(fullPreview, &QPushButton::clicked, this, [this] {
        // Re-renders first so the dialog shows the current text. If the text has a mistake,
        // preview_ keeps the last good render (or stays null before any), and the dialog opens
        // with that or not at all.
        RefreshPreview();
        if (preview_) {
            // The dialog shares ownership of the rendered report, runs modally and takes the
            // report's name as its title.
            ReportPreview(preview_, texts_, reportName_, this).exec();
        }
    });
    connect(open, &QPushButton::clicked, this, &TemplateEditor::OpenFile);
    connect(builtIn, &QPushButton::clicked, this, &TemplateEditor::UseBuiltIn);
    connect(save, &QPushButton::clicked, this, &TemplateEditor::Save);
    // Close only accepts the dialog; nothing is saved.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    // The default question opens a file dialog in the program folder with a .qvr filter;
    // setOpenPathQuestion replaces it.
    askOpenPath_ = [this] {
        return QFileDialog::getOpenFileName(this, texts_.Message(kOpenLine), programFolder_,
                                            QStringLiteral("Quorvel (*.qvr);;All files (*)"));
    };
    resize(1200, 760);
}

TemplateEditor::~TemplateEditor() = default;

// Replaces the offered expressions and the sample source. Starting the timer redraws the preview
// with the new sample after the usual delay.
void TemplateEditor::UseSample(const QStringList& expressions, std::function<ReportData()> sample) {
    fields_->clear();
    fields_->addItems(expressions);
    sample_ = std::move(sample);
    previewTimer_->start();
}

void TemplateEditor::BuildFormatBar(QHBoxLayout* bar) {
    // Makes a checkable button. After it applies its format, focus goes back to the rich view so
    // typing continues in the new format.
    const auto toggle = [this, bar](const char* name, const QString& text, auto apply) {
        QPushButton* button = Button(this, name, text);
        button->setCheckable(true);
        bar->addWidget(button);
        connect(button, &QPushButton::toggled, this, [this, apply](bool on) {
            apply(on);
            rich_->setFocus();
        });
        return button;
    };
    QPushButton* bold = toggle("TemplateEditorBold", QStringLiteral("B"),
                               [this](bool on) { rich_->setFontWeight(on ? QFont::Bold : QFont::Normal); });
    QPushButton* italic =
        toggle("TemplateEditorItalic", QStringLiteral("I"), [this](bool on) { rich_->setFontItalic(on); });
    QPushButton* underline = toggle("TemplateEditorUnderline", QStringLiteral("U"),
                                    [this](bool on) { rich_->setFontUnderline(on); });
    auto* font = new QFontComboBox(this);
    font->setObjectName(QStringLiteral("TemplateEditorFont"));
    bar->addWidget(font);
    auto* size = new QSpinBox(this);
    size->setObjectName(QStringLiteral("TemplateEditorFontSize"));
    // Sizes run from 4 to 96 points, starting at 10. Only bold, italic and underline follow the
    // cursor; the font box and this spin box do not.
    size->setRange(4, 96);
    size->setValue(10);
    bar->addWidget(size);
    connect(font, &QFontComboBox::currentFontChanged, this,
            [this](const QFont& chosen) { rich_->setCurrentFont(chosen); });
    connect(size, qOverload<int>(&QSpinBox::valueChanged), this,
            [this](int points) { rich_->setFontPointSize(points); });

    // Each of the three buttons applies its alignment to the paragraphs under the rich view's
    // cursor.
    const struct {
        const char* name;
        const char* text;
        Qt::Alignment alignment;
    } alignments[] = {{"TemplateEditorAlignLeft", "⯇", Qt::AlignLeft},
                      {"TemplateEditorAlignCentre", "≡", Qt::AlignHCenter},
                      {"TemplateEditorAlignRight", "⯈", Qt::AlignRight}};
    for (const auto& entry : alignments) {
        QPushButton* button = Button(this, entry.name, QString::fromUtf8(entry.text));
        bar->addWidget(button);
        connect(button, &QPushButton::clicked, this,
                [this, alignment = entry.alignment] { rich_->setAlignment(alignment); });
    }
    QPushButton* table = Button(this, "TemplateEditorTable", QStringLiteral("▦"));
    bar->addWidget(table);
    connect(table, &QPushButton::clicked, this, [this] {
        // Inserts a 2×2 table at the cursor, full width, with a collapsed border of 1 and cell
        // padding of 3.
        QTextTableFormat format;
        format.setBorderCollapse(true);
        format.setBorder(1);
        format.setCellPadding(3);
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        rich_->textCursor().insertTable(2, 2, format);
    });
    QPushButton* undo = Button(this, "TemplateEditorUndo", QStringLiteral("↶"));
    QPushButton* redo = Button(this, "TemplateEditorRedo", QStringLiteral("↷"));
    bar->addWidget(undo);
    bar->addWidget(redo);
    bar->addStretch(1);
    // Undo and redo go to the visible tab's own history; the two views keep separate ones.
    connect(undo, &QPushButton::clicked, this,
            [this] { tabs_->currentWidget() == rich_ ? rich_->undo() : sourceView_->undo(); });
    connect(redo, &QPushButton::clicked, this,
            [this] { tabs_->currentWidget() == rich_ ? rich_->redo() : sourceView_->redo(); });
    // The switches show the format at the cursor.
    connect(rich_, &QTextEdit::currentCharFormatChanged, this,
            [bold, italic, underline](const QTextCharFormat& format) {
                // The blockers stop setChecked from emitting toggled, which would otherwise apply
                // the format back onto the cursor.
                const QSignalBlocker blockBold(bold), blockItalic(italic), blockUnderline(underline);
                // Compares with >=, so weights heavier than Bold also check the bold switch.
                bold->setChecked(format.fontWeight() >= QFont::Bold);
                italic->setChecked(format.fontItalic());
                underline->setChecked(format.fontUnderline());
            });
}

// Trims the setting first. An empty setting gives the built-in template; a setting naming no
// existing file gives the built-in template plus a status naming the setting; otherwise the file
// is opened.
void TemplateEditor::OpenSetting(const QString& setting) {
    setting_ = setting.trimmed();
    if (setting_.isEmpty()) {
        UseBuiltIn();
        return;
    }
    // The path the setting names, built with the program folder.
    const QString path = ProgramFolderFilePath(setting_, programFolder_);
    if (!QFileInfo::exists(path)) {
        UseBuiltIn();
        status_->setText(texts_.Message(kNotFoundLine) + u' ' + setting_);
        return;
    }
    OpenPath(path);
}

void TemplateEditor::OpenFile() {
    // With no question set, or a cancelled dialog returning an empty path, nothing changes.
    const QString path = askOpenPath_ ? askOpenPath_() : QString();
    if (!path.isEmpty()) {
        OpenPath(path);
    }
}

// A file with a mistake in it is opened all the same, so that the person can mend it; a file that
// cannot be read leaves the text in the editor as it is.
void TemplateEditor::OpenPath(const QString& path) {
    ReportTemplate read;
    const auto problem = LoadTemplateFile(path, read);
    if (problem && problem->line == 0) {
        ShowProblem(problem->Text());
        return;
    }
    QString text = read.html;
    // A problem with a line number means the template itself is wrong, so the raw file is read
    // again as UTF-8 and shown in place of read.html.
    if (problem) {
        QFile file(path);
        // The size is checked before opening. A file over 8 MiB, or one that does not open, shows
        // only the problem.
        if (file.size() > kMaxTemplateBytes || !file.open(QIODevice::ReadOnly)) {
            ShowProblem(problem->Text());
            return;
        }
        text = QString::fromUtf8(file.readAll());
    }
    // Even a file with a mistake becomes the setting and the source name, so later messages and
    // saves refer to it.
    setting_ = ProgramFolderFileSetting(path, programFolder_);
    sourceName_ = path;
    // For a faulty file, SetTemplateText parses again, shows the mistake and moves to the source
    // tab; the status line still shows the path.
    SetTemplateText(text);
    status_->setText(QDir::toNativeSeparators(path));
}

void TemplateEditor::UseBuiltIn() {
    // When the report has no built-in template, nothing changes.
    if (const auto builtIn = BuiltInTemplate(reportName_)) {
        sourceName_ = builtIn->name;
        SetTemplateText(builtIn->html);
    }
}

// Sets source_ before either view is filled, because LoadRichView and RefreshPreview both read it
// rather than the views. The preview is refreshed at once, without waiting for the timer.
void TemplateEditor::SetTemplateText(const QString& text) {
    source_ = text;
    {
        const QSignalBlocker blocker(sourceView_);
        sourceView_->setPlainText(source_);
    }
    // Cleared so that TabChanged does not treat the freshly loaded text as an edit and reload the
    // rich view again.
    sourceView_->document()->setModified(false);
    LoadRichView();
    RefreshPreview();
}

// The rich view is filled from the source; a source with a mistake keeps the person in the source
// view with the mistake shown.
void TemplateEditor::LoadRichView() {
    ReportTemplate parsed;
    // On a mistake the rich view keeps its previous content and only the source view holds the new
    // text.
    if (const auto problem = ParseTemplate(sourceName_, source_, parsed)) {
        ShowProblem(problem->Text());
        tabs_->setCurrentWidget(sourceView_);
        return;
    }
    // Kept aside and handed back to FromRichTextHtml when the rich view's edits are written into
    // the source.
    pageSettings_ = PageSettingsElement(source_);
    {
        const QSignalBlocker blocker(rich_);
        // Signals are blocked so this fill does not start the timer. The modified flag is then
        // cleared, so only the person's edits mark the rich view as changed.
        rich_->setHtml(ToRichTextHtml(source_));
    }
    rich_->document()->setModified(false);
}

// Brings the source text up to date with the view the person works in.
void TemplateEditor::SyncFromVisibleView() {
    // Tests shownTab_, not the current index: when called from TabChanged the current index is
    // already the new tab, while shownTab_ still names the tab being left.
    if (shownTab_ == tabs_->indexOf(sourceView_)) {
        // The source view is copied whether or not it was modified.
        source_ = sourceView_->toPlainText();
        return;
    }
    // An unedited rich view is left alone, so merely looking at the rich tab never rewrites the
    // source through the HTML round trip.
    if (!rich_->document()->isModified()) {
        return;
    }
    // The page settings go back into the converted text, and the source view is updated with its
    // signals blocked so no extra refresh is scheduled.
    source_ = FromRichTextHtml(rich_->toHtml(), pageSettings_);
    rich_->document()->setModified(false);
    const QSignalBlocker blocker(sourceView_);
    sourceView_->setPlainText(source_);
}

void TemplateEditor::TabChanged(int tab) {
    // Syncs from the tab being left before shownTab_ moves, since the sync reads shownTab_ to know
    // which view to take the text from.
    SyncFromVisibleView();
    shownTab_ = tab;
    // The rich view is reloaded from the source only when entering it after the source view was
    // edited.
    if (tab == tabs_->indexOf(rich_) && sourceView_->document()->isModified()) {
        // Cleared first, marking the edits as taken over, so a later switch does not reload the
        // rich view again.
        sourceView_->document()->setModified(false);
        LoadRichView();
    }
}

// Not const because it first syncs source_ from the visible view.
QString TemplateEditor::templateText() {
    SyncFromVisibleView();
    return source_;
}

void TemplateEditor::RefreshPreview() {
    // Stops a pending timer so a manual or immediate refresh is not followed by a second one.
    previewTimer_->stop();
    SyncFromVisibleView();
    ReportTemplate parsed;
    // On a mistake the old preview and preview_ stay as they are; only the problem label changes.
    if (const auto problem = ParseTemplate(sourceName_, source_, parsed)) {
        ShowProblem(problem->Text());
        return;
    }
    ShowProblem({});
    // The sample from UseSample if one was given, otherwise the report's standard sample.
    const ReportData sample = sample_ ? sample_() : SampleReportData(reportName_);
    // The photo folder is passed as the report's resources.
    preview_ = std::make_shared<RenderedReport>(parsed, sample, ReportResources{photoFolder_});
    auto* pages = new ReportPagesView(*preview_, previewArea_);
    pages->setObjectName(QStringLiteral("TemplateEditorPreviewPages"));
    pages->setZoom(kPreviewZoom);
    previewArea_->setWidget(pages);  // the view of the previous report goes with it
}

QString TemplateEditor::previewText() const {
    return preview_ ? preview_->PlainText() : QString();
}

QString TemplateEditor::problemText() const {
    return problem_->text();
}

void TemplateEditor::ShowProblem(const QString& problem) {
    // An empty problem clears the label; any other is prefixed with message 956.
    problem_->setText(problem.isEmpty() ? QString() : texts_.Message(kProblemLine) + u' ' + problem);
}

// Inserts at the cursor of whichever tab is shown and returns focus there, so typing continues
// after the inserted expression.
void TemplateEditor::InsertExpression(const QString& expression) {
    if (tabs_->currentWidget() == rich_) {
        rich_->textCursor().insertText(expression);
        rich_->setFocus();
    } else {
        sourceView_->insertPlainText(expression);
        sourceView_->setFocus();
    }
}

// A template with a mistake is not saved: the person sees the mistake and keeps the text.
void TemplateEditor::Save() {
    // Parses the synced text; on a mistake nothing is written and the source tab is shown with the
    // mistake.
    SyncFromVisibleView();
    ReportTemplate parsed;
    if (const auto problem = ParseTemplate(sourceName_, source_, parsed)) {
        ShowProblem(problem->Text());
        tabs_->setCurrentWidget(sourceView_);
        return;
    }
    // The name comes from TemplateSaveName with the current setting and report name, and is then
    // turned into a path in the program folder.
    const QString name = TemplateSaveName(setting_, reportName_);
    const QString path = ProgramFolderFilePath(name, programFolder_);
    // The UTF-8 bytes of the source text are written atomically.
    const AtomicWriteResult written = WriteFileAtomically(path, source_.toUtf8());
    if (!written.ok()) {
        // Clears the label, then replaces it with the save failure and the writer's error on a
        // second line, without the message-956 prefix.
        ShowProblem({});
        problem_->setText(texts_.Message(kSaveFailedLine) + u'\n' + written.error);
        return;
    }
    // After a successful write, the setting and source name follow the written file, so later
    // messages and saves refer to it. saved then carries the name as the setting's new value.
    setting_ = name;
    sourceName_ = path;
    status_->setText(texts_.Message(kSavedLine) + u' ' + name);
    emit saved(name);
}

}  // namespace qv
