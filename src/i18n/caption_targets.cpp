/*
 * Reads the caption-target table and resolves it against a message catalogue. ParseCaptionTargets
 * walks the rows, and ParseRow splits each into line range, length limit, object name and
 * property. ParseProperty maps the property word, and a range row expands into one target per
 * line. The first bad row empties the whole result. ResolveCaptions looks up each target's line
 * with its limit in table order and stops at the first that yields no text, so its result is
 * always a leading part of the targets.
 */
#include "i18n/caption_targets.h"

#include <QFile>
#include <QStringList>

#include <optional>

#include "i18n/message_catalogue.h"

namespace qv {
namespace {

struct LineRange {
    int first = 0;
    int last = 0;
};

std::optional<int> ParseNumber(const QString& field) {
    bool ok = false;
    const int value = field.trimmed().toInt(&ok);
    if (!ok) {
        return std::nullopt;
    }
    return value;
}

bool IsCatalogueLine(int line) {
    return line >= 0 && line < kCatalogueLines;
}

// "N" or "first..last".
std::optional<LineRange> ParseLines(const QString& field, QString* error) {
    // With no dots, first and last are the same number: "12" gives 12..12, while "30..41" gives 30
    // and 41. A field such as "..5" fails because its empty first part is not a number.
    const qsizetype dots = field.indexOf(QStringLiteral(".."));
    const std::optional<int> first = ParseNumber(dots < 0 ? field : field.left(dots));
    const std::optional<int> last = dots < 0 ? first : ParseNumber(field.mid(dots + 2));
    if (!first || !last) {
        *error = QStringLiteral("line \"%1\" is not a number or a range first..last").arg(field);
        return std::nullopt;
    }
    // Both ends must be catalogue lines and the range must not run backwards: "41..30" is refused,
    // while "30..30" is a one-line range.
    if (!IsCatalogueLine(*first) || !IsCatalogueLine(*last) || *first > *last) {
        *error = QStringLiteral("line \"%1\" is outside 0..%2 or runs backwards")
                     .arg(field)
                     .arg(kCatalogueLines - 1);
        return std::nullopt;
    }
    return LineRange{*first, *last};
}

// The number after "name:" in a property, or nullopt.
std::optional<int> ParseIndex(const QString& property, const QString& name) {
    const QString prefix = name + QLatin1Char(':');
    if (!property.startsWith(prefix)) {
        return std::nullopt;
    }
    bool ok = false;
    // The rest must be a whole number, so "tab:" or "tab:2x" does not match and falls through to
    // the later property forms.
    const int index = property.mid(prefix.size()).toInt(&ok);
    if (!ok || index < 0) {
        return std::nullopt;
    }
    return index;
}

// Fills the property fields of `target`; false with `error` set when the property is unknown.
bool ParseProperty(const QString& property, CaptionTarget& target, QString* error) {
    const QLatin1String fixedPrefix("fixed:");
    const QLatin1String suffixPrefix("suffix:");
    if (property == QStringLiteral("text")) {
        target.property = CaptionProperty::Text;
    } else if (property == QStringLiteral("toolTip")) {
        target.property = CaptionProperty::ToolTip;
    } else if (property == QStringLiteral("windowTitle")) {
        target.property = CaptionProperty::WindowTitle;
    } else if (property == QStringLiteral("placeholder")) {
        target.property = CaptionProperty::Placeholder;
    } else if (property == QStringLiteral("checkOnly")) {
        target.property = CaptionProperty::CheckOnly;
    } else if (const auto tab = ParseIndex(property, QStringLiteral("tab"))) {
        target.property = CaptionProperty::Tab;
        target.index = *tab;
    } else if (const auto centredTab = ParseIndex(property, QStringLiteral("tabCentred"))) {
        target.property = CaptionProperty::Tab;
        target.index = *centredTab;
        target.centred = true;
    } else if (const auto column = ParseIndex(property, QStringLiteral("column"))) {
        target.property = CaptionProperty::Column;
        target.index = *column;
    } else if (const auto item = ParseIndex(property, QStringLiteral("item"))) {
        target.property = CaptionProperty::Item;
        target.index = *item;
    } else if (property.startsWith(suffixPrefix) && property.size() > suffixPrefix.size()) {
        target.property = CaptionProperty::Text;
        target.suffix = property.mid(suffixPrefix.size());
    } else if (property.startsWith(fixedPrefix)) {
        const std::optional<FixedTable> table = FixedTableFromName(property.mid(fixedPrefix.size()));
        if (!table) {
            *error = QStringLiteral("unknown fixed table in \"%1\" (months, weekdays, roles, counters)")
                         .arg(property);
            return false;
        }
        target.property = CaptionProperty::Fixed;
        target.table = *table;
    } else {
        *error = QStringLiteral("unknown property \"%1\"").arg(property);
        return false;
    }
    return true;
}

// Parses one data row into `targets`; returns the problem, or an empty text.
QString ParseRow(const QString& row, std::vector<CaptionTarget>& targets) {
    const QStringList fields = row.split(QLatin1Char('\t'));
    // The fields are line, limit, object name and property. A missing field or an extra tab
    // changes the count and fails.
    if (fields.size() != 4) {
        return QStringLiteral("expected 4 fields separated by tabs, found %1").arg(fields.size());
    }
    QString error;
    const std::optional<LineRange> lines = ParseLines(fields.at(0), &error);
    if (!lines) {
        return error;
    }
    const std::optional<int> limit = ParseNumber(fields.at(1));
    // The limit must be at least 1, since it bounds the text a target may take.
    if (!limit || *limit < 1) {
        return QStringLiteral("limit \"%1\" is not a positive number").arg(fields.at(1));
    }
    CaptionTarget target;
    target.limit = *limit;
    if (!ParseProperty(fields.at(3), target, &error)) {
        return error;
    }
    const QString objectName = fields.at(2);
    // Fixed rows carry "-" instead of an object name and may name a range. Widget rows need a name
    // without blanks and exactly one line.
    if (target.property == CaptionProperty::Fixed) {
        if (objectName != QStringLiteral("-")) {
            return QStringLiteral("a fixed-table row has \"-\" for its object name, not \"%1\"")
                .arg(objectName);
        }
    } else {
        if (objectName.isEmpty() || objectName.contains(QLatin1Char(' '))) {
            return QStringLiteral("object name \"%1\" is empty or holds a blank").arg(objectName);
        }
        if (lines->first != lines->last) {
            return QStringLiteral("only a fixed-table row may name a range of lines");
        }
        target.objectName = objectName;
    }
    // Targets are gathered locally, so a row failing part way through its range adds none of its
    // lines.
    std::vector<CaptionTarget> rowTargets;
    for (int line = lines->first; line <= lines->last; ++line) {
        target.line = line;
        if (target.property == CaptionProperty::Fixed) {
            // Each line of a fixed range must lie in the table its property names, and its place
            // in that table becomes the index. For example, "fixed:weekdays" over
            // kMsgMonday..kMsgMonday+6 gives indexes 0 to 6, and one line past that range fails.
            const std::optional<FixedTableEntry> place = FixedTableEntryOfLine(line);
            if (!place || place->table != target.table) {
                return QStringLiteral("line %1 is not in the %2 table")
                    .arg(line)
                    .arg(FixedTableName(target.table));
            }
            target.index = place->entry;
        }
        rowTargets.push_back(target);
    }
    targets.insert(targets.end(), rowTargets.begin(), rowTargets.end());
    return {};
}

}  // namespace

CaptionTargetsParse ParseCaptionTargets(const QString& text) {
    CaptionTargetsParse parse;
    const QStringList rows = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        QString row = rows.at(i);
        // Dropping a trailing CR makes CR LF files parse like LF ones.
        if (row.endsWith(QLatin1Char('\r'))) {
            row.chop(1);
        }
        // Only a # in the first column marks a comment; a row of blanks is skipped as well.
        if (row.trimmed().isEmpty() || row.startsWith(QLatin1Char('#'))) {
            continue;
        }
        const QString error = ParseRow(row, parse.targets);
        if (!error.isEmpty()) {
            // The targets are cleared so a broken table applies nothing. Row numbers count from 1
            // and include skipped rows, so an error in the fifth physical row reads "row 5".
            parse.targets.clear();
            parse.error = QStringLiteral("caption targets, row %1: %2").arg(i + 1).arg(error);
            return parse;
        }
    }
    return parse;
}

CaptionTargetsParse LoadCaptionTargets(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        CaptionTargetsParse parse;
        parse.error = QStringLiteral("caption targets: cannot read %1: %2").arg(path, file.errorString());
        return parse;
    }
    // The whole file is decoded as UTF-8 before parsing.
    return ParseCaptionTargets(QString::fromUtf8(file.readAll()));
}

std::vector<ResolvedCaption> ResolveCaptions(const MessageCatalogue& catalogue,
                                             const std::vector<CaptionTarget>& targets) {
    std::vector<ResolvedCaption> resolved;
    resolved.reserve(targets.size());
    for (const CaptionTarget& target : targets) {
        QString text = catalogue.CheckedMessageOrEmpty(target.line, target.limit);
        // An empty result is the only signal of failure here, whether the line is empty, missing
        // or too long.
        if (text.isEmpty()) {
            // An over-long line was reported by the lookup; an empty or missing one is reported here,
            // so the application never stops without saying where.
            if (catalogue.Message(target.line).size() <= target.limit) {
                catalogue.ReportCatalogueError(target.line);
            }
            // The loop breaks rather than continues: every target after the failing one gets no
            // text.
            break;
        }
        // Centring applies only to tabs marked tabCentred, after the length check against the
        // limit.
        if (target.property == CaptionProperty::Tab && target.centred) {
            text = CentreText(text, kCentredTabWidth);
        }
        // The suffix is added after the limit check and after centring, so it counts toward
        // neither.
        text += target.suffix;
        resolved.push_back({target.objectName, target.property, target.index, target.line, text});
    }
    return resolved;
}

}  // namespace qv
