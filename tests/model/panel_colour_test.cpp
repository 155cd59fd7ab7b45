// The kitchen-screen colour pool: readable, distinct colours handed out least recently used first.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

#include "model/clock.h"
#include "model/colour.h"
#include "model/panel_colours.h"
#include "model/record_operations.h"
#include "model/terminal.h"

namespace qv {
namespace {

double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const QColor& colour) {
    return 0.2126 * Linear(colour.red()) + 0.7152 * Linear(colour.green()) + 0.0722 * Linear(colour.blue());
}

struct Lab {
    double l, a, b;
};

Lab ToLab(const QColor& colour) {
    const double r = Linear(colour.red()), g = Linear(colour.green()), b = Linear(colour.blue());
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double Distance(const Lab& p, const Lab& q) {
    return std::hypot(p.l - q.l, p.a - q.a, p.b - q.b);
}

TEST(PanelColourTest, ColoursAreReadableAndClearlyApart) {
    const auto& table = PanelColourTable();
    std::set<TColor> seen;
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(seen.insert(table[i]).second) << "duplicate colour";
        // The kitchen screen treats a colour below 100000 as "no colour yet".
        EXPECT_GE(table[i], 100000);
        const QColor colour = ToQColor(table[i]);
        // Black text on it keeps a contrast of at least 10:1.
        EXPECT_GE((RelativeLuminance(colour) + 0.05) / 0.05, 10.0);
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_GE(Distance(ToLab(colour), ToLab(ToQColor(table[j]))), 15.0) << "close to colour " << j;
        }
    }
}

TEST(PanelColourTest, PickTakesTheEntryUsedLongestAgoAndStampsIt) {
    Terminal terminal;
    auto clock = std::make_unique<FixedClock>(45000.0);
    FixedClock* const now = clock.get();
    terminal.SetClock(std::move(clock));
    const auto& table = PanelColourTable();

    // A fresh pool hands out its colours in table order, each once.
    for (std::size_t i = 0; i < table.size(); ++i) {
        now->Advance(0.001);
        EXPECT_EQ(TakePanelColour(terminal), table[i]) << i;
        EXPECT_EQ(terminal.kitchen.PanelColourPool[i].LastUsed, now->Now());
    }
    // Then the one used longest ago comes back first.
    now->Advance(0.001);
    EXPECT_EQ(TakePanelColour(terminal), table[0]);

    // Among equal stamps the first entry wins; a newer stamp loses to an older one anywhere.
    now->Set(45200.0);
    for (auto& entry : terminal.kitchen.PanelColourPool) {
        entry.LastUsed = 45100.0;
    }
    terminal.kitchen.PanelColourPool[20].LastUsed = 45050.0;
    terminal.kitchen.PanelColourPool[30].LastUsed = 45050.0;
    EXPECT_EQ(TakePanelColour(terminal), table[20]);
    EXPECT_EQ(TakePanelColour(terminal), table[30]);
    EXPECT_EQ(TakePanelColour(terminal), table[0]);
}

TEST(PanelColourTest, EmptyPoolGivesBlack) {
    Terminal terminal;
    terminal.kitchen.PanelColourPool.clear();
    EXPECT_EQ(TakePanelColour(terminal), 0);
}

}  // namespace
}  // namespace qv
