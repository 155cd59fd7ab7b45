// The service method as the hall's commands see it: a change of the lines recomputes the charge of a
// percent method, and per guest without guest counting is a percent method.
#include <gtest/gtest.h>

#include "hall/orders/order_editing.h"
#include "model/money.h"
#include "model/settings.h"

namespace qv {
namespace {

TEST(ServiceMethodInTheHall, ChangedLinesRecomputeEveryChargeThatWorksAsPercent) {
    struct Case {
        int stored;
        bool guests;
        bool percent;
    };
    const Case cases[] = {
        {kServiceFixedAmount, true, false},  {kServicePercent, true, true},  {kServicePerGuest, true, false},
        {kServiceFixedAmount, false, false}, {kServicePercent, false, true}, {kServicePerGuest, false, true},
    };
    for (const Case& c : cases) {
        Settings settings;
        settings.ServiceChargeKind = static_cast<std::uint8_t>(c.stored);
        settings.CheckBox_Klient = c.guests;
        EXPECT_EQ(PercentServiceMethod(settings), c.percent) << c.stored << " guests " << c.guests;
    }
}

}  // namespace
}  // namespace qv
