#pragma once

#include <QFont>
#include <QListWidget>

class QLabel;
class QToolButton;

namespace qv {

// Space above and below the text of a caption, and of a list row sized from its font.
inline constexpr int kCaptionPadding = 4;

// A list of the menu panel with its caption drawn above the rows (`ListBox1`, `ListBox2`). The
// caption is the list's "text", so the catalogue's captions reach it by the list's own name. At the
// right end of the caption the list carries two small buttons, up and down, for touch screens
// without a keyboard; they are hidden until asked for, and what they do is the owner's.
class CaptionedList : public QListWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ caption WRITE setCaption)
  public:
    explicit CaptionedList(QWidget* parent = nullptr);

    QString caption() const;
    void setCaption(const QString& text);
    // The caption's font; a caption too wide for the list shows on two lines, and in a smaller font
    // when one of its words is still too wide, so no caption is ever cut.
    void setCaptionFont(const QFont& font);
    int captionHeight() const;

    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }
    void setStepButtonsVisible(bool visible);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void PlaceCaption();
    void FitCaption(int width);

    QLabel* caption_;
    QFont captionFont_;  // as set; the label may show it smaller to fit
    QToolButton* up_;
    QToolButton* down_;
};

}  // namespace qv
