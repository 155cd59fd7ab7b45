#pragma once

#include <QAbstractTableModel>
#include <QFont>
#include <QTableView>
#include <array>
#include <vector>

#include "hall/orders/order_view.h"

namespace qv {

class Terminal;

// The rows of the current check as the order list shows them: the texts of every cell, the row
// colours and the total row's font, taken from the order view when it is rebuilt.
class OrderListModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit OrderListModel(QObject* parent = nullptr);

    // Takes the rows of a rebuilt order view.
    void ShowOrderView(const Terminal& terminal, const OrderView& view);
    const std::vector<OrderViewRow>& rows() const { return rows_; }
    int lineCount() const { return lineCount_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;

  private:
    std::vector<OrderViewRow> rows_;
    std::vector<std::array<QString, kOrderColumnCount>> texts_;
    std::vector<QColor> backgrounds_;
    std::array<QString, kOrderColumnCount> titles_;
    int lineCount_ = 0;
    bool totalFontUsed_ = false;
    QFont totalFont_;
};

// The order list of the hall (`ListView3`): the current check's rows, several selectable, the last
// rows kept in sight.
class OrderListView : public QTableView {
    Q_OBJECT
  public:
    explicit OrderListView(QWidget* parent = nullptr);

    OrderListModel* orderModel() const { return model_; }
    // Shows a rebuilt order view and scrolls to its end.
    void ShowOrderView(const Terminal& terminal, const OrderView& view);
    // The settings of the list: its font, grid lines and column widths.
    void ApplySettings(const Terminal& terminal);
    // The width the list needs to show every column up to the amount without cutting a head.
    int WidthToShowTheOrder() const;

  signals:
    // The person changed a column's width.
    void columnWidthChanged(int column, int width);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    // The narrowest a column may be: its head uncut; the name wide enough to read, the money
    // columns wide enough for a sum.
    int ColumnFloor(int column) const;
    // Gives the columns the widths the person chose, each at least its floor; where the columns up
    // to the amount would not all be seen, the name, then the others, give way down to their floors.
    void FitColumns();

    OrderListModel* model_;
    std::array<int, kOrderColumnCount> chosenWidths_{};
    bool applyingWidths_ = false;
};

}  // namespace qv
