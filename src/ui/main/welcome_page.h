#pragma once

#include <QPixmap>
#include <QWidget>

class QLabel;

namespace qv {

// The page shown at start until someone touches it: the establishment's picture (or a calm
// background), its name, a greeting and a hint to touch the screen. Any click on the
// picture or a label counts as the touch.
class WelcomePage : public QWidget {
    Q_OBJECT
public:
    explicit WelcomePage(QWidget* parent = nullptr);

    void setPicture(const QString& fileName);  // empty or unreadable: no picture
    void setTitle(const QString& text);        // establishment name
    bool hasPicture() const { return !picture_.isNull(); }

signals:
    void touched();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
    QLabel* title_ = nullptr;
    QLabel* greeting_ = nullptr;
    QLabel* hint_ = nullptr;
};

}  // namespace qv
