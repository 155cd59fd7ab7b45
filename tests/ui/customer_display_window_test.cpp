/*
 * Tests the window that mirrors a customer display screen: it is a frameless tool window kept on
 * top, shows the screen's two lines padded or cut to 20 characters, follows what an emulated
 * display writes, appears when the display shows its properties, and still answers after its
 * screen is destroyed.
 */
#include "ui/devices/customer_display_window.h"

#include <gtest/gtest.h>

#include <memory>

#include "checks/devices/customer_display_emulator.h"
#include "checks/devices/customer_display_screen.h"

namespace qv {
namespace {

TEST(CustomerDisplayWindowTest, IsASmallFramelessWindowOnTop) {
    CustomerDisplayScreen screen;
    const CustomerDisplayWindow window(screen);
    EXPECT_EQ(window.objectName(), QStringLiteral("CustomerDisplayWindow"));
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_EQ(window.UpperLine(), QString(20, QLatin1Char(' ')));
}

TEST(CustomerDisplayWindowTest, FollowsTheEmulatedDisplay) {
    auto screen = std::make_shared<CustomerDisplayScreen>();
    AtolDisplayEmulator display(screen);
    display.DeviceEnabled(true);
    ASSERT_EQ(display.DisplayTextAt(0, 0, QStringLiteral("Борщ"), 0), 0);
    CustomerDisplayWindow window(*screen);
    // "Борщ" has 4 characters, so 16 spaces pad it to the 20 of a line.
    EXPECT_EQ(window.UpperLine(), QStringLiteral("Борщ                "));

    ASSERT_EQ(display.ClearText(), 0);
    // 33 characters here, of which the line keeps only the first 20.
    ASSERT_EQ(display.DisplayTextAt(1, 0, QStringLiteral("Итого: 317.47 и ещё длинный хвост"), 0), 0);
    EXPECT_EQ(window.UpperLine(), QString(20, QLatin1Char(' ')));
    EXPECT_EQ(window.LowerLine(), QStringLiteral("Итого: 317.47 и ещё "));

    EXPECT_FALSE(window.isVisible());
    // Showing the display's properties is what brings the window up.
    ASSERT_EQ(display.ShowProperties(), 0);
    EXPECT_TRUE(window.isVisible());
}

TEST(CustomerDisplayWindowTest, OutlivesItsScreen) {
    auto screen = std::make_unique<CustomerDisplayScreen>();
    screen->SetLine(0, QStringLiteral("Спасибо"));
    CustomerDisplayWindow window(*screen);
    // With the screen gone, the window still answers with the line it last showed.
    screen.reset();
    EXPECT_EQ(window.UpperLine(), QStringLiteral("Спасибо             "));
}

}  // namespace
}  // namespace qv
