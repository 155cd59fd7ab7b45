#pragma once

#include <QAbstractButton>

#include "hall/orders/table_board.h"

namespace qv {

// One table button of the board or of the scheme: the table's caption on the table's colour, in the
// colour of the table's state. The caption shrinks to fit the button rather than being cut.
class TableButton : public QAbstractButton {
    Q_OBJECT
  public:
    TableButton(int tableIndex, TableButtonKind kind, QWidget* parent = nullptr);

    int tableIndex() const { return tableIndex_; }
    // Shows the table as the board rules say.
    void ShowLook(const TableButtonLook& look);
    const TableButtonLook& look() const { return look_; }
    // The caption's font size in pixels before any reduction.
    void setCaptionPixelSize(int pixels);
    // Unpressed (also as the pressed button of an exclusive group) and without its hint.
    void Release();

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QFont CaptionFont() const;

    int tableIndex_;
    TableButtonLook look_;
    int captionPixelSize_ = 16;
};

}  // namespace qv
