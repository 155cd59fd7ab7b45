// Settings whose built-in value is a catalogue text follow a change of language, unless the person
// wrote their own.
#include "model/language_defaults.h"

#include <gtest/gtest.h>

#include "i18n/message_catalogue.h"
#include "model/settings.h"

namespace qv {
namespace {

MessageCatalogue Catalogue(const QString& booking, const QString& footer) {
    QStringList lines;
    for (int n = 0; n < kCatalogueLines; ++n) {
        lines << QStringLiteral("line %1").arg(n);
    }
    lines[80] = booking;
    lines[1208] = footer;
    MessageCatalogue catalogue;
    catalogue.SetLines(lines);
    return catalogue;
}

// A setting equal to the first catalogue's text is replaced by the second catalogue's text, and
// any other text is kept. The result is true when at least one setting changed.
TEST(LanguageDefaults, UntouchedTextsFollowTheLanguageAndOwnTextsStay) {
    const MessageCatalogue russian =
        Catalogue(QStringLiteral("Заказ столика №"), QStringLiteral("Приятного аппетита"));
    const MessageCatalogue ukrainian =
        Catalogue(QStringLiteral("Замовлення столу №"), QStringLiteral("Смачного"));
    const struct {
        const char* name;
        const char* booking;
        const char* footer;
        const char* bookingAfter;
        const char* footerAfter;
        bool changed;
    } cases[] = {
        {"both as built in", "Заказ столика №", "Приятного аппетита", "Замовлення столу №", "Смачного", true},
        {"own words stay", "Стол №", "Ждём вас снова!", "Стол №", "Ждём вас снова!", false},
        {"one of each", "Заказ столика №", "Ждём вас снова!", "Замовлення столу №", "Ждём вас снова!", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Settings settings;
        settings.BookingCaption = QString::fromUtf8(c.booking);
        settings.CheckFooterText = QString::fromUtf8(c.footer);
        EXPECT_EQ(FollowLanguageDefaults(settings, russian, ukrainian), c.changed);
        EXPECT_EQ(settings.BookingCaption, QString::fromUtf8(c.bookingAfter));
        EXPECT_EQ(settings.CheckFooterText, QString::fromUtf8(c.footerAfter));
    }
    // A text longer than the setting keeps is not taken.
    Settings settings;
    const MessageCatalogue wordy = Catalogue(QString(40, u'x'), QStringLiteral("Смачного"));
    FollowLanguageDefaults(settings, russian, wordy);
    EXPECT_EQ(settings.BookingCaption, QStringLiteral("Заказ столика №"));
}

}  // namespace
}  // namespace qv
