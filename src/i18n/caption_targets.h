#pragma once

#include <QString>

#include <vector>

#include "i18n/fixed_texts.h"

namespace qv {

class MessageCatalogue;

// The table of caption targets, applied in order whenever a catalogue is taken into use.
inline constexpr char kCaptionTargetsResource[] = ":/languages/caption_targets.tsv";
// Tab captions written as tabCentred are centred in this width.
inline constexpr int kCentredTabWidth = 16;

// What a target's text goes into.
enum class CaptionProperty {
    Text,         // caption or title of a label, button, group box, check box, menu item, action
    ToolTip,      // hint
    WindowTitle,  // title of a window or dialog
    Tab,          // caption of page `index` of a tab widget
    Column,       // title of column `index` of a tree, table or list view
    Item,         // text of entry `index` of a combo box or list
    Placeholder,  // placeholder text of an edit field
    Fixed,        // entry `index` of one of the fixed tables, not a widget
    CheckOnly,    // checked in its place but set on nothing here: the title of a dialog that takes its
                  // caption itself when it opens, or a target of a screen not built yet
};

// One row of the table. A row naming a range of lines stands for one target per line.
struct CaptionTarget {
    int line = 0;
    int limit = 0;
    QString objectName;  // empty for a fixed-table target
    CaptionProperty property = CaptionProperty::Text;
    int index = -1;                         // Tab, Column, Item, Fixed
    bool centred = false;                   // Tab: centred with CentreText(…, kCentredTabWidth)
    QString suffix;                         // Text: written after the message ("suffix:<text>")
    FixedTable table = FixedTable::Months;  // Fixed
};

// A target with the text it gets.
struct ResolvedCaption {
    QString objectName;
    CaptionProperty property = CaptionProperty::Text;
    int index = -1;
    int line = 0;  // the catalogue line the text came from
    QString text;
};

// The parsed table, or the first problem found (with its row number) and no targets at all, so a
// broken table never applies half of itself.
struct CaptionTargetsParse {
    std::vector<CaptionTarget> targets;
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// Rows are `line<TAB>limit<TAB>object name<TAB>property`; blank rows and rows starting with # are skipped.
CaptionTargetsParse ParseCaptionTargets(const QString& text);
// Reads and parses a table file (UTF-8).
CaptionTargetsParse LoadCaptionTargets(const QString& path = QString::fromLatin1(kCaptionTargetsResource));

// The targets with their texts, in order, up to but not including the first target whose
// CheckedMessageOrEmpty text is empty. That target is reported as a catalogue error: an over-long
// line by the lookup itself, an empty or missing line here.
std::vector<ResolvedCaption> ResolveCaptions(const MessageCatalogue& catalogue,
                                             const std::vector<CaptionTarget>& targets);

}  // namespace qv
