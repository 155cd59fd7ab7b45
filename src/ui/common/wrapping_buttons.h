#pragma once

#include <QCheckBox>
#include <QPushButton>

class QFontMetrics;

namespace qv {

// The caption broken between words into lines no wider than `room` pixels; a word wider than the
// room stands on a line of its own.
QString WrapWords(const QString& caption, const QFontMetrics& metrics, int room);
// The widest word of the caption.
QString WidestWord(const QString& caption, const QFontMetrics& metrics);

// A check box whose caption breaks between words onto further lines when its row is narrower
// than the caption, so a long caption in any language is never cut and never widens its page.
// The caption is the `text` property, as the caption table sets it (a text set on the button
// itself is taken as the caption too); the lines shown are made from it for the width the box has.
class WrappingCheckBox : public QCheckBox {
    Q_OBJECT
    Q_PROPERTY(QString text READ caption WRITE setCaption)
  public:
    explicit WrappingCheckBox(const QString& caption, QWidget* parent = nullptr);

    QString caption() const;
    void setCaption(const QString& caption);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    QSize SizeFor(const QString& text) const;
    void Rewrap();

    mutable QString caption_;
    QString shown_;  // what this box last put on its button; any other text was set from outside
};

// The same for a push button: a link of a list of reports, whose caption may run long.
class WrappingPushButton : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(QString text READ caption WRITE setCaption)
  public:
    explicit WrappingPushButton(QWidget* parent = nullptr);

    QString caption() const;
    void setCaption(const QString& caption);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    QSize SizeFor(const QString& text) const;
    void Rewrap();

    mutable QString caption_;
    QString shown_;
};

}  // namespace qv
