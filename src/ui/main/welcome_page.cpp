/*
 * Lays out three centred labels between stretches and paints the background itself. The background
 * is the picture scaled to cover the page, or a dark gradient when there is none. The labels let
 * mouse events through, so a left-button release anywhere on the page emits touched.
 */
#include "ui/main/welcome_page.h"

#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace qv {

namespace {
QLabel* MakeLabel(QWidget* parent, const char* name, int pointSize, bool bold) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);  // the page takes every touch
    QFont font = label->font();
    font.setPointSize(pointSize);
    font.setBold(bold);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    return label;
}
}  // namespace

WelcomePage::WelcomePage(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    // The 2 : 3 stretches hold the title and greeting above the middle and push the hint down to
    // 24 pixels above the edge.
    layout->addStretch(2);
    title_ = MakeLabel(this, "Label_Priv1", 36, true);
    greeting_ = MakeLabel(this, "Label_Priv2", 22, false);
    hint_ = MakeLabel(this, "Label_Priv3", 14, false);
    layout->addWidget(title_);
    layout->addWidget(greeting_);
    layout->addStretch(3);
    layout->addWidget(hint_);
    layout->addSpacing(24);
    title_->setText(QStringLiteral("Quorvel"));
}

void WelcomePage::setPicture(const QString& fileName) {
    // A file that cannot be loaded also gives a null pixmap, so the gradient is painted instead.
    picture_ = fileName.isEmpty() ? QPixmap() : QPixmap(fileName);
    update();
}

void WelcomePage::setTitle(const QString& text) { title_->setText(text); }

void WelcomePage::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        emit touched();
    }
    QWidget::mouseReleaseEvent(event);
}

void WelcomePage::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    if (!picture_.isNull()) {
        // Scaling by expanding covers both sides and centres the overflow: an 800x600 picture on a
        // 1000x600 page becomes 1000x750 and is drawn at y = -75.
        const QPixmap scaled = picture_.scaled(size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        painter.drawPixmap((width() - scaled.width()) / 2, (height() - scaled.height()) / 2, scaled);
        return;
    }
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0.0, QColor(0x2b, 0x4a, 0x6f));
    gradient.setColorAt(1.0, QColor(0x12, 0x1e, 0x2e));
    painter.fillRect(rect(), gradient);
}

}  // namespace qv
