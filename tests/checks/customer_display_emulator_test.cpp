/*
 * Checks the emulated customer display screen through both vendor emulators, which write text into
 * a shared CustomerDisplayScreen. The screen fits each row to kColumns characters and signals
 * listeners when rows change or a show is requested. Commands return 0 on success or a device_code
 * value, and the tests expect commands to be refused with kNotEnabled until DeviceEnabled(true) is
 * called. The screen is held by shared_ptr, so one screen can be handed to several emulators and
 * then inspected.
 */
#include "checks/devices/customer_display_emulator.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <memory>

#include "ports/device_result.h"

namespace qv {
namespace {

QString Padded(const QString& text) {
    return text.leftJustified(CustomerDisplayScreen::kColumns, QLatin1Char(' '));
}

class CustomerDisplayTest : public ::testing::Test {
  protected:
    // A fresh screen for each test, shared by every emulator that test creates.
    std::shared_ptr<CustomerDisplayScreen> screen_ = std::make_shared<CustomerDisplayScreen>();
};

TEST_F(CustomerDisplayTest, LinesAreCutOrPaddedToTwentyCharacters) {
    struct Case {
        const char* name;
        QString text;
        QString shown;
    };
    // Control characters each become one blank, so "\r\n\t" turns into three blanks. In the last
    // case, 19 'x' plus one emoji (two UTF-16 units) make 21 units. Cutting at 20 would split the
    // pair, so the whole emoji is dropped and the row becomes 19 'x' and a blank.
    const Case cases[] = {
        {"empty", QString(), Padded(QString())},
        {"short", QStringLiteral("Итого: 317.47"), Padded(QStringLiteral("Итого: 317.47"))},
        {"exactly twenty", QStringLiteral("12345678901234567890"), QStringLiteral("12345678901234567890")},
        {"too long", QStringLiteral("Борщ украинский с пампушками"), QStringLiteral("Борщ украинский с па")},
        {"control characters", QStringLiteral("Сдача\r\n\t50"), Padded(QStringLiteral("Сдача   50"))},
        {"pair cut in half", QString(19, QLatin1Char('x')) + QStringLiteral("\U0001F600"),
         Padded(QString(19, QLatin1Char('x')))},
    };
    ShtrihDisplayEmulator shtrih(screen_);
    shtrih.DeviceEnabled(true);
    AtolDisplayEmulator atol(screen_);
    atol.DeviceEnabled(true);
    // Each case goes through both write paths, EnterStr on row 1 and DisplayTextAt at column 0 of
    // row 0 after ClearText, so both must fit text the same way.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(shtrih.EnterStr(1, c.text), 0);
        EXPECT_EQ(screen_->Line(1), c.shown);
        ASSERT_EQ(atol.ClearText(), 0);
        ASSERT_EQ(atol.DisplayTextAt(0, 0, c.text, 0), 0);
        EXPECT_EQ(screen_->Line(0), c.shown);
    }
}

TEST_F(CustomerDisplayTest, DisplayTextAtWritesFromItsColumnAndKeepsTheRest) {
    AtolDisplayEmulator atol(screen_);
    atol.DeviceEnabled(true);
    // The second write starts at column 15 and leaves 5 columns, so "150.00 руб." is cut to
    // "150.0". Columns 6 to 14 keep their padding blanks. The third write replaces only columns 3
    // and 4.
    ASSERT_EQ(atol.DisplayTextAt(1, 0, QStringLiteral("Сдача:"), 0), 0);
    ASSERT_EQ(atol.DisplayTextAt(1, 15, QStringLiteral("150.00 руб."), 0), 0);
    EXPECT_EQ(screen_->Line(1), QStringLiteral("Сдача:         150.0"));
    ASSERT_EQ(atol.DisplayTextAt(1, 3, QStringLiteral("ЧА"), 0), 0);
    EXPECT_EQ(screen_->Line(1), QStringLiteral("СдаЧА:         150.0"));
}

TEST_F(CustomerDisplayTest, ListenersHearEachChangeAndOnlyChanges) {
    // LinesChanged carries both rows as its arguments, upper first.
    QSignalSpy changes(screen_.get(), &CustomerDisplayScreen::LinesChanged);
    ShtrihDisplayEmulator shtrih(screen_);
    shtrih.DeviceEnabled(true);
    // Clearing a blank screen emits nothing, and repeating the same text emits nothing. Three
    // writes therefore give two signals, and clearing non-blank rows gives the third.
    ASSERT_EQ(shtrih.ClearDispl(), 0);
    EXPECT_EQ(changes.count(), 0);
    ASSERT_EQ(shtrih.EnterStr(0, QStringLiteral("Кол. блюд: 3")), 0);
    ASSERT_EQ(shtrih.EnterStr(0, QStringLiteral("Кол. блюд: 3")), 0);
    ASSERT_EQ(shtrih.EnterStr(1, QStringLiteral("Итого: 317.47")), 0);
    ASSERT_EQ(changes.count(), 2);
    EXPECT_EQ(changes.at(1).at(0).toString(), Padded(QStringLiteral("Кол. блюд: 3")));
    EXPECT_EQ(changes.at(1).at(1).toString(), Padded(QStringLiteral("Итого: 317.47")));
    ASSERT_EQ(shtrih.ClearDispl(), 0);
    EXPECT_EQ(changes.count(), 3);

    // Both show commands raise ShowRequested. The Atol call succeeds even on a temporary emulator
    // that was never enabled.
    QSignalSpy shows(screen_.get(), &CustomerDisplayScreen::ShowRequested);
    EXPECT_EQ(shtrih.ShowVisual(), 0);
    EXPECT_EQ(AtolDisplayEmulator(screen_).ShowProperties(), 0);
    EXPECT_EQ(shows.count(), 2);
}

TEST_F(CustomerDisplayTest, RefusedCommandsLeaveTheScreenAsItWas) {
    AtolDisplayEmulator atol(screen_);
    ShtrihDisplayEmulator shtrih(screen_);
    // Before enabling, commands are refused as not enabled. After enabling, row 2, columns 20 and
    // -1, a last argument of 3 and row -1 are each rejected as invalid values.
    EXPECT_EQ(atol.ClearText(), device_code::kNotEnabled);
    EXPECT_EQ(shtrih.EnterStr(0, QStringLiteral("x")), device_code::kNotEnabled);
    atol.DeviceEnabled(true);
    shtrih.DeviceEnabled(true);
    EXPECT_EQ(atol.DisplayTextAt(2, 0, QStringLiteral("x"), 0), device_code::kInvalidValue);
    EXPECT_EQ(atol.DisplayTextAt(0, 20, QStringLiteral("x"), 0), device_code::kInvalidValue);
    EXPECT_EQ(atol.DisplayTextAt(0, -1, QStringLiteral("x"), 0), device_code::kInvalidValue);
    EXPECT_EQ(atol.DisplayTextAt(0, 0, QStringLiteral("x"), 3), device_code::kInvalidValue);
    EXPECT_EQ(shtrih.EnterStr(-1, QStringLiteral("x")), device_code::kInvalidValue);
    // A refused command still leaves a readable description of its result.
    EXPECT_FALSE(shtrih.ResultCodeDescription().isEmpty());
    // Both rows stay blank: no refused command wrote anything.
    EXPECT_EQ(screen_->Line(0), Padded(QString()));
    EXPECT_EQ(screen_->Line(1), Padded(QString()));
}

}  // namespace
}  // namespace qv
