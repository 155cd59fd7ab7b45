#include <gtest/gtest.h>

#include <optional>

#include "i18n/language_fixtures.h"
#include "i18n/message_catalogue.h"

namespace qv {
namespace {

using testing::ErrorLog;

MessageCatalogue ThreeLines(ErrorLog& log) {
    MessageCatalogue catalogue;
    catalogue.SetLines({QStringLiteral("Русский"), QStringLiteral("12345"), QStringLiteral("123456")});
    catalogue.SetErrorReporter(log.Reporter());
    return catalogue;
}

TEST(CatalogueMessage, LinesOutsideTheCatalogueAreEmpty) {
    ErrorLog log;
    const MessageCatalogue catalogue = ThreeLines(log);
    EXPECT_EQ(catalogue.Message(0), QStringLiteral("Русский"));
    EXPECT_EQ(catalogue.Message(2), QStringLiteral("123456"));
    for (const int n : {-1, 3, kCatalogueLines, 1 << 30}) {
        EXPECT_TRUE(catalogue.Message(n).isEmpty()) << n;
    }
    EXPECT_TRUE(MessageCatalogue().Message(0).isEmpty());
    EXPECT_TRUE(log.texts.isEmpty());
}

TEST(CatalogueMessage, CheckedLookupsReportOnlyLinesLongerThanTheLimit) {
    ErrorLog log;
    const MessageCatalogue catalogue = ThreeLines(log);

    EXPECT_EQ(catalogue.CheckedMessage(1, 5), QStringLiteral("12345"));
    EXPECT_EQ(catalogue.CheckedMessageOrEmpty(1, 5), QStringLiteral("12345"));
    EXPECT_FALSE(catalogue.HasCatalogueError());
    EXPECT_TRUE(log.texts.isEmpty());

    // One over: the plain lookup still gives the text, the other gives nothing; both report line 3.
    EXPECT_EQ(catalogue.CheckedMessage(2, 5), QStringLiteral("123456"));
    EXPECT_TRUE(catalogue.CheckedMessageOrEmpty(2, 5).isEmpty());
    EXPECT_TRUE(catalogue.HasCatalogueError());
    ASSERT_EQ(log.texts.size(), 2);
    EXPECT_EQ(log.texts[0], CatalogueErrorText(2));
    EXPECT_EQ(log.texts[1], CatalogueErrorText(2));
}

// The lookup of the dialogs that take their captions when they open: a usable line, or the dialog's
// own caption; a line too long is reported once for as long as these lines are in use.
TEST(CatalogueMessage, DialogCaptionsFallBackAndReportALongLineOnce) {
    ErrorLog log;
    MessageCatalogue catalogue = ThreeLines(log);
    struct Case {
        int line;
        int limit;
        std::optional<QString> caption;
    };
    const Case cases[] = {
        {1, 5, QStringLiteral("12345")},  // exactly at the limit
        {1, 8, QStringLiteral("12345")},  // within it
        {2, 5, std::nullopt},             // one over: reported
        {3, 30, std::nullopt},            // missing: not an error
        {-1, 30, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(catalogue.CheckedCaption(c.line, c.limit), c.caption) << c.line << " " << c.limit;
        EXPECT_EQ(catalogue.CheckedCaption(c.line, c.limit, QStringLiteral("own")),
                  c.caption.value_or(QStringLiteral("own")))
            << c.line;
    }
    // Line 3 (0-based 2) was looked up four times and reported once.
    ASSERT_EQ(log.texts.size(), 1);
    EXPECT_EQ(log.texts[0], CatalogueErrorText(2));
    EXPECT_TRUE(catalogue.HasCatalogueError());

    // A line the window's captions already reported is not reported again by a dialog.
    catalogue.SetLines({QStringLiteral("Русский"), QStringLiteral("1234567")});
    log.texts.clear();
    EXPECT_TRUE(catalogue.CheckedMessageOrEmpty(1, 5).isEmpty());
    EXPECT_EQ(catalogue.CheckedCaption(1, 5, QStringLiteral("own")), QStringLiteral("own"));
    EXPECT_EQ(log.texts.size(), 1);

    // New lines, or the error cleared, and the dialog reports it again, once.
    catalogue.ClearCatalogueError();
    EXPECT_FALSE(catalogue.CheckedCaption(1, 5).has_value());
    EXPECT_FALSE(catalogue.CheckedCaption(1, 5).has_value());
    EXPECT_EQ(log.texts.size(), 2);
    catalogue.SetLines({QStringLiteral("Русский"), QStringLiteral("1234567")});
    EXPECT_FALSE(catalogue.CheckedCaption(1, 5).has_value());
    EXPECT_EQ(log.texts.size(), 3);
}

TEST(CatalogueMessage, ErrorTextNamesTheLineFromOneInBothLanguages) {
    EXPECT_EQ(
        CatalogueErrorText(7),
        QStringLiteral(
            "Ошибка доступа к файлу. Строка 8\n               The error of the access to file. Line 8"));
    EXPECT_TRUE(CatalogueErrorText(1471).endsWith(QStringLiteral("Line 1472")));
}

TEST(CatalogueMessage, ErrorFlagStaysUntilCleared) {
    MessageCatalogue catalogue;  // no reporter: the error goes to the log
    catalogue.ReportCatalogueError(0);
    catalogue.SetLines({QStringLiteral("x")});
    EXPECT_TRUE(catalogue.HasCatalogueError());
    catalogue.ClearCatalogueError();
    EXPECT_FALSE(catalogue.HasCatalogueError());
}

TEST(CatalogueCentreText, AddsOneMoreBlankThanHalfTheRoomLeft) {
    struct Case {
        QString text;
        int width;
        int blanks;  // on each side, -1 for unchanged
    };
    const Case cases[] = {
        {QStringLiteral("Зал"), 16, 7},           // (16 - 3) / 2 = 6
        {QStringLiteral("Касса"), 16, 6},         // (16 - 5) / 2 = 5
        {QString(), 16, 9},                       // 8 + 1
        {QString(16, QLatin1Char('x')), 16, 1},   // no room still gets one blank
        {QString(17, QLatin1Char('x')), 16, 1},   // -1 / 2 truncates to 0, not -1
        {QString(18, QLatin1Char('x')), 16, -1},  // k = -1
        {QString(40, QLatin1Char('x')), 16, -1},
    };
    for (const Case& c : cases) {
        const QString centred = CentreText(c.text, c.width);
        if (c.blanks < 0) {
            EXPECT_EQ(centred, c.text) << c.text.size();
        } else {
            const QString side(c.blanks, QLatin1Char(' '));
            EXPECT_EQ(centred, side + c.text + side) << c.text.size();
        }
    }
}

}  // namespace
}  // namespace qv
