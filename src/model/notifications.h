#pragma once

#include <QObject>
#include <QString>

namespace qv {

// What changed in a terminal's state, for the screens to redraw. Commands emit, widgets listen.
class TerminalNotifications : public QObject {
    Q_OBJECT

  public:
    explicit TerminalNotifications(QObject* parent = nullptr);

  signals:
    void tableChanged(int tableIndex);  // one table's button and orders
    void orderViewChanged();            // the current order's lines and totals
    void payingTotal(double total);     // the total of the order being paid, shown beside it
    void menuChanged();                 // dish types and dishes
    void kitchenOrdersCleared();        // every kitchen-screen panel is to be hidden
    void alert(const QString& text);    // a pop-up message that needs no answer
    void settingsApplied();
    void catalogueApplied();
};

}  // namespace qv
