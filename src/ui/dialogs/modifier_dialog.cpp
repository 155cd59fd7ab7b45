/*
 * Shows the terminal's catalogue modifiers in a two-column list and returns the chosen one's text
 * and ID. Every change (adding, removing, dragging, sorting) is made on
 * `terminal_.catalogue.ModifierList` through the modifier-list functions, and then `fillList`
 * rebuilds all rows from that list, so a row's index is always its index in the catalogue.
 * `rememberedRow_` follows the last row clicked, added, moved or chosen; `Ask` hands it back to
 * the caller for the next opening, even when the window was closed without a choice. Captions come
 * from the terminal's message lines where those are not empty.
 */
#include "ui/dialogs/modifier_dialog.h"

#include <QDropEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <utility>

#include "model/font_choice.h"
#include "model/terminal.h"

namespace qv {

namespace {

constexpr int kMinButtonHeight = 48;  // big enough for a finger
constexpr int kMinListFontSize = 8;
constexpr int kPositionColumnWidth = 80;
// Passed to `setMaxLength` on the edit, so typing stops at 99 characters.
constexpr int kModifierLimit = 99;  // the longest modifier the files keep

// Catalogue message lines read by `applyCaptions`; the texts shown in the constructor stay when a
// line comes back empty.
constexpr int kCaptionLine = 838;         // "Модификаторы"
constexpr int kLabelLine = 840;           // "Модификатор"
constexpr int kPositionColumnLine = 834;  // "№ модиф."
constexpr int kAddLine = 203;             // "Добавить"
constexpr int kRemoveLine = 205;          // "Удалить"
constexpr int kApplyLine = 261;           // "Ввести"

// The list of modifiers: a row dropped onto another is handed to the window to move, so the
// terminal's list and the rows shown never part.
class ModifierListView final : public QTreeWidget {
  public:
    ModifierListView(std::function<void(int, int)> moveRow, QWidget* parent)
        : QTreeWidget(parent), moveRow_(std::move(moveRow)) {
        setDragDropMode(QAbstractItemView::InternalMove);
        setSelectionMode(QAbstractItemView::SingleSelection);
        setRootIsDecorated(false);
        setSortingEnabled(false);
    }

  protected:
    // The dragged row is the current one, because the list allows one selection. `to` is -1 when
    // the drop point has no row under it, and `MoveModifier` decides what that means.
    void dropEvent(QDropEvent* event) override {
        const int from = indexOfTopLevelItem(currentItem());
        QTreeWidgetItem* target = itemAt(event->position().toPoint());
        const int to = target != nullptr ? indexOfTopLevelItem(target) : -1;
        // The view must not move its own items: the list is rebuilt from the terminal's.
        event->setDropAction(Qt::IgnoreAction);
        event->accept();
        if (from >= 0) {
            // Goes to `MoveRow`, which moves the entry in the terminal's list and rebuilds the
            // rows.
            moveRow_(from, to);
        }
    }

  private:
    std::function<void(int, int)> moveRow_;
};

}  // namespace

ModifierDialog::ModifierDialog(Terminal& terminal, int rememberedRow, QWidget* parent)
    : QDialog(parent), terminal_(terminal), rememberedRow_(rememberedRow) {
    setObjectName(QStringLiteral("TAForm11"));
    setWindowTitle(QStringLiteral("Модификаторы"));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    list_ = new ModifierListView([this](int from, int to) { MoveRow(from, to); }, this);
    list_->setObjectName(QStringLiteral("ListView_Modif"));
    list_->setColumnCount(2);
    list_->setHeaderLabels({QStringLiteral("№"), QStringLiteral("Модификатор")});
    list_->setColumnWidth(0, kPositionColumnWidth);
    list_->header()->setSectionsClickable(true);
    list_->header()->setSortIndicatorShown(false);
    // Unless `Check_IspFontUmolt` is set, the list takes the `FontC` font, raised to at least 8
    // points so it stays readable.
    const Settings& s = terminal_.settings;
    if (!s.Check_IspFontUmolt) {
        TFon orderFont = s.FontC;
        orderFont.Si = std::max<std::int32_t>(orderFont.Si, kMinListFontSize);
        list_->setFont(ToQFont(orderFont));
    }
    layout->addWidget(list_);

    label_ = new QLabel(QStringLiteral("Модификатор"), this);
    label_->setObjectName(QStringLiteral("Label_Modif"));
    layout->addWidget(label_);
    edit_ = new QLineEdit(this);
    edit_->setObjectName(QStringLiteral("Edit_Modif"));
    edit_->setMaxLength(kModifierLimit);
    edit_->setMinimumHeight(kMinButtonHeight);
    label_->setBuddy(edit_);
    layout->addWidget(edit_);

    auto* buttons = new QHBoxLayout;
    add_ = new QPushButton(QStringLiteral(" Добавить"), this);
    add_->setObjectName(QStringLiteral("Button_DobModif"));
    remove_ = new QPushButton(QStringLiteral(" Удалить"), this);
    remove_->setObjectName(QStringLiteral("Button_UdalModif"));
    apply_ = new QPushButton(QStringLiteral(" Применить"), this);
    apply_->setObjectName(QStringLiteral("Button_PrimModif"));
    for (QPushButton* button : {add_, remove_, apply_}) {
        button->setAutoDefault(false);
        button->setMinimumHeight(kMinButtonHeight);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);

    connect(add_, &QPushButton::clicked, this, &ModifierDialog::AddTyped);
    connect(remove_, &QPushButton::clicked, this, &ModifierDialog::RemoveCurrent);
    // Chooses the current row. With nothing selected, `currentRow` is -1 and `ChooseRow` ignores
    // it.
    connect(apply_, &QPushButton::clicked, this, [this] { ChooseRow(currentRow()); });
    connect(edit_, &QLineEdit::returnPressed, this, [this] {
        // With touch control and the on-screen keyboard, Enter belongs to that keyboard.
        if (!(terminal_.settings.CheckBox_IspSensor && terminal_.settings.CheckBox_EkranKL)) {
            AddTyped();
        }
    });
    connect(list_, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { ChooseRow(list_->indexOfTopLevelItem(item)); });
    connect(list_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        // The current item becomes null while the list is cleared.
        if (item == nullptr) {
            return;
        }
        rememberedRow_ = list_->indexOfTopLevelItem(item);
        edit_->setText(item->text(1));
    });
    // Header clicks are routed here because `setSortingEnabled(false)` keeps the view from sorting
    // itself. Only the order in the terminal's list counts.
    connect(list_->header(), &QHeaderView::sectionClicked, this, &ModifierDialog::SortBy);

    applyCaptions();
    // Fills the list after the captions are set, and selects the remembered row when it is in
    // range.
    fillList(rememberedRow_);
}

void ModifierDialog::applyCaptions() {
    // Applies a catalogue line only when its text is not empty. The buttons get a leading space,
    // matching their built-in captions.
    const auto apply = [this](int line, const std::function<void(const QString&)>& put) {
        const QString text = terminal_.Message(line);
        if (!text.isEmpty()) {
            put(text);
        }
    };
    apply(kCaptionLine, [this](const QString& text) { setWindowTitle(text); });
    apply(kLabelLine, [this](const QString& text) {
        label_->setText(text);
        list_->headerItem()->setText(1, text);
    });
    apply(kPositionColumnLine, [this](const QString& text) { list_->headerItem()->setText(0, text); });
    apply(kAddLine, [this](const QString& text) { add_->setText(QLatin1Char(' ') + text); });
    apply(kRemoveLine, [this](const QString& text) { remove_->setText(QLatin1Char(' ') + text); });
    apply(kApplyLine, [this](const QString& text) { apply_->setText(QLatin1Char(' ') + text); });
}

std::optional<ModifierChoice> ModifierDialog::Ask(Terminal& terminal, int& rememberedRow, QWidget* parent) {
    ModifierDialog dialog(terminal, rememberedRow, parent);
    const int result = dialog.exec();
    // Written back whatever the result, so a row clicked before Esc is still the starting row next
    // time.
    rememberedRow = dialog.rememberedRow();
    if (result != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.choice();
}

void ModifierDialog::fillList(int selectRow) {
    // Blocks signals so that clearing and reselecting do not fire `currentItemChanged`, which
    // would overwrite `rememberedRow_` and the edit's text. The edit is set by hand below.
    const QSignalBlocker quiet(list_);
    list_->clear();
    int position = 1;
    for (const auto& modifier : terminal_.catalogue.ModifierList) {
        auto* item = new QTreeWidgetItem(list_);
        // Positions are 1-based: the catalogue's first entry shows as 1.
        item->setText(0, QString::number(position++));
        item->setText(1, modifier->Modif);
        // Rows lose the drop flag so that none can take another as its child, and the list stays
        // flat.
        item->setFlags(item->flags() & ~Qt::ItemIsDropEnabled);
    }
    // An out-of-range row, -1 included, leaves nothing selected and the edit's text as it was.
    if (selectRow >= 0 && selectRow < list_->topLevelItemCount()) {
        QTreeWidgetItem* item = list_->topLevelItem(selectRow);
        list_->setCurrentItem(item);
        list_->scrollToItem(item);
        edit_->setText(item->text(1));
    }
}

int ModifierDialog::currentRow() const {
    return list_->indexOfTopLevelItem(list_->currentItem());
}

// Finds a modifier by object identity, not text, so duplicate texts cannot be confused. Returns -1
// when it is no longer in the list.
int ModifierDialog::rowOf(const AListModif* modifier) const {
    const auto& modifiers = terminal_.catalogue.ModifierList;
    const auto found = std::find_if(modifiers.begin(), modifiers.end(),
                                    [modifier](const auto& entry) { return entry.get() == modifier; });
    return found == modifiers.end() ? -1 : static_cast<int>(found - modifiers.begin());
}

void ModifierDialog::AddTyped() {
    // `AddModifier` gives the new entry's row, or nothing when it refuses the text. In that case
    // the list stays as it was.
    if (const std::optional<int> row = AddModifier(terminal_, edit_->text())) {
        fillList(*row);
        rememberedRow_ = *row;
    }
}

void ModifierDialog::RemoveCurrent() {
    // May be -1; `RemoveModifier` reports whether anything was removed.
    const int row = currentRow();
    if (!RemoveModifier(terminal_, row)) {
        return;
    }
    edit_->clear();
    // Selects the row that followed the removed one, or the new last row. With 5 rows, removing
    // row 4 leaves 4 rows and selects row min(4, 3) = 3. Removing the only row gives -1 and
    // selects nothing.
    const int next = std::min(row, static_cast<int>(terminal_.catalogue.ModifierList.size()) - 1);
    rememberedRow_ = next;
    fillList(next);
}

void ModifierDialog::ChooseRow(int row) {
    // The range check covers -1 from an empty selection and from a double click outside the rows.
    if (row < 0 || row >= static_cast<int>(terminal_.catalogue.ModifierList.size())) {
        return;
    }
    const AListModif& modifier = *terminal_.catalogue.ModifierList[static_cast<std::size_t>(row)];
    choice_ = ModifierChoice{modifier.Modif, modifier.ID};
    rememberedRow_ = row;
    accept();
}

void ModifierDialog::MoveRow(int from, int to) {
    if (from < 0 || from >= static_cast<int>(terminal_.catalogue.ModifierList.size())) {
        return;
    }
    // The pointer is taken before the move, because `to` need not be where the entry ends up, for
    // example when it is -1.
    const AListModif* moved = terminal_.catalogue.ModifierList[static_cast<std::size_t>(from)].get();
    if (MoveModifier(terminal_, from, to)) {
        rememberedRow_ = rowOf(moved);
        fillList(rememberedRow_);
    }
}

void ModifierDialog::SortBy(int column) {
    const int row = currentRow();
    // The current modifier is held by pointer so it can be reselected at its new row after
    // sorting.
    const AListModif* current =
        row >= 0 ? terminal_.catalogue.ModifierList[static_cast<std::size_t>(row)].get() : nullptr;
    // `sortState_` lives as long as the window and is handed to every sort. Column 0 sorts by ID,
    // any other column by text.
    SortModifiers(terminal_, sortState_, column == 0 ? ModifierColumn::Id : ModifierColumn::Text);
    const int newRow = current != nullptr ? rowOf(current) : -1;
    // With no current modifier, the remembered row is kept while the rebuilt list selects nothing.
    if (newRow >= 0) {
        rememberedRow_ = newRow;
    }
    fillList(newRow);
}

}  // namespace qv
