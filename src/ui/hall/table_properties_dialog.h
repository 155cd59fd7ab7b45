#pragma once

#include <QDialog>

#include "model/types.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QToolButton;
class QTreeWidget;

namespace qv {

class Terminal;

// The properties of the board's tables: a list of every table with its name, staff member and
// discount, painted in the table's colour, and the editors of the chosen table's name, colour,
// discount, staff member and note. "Применить" keeps them in the table's record.
class TablePropertiesDialog : public QDialog {
    Q_OBJECT
  public:
    TablePropertiesDialog(Terminal& terminal, QWidget* parent = nullptr);

    // Fills the list afresh and opens the dialog on the first table.
    void ShowTables();
    // Fills the list with every board table and selects `tableIndex` when it is one of them.
    void FillList(int tableIndex);
    // Shows the properties of a table in the editors.
    void ChooseTable(int tableIndex);
    int chosenTable() const { return chosenTable_; }
    // The colour the editors hold; 0 for none.
    void setChosenColour(TColor colour);
    TColor chosenColour() const { return colour_; }
    // Stores what the editors hold into the chosen table.
    bool ApplyChosen();

  private:
    void PickColour();
    void ShowColour();

    Terminal& terminal_;
    int chosenTable_ = -1;
    TColor colour_ = 0;
    QTreeWidget* list_ = nullptr;
    QLineEdit* name_ = nullptr;
    QPushButton* colourButton_ = nullptr;
    QToolButton* noColourButton_ = nullptr;
    QSpinBox* discount_ = nullptr;
    QComboBox* staff_ = nullptr;
    QPlainTextEdit* note_ = nullptr;
    QPushButton* apply_ = nullptr;
};

}  // namespace qv
