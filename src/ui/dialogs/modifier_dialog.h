#pragma once

#include <QDialog>
#include <optional>

#include "hall/orders/modifier_list.h"
#include "model/hall_prompts.h"
#include "model/user_prompts.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace qv {

class Terminal;
struct AListModif;

// The modifier window (`TAForm11`): the terminal's modifiers with their position and text, an edit
// to add new ones, and the buttons "Добавить" (also Enter in the edit), "Удалить", "Применить".
// A click shows a row's text and remembers the row for the next opening; dragging a row onto
// another moves it; a header click sorts. "Применить" or a double click chooses; Esc closes.
class ModifierDialog : public QDialog {
    Q_OBJECT
  public:
    // Opens on `rememberedRow` when the list has it.
    ModifierDialog(Terminal& terminal, int rememberedRow, QWidget* parent = nullptr);

    const std::optional<ModifierChoice>& choice() const { return choice_; }
    // The row last clicked, for the next opening; -1 for none.
    int rememberedRow() const { return rememberedRow_; }

    // Shows the window modally; `rememberedRow` is read and updated.
    static std::optional<ModifierChoice> Ask(Terminal& terminal, int& rememberedRow, QWidget* parent);

    // The actions of the buttons, the list's drag and its header.
    void AddTyped();
    void RemoveCurrent();
    void ChooseRow(int row);
    void MoveRow(int from, int to);
    void SortBy(int column);

  private:
    void applyCaptions();
    void fillList(int selectRow);
    int currentRow() const;
    int rowOf(const AListModif* modifier) const;

    Terminal& terminal_;
    int rememberedRow_ = -1;
    ModifierSortState sortState_;
    std::optional<ModifierChoice> choice_;
    QTreeWidget* list_ = nullptr;
    QLabel* label_ = nullptr;
    QLineEdit* edit_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* remove_ = nullptr;
    QPushButton* apply_ = nullptr;
};

}  // namespace qv
