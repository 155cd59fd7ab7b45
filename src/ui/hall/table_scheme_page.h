#pragma once

#include <QPoint>
#include <QRect>
#include <QWidget>
#include <vector>

#include "hall/access/hall_sign_in.h"
#include "hall/orders/table_board_layout.h"

class QLabel;
class QPushButton;
class QScrollArea;

namespace qv {

class TableButton;
class TablePropertiesDialog;
class Terminal;

// The freely arranged table scheme (`TabSheet_Stoli`): every table of the board as a button at the
// place kept in its record. A click chooses the table; while the scheme is being arranged, a button is
// dragged to a new place, or resized by its lower right corner, and its place is kept.
class TableSchemePage : public QWidget {
    Q_OBJECT
  public:
    explicit TableSchemePage(Terminal& terminal, QWidget* parent = nullptr);

    // The scheme buttons of the tables the board shows, made the first time and placed where their
    // records say; the buttons of tables beyond the count are hidden.
    void CreateTableButtons();
    // Arranging the scheme, or choosing tables on it.
    void setArranging(bool arranging);
    bool arranging() const { return arranging_; }

    TableButton* tableButton(int tableIndex) const;
    // Takes from a sign-in or sign-out what the board takes: which table buttons may be chosen,
    // and the release of every pressed button and its hint.
    void ApplyAccessPlan(const HallAccessPlan& plan);
    TablePropertiesDialog* propertiesDialog() const { return propertiesDialog_; }

  signals:
    // A table button was clicked to choose its table.
    void tableChosen(const QString& buttonName);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void ApplySettings();
    void RepaintTable(int tableIndex);
    void MarkCurrentTable();
    void FitCanvas();
    bool HandleArrangingEvent(TableButton* button, QEvent* event);

    Terminal& terminal_;
    bool arranging_ = false;
    QWidget* arrangeBar_ = nullptr;
    QLabel* arrangeHint_ = nullptr;
    QPushButton* propertiesButton_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QWidget* canvas_ = nullptr;
    TablePropertiesDialog* propertiesDialog_ = nullptr;
    std::vector<TableButton*> tableButtons_;

    // The button being moved or resized.
    struct Drag {
        TableButton* button = nullptr;
        SchemeGrab grab = SchemeGrab::Move;
        QPoint pressGlobal;
        QRect start;
    } drag_;
};

}  // namespace qv
