#pragma once

#include <QFrame>

class QLabel;
class QTimer;

namespace qv {

// The pop-up message that needs no answer: a small frame at the bottom right of its window that
// shows the text (simple HTML) and goes away after the display time, or at a click. A new alert
// replaces the one shown and starts the time again.
class AlertWindow : public QFrame {
    Q_OBJECT
  public:
    explicit AlertWindow(QWidget* window);

    // How long an alert stays, in milliseconds (at least one second).
    void setDisplayTime(int ms);
    int displayTime() const;
    QString text() const;

    void ShowAlert(const QString& text);

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void PlaceInWindow();

    QLabel* label_ = nullptr;
    QTimer* timer_ = nullptr;
};

}  // namespace qv
