/*
 * A modal dialog that pairs a four-column list of the board's tables with editors for one chosen
 * table. FillList rebuilds the staff choices and the list from the terminal. ChooseTable then
 * loads the chosen table's properties into the editors and enables Apply. A click on a row chooses
 * the table whose index is stored in that row's first-column user data. ApplyChosen gathers the
 * editors into a TableProperties, writes it through ApplyTableProperties and refills the list on
 * the same table, so the row shows the stored values. chosenTable_ is -1 while no table is loaded,
 * and colour_ 0 means no colour.
 */
#include "ui/hall/table_properties_dialog.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "hall/orders/table_board_layout.h"
#include "hall/orders/table_board_properties.h"
#include "i18n/message_catalogue.h"
#include "i18n/message_lines.h"
#include "model/colour.h"
#include "model/terminal.h"

namespace qv {

namespace {

// The columns are number, name, staff member and discount, in the order FillList builds each row.
constexpr int kColumnCount = 4;

// Creates a label with only an object name and no text.
QLabel* Label(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

}  // namespace

TablePropertiesDialog::TablePropertiesDialog(Terminal& terminal, QWidget* parent)
    : QDialog(parent), terminal_(terminal) {
    setObjectName(QStringLiteral("TAForm_SvStol"));
    setModal(true);
    resize(640, 480);
    auto* layout = new QHBoxLayout(this);

    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("ListView_NStol"));
    list_->setColumnCount(kColumnCount);
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->header()->setStretchLastSection(false);
    // The name column takes the spare width, and the other three keep their own widths.
    list_->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    connect(list_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { ChooseTable(item->data(0, Qt::UserRole).toInt()); });
    layout->addWidget(list_, 3);

    auto* editors = new QWidget(this);
    editors->setObjectName(QStringLiteral("Panel_DopStol"));
    auto* form = new QFormLayout(editors);
    name_ = new QLineEdit(editors);
    name_->setObjectName(QStringLiteral("Edit_NameStol"));
    name_->setMaxLength(kTableNameLimit);
    form->addRow(Label("Label_NameStol", editors), name_);

    auto* colourRow = new QHBoxLayout();
    colourButton_ = new QPushButton(editors);
    colourButton_->setObjectName(QStringLiteral("Color_FonStol"));
    colourButton_->setMinimumHeight(kMinTouchButtonSize);
    connect(colourButton_, &QPushButton::clicked, this, &TablePropertiesDialog::PickColour);
    colourRow->addWidget(colourButton_, 1);
    noColourButton_ = new QToolButton(editors);
    noColourButton_->setObjectName(QStringLiteral("Button_BezCveta"));
    noColourButton_->setText(QStringLiteral("×"));
    noColourButton_->setMinimumSize(kMinTouchButtonSize, kMinTouchButtonSize);
    // Colour 0 stands for no colour: the colour button goes back to the dialog's own button colour
    // and loses its text.
    connect(noColourButton_, &QToolButton::clicked, this, [this] { setChosenColour(0); });
    colourRow->addWidget(noColourButton_);
    form->addRow(Label("Label_FonStol", editors), colourRow);

    discount_ = new QSpinBox(editors);
    discount_->setObjectName(QStringLiteral("SpinEdit_SkidStol"));
    // The discount is a whole percentage from 0 to 100.
    discount_->setRange(0, 100);
    discount_->setMinimumHeight(kMinTouchButtonSize);
    form->addRow(Label("Label_SkidStol", editors), discount_);

    staff_ = new QComboBox(editors);
    staff_->setObjectName(QStringLiteral("ComboBoxEx_FIO_Rab"));
    staff_->setMinimumHeight(kMinTouchButtonSize);
    form->addRow(Label("Label_FIO_Rab", editors), staff_);

    note_ = new QPlainTextEdit(editors);
    note_->setObjectName(QStringLiteral("Edit_PrimStol"));
    form->addRow(Label("Label_PrimStol", editors), note_);

    apply_ = new QPushButton(editors);
    apply_->setObjectName(QStringLiteral("Button_IspDopStol"));
    apply_->setMinimumHeight(kMinTouchButtonSize);
    // Apply stays disabled until a table has been loaded into the editors.
    apply_->setEnabled(false);
    connect(apply_, &QPushButton::clicked, this, &TablePropertiesDialog::ApplyChosen);
    form->addRow(apply_);
    layout->addWidget(editors, 2);
}

void TablePropertiesDialog::ShowTables() {
    // Reopens on the last chosen table, or on table 0 when none has been chosen yet.
    FillList(chosenTable_ >= 0 ? chosenTable_ : 0);
    // open() shows the dialog and returns at once, without waiting for it to close.
    open();
}

void TablePropertiesDialog::FillList(int tableIndex) {
    list_->clear();
    staff_->clear();
    // The staff choices are refilled before the rows, so the findText call in ChooseTable searches
    // the current names.
    staff_->addItems(TableStaffChoices(terminal_));
    QTreeWidgetItem* chosen = nullptr;
    for (const TablePropertiesRow& row : TablePropertiesRows(terminal_)) {
        auto* item =
            new QTreeWidgetItem(list_, QStringList{row.number, row.name, row.staffName, row.discount});
        item->setData(0, Qt::UserRole, row.tableIndex);
        if (row.colour.isValid()) {
            for (int column = 0; column < kColumnCount; ++column) {
                // The colour is set on every column, so the whole row shows the table's colour.
                item->setBackground(column, row.colour);
            }
        }
        if (row.tableIndex == tableIndex) {
            chosen = item;
        }
    }
    // When the wanted table is not listed, chosenTable_ becomes -1 and Apply is disabled, but the
    // editors keep whatever they last showed.
    if (chosen != nullptr) {
        list_->setCurrentItem(chosen);
        ChooseTable(tableIndex);
    } else {
        chosenTable_ = -1;
        apply_->setEnabled(false);
    }
}

void TablePropertiesDialog::ChooseTable(int tableIndex) {
    const std::optional<TableProperties> properties = TablePropertiesOf(terminal_, tableIndex);
    // For a table the terminal gives no properties for, the editors and chosenTable_ are left as
    // they were.
    if (!properties) {
        return;
    }
    chosenTable_ = tableIndex;
    name_->setText(properties->name);
    setChosenColour(properties->colour);
    discount_->setValue(properties->discount);
    const int staffEntry = staff_->findText(properties->staffName, Qt::MatchExactly);
    // A staff name that is not among the choices selects the first entry instead.
    staff_->setCurrentIndex(staffEntry >= 0 ? staffEntry : 0);
    note_->setPlainText(properties->note);
    apply_->setEnabled(true);
}

void TablePropertiesDialog::setChosenColour(TColor colour) {
    colour_ = colour;
    ShowColour();
}

void TablePropertiesDialog::ShowColour() {
    QPalette palette = colourButton_->palette();
    palette.setColor(QPalette::Button,
                     colour_ != 0 ? ToQColor(colour_) : this->palette().color(QPalette::Button));
    colourButton_->setPalette(palette);
    colourButton_->setAutoFillBackground(true);
    // A set colour is also shown as its name, in the form "#rrggbb".
    colourButton_->setText(colour_ != 0 ? ToQColor(colour_).name() : QString());
}

void TablePropertiesDialog::PickColour() {
    // The picker starts on white when no colour is set.
    const QColor initial = colour_ != 0 ? ToQColor(colour_) : QColor(Qt::white);
    const QColor picked = QColorDialog::getColor(
        initial, this,
        terminal_.texts.CheckedCaption(kMsgChooseColour, kDialogCaptionLimit, QStringLiteral("Выбор цвета")));
    // Cancelling the picker returns an invalid colour, which keeps the current colour.
    if (picked.isValid()) {
        setChosenColour(FromQColor(picked));
    }
}

bool TablePropertiesDialog::ApplyChosen() {
    TableProperties properties;
    properties.name = name_->text();
    properties.colour = colour_;
    properties.discount = discount_->value();
    properties.staffName = staff_->currentText();
    properties.note = note_->toPlainText();
    const int table = chosenTable_;
    // On failure nothing is refilled, the editors keep their contents, and the caller gets false.
    if (!ApplyTableProperties(terminal_, table, properties)) {
        return false;
    }
    // The refill shows the stored values in the list and loads the same table into the editors
    // again.
    FillList(table);
    return true;
}

}  // namespace qv
