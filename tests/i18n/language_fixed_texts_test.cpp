/*
 * Checks how counter texts and fixed tables are taken from catalogue lines. SplitCounterTemplate
 * cuts a text at its first "1" and the first "5" after it into a prefix and a middle, and
 * CounterText puts n and total back into those places. FixedTexts::Take sends one catalogue line
 * into its table entry or refuses it, and FromCatalogue is checked to do this for a whole
 * catalogue whose lines carry their own numbers.
 */
#include <gtest/gtest.h>

#include "i18n/fixed_texts.h"
#include "i18n/language_fixtures.h"
#include "i18n/message_catalogue.h"

namespace qv {
namespace {

// Worked case: "Dish 1 of 5 total" gives prefix "Dish " and middle " of ", so n = 3 and total = 12
// show as "Dish 3 of 12" and the tail is dropped. In the fallback the middle is "/", and the
// prefix gains a space only when the text is neither empty nor already ends in one.
TEST(LanguageCounters, SplitAtTheFirstOneAndTheFirstFiveAfterIt) {
    struct Case {
        QString text;
        QString prefix;
        QString middle;
        QString shown;  // n = 3, total = 12
    };
    const Case cases[] = {
        {QStringLiteral("Блюдо 1 из 5"), QStringLiteral("Блюдо "), QStringLiteral(" из "),
         QStringLiteral("Блюдо 3 из 12")},
        {QStringLiteral("Dish 1 of 5 total"), QStringLiteral("Dish "), QStringLiteral(" of "),
         QStringLiteral("Dish 3 of 12")},  // what follows the "5" has no place
        {QStringLiteral("1/5"), QString(), QStringLiteral("/"), QStringLiteral("3/12")},
        {QStringLiteral("15"), QString(), QString(), QStringLiteral("312")},
        // No "1", or no "5" after it: the numbers cannot be placed, so they follow the text as "n/total".
        {QStringLiteral("Блюдо"), QStringLiteral("Блюдо "), QStringLiteral("/"),
         QStringLiteral("Блюдо 3/12")},
        {QStringLiteral("Блюдо 1"), QStringLiteral("Блюдо 1 "), QStringLiteral("/"),
         QStringLiteral("Блюдо 1 3/12")},
        {QStringLiteral("5 из 1 "), QStringLiteral("5 из 1 "), QStringLiteral("/"),
         QStringLiteral("5 из 1 3/12")},
        {QString(), QString(), QStringLiteral("/"), QStringLiteral("3/12")},
    };
    for (const Case& c : cases) {
        const CounterTemplate counter = SplitCounterTemplate(c.text);
        EXPECT_EQ(counter.prefix, c.prefix) << c.text.toStdString();
        EXPECT_EQ(counter.middle, c.middle) << c.text.toStdString();
        EXPECT_EQ(CounterText(counter, 3, 12), c.shown) << c.text.toStdString();
    }
}

TEST(LanguageFixedTexts, EachTableLineLandsInItsEntry) {
    FixedTexts texts;
    struct Case {
        int line;
        const QString* slot;
    };
    const Case cases[] = {
        {22, &texts.monthsGenitive[0]}, {33, &texts.monthsGenitive[11]}, {34, &texts.weekdays[0]},
        {40, &texts.weekdays[6]},       {41, &texts.roleNames[0]},       {43, &texts.roleNames[2]},
        {843, &texts.roleNames[3]},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(texts.Take(c.line, QStringLiteral("line %1").arg(c.line)));
        EXPECT_EQ(*c.slot, QStringLiteral("line %1").arg(c.line));
    }
    // A counter line is split when it is taken, so the entry holds a prefix and a middle rather
    // than the raw text.
    EXPECT_TRUE(texts.Take(493, QStringLiteral("Тип 1 из 5")));
    EXPECT_EQ(texts.counters[4].prefix, QStringLiteral("Тип "));
    for (const int line : {0, 21, 44, 50, 55, 492, 842, 1471}) {
        EXPECT_FALSE(texts.Take(line, QStringLiteral("x"))) << line;
    }
}

TEST(LanguageFixedTexts, FromCatalogueFillsEveryTable) {
    MessageCatalogue catalogue;
    QStringList lines = testing::NumberedLines(QStringLiteral("m"));
    lines[52] = QStringLiteral("Строка 1 из 5");
    catalogue.SetLines(lines);
    const FixedTexts texts = FixedTexts::FromCatalogue(catalogue);
    EXPECT_EQ(texts.monthsGenitive[4], QStringLiteral("m 26"));
    EXPECT_EQ(texts.weekdays[6], QStringLiteral("m 40"));
    EXPECT_EQ(texts.roleNames[3], QStringLiteral("m 843"));
    EXPECT_EQ(CounterText(texts.counters[1], 2, 7), QStringLiteral("Строка 2 из 7"));
    EXPECT_EQ(CounterText(texts.counters[4], 2, 7), QStringLiteral("m 493 2/7"));
}

}  // namespace
}  // namespace qv
