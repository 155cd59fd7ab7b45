// Every built-in catalogue against the Russian one, line by line: the count of lines, their
// lengths, what the program reads back out of a line (blanks at the ends, the "1" and "5" of the
// counter templates, the "%" signs and numbers), the limits of the captions the line goes to, and
// no line left in Russian except those listed as the same on purpose (same_as_russian.tsv).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <map>
#include <string>

#include "i18n/caption_targets.h"
#include "i18n/fixed_texts.h"
#include "i18n/language_file.h"
#include "i18n/languages.h"
#include "i18n/message_catalogue.h"

namespace qv {
namespace {

// A catalogue that cannot be read becomes an empty list, so the size assertions report it instead
// of the test indexing into missing lines.
QStringList Catalogue(const BuiltInLanguage& language) {
    const QString path = QDir(QString::fromLatin1(kBuiltInCatalogueFolder))
                             .filePath(QString::fromUtf8(language.catalogueFile));
    return ReadBuiltInCatalogue(path).value_or(QStringList());
}

// Only spaces count as blanks, not tabs. A line of blanks alone counts its full length from both
// ends.
int LeadingBlanks(const QString& text) {
    int n = 0;
    while (n < text.size() && text[n] == u' ') {
        ++n;
    }
    return n;
}

int TrailingBlanks(const QString& text) {
    int n = 0;
    while (n < text.size() && text[text.size() - 1 - n] == u' ') {
        ++n;
    }
    return n;
}

// The smallest caption limit of each line the caption table sends to the window.
std::map<int, int> CaptionLimits() {
    const CaptionTargetsParse parse = LoadCaptionTargets();
    EXPECT_TRUE(parse.ok()) << parse.error.toStdString();
    std::map<int, int> limits;
    for (const CaptionTarget& target : parse.targets) {
        // The first target for a line stores its limit, and later targets for the same line keep
        // the smaller. For example, limits 20 then 12 leave 12.
        const auto [at, fresh] = limits.emplace(target.line, target.limit);
        if (!fresh) {
            at->second = std::min(at->second, target.limit);
        }
    }
    return limits;
}

// "uk 41" for every line listed as the same as the Russian line.
QSet<QString> SameAsRussian() {
    QFile file(QStringLiteral(QV_SOURCE_DIR "/resources/languages/same_as_russian.tsv"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QSet<QString> listed;
    for (const QString& row : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QStringList fields = row.split(u'\t');
        // Comment rows and rows with fewer than two tab-separated fields are skipped, and fields
        // after the second are ignored.
        if (row.startsWith(u'#') || fields.size() < 2) {
            continue;
        }
        listed.insert(fields[0] + u' ' + fields[1]);
    }
    return listed;
}

// These lines are counter templates. Each translation must keep a 1, then at least one non-digit,
// then a 5.
const QList<int> kCounterLines = {51, 52, 53, 54, 493};

TEST(BuiltInCatalogues, EveryLanguageKeepsWhatTheProgramReadsOutOfEachLine) {
    const QStringList russian = Catalogue(*FindBuiltInLanguage(kRussianLanguage));
    ASSERT_EQ(russian.size(), kCatalogueLines);
    const std::map<int, int> limits = CaptionLimits();
    const QSet<QString> listed = SameAsRussian();
    const QRegularExpression numbers(QStringLiteral("\\d+"));
    const QRegularExpression letter(QStringLiteral("\\p{L}"));
    const QRegularExpression counter(QStringLiteral("1\\D+5"));
    QSet<QString> stillSame;
    for (const BuiltInLanguage& language : BuiltInLanguages()) {
        const QString code = QString::fromLatin1(language.code);
        SCOPED_TRACE(language.code);
        ASSERT_TRUE(HasOwnCatalogue(language));
        const QStringList lines = Catalogue(language);
        ASSERT_EQ(lines.size(), kCatalogueLines);
        for (int n = 0; n < kCatalogueLines; ++n) {
            const QString& line = lines[n];
            const QString& ru = russian[n];
            const std::string where = "line " + std::to_string(n) + ": " + line.toStdString();
            EXPECT_GE(line.size(), 1) << where;
            EXPECT_LE(line.size(), kMaxLanguageLineLength) << where;
            EXPECT_FALSE(line.trimmed().isEmpty()) << where;
            EXPECT_EQ(LeadingBlanks(line), LeadingBlanks(ru)) << where;
            EXPECT_EQ(TrailingBlanks(line), TrailingBlanks(ru)) << where;
            EXPECT_EQ(line.count(u'%'), ru.count(u'%')) << where;
            // Every number in the Russian line must appear somewhere in the translation, though it
            // may move within the line.
            for (auto number = numbers.globalMatch(ru); number.hasNext();) {
                EXPECT_TRUE(line.contains(number.next().captured())) << where;
            }
            if (kCounterLines.contains(n)) {
                EXPECT_TRUE(counter.match(line).hasMatch()) << where;
            }
            if (const auto limit = limits.find(n); limit != limits.end()) {
                EXPECT_LE(line.size(), limit->second) << where << " (caption limit " << limit->second << ")";
            }
            // Only lines that contain a letter count as untranslated, so lines of digits or signs
            // may equal the Russian line without being listed. The Russian catalogue itself is
            // excluded.
            if (language.index != kRussianLanguage && line == ru && letter.match(ru).hasMatch()) {
                const QString key = code + u' ' + QString::number(n);
                EXPECT_TRUE(listed.contains(key)) << where << " is still the Russian line";
                stillSame.insert(key);
            }
        }
    }
    // The second pass makes the list exact both ways: a listed line that has since been translated
    // also fails.
    for (const QString& key : listed) {
        EXPECT_TRUE(stillSame.contains(key))
            << key.toStdString() << " is listed but no longer the Russian line";
    }
}

TEST(BuiltInCatalogues, EachNamesItselfAndFillsTheFixedTables) {
    for (const BuiltInLanguage& language : BuiltInLanguages()) {
        SCOPED_TRACE(language.code);
        MessageCatalogue catalogue;
        catalogue.SetLines(Catalogue(language));
        ASSERT_EQ(catalogue.LineCount(), kCatalogueLines);
        // Line 0 is the language's own name, written in its own script like the selector's entry.
        EXPECT_FALSE(catalogue.Message(0).trimmed().isEmpty());
        const FixedTexts fixed = FixedTexts::FromCatalogue(catalogue);
        QSet<QString> months(fixed.monthsGenitive.begin(), fixed.monthsGenitive.end());
        EXPECT_EQ(months.size(), 12) << "twelve different months";
        QSet<QString> weekdays(fixed.weekdays.begin(), fixed.weekdays.end());
        EXPECT_EQ(weekdays.size(), 7) << "seven different weekdays";
        QSet<QString> roles(fixed.roleNames.begin(), fixed.roleNames.end());
        EXPECT_EQ(roles.size(), 4) << "four different roles";
        // A count of 3 out of 12 must show the 3 exactly once along with the 12. A second 3 or a
        // leftover "n/" means the template was not split at its 1 and 5.
        for (const CounterTemplate& template_ : fixed.counters) {
            EXPECT_EQ(CounterText(template_, 3, 12).count(QStringLiteral("3")), 1);
            EXPECT_TRUE(CounterText(template_, 3, 12).contains(QStringLiteral("12")));
            EXPECT_FALSE(CounterText(template_, 3, 12).contains(QStringLiteral("n/")))
                << "the template splits at its 1 and 5";
        }
    }
}

}  // namespace
}  // namespace qv
