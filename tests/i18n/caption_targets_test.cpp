/*
 * Tests the caption-target table from parsing to applying a language. ParseCaptionTargets turns
 * tab-separated rows (catalogue line, length limit, object name, property) into CaptionTarget
 * records, and LoadCaptionTargets reads the shipped table. ResolveCaptions pairs each target with
 * its text from a MessageCatalogue, and ApplyLanguage combines a language file, the fixed month,
 * weekday and counter tables and the targets. The parser tests feed literal text and compare every
 * field. The shipped-table tests check its order, its limits and its coverage of fixed lines
 * against both built-in catalogues. The resolve and apply tests use catalogues whose lines read as
 * a prefix and their own number, so every expected text can be worked out from the line number.
 */
#include <gtest/gtest.h>

#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "i18n/apply_language.h"
#include "i18n/caption_targets.h"
#include "i18n/language_fixtures.h"
#include "i18n/languages.h"
#include "i18n/message_catalogue.h"
#include "i18n/message_lines.h"

namespace qv {
namespace {

using testing::BuiltInStandIn;
using testing::ErrorLog;
using testing::NumberedLines;

// The input also carries a comment row, an empty row, a CRLF ending and a last row without LF, and
// the parse must accept all of them. A range row such as 36..37 fixed:weekdays expands into one
// target per line. Its index is the offset in the weekday table (36 - 34 = 2, 37 - 34 = 3), and
// the object "-" becomes an empty name.
TEST(CaptionTargetsParse, EveryPropertyKind) {
    const CaptionTargetsParse parse =
        ParseCaptionTargets(QStringLiteral("# comment\n"
                                           "\n"
                                           "265\t20\tListView_Zak\tcolumn:2\r\n"
                                           "146\t20\tPageControl_Nastr\ttabCentred:0\n"
                                           "147\t20\tPageControl_Nastr\ttab:1\n"
                                           "279\t30\tTAForm_Password\twindowTitle\n"
                                           "133\t50\tToolButton_Admin\ttoolTip\n"
                                           "252\t40\tMenuItem_AddDish\ttext\n"
                                           "300\t20\tComboBox_Sort\titem:4\n"
                                           "301\t20\tEdit_Find\tplaceholder\n"
                                           "83\t50\tMenuItem_Tip5\tsuffix: 1\n"
                                           "284\t30\tSkinDialog\tcheckOnly\n"
                                           "36..37\t30\t-\tfixed:weekdays\n"
                                           "493\t40\t-\tfixed:counters"));
    // Checked before the targets are indexed: a failed parse leaves them empty, and the loop below
    // would read past the end.
    ASSERT_TRUE(parse.ok()) << parse.error.toStdString();
    struct Expected {
        int line;
        int limit;
        const char* object;
        CaptionProperty property;
        int index;
        bool centred;
        const char* suffix;
    };
    const Expected expected[] = {
        {265, 20, "ListView_Zak", CaptionProperty::Column, 2, false, ""},
        {146, 20, "PageControl_Nastr", CaptionProperty::Tab, 0, true, ""},
        {147, 20, "PageControl_Nastr", CaptionProperty::Tab, 1, false, ""},
        {279, 30, "TAForm_Password", CaptionProperty::WindowTitle, -1, false, ""},
        {133, 50, "ToolButton_Admin", CaptionProperty::ToolTip, -1, false, ""},
        {252, 40, "MenuItem_AddDish", CaptionProperty::Text, -1, false, ""},
        {300, 20, "ComboBox_Sort", CaptionProperty::Item, 4, false, ""},
        {301, 20, "Edit_Find", CaptionProperty::Placeholder, -1, false, ""},
        {83, 50, "MenuItem_Tip5", CaptionProperty::Text, -1, false, " 1"},
        {284, 30, "SkinDialog", CaptionProperty::CheckOnly, -1, false, ""},
        {36, 30, "", CaptionProperty::Fixed, 2, false, ""},
        {37, 30, "", CaptionProperty::Fixed, 3, false, ""},
        {493, 40, "", CaptionProperty::Fixed, 4, false, ""},
    };
    ASSERT_EQ(parse.targets.size(), std::size(expected));
    for (std::size_t i = 0; i < parse.targets.size(); ++i) {
        const CaptionTarget& t = parse.targets[i];
        const Expected& e = expected[i];
        EXPECT_EQ(t.line, e.line) << i;
        EXPECT_EQ(t.limit, e.limit) << i;
        EXPECT_EQ(t.objectName, QString::fromLatin1(e.object)) << i;
        EXPECT_EQ(t.property, e.property) << i;
        EXPECT_EQ(t.index, e.index) << i;
        EXPECT_EQ(t.centred, e.centred) << i;
        EXPECT_EQ(t.suffix, QString::fromLatin1(e.suffix)) << i;
    }
    // The table field is checked only for the two fixed rows, since it has no meaning for the
    // other properties.
    EXPECT_EQ(parse.targets[11].table, FixedTable::Weekdays);
    EXPECT_EQ(parse.targets[12].table, FixedTable::Counters);
}

// Each bad row goes third, after a comment row and a valid row. This shows that row numbers count
// every line from 1, and that one bad row throws away the targets already parsed. For example,
// 1472 is outside because the catalogue's lines are 0 to 1471, a range is refused for a non-fixed
// property, and 22..34 fails because the months table ends at 33.
TEST(CaptionTargetsParse, BadRowsAreRefusedWithTheirRowNumberAndNothingIsKept) {
    struct Case {
        const char* row;
        const char* reason;
    };
    const Case cases[] = {
        {"133\t50\tToolButton_Admin", "4 fields"},
        {"133 50 ToolButton_Admin toolTip", "4 fields"},
        {"x\t50\tToolButton_Admin\ttoolTip", "not a number"},
        {"1472\t50\tToolButton_Admin\ttoolTip", "outside"},
        {"-1\t50\tToolButton_Admin\ttoolTip", "outside"},
        {"33..22\t30\t-\tfixed:months", "backwards"},
        {"133..134\t50\tToolButton_Admin\ttoolTip", "range"},
        {"133\t0\tToolButton_Admin\ttoolTip", "limit"},
        {"133\tten\tToolButton_Admin\ttoolTip", "limit"},
        {"133\t50\t\ttoolTip", "object name"},
        {"133\t50\tTool Button\ttoolTip", "object name"},
        {"133\t50\tToolButton_Admin\thint", "unknown property"},
        {"133\t50\tToolButton_Admin\ttab:x", "unknown property"},
        {"133\t50\tToolButton_Admin\tcolumn:-1", "unknown property"},
        {"133\t50\tToolButton_Admin\tsuffix:", "unknown property"},
        {"22\t30\t-\tfixed:years", "unknown fixed table"},
        {"22..34\t30\t-\tfixed:months", "line 34 is not in the months table"},
        {"22\t30\tLabel_Month\tfixed:months", "\"-\""},
    };
    for (const Case& c : cases) {
        const QString text =
            QStringLiteral("# header\n137\t50\tToolButton_Settings\ttoolTip\n") + QString::fromUtf8(c.row);
        const CaptionTargetsParse parse = ParseCaptionTargets(text);
        EXPECT_FALSE(parse.ok()) << c.row;
        EXPECT_TRUE(parse.targets.empty()) << c.row;
        EXPECT_TRUE(parse.error.contains(QStringLiteral("row 3"))) << parse.error.toStdString();
        EXPECT_TRUE(parse.error.contains(QString::fromUtf8(c.reason))) << parse.error.toStdString();
    }
    // A file that cannot be read is a failed parse with no targets, like bad text.
    const CaptionTargetsParse missing = LoadCaptionTargets(QStringLiteral("/nonexistent/targets.tsv"));
    EXPECT_FALSE(missing.ok());
    EXPECT_TRUE(missing.targets.empty());
}

// Every line for which FixedTableEntryOfLine gives an entry must have exactly one fixed target.
// The tool bar must have exactly five buttons with hints.
TEST(CaptionTargetsParse, ShippedTableParsesAndCoversEveryFixedLineOnce) {
    const CaptionTargetsParse parse = LoadCaptionTargets();
    ASSERT_TRUE(parse.ok()) << parse.error.toStdString();
    QSet<int> fixedLines;
    QSet<QString> toolBar;
    for (const CaptionTarget& target : parse.targets) {
        if (target.property == CaptionProperty::Fixed) {
            EXPECT_FALSE(fixedLines.contains(target.line)) << target.line;
            fixedLines.insert(target.line);
        } else if (target.property == CaptionProperty::ToolTip &&
                   target.objectName.startsWith("ToolButton_")) {
            toolBar.insert(target.objectName);
        }
    }
    QSet<int> expectedFixed;
    for (int line = 0; line < kCatalogueLines; ++line) {
        if (FixedTableEntryOfLine(line)) {
            expectedFixed.insert(line);
        }
    }
    EXPECT_EQ(fixedLines, expectedFixed);
    EXPECT_EQ(toolBar.size(), 5);
}

// The caption table's leading rows, in their order: each of its rows is a target of the shipped table,
// with its limit, in the same order; a row naming several lines or several targets stands for each.
TEST(CaptionTargetsParse, ShippedTableLeadsWithItsFixedRowsInOrderAndLimit) {
    const CaptionTargetsParse parse = LoadCaptionTargets();
    ASSERT_TRUE(parse.ok()) << parse.error.toStdString();
    struct LeadingRow {
        int line;
        int limit;
        const char* target;
    };
    // These are the same limits that the built-in catalogue test checks for its fixed-limit
    // targets, listed in the order the shipped table must keep.
    std::vector<LeadingRow> leading = {
        {265, 20, "dish column title"},
        {260, 40, "dish name title"},
        {141, 20, "portion title"},
        {46, 15, "price title"},
    };
    // Twelve month rows (22 to 33) and seven weekday rows (34 to 40), one leading row per line,
    // even where the table states them as one range row.
    for (int line = 22; line <= 33; ++line) {
        leading.push_back({line, 30, "month names"});
    }
    for (int line = 34; line <= 40; ++line) {
        leading.push_back({line, 30, "weekday names"});
    }
    const std::vector<LeadingRow> rest = {
        {277, 40, "status panel 3"},
        {279, 30, "caption of the password dialog"},
        {284, 30, "title of the skin dialog"},
        {285, 30, "caption of the colour dialog"},
        {287, 50, "caption of the control panel"},
        {133, 50, "hint of tool-bar item 0"},
        {134, 50, "hint of tool-bar item 1"},
        {252, 40, "menu item add dish"},
        {253, 40, "menu item change dish"},
        {254, 40, "menu item delete dish"},
        {83, 50, "menu items 5..16 of the dish-type pop-up menu"},
        {146, 20, "first settings tab, centred in width 16"},
    };
    leading.insert(leading.end(), rest.begin(), rest.end());

    // Each leading row is found after the one before it.
    std::size_t from = 0;
    // The search for each row starts just after the previous row's match. A line whose only
    // targets stand before that point is reported missing, which is how a row out of order shows
    // up.
    for (const LeadingRow& row : leading) {
        std::size_t at = from;
        while (at < parse.targets.size() && parse.targets[at].line != row.line) {
            ++at;
        }
        ASSERT_LT(at, parse.targets.size())
            << "line " << row.line << " (" << row.target << ") missing or out of its order";
        EXPECT_EQ(parse.targets[at].limit, row.limit) << "line " << row.line << " (" << row.target << ")";
        // Moving past the match means two leading rows for the same line would need two separate
        // targets.
        from = at + 1;
    }
    // Every target of the line has the row's limit, wherever it stands.
    for (const LeadingRow& row : leading) {
        // The forward search only looks at the first matching target, so this second pass checks
        // every target of the line, including ones that stand before or after it.
        for (const CaptionTarget& target : parse.targets) {
            if (target.line == row.line) {
                EXPECT_EQ(target.limit, row.limit)
                    << "line " << row.line << " " << target.objectName.toStdString();
            }
        }
    }
    // The first settings tab is centred.
    const auto firstTab = std::find_if(parse.targets.begin(), parse.targets.end(),
                                       [](const CaptionTarget& t) { return t.line == 146; });
    ASSERT_NE(firstTab, parse.targets.end());
    EXPECT_EQ(firstTab->property, CaptionProperty::Tab);
    EXPECT_EQ(firstTab->index, 0);
    EXPECT_TRUE(firstTab->centred);
    // The hint rows of the tool bar's first two items.
    for (const auto& [line, name] : {std::pair{133, "ToolButton_Admin"}, std::pair{134, "ToolButton_Hall"}}) {
        EXPECT_TRUE(std::any_of(parse.targets.begin(), parse.targets.end(), [&](const CaptionTarget& t) {
            return t.line == line && t.property == CaptionProperty::ToolTip && t.objectName == name;
        })) << line;
    }
}

// Both built-in languages are loaded into their own catalogues, sharing one FixedTexts. Every
// target's text must then be non-empty and within its limit in both, so the shipped texts never
// trigger the rejection that stops a language from applying.
TEST(CaptionTargetsParse, ShippedLimitsLieBetween8And90AndHoldTheBuiltInTexts) {
    const CaptionTargetsParse parse = LoadCaptionTargets();
    ASSERT_TRUE(parse.ok()) << parse.error.toStdString();
    MessageCatalogue russian;
    MessageCatalogue english;
    FixedTexts fixed;
    ASSERT_TRUE(UseBuiltInLanguage(russian, fixed, 0));
    ASSERT_TRUE(UseBuiltInLanguage(english, fixed, 1));
    for (const CaptionTarget& target : parse.targets) {
        const std::string where = std::to_string(target.line) + " " + target.objectName.toStdString();
        EXPECT_GE(target.limit, 8) << where;
        EXPECT_LE(target.limit, 90) << where;
        for (const MessageCatalogue* catalogue : {&russian, &english}) {
            const QString text = catalogue->Message(target.line);
            EXPECT_FALSE(text.isEmpty()) << where;
            EXPECT_LE(text.size(), target.limit) << where;
        }
    }
    // The dialogs that take their captions themselves check them with the table's limit.
    for (const int line : {kMsgEnterPassword, kMsgChooseColour}) {
        // Dialogs that read their caption when they open are listed as CheckOnly. Their limit must
        // equal the constant the dialog uses in its own check, or the table and the dialog would
        // disagree.
        const auto row = std::find_if(parse.targets.begin(), parse.targets.end(),
                                      [line](const CaptionTarget& t) { return t.line == line; });
        ASSERT_NE(row, parse.targets.end()) << line;
        EXPECT_EQ(row->property, CaptionProperty::CheckOnly) << line;
        EXPECT_EQ(row->limit, kDialogCaptionLimit) << line;
    }
    // The selector's language-file entry gets the words of its label.
    const auto fileEntry = std::find_if(
        parse.targets.begin(), parse.targets.end(),
        [](const CaptionTarget& t) { return t.objectName == QStringLiteral("OfficeComboBox_lang"); });
    ASSERT_NE(fileEntry, parse.targets.end());
    EXPECT_EQ(fileEntry->property, CaptionProperty::Item);
    // The language-file entry of the selector is an Item target, and its index must match the
    // position that SelectorPositionOfLanguageFile gives.
    EXPECT_EQ(fileEntry->index, SelectorPositionOfLanguageFile());
}

// Five targets over a small catalogue whose lines hold their own number.
class ResolveCaptionsTest : public ::testing::Test {
  protected:
    // Twenty lines where line n reads "t n". Errors go to errors_, so a test can count the
    // reports.
    ResolveCaptionsTest() {
        catalogue_.SetLines(NumberedLines(QStringLiteral("t"), 20));
        catalogue_.SetErrorReporter(errors_.Reporter());
    }
    std::vector<CaptionTarget> Targets() const {
        return ParseCaptionTargets(QStringLiteral("1\t10\tLabel_A\ttext\n"
                                                  "2\t10\tPages\ttabCentred:0\n"
                                                  "3\t10\tMenuItem_B\tsuffix:7\n"
                                                  "4\t10\tButton_C\ttext\n"
                                                  "5\t10\tButton_D\ttext\n"))
            .targets;
    }
    ErrorLog errors_;
    MessageCatalogue catalogue_;
};

TEST_F(ResolveCaptionsTest, AllTargetsGetTheirTextsInOrder) {
    // One result per target, in the order the targets were given.
    const std::vector<ResolvedCaption> resolved = ResolveCaptions(catalogue_, Targets());
    ASSERT_EQ(resolved.size(), 5u);
    EXPECT_EQ(resolved[0].objectName, QStringLiteral("Label_A"));
    EXPECT_EQ(resolved[0].text, QStringLiteral("t 1"));
    EXPECT_EQ(resolved[1].property, CaptionProperty::Tab);
    EXPECT_EQ(resolved[1].text, QStringLiteral("       t 2       "));  // (16 - 3) / 2 + 1 blanks each side
    EXPECT_EQ(resolved[2].text, QStringLiteral("t 37"));
    EXPECT_EQ(resolved[4].objectName, QStringLiteral("Button_D"));
    EXPECT_FALSE(catalogue_.HasCatalogueError());
}

TEST_F(ResolveCaptionsTest, StopsBeforeTheFirstRejectedTargetAndReportsItOnce) {
    struct Case {
        QString line4;  // the text of catalogue line 4
        int lines;      // catalogue size
    };
    const Case cases[] = {
        {QString(11, QLatin1Char('x')), 20},  // over the limit of 10
        {QString(), 20},                      // empty
        {QString(), 4},                       // beyond the catalogue
    };
    for (const Case& c : cases) {
        QStringList lines = NumberedLines(QStringLiteral("t"), 20);
        lines[4] = c.line4;
        catalogue_.SetLines(lines.mid(0, c.lines));
        // The error flag stays set until cleared, so both the flag and the log are reset to give
        // each case its own count.
        catalogue_.ClearCatalogueError();
        errors_.texts.clear();

        const std::vector<ResolvedCaption> resolved = ResolveCaptions(catalogue_, Targets());
        ASSERT_EQ(resolved.size(), 3u) << c.line4.size() << " " << c.lines;
        EXPECT_EQ(resolved.back().objectName, QStringLiteral("MenuItem_B"));
        EXPECT_TRUE(catalogue_.HasCatalogueError());
        ASSERT_EQ(errors_.texts.size(), 1);
        EXPECT_EQ(errors_.texts[0], CatalogueErrorText(4));
    }
    // Exactly at the limit is still fine.
    QStringList lines = NumberedLines(QStringLiteral("t"), 20);
    // Ten characters at limit 10 pass, so the check is "longer than", not "at least".
    lines[4] = QString(10, QLatin1Char('x'));
    catalogue_.SetLines(lines);
    EXPECT_EQ(ResolveCaptions(catalogue_, Targets()).size(), 5u);
}

TEST(CaptionApplyLanguage, OverLongPasswordTitleLeavesItAndEveryLaterTargetAsTheyWere) {
    const QTemporaryDir folder;
    const BuiltInStandIn builtIn;
    QStringList lines = NumberedLines(QStringLiteral("lng"));
    lines[279] = QString(31, QLatin1Char('p'));
    testing::WriteLanguageFile(QDir(folder.path()).filePath(QStringLiteral("x.lng")), lines);

    const CaptionTargetsParse parse =
        ParseCaptionTargets(QStringLiteral("265\t20\tListView_Zak\tcolumn:1\n"
                                           "22..33\t30\t-\tfixed:months\n"
                                           "279\t30\tTAForm_Password\twindowTitle\n"
                                           "34..40\t30\t-\tfixed:weekdays\n"
                                           "133\t50\tToolButton_Admin\ttoolTip\n"));
    ASSERT_TRUE(parse.ok());
    FixedTexts fixed;
    fixed.weekdays.fill(QStringLiteral("old"));
    MessageCatalogue catalogue;
    ErrorLog errors;
    catalogue.SetErrorReporter(errors.Reporter());
    LanguageChoice choice;
    choice.languageFileName = QStringLiteral("x.lng");
    choice.programFolder = folder.path();
    choice.builtInFolder = builtIn.Folder();

    // Targets are applied in table order. The column at 265 and the months come before 279 and are
    // applied, while the weekdays and the tool-bar hint come after it and are not.
    const AppliedLanguage applied = ApplyLanguage(catalogue, fixed, choice, parse.targets);
    EXPECT_EQ(applied.languageFileName, QStringLiteral("x.lng"));  // the file itself is fine
    EXPECT_FALSE(applied.complete);
    // Fixed-table targets fill FixedTexts and produce no caption, so only the column caption is
    // returned.
    ASSERT_EQ(applied.captions.size(), 1u);  // the months went into the fixed tables
    EXPECT_EQ(applied.captions[0].text, QStringLiteral("lng 265"));
    EXPECT_EQ(fixed.monthsGenitive[0], QStringLiteral("lng 22"));
    EXPECT_EQ(fixed.monthsGenitive[11], QStringLiteral("lng 33"));
    EXPECT_EQ(fixed.weekdays[0], QStringLiteral("old"));
    ASSERT_EQ(errors.texts.size(), 1);
    EXPECT_EQ(errors.texts[0], CatalogueErrorText(279));

    // The same targets over the built-in catalogue apply completely.
    errors.texts.clear();
    choice.languageFileName.clear();
    // The empty file name selects the built-in catalogue from the fixture's folder. The same
    // catalogue is reused, so ApplyLanguage must clear the error flag that the first call left
    // set.
    const AppliedLanguage builtInApplied = ApplyLanguage(catalogue, fixed, choice, parse.targets);
    EXPECT_TRUE(builtInApplied.complete);
    // Three captions come back: the column at 265, the password title at 279 and the tool-bar hint
    // at 133.
    EXPECT_EQ(builtInApplied.captions.size(), 3u);
    EXPECT_EQ(fixed.weekdays[6], QStringLiteral("ru 40"));
    EXPECT_FALSE(catalogue.HasCatalogueError());
    EXPECT_TRUE(errors.texts.isEmpty());
}

}  // namespace
}  // namespace qv
