// What the lines of a split carry: the split line keeps all it had, while each new portion is a
// fresh line of the dish as the menu gives it now, with only the modifier of the split line.
#include <gtest/gtest.h>

#include <QVariant>
#include <functional>

#include "hall/order_editing_fixture.h"
#include "hall/orders/order_splitting.h"

namespace qv {
namespace {

using test::kSoupId;
using test::OrderEditingTest;

struct FieldCase {
    const char* field;
    std::function<QVariant(const AListStolB&)> value;
    QVariant kept;     // on the split line
    QVariant portion;  // on every new portion
};

class SplittingFieldsTest : public OrderEditingTest {
  protected:
    void SetUp() override {
        OrderEditingTest::SetUp();
        MakeCurrent(3, 0);
    }
};

TEST_F(SplittingFieldsTest, NewPortionsCarryOnlyTheModifier) {
    AListStolB& line = PutLine(3, 0, kSoupId, 3, 3);
    line.GotBl = 3;
    line.Prim = kNoteCookLater | kNoteServed;
    line.Modif = QStringLiteral("без сметаны");
    line.IDModif = 4;
    line.PrimK = QStringLiteral("Добавлено 1");
    line.DAT_OTM = 45001.1;  // marked ready by the kitchen
    line.Cena = 90;          // the price the order was taken at
    line.Porc = 300;
    line.NotSkid = true;
    AListBl& soup = Dish(kSoupId);
    soup.Cena = 120.004;  // the menu has changed since
    soup.NotSkid = false;
    soup.CenaKalk = 40;

    const FieldCase cases[] = {
        {"quantity", [](const AListStolB& l) { return QVariant(l.Kol); }, 1.0, 1.0},
        {"notes", [](const AListStolB& l) { return QVariant(int(l.Prim)); },
         int(kNoteCookLater | kNoteServed), 0},
        {"modifier", [](const AListStolB& l) { return QVariant(l.Modif); }, QStringLiteral("без сметаны"),
         QStringLiteral("без сметаны")},
        {"modifier id", [](const AListStolB& l) { return QVariant(l.IDModif); }, 4, 4},
        {"kitchen note", [](const AListStolB& l) { return QVariant(l.PrimK); }, QStringLiteral("Добавлено 1"),
         QString()},
        {"ready mark", [](const AListStolB& l) { return QVariant(l.DAT_OTM); }, 45001.1, 0.0},
        {"price", [](const AListStolB& l) { return QVariant(l.Cena); }, 90.0, 120.0},
        {"purchase price", [](const AListStolB& l) { return QVariant(l.CenaKalk); }, 0.0, 40.0},
        {"portion", [](const AListStolB& l) { return QVariant(l.Porc); }, 300.0, 250.0},
        {"excluded from discounts", [](const AListStolB& l) { return QVariant(l.NotSkid); }, true, false},
        {"dish", [](const AListStolB& l) { return QVariant(l.ID); }, kSoupId, kSoupId},
        {"name", [](const AListStolB& l) { return QVariant(l.Naim); }, QStringLiteral("Борщ"),
         QStringLiteral("Борщ")},
        {"sent", [](const AListStolB& l) { return QVariant(l.BilPet); }, 1.0, 1.0},
        {"ready", [](const AListStolB& l) { return QVariant(l.GotBl); }, 1.0, 1.0},
        {"changed", [](const AListStolB& l) { return QVariant(l.DAT_IZM); }, test::kEditEarlier,
         test::kEditNow},
    };

    ASSERT_TRUE(SplitLines(terminal, {0}));
    const AListStol& check = Current();
    ASSERT_EQ(check.PLStol.size(), 3u);
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(c.value(*check.PLStol[0]), c.kept);
        EXPECT_EQ(c.value(*check.PLStol[1]), c.portion);
        EXPECT_EQ(c.value(*check.PLStol[2]), c.portion);
    }
}

TEST_F(SplittingFieldsTest, PortionsOfALineWithoutModifierHaveNone) {
    AListStolB& line = PutLine(3, 0, kSoupId, 2);
    line.Prim = kNoteTakeAway;
    ASSERT_TRUE(SplitLines(terminal, {0}));
    const AListStolB& portion = *Current().PLStol[1];
    EXPECT_TRUE(portion.Modif.isEmpty());
    EXPECT_EQ(portion.IDModif, 0);
    EXPECT_EQ(portion.Prim, 0);
    EXPECT_EQ(Current().PLStol[0]->Prim, kNoteTakeAway);
}

}  // namespace
}  // namespace qv
