/*
 * Shows an order as a table. OrderListModel keeps the rows of an OrderView with their texts and
 * backgrounds computed once per refill. OrderListView displays it, spans the caption of discount,
 * service and total rows across the columns up to the price, and fits column widths to the
 * viewport. Widths the person drags are kept in chosenWidths_ and reported through
 * columnWidthChanged, while widths the view sets itself are ignored through applyingWidths_.
 * ApplySettings seeds the chosen widths from the stored ones, and FitColumns then shrinks columns
 * in kGivingWay order when the columns up to the amount do not fit.
 */
#include "ui/hall/order_list_view.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

#include "hall/orders/table_board_layout.h"
#include "model/font_choice.h"
#include "model/terminal.h"

namespace qv {

namespace {

// Columns 0 through Amount must stay on screen; only these count as needed when fitting.
constexpr int kLastNeededColumn = static_cast<int>(OrderColumn::Amount);
// Minimum width of the name column, in pixels.
constexpr int kNameFloor = 120;
// Horizontal padding added to the width of the sample amount text.
constexpr int kCellMargins = 12;
// The order in which the columns up to the amount give way when they do not fit.
constexpr OrderColumn kGivingWay[] = {OrderColumn::Name,     OrderColumn::Price,    OrderColumn::Amount,
                                      OrderColumn::Quantity, OrderColumn::Portions, OrderColumn::Number};

// Quantity and responsible are centred, portions and money columns are right-aligned, and any
// other column is left-aligned.
Qt::Alignment ColumnAlignment(int column) {
    switch (static_cast<OrderColumn>(column)) {
        case OrderColumn::Quantity:
        case OrderColumn::Responsible:
            return Qt::AlignCenter;
        case OrderColumn::Portions:
        case OrderColumn::Price:
        case OrderColumn::Amount:
            return Qt::AlignRight | Qt::AlignVCenter;
        default:
            return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

}  // namespace

OrderListModel::OrderListModel(QObject* parent) : QAbstractTableModel(parent) {}

void OrderListModel::ShowOrderView(const Terminal& terminal, const OrderView& view) {
    const Settings& s = terminal.settings;
    beginResetModel();
    // Texts and backgrounds are built in parallel with rows_ inside the reset, so data() only
    // indexes them.
    rows_ = view.rows;
    lineCount_ = view.lineCount;
    texts_.clear();
    backgrounds_.clear();
    texts_.reserve(rows_.size());
    backgrounds_.reserve(rows_.size());
    for (const OrderViewRow& row : rows_) {
        texts_.push_back(OrderRowTexts(terminal, row));
        backgrounds_.push_back(OrderRowBackground(s, row));
    }
    // The total row stands out in the total-line font unless the skin's fonts are used.
    totalFontUsed_ = s.CheckBox_VidItogSum && !s.Check_IspFontUmolt;
    totalFont_ = ToQFont(s.FontD);
    endResetModel();
}

int OrderListModel::rowCount(const QModelIndex& parent) const {
    // A flat table: only the invisible root has rows, and likewise columns.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int OrderListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kOrderColumnCount;
}

QVariant OrderListModel::data(const QModelIndex& index, int role) const {
    // Out-of-range cells give an empty QVariant for every role.
    if (!index.isValid() || index.row() >= static_cast<int>(rows_.size()) ||
        index.column() >= kOrderColumnCount) {
        return {};
    }
    const std::size_t row = static_cast<std::size_t>(index.row());
    // The caption of a discount, service or total row is shown across the cells left of the amount,
    // flush right, so it is never cut to the width of the price column.
    const bool spanned = rows_[row].kind != OrderViewRowKind::Line && index.column() == 0;
    switch (role) {
        case Qt::DisplayRole:
            if (spanned) {
                // The spanned cell takes its text from the Price entry of the row's texts.
                return texts_[row][static_cast<std::size_t>(OrderColumn::Price)];
            }
            return texts_[row][static_cast<std::size_t>(index.column())];
        case Qt::TextAlignmentRole:
            if (spanned) {
                return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
            }
            return QVariant::fromValue(ColumnAlignment(index.column()));
        case Qt::BackgroundRole:
            // An invalid colour gives no background role, so the view's own background is used.
            return backgrounds_[row].isValid() ? QVariant(backgrounds_[row]) : QVariant();
        case Qt::FontRole:
            if (totalFontUsed_ && rows_[row].kind == OrderViewRowKind::Total) {
                return totalFont_;
            }
            return {};
        default:
            return {};
    }
}

QVariant OrderListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= kOrderColumnCount) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return titles_[static_cast<std::size_t>(section)];
    }
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(ColumnAlignment(section));
    }
    return {};
}

bool OrderListModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                                   int role) {
    // Only horizontal titles in range, for the edit or display role, are stored; headerDataChanged
    // then makes the view refit its columns.
    if (orientation != Qt::Horizontal || section < 0 || section >= kOrderColumnCount ||
        (role != Qt::EditRole && role != Qt::DisplayRole)) {
        return false;
    }
    titles_[static_cast<std::size_t>(section)] = value.toString();
    emit headerDataChanged(orientation, section, section);
    return true;
}

OrderListView::OrderListView(QWidget* parent) : QTableView(parent), model_(new OrderListModel(this)) {
    setObjectName(QStringLiteral("ListView3"));
    setModel(model_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(true);
    // A resize by the person updates chosenWidths_ and is reported. Resizes made by FitColumns run
    // while applyingWidths_ is set and are ignored, so fitting never overwrites the chosen widths.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int width) {
        if (!applyingWidths_) {
            if (column >= 0 && column < kOrderColumnCount) {
                chosenWidths_[static_cast<std::size_t>(column)] = width;
            }
            emit columnWidthChanged(column, width);
        }
    });
    // A head in another language may need another width.
    connect(model_, &QAbstractItemModel::headerDataChanged, this, &OrderListView::FitColumns);
}

void OrderListView::ShowOrderView(const Terminal& terminal, const OrderView& view) {
    model_->ShowOrderView(terminal, view);
    // Old spans are cleared first because the row kinds can differ from the previous order.
    clearSpans();
    // Spans cover columns 0 through Price, which is Price + 1 columns.
    const int captionColumns = static_cast<int>(OrderColumn::Price) + 1;
    for (int row = 0; row < static_cast<int>(view.rows.size()); ++row) {
        const OrderViewRowKind kind = view.rows[static_cast<std::size_t>(row)].kind;
        if (kind == OrderViewRowKind::Discount || kind == OrderViewRowKind::Service ||
            kind == OrderViewRowKind::Total) {
            setSpan(row, 0, 1, captionColumns);
        }
    }
    // The newest rows sit at the bottom, so the view scrolls there after each refill.
    scrollToBottom();
}

void OrderListView::ApplySettings(const Terminal& terminal) {
    const Settings& s = terminal.settings;
    // With Check_IspFontUmolt set, the view's font is left as it is; otherwise FontC is used with
    // its Si raised to at least 8.
    if (!s.Check_IspFontUmolt) {
        TFon orderFont = s.FontC;
        orderFont.Si = std::max<std::int32_t>(orderFont.Si, 8);
        setFont(ToQFont(orderFont));
    }
    setShowGrid(s.CheckBox_IspGridLine);
    // Rows tall enough for a finger.
    verticalHeader()->setDefaultSectionSize(
        std::max(fontMetrics().height() + 10, kMinTouchButtonSize * 3 / 4));
    for (int column = 0; column < kOrderColumnCount; ++column) {
        const int width = s.OrderEditColumnWidths[static_cast<std::size_t>(column)];
        // A stored width of 0 or less keeps the column's current width.
        chosenWidths_[static_cast<std::size_t>(column)] = width > 0 ? width : columnWidth(column);
    }
    FitColumns();
}

// The narrowest width a column may take is at least the header's size hint and the title text plus
// header margins on both sides. The name column is at least 120, and price and amount are at least
// as wide as the sample text plus 12.
int OrderListView::ColumnFloor(int column) const {
    const QHeaderView* header = horizontalHeader();
    const QString title = model_->headerData(column, Qt::Horizontal).toString();
    const int headMargins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    int floor = std::max(header->sectionSizeHint(column),
                         header->fontMetrics().horizontalAdvance(title) + headMargins);
    switch (static_cast<OrderColumn>(column)) {
        case OrderColumn::Name:
            floor = std::max(floor, kNameFloor);
            break;
        case OrderColumn::Price:
        case OrderColumn::Amount:
            floor =
                std::max(floor, fontMetrics().horizontalAdvance(QStringLiteral("99 999,99")) + kCellMargins);
            break;
        default:
            break;
    }
    return floor;
}

int OrderListView::WidthToShowTheOrder() const {
    // Frame on both sides, a scroll bar, and the floors of columns 0 through Amount: the least
    // width that shows the order.
    int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    for (int column = 0; column <= kLastNeededColumn; ++column) {
        width += ColumnFloor(column);
    }
    return width;
}

// Each column starts at the larger of its chosen width and its floor. When the columns up to
// Amount need more than the room, the excess is taken from columns in kGivingWay order, each down
// to its floor at most. Needing 700 in 600 of room leaves 100 excess: Name at 200 with a floor of
// 120 gives 80, then Price gives the remaining 20.
void OrderListView::FitColumns() {
    std::array<int, kOrderColumnCount> widths{};
    int needed = 0;
    for (int column = 0; column < kOrderColumnCount; ++column) {
        const auto c = static_cast<std::size_t>(column);
        widths[c] = std::max(chosenWidths_[c], ColumnFloor(column));
        if (column <= kLastNeededColumn) {
            needed += widths[c];
        }
    }
    // Room for a vertical scroll bar is kept, so that a long order does not push the amount out.
    const int room = maximumViewportSize().width() - verticalScrollBar()->sizeHint().width();
    // With no positive room, for example before the first layout, nothing is shrunk.
    int excess = room > 0 ? needed - room : 0;
    for (const OrderColumn column : kGivingWay) {
        if (excess <= 0) {
            break;
        }
        const auto c = static_cast<std::size_t>(column);
        const int give = std::min(excess, widths[c] - ColumnFloor(static_cast<int>(column)));
        if (give > 0) {
            widths[c] -= give;
            excess -= give;
        }
    }
    // The flag makes the sectionResized handler skip the widths set here.
    applyingWidths_ = true;
    for (int column = 0; column < kOrderColumnCount; ++column) {
        setColumnWidth(column, widths[static_cast<std::size_t>(column)]);
    }
    applyingWidths_ = false;
}

void OrderListView::resizeEvent(QResizeEvent* event) {
    // A new viewport width changes the room, so the columns are fitted again after the base class
    // handles the event.
    QTableView::resizeEvent(event);
    FitColumns();
}

}  // namespace qv
