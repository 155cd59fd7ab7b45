#pragma once

#include <QPoint>
#include <QWidget>

class QLabel;

namespace qv {

class CustomerDisplayScreen;

// The customer display on the desktop: a small frameless window, always on top, of two lines of
// 20 characters in a large monospaced font, following the emulated display's screen. It can be
// dragged with the mouse; the display's settings command brings it up.
class CustomerDisplayWindow : public QWidget {
    Q_OBJECT
  public:
    explicit CustomerDisplayWindow(const CustomerDisplayScreen& screen, QWidget* parent = nullptr);

    QString UpperLine() const;
    QString LowerLine() const;

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    void ShowLines(const QString& upper, const QString& lower);
    void BringUp();

    QLabel* upper_;
    QLabel* lower_;
    QPoint dragOffset_;
};

}  // namespace qv
