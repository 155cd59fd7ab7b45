// The customer display adapters of both vendors against the emulated display, and the rule that
// shows lines on the terminal's customer display.
#include <gtest/gtest.h>

#include <memory>

#include "checks/atol_display_adapter.h"
#include "checks/devices/customer_display_emulator.h"
#include "checks/shtrih_display_adapter.h"
#include "hall/devices/customer_display_lines.h"
#include "model/terminal.h"
#include "support/russian_texts.h"
#include "support/scripted_prompts.h"

namespace qv {
namespace {

// Pads text with blanks to the full row width, which is how the emulated screen stores every row.
// Expected rows can then be compared whole. leftJustified does not cut longer text here, so
// callers pass only text that fits.
QString Padded(const QString& text) {
    return text.leftJustified(CustomerDisplayScreen::kColumns, QLatin1Char(' '));
}

// One display of each vendor on its own screen, enabled as the device set-up leaves them.
struct Displays {
    // Both emulators are enabled at construction, so each test starts with displays that accept
    // commands. The refusal test switches them off again afterwards.
    Displays() {
        atol.DeviceEnabled(true);
        shtrih.DeviceEnabled(true);
    }
    // Each emulator gets its own screen, so text written through one adapter never appears on the
    // other screen. Members are initialised in declaration order: screens before the emulators
    // that hold them, and emulators before the adapters built on them.
    std::shared_ptr<CustomerDisplayScreen> atolScreen = std::make_shared<CustomerDisplayScreen>();
    std::shared_ptr<CustomerDisplayScreen> shtrihScreen = std::make_shared<CustomerDisplayScreen>();
    AtolDisplayEmulator atol{atolScreen};
    ShtrihDisplayEmulator shtrih{shtrihScreen};
    AtolDisplayAdapter atolAdapter{atol};
    ShtrihDisplayAdapter shtrihAdapter{shtrih};
};

// Pairs an adapter, seen through the common CustomerDisplay interface, with the screen it writes
// to, so one loop can check both vendors. The pointers borrow from a Displays object, which must
// outlive them.
struct VendorDisplay {
    const char* name;
    CustomerDisplay* adapter;
    CustomerDisplayScreen* screen;
};

std::vector<VendorDisplay> BothVendors(Displays& d) {
    return {{"ATOL", &d.atolAdapter, d.atolScreen.get()}, {"Shtrih", &d.shtrihAdapter, d.shtrihScreen.get()}};
}

TEST(CustomerDisplayAdapters, ShowLinesReplacesWhatWasShownOnBothRows) {
    struct Case {
        const char* name;
        QString upper;
        QString lower;
    };
    // The empty lower line must blank row 1. The long case exceeds the row width and must come out
    // cut by FitLine.
    const Case cases[] = {
        {"two lines", QStringLiteral("Борщ"), QStringLiteral("Итого: 300")},
        {"empty lower line", QStringLiteral("Сдача"), QString()},
        {"long lines are cut", QStringLiteral("Борщ украинский с пампушками"),
         QStringLiteral("Итого: 12345678901234")},
    };
    Displays displays;
    for (const VendorDisplay& vendor : BothVendors(displays)) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(vendor.name) + ", " + c.name);
            // Old text is written first so the check proves ShowLines overwrites both rows. The
            // old lower text is longer than a row, so it must be replaced, not merely shortened.
            vendor.screen->SetLine(0, QStringLiteral("старый текст сверху"));
            vendor.screen->SetLine(1, QStringLiteral("старый текст снизу и ещё"));
            const DeviceResult shown = vendor.adapter->ShowLines(c.upper, c.lower);
            EXPECT_TRUE(shown.Ok()) << shown.description.toStdString();
            // Expected rows come from FitLine, the screen's own fitting rule, rather than Padded,
            // so the long case is compared with its cut text.
            EXPECT_EQ(vendor.screen->Line(0), CustomerDisplayScreen::FitLine(c.upper));
            EXPECT_EQ(vendor.screen->Line(1), CustomerDisplayScreen::FitLine(c.lower));
        }
    }
}

TEST(CustomerDisplayAdapters, RefusedCommandGivesTheDevicesResultAndStopsTheOutput) {
    Displays displays;
    // With both emulators disabled, every command is refused with kNotEnabled.
    displays.atol.DeviceEnabled(false);
    displays.shtrih.DeviceEnabled(false);
    for (const VendorDisplay& vendor : BothVendors(displays)) {
        SCOPED_TRACE(vendor.name);
        // Only row 0 gets text, and row 1 stays blank from construction. After the refusal both
        // rows must be exactly as before, so nothing was cleared or written.
        vendor.screen->SetLine(0, QStringLiteral("прежний"));
        const DeviceResult refused = vendor.adapter->ShowLines(QStringLiteral("x"), QStringLiteral("y"));
        // The adapter passes on the device's own code and description unchanged.
        EXPECT_EQ(refused.code, device_code::kNotEnabled);
        EXPECT_EQ(refused.description, QStringLiteral("Устройство не включено"));
        EXPECT_EQ(vendor.screen->Line(0), Padded(QStringLiteral("прежний")));
        EXPECT_EQ(vendor.screen->Line(1), Padded(QString()));
    }
}

class ShowOnCustomerDisplayTest : public ::testing::Test {
  protected:
    // Prompts are recorded by the scripted fake, IspolZvuk is turned off, and Check_IspDispPok
    // starts on, so each test only changes what it checks.
    void SetUp() override {
        ASSERT_TRUE(test::UseRussianTexts(terminal_));
        terminal_.SetPrompts(&prompts_);
        terminal_.settings.IspolZvuk = false;
        terminal_.settings.Check_IspDispPok = true;
    }
    void TearDown() override {
        // Members are destroyed in reverse order, so displays_ and prompts_ go before terminal_.
        // Clearing both pointers here keeps terminal_ from holding dangling pointers while it is
        // destroyed.
        terminal_.services.Connect(static_cast<CustomerDisplay*>(nullptr));
        terminal_.SetPrompts(nullptr);
    }

    Terminal terminal_;
    test::ScriptedPrompts prompts_;
    Displays displays_;
};

TEST_F(ShowOnCustomerDisplayTest, ShowsOnTheConnectedDisplayOnlyWhileItIsUsedAndOn) {
    struct Case {
        const char* name;
        bool used;
        bool switchedOff;
        bool shown;
    };
    const Case cases[] = {
        {"used", true, false, true},
        {"not used", false, false, false},
        {"switched off for the run", true, true, false},
    };
    // The display is connected once, and each case changes only the two settings that decide
    // whether it is used.
    terminal_.services.Connect(&displays_.shtrihAdapter);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The screen is cleared before each case, so a row shown by an earlier case cannot satisfy
        // a later "not shown" check.
        displays_.shtrihScreen->Clear();
        terminal_.settings.Check_IspDispPok = c.used;
        terminal_.run.DevicesOff.customerDisplay = c.switchedOff;
        ShowOnCustomerDisplay(terminal_, QStringLiteral("Кол. блюд: 3"), QStringLiteral("Итого: 317.47"));
        EXPECT_EQ(displays_.shtrihScreen->Line(0),
                  Padded(c.shown ? QStringLiteral("Кол. блюд: 3") : QString()));
        EXPECT_EQ(displays_.shtrihScreen->Line(1),
                  Padded(c.shown ? QStringLiteral("Итого: 317.47") : QString()));
    }
    // No case produces a message, so a skipped display is skipped silently.
    EXPECT_TRUE(prompts_.messages.empty());
}

TEST_F(ShowOnCustomerDisplayTest, FailureIsToldWithTheDevicesText) {
    // The disabled emulator refuses the write, and the rule must report it as a single warning.
    displays_.atol.DeviceEnabled(false);
    terminal_.services.Connect(&displays_.atolAdapter);
    ShowOnCustomerDisplay(terminal_, QStringLiteral("Борщ"), QStringLiteral("Итого: 300"));
    ASSERT_EQ(prompts_.messages.size(), 1u);
    // The warning is message 1443 from the loaded texts, followed by ": " and the device's own
    // description, passed through FrameText.
    EXPECT_EQ(prompts_.messages.front().text,
              FrameText(terminal_.Message(1443) + QStringLiteral(": Устройство не включено")));
    EXPECT_EQ(prompts_.messages.front().kind, MessageKind::Warning);
}

TEST_F(ShowOnCustomerDisplayTest, WithoutAConnectedDisplayNothingIsShownOrTold) {
    // No display was ever connected, so the call must do nothing: no message, and both screens
    // stay blank.
    ShowOnCustomerDisplay(terminal_, QStringLiteral("Борщ"), QStringLiteral("Итого: 300"));
    EXPECT_TRUE(prompts_.messages.empty());
    EXPECT_EQ(displays_.atolScreen->Line(0), Padded(QString()));
    EXPECT_EQ(displays_.shtrihScreen->Line(0), Padded(QString()));
}

}  // namespace
}  // namespace qv
