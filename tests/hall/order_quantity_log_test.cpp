// The action-log entry of a corrected quantity: it names the dish, then the table and check, then
// the old and the new quantity.
#include <gtest/gtest.h>

#include "files/action_log_codes.h"
#include "hall/order_editing_fixture.h"
#include "hall/orders/order_adding.h"
#include "hall/orders/order_quantity.h"

namespace qv {
namespace {

using test::kSoupId;
using test::kTeaId;
using test::OrderEditingTest;

// One logged correction: where the line sits, its dish and starting quantity, the typed entry and
// the expected log text.
struct LogCase {
    const char* name;
    int table;
    int check;
    Integer dishId;
    Real kol;
    const char* entry;
    const char* text;
};

class QuantityLogTest : public OrderEditingTest {};

TEST_F(QuantityLogTest, EntryNamesTheDishTheCheckAndBothQuantities) {
    const LogCase cases[] = {
        {"raised", 4, 0, kSoupId, 3, "+2", "Борщ - 5.1 - 3 -> 5"},
        {"lowered to a fraction", 11, 2, kTeaId, 2, "0.5", "Чай - 12.3 - 2 -> 0.500"},
        {"a fraction raised", 0, 9, kTeaId, 1.25, "+1", "Чай - 1.10 - 1.250 -> 2.250"},
    };
    for (const LogCase& c : cases) {
        SCOPED_TRACE(c.name);
        logged.clear();
        MakeCurrent(c.table, c.check);
        PutLine(c.table, c.check, c.dishId, c.kol);
        prompts.textAnswers = {QString::fromUtf8(c.entry)};
        ASSERT_TRUE(CorrectQuantity(terminal, 0, QLatin1Char('.')));
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_EQ(logged[0].code, kLogDishQuantityCorrected);
        EXPECT_EQ(logged[0].objectKind, kLogObjectDish);
        EXPECT_EQ(logged[0].objectId, c.dishId);
        EXPECT_EQ(logged[0].text, QString::fromUtf8(c.text));
    }
}

// A one-off dish added on table 3, check 1 starts at quantity 1. Its log entry names it by the
// card's name and uses object id -1.
TEST_F(QuantityLogTest, OneOffDishIsNamedByItsCard) {
    MakeCurrent(2, 0);
    OneOffDish card;
    card.name = QStringLiteral("Торт гостя");
    card.price = 250;
    prompts.oneOffDishAnswers = {card};
    ASSERT_TRUE(AddOneOffDish(terminal));
    logged.clear();
    prompts.textAnswers = {QStringLiteral("3")};
    ASSERT_TRUE(CorrectQuantity(terminal, 0, QLatin1Char('.')));
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].objectId, -1);  // a one-off dish of file mode
    EXPECT_EQ(logged[0].text, QStringLiteral("Торт гостя - 3.1 - 1 -> 3"));
}

}  // namespace
}  // namespace qv
