/*
 * Shows the emulated customer display's two lines in a frameless, always-on-top tool window that
 * follows the screen object. The constructor builds two plain-text labels in a fixed-pitch font
 * and widens them to the display's column count. It then shows the screen's current lines and
 * connects LinesChanged to ShowLines and ShowRequested to BringUp. Pressing and dragging with the
 * left button moves the window, keeping the offset taken at the press.
 */
#include "ui/devices/customer_display_window.h"

#include <QFontDatabase>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "checks/devices/customer_display_screen.h"

namespace qv {

namespace {

constexpr int kFontPointSize = 26;

QLabel* MakeLine(const QString& objectName, const QFont& font, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    // Labels take no text interaction, so a press on a line falls through to the window's own
    // handlers and starts a drag.
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

}  // namespace

CustomerDisplayWindow::CustomerDisplayWindow(const CustomerDisplayScreen& screen, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("CustomerDisplayWindow"));
    setWindowTitle(QStringLiteral("Дисплей покупателя"));
    // Light characters on a dark glass, as on a vacuum-fluorescent customer display.
    setStyleSheet(
        QStringLiteral("#CustomerDisplayWindow { background-color: #101410; }"
                       "QLabel { color: #7CFFB0; }"));
    setAttribute(Qt::WA_StyledBackground);

    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPointSize(kFontPointSize);

    upper_ = MakeLine(QStringLiteral("CustomerDisplayUpperLine"), font, this);
    lower_ = MakeLine(QStringLiteral("CustomerDisplayLowerLine"), font, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(2);
    layout->addWidget(upper_);
    layout->addWidget(lower_);

    const QFontMetrics metrics(font);
    // In a fixed-pitch font every character is as wide as 'W', so a full row of kColumns
    // characters fits and the window does not change width as the text changes.
    const int lineWidth =
        metrics.horizontalAdvance(QString(CustomerDisplayScreen::kColumns, QLatin1Char('W')));
    upper_->setMinimumWidth(lineWidth);
    lower_->setMinimumWidth(lineWidth);

    // The current lines are shown before connecting, so the window is not blank until the screen's
    // next change.
    ShowLines(screen.Line(0), screen.Line(1));
    connect(&screen, &CustomerDisplayScreen::LinesChanged, this, &CustomerDisplayWindow::ShowLines);
    connect(&screen, &CustomerDisplayScreen::ShowRequested, this, &CustomerDisplayWindow::BringUp);
    // Sized once, after the labels have their text and minimum widths.
    adjustSize();
}

QString CustomerDisplayWindow::UpperLine() const {
    return upper_->text();
}

QString CustomerDisplayWindow::LowerLine() const {
    return lower_->text();
}

void CustomerDisplayWindow::ShowLines(const QString& upper, const QString& lower) {
    upper_->setText(upper);
    lower_->setText(lower);
}

void CustomerDisplayWindow::BringUp() {
    show();
    raise();
}

void CustomerDisplayWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // The cursor's distance from the window's top-left corner at the moment of the press.
        dragOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
    }
    QWidget::mousePressEvent(event);
}

void CustomerDisplayWindow::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) {
        // Keeping the saved offset moves the window with the cursor instead of jumping its corner
        // to it.
        move(event->globalPosition().toPoint() - dragOffset_);
    }
    QWidget::mouseMoveEvent(event);
}

}  // namespace qv
