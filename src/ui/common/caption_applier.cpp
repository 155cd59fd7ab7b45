/*
 * Puts translated captions onto widgets found by object name. ApplyCaptions skips the targets that
 * are not widgets, finds each object under the root, and hands it to Apply. Apply chooses a setter
 * by the caption's property, and each setter reports whether the object's type could take the
 * text. A caption whose object is missing or refuses the text is counted and warned about, with
 * the caption's line.
 */
#include "ui/common/caption_applier.h"

#include "ui/common/wrapping_buttons.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QWidget>

namespace qv {

namespace {

// The root is compared first because findChild searches only below it; among several matches,
// findChild returns the first it meets.
QObject* FindTarget(QObject* root, const QString& name) {
    if (root->objectName() == name) {
        return root;
    }
    return root->findChild<QObject*>(name);
}

// The order of the casts decides the setter. Actions, menus and tool buttons with a default action
// come before the general button case, and the wrapping widgets come before QAbstractButton so
// their setCaption is used instead of setText.
bool SetText(QObject* target, const QString& text) {
    if (auto* action = qobject_cast<QAction*>(target)) {
        action->setText(text);
    } else if (auto* menu = qobject_cast<QMenu*>(target)) {
        menu->setTitle(text);
    } else if (auto* tool = qobject_cast<QToolButton*>(target); tool != nullptr && tool->defaultAction()) {
        tool->defaultAction()->setText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(target)) {
        group->setTitle(text);
    } else if (auto* wrapping = qobject_cast<WrappingCheckBox*>(target)) {
        wrapping->setCaption(text);
    } else if (auto* wrappingButton = qobject_cast<WrappingPushButton*>(target)) {
        wrappingButton->setCaption(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(target)) {
        button->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(target)) {
        label->setText(text);
    } else if (auto* edit = qobject_cast<QLineEdit*>(target)) {
        edit->setText(text);
    } else if (auto* widget = qobject_cast<QWidget*>(target); widget != nullptr && widget->isWindow()) {
        widget->setWindowTitle(text);
    } else {
        // QObject::setProperty returns true only for a declared property; on other objects it adds
        // a dynamic property and returns false, which counts as missing.
        return target->setProperty("text", text);
    }
    return true;
}

bool SetToolTip(QObject* target, const QString& text) {
    if (auto* action = qobject_cast<QAction*>(target)) {
        action->setToolTip(text);
        return true;
    }
    // A tool button with an action gets the hint both on its action and, through the widget case
    // below, on itself.
    if (auto* button = qobject_cast<QToolButton*>(target); button != nullptr && button->defaultAction()) {
        button->defaultAction()->setToolTip(text);
    }
    if (auto* widget = qobject_cast<QWidget*>(target)) {
        widget->setToolTip(text);
        return true;
    }
    return false;
}

bool SetColumnTitle(QObject* target, int column, const QString& text) {
    if (auto* tree = qobject_cast<QTreeWidget*>(target)) {
        QTreeWidgetItem* header = tree->headerItem();
        // A column past the header's count fails instead of widening the tree.
        if (column >= header->columnCount()) {
            return false;
        }
        header->setText(column, text);
        return true;
    }
    if (auto* table = qobject_cast<QTableWidget*>(target)) {
        if (column >= table->columnCount()) {
            return false;
        }
        auto* item = table->horizontalHeaderItem(column);
        if (item == nullptr) {
            // A table without a header item in that column gets a new one carrying the text.
            table->setHorizontalHeaderItem(column, new QTableWidgetItem(text));
        } else {
            item->setText(text);
        }
        return true;
    }
    if (auto* view = qobject_cast<QAbstractItemView*>(target); view != nullptr && view->model() != nullptr) {
        // Other views report whatever their model's setHeaderData returns.
        return view->model()->setHeaderData(column, Qt::Horizontal, text);
    }
    return false;
}

bool SetItem(QObject* target, int index, const QString& text) {
    if (auto* combo = qobject_cast<QComboBox*>(target)) {
        // An index past the end fails, so a caption never adds an entry.
        if (index >= combo->count()) {
            return false;
        }
        combo->setItemText(index, text);
        return true;
    }
    if (auto* list = qobject_cast<QListWidget*>(target)) {
        if (index >= list->count()) {
            return false;
        }
        list->item(index)->setText(text);
        return true;
    }
    return false;
}

bool Apply(QObject* target, const ResolvedCaption& caption) {
    switch (caption.property) {
        case CaptionProperty::Text:
            return SetText(target, caption.text);
        case CaptionProperty::ToolTip:
            return SetToolTip(target, caption.text);
        case CaptionProperty::WindowTitle:
            if (auto* widget = qobject_cast<QWidget*>(target)) {
                widget->setWindowTitle(caption.text);
                return true;
            }
            return false;
        case CaptionProperty::Tab:
            // A tab index past the tab count falls through to the link-bar case, and then fails
            // for a tab widget.
            if (auto* tabs = qobject_cast<QTabWidget*>(target);
                tabs != nullptr && caption.index < tabs->count()) {
                tabs->setTabText(caption.index, caption.text);
                return true;
            }
            // A link bar stands for the tabs of the pages it switches.
            if (qobject_cast<QListWidget*>(target) != nullptr) {
                return SetItem(target, caption.index, caption.text);
            }
            return false;
        case CaptionProperty::Column:
            return SetColumnTitle(target, caption.index, caption.text);
        case CaptionProperty::Item:
            return SetItem(target, caption.index, caption.text);
        case CaptionProperty::Placeholder:
            if (auto* edit = qobject_cast<QLineEdit*>(target)) {
                edit->setPlaceholderText(caption.text);
                return true;
            }
            return false;
        case CaptionProperty::Fixed:
        case CaptionProperty::CheckOnly:
            return true;  // not set on a widget of the window
    }
    return false;
}

}  // namespace

int ApplyCaptions(QObject* root, const std::vector<ResolvedCaption>& captions) {
    int missing = 0;
    for (const ResolvedCaption& caption : captions) {
        // The skipped kinds are left out before the lookup, so they are never counted as missing.
        if (caption.property == CaptionProperty::Fixed || caption.property == CaptionProperty::CheckOnly) {
            continue;
        }
        QObject* target = FindTarget(root, caption.objectName);
        // An object that exists but refuses the text counts as missing just like an absent object.
        if (target == nullptr || !Apply(target, caption)) {
            ++missing;
            qWarning("Caption of line %d has no target '%s'", caption.line, qPrintable(caption.objectName));
        }
    }
    return missing;
}

}  // namespace qv
