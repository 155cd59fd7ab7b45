// Sorting the check's lines by a column: ascending, then descending on the same column, and the
// cases that do not sort.
#include <gtest/gtest.h>

#include "hall/order_editing_fixture.h"
#include "hall/orders/order_sorting.h"
#include "hall/orders/order_view.h"

namespace qv {
namespace {

using test::kSoupId;
using test::kTeaId;
using test::OrderEditingTest;
// Decimal point character passed to `SortOrderLines`.
const QChar kPoint = QLatin1Char('.');

// Three lines of the same dish ID on check 0 of table 9, each given its own name, quantity, price
// and portion so that every column has distinct keys.
class SortingTest : public OrderEditingTest {
  protected:
    void SetUp() override {
        OrderEditingTest::SetUp();
        MakeCurrent(9, 0);
        AddNamed(QStringLiteral("борщ"), 2, 100, 300);
        AddNamed(QStringLiteral("Чай"), 1, 30, 200);
        AddNamed(QStringLiteral("Акрошка"), 3, 50, 100);
    }
    // Overwrites the fields after `PutLine` so the sort keys differ even though the dish ID is
    // shared.
    void AddNamed(const QString& name, Real kol, Real price, Real portion) {
        AListStolB& line = PutLine(9, 0, kSoupId, kol);
        line.Naim = name;
        line.Cena = price;
        line.Porc = portion;
    }
    QStringList Names() {
        QStringList names;
        for (const auto& line : Current().PLStol) {
            names << line->Naim;
        }
        return names;
    }
    bool Sort(OrderColumn column) { return SortOrderLines(terminal, static_cast<int>(column), kPoint); }
};

// Price ascending is Чай 30, Акрошка 50, борщ 100. Amount is quantity times price: 30, 150, 200,
// which gives the same order. The lowercase "борщ" still sorts between "Акрошка" and "Чай". A
// second sort on the same column reverses the order.
TEST_F(SortingTest, ColumnsSortTheCheckAscendingThenDescending) {
    struct Case {
        OrderColumn column;
        QStringList ascending;
    } const cases[] = {
        {OrderColumn::Name, {QStringLiteral("Акрошка"), QStringLiteral("борщ"), QStringLiteral("Чай")}},
        {OrderColumn::Quantity, {QStringLiteral("Чай"), QStringLiteral("борщ"), QStringLiteral("Акрошка")}},
        {OrderColumn::Portions, {QStringLiteral("Чай"), QStringLiteral("Акрошка"), QStringLiteral("борщ")}},
        {OrderColumn::Price, {QStringLiteral("Чай"), QStringLiteral("Акрошка"), QStringLiteral("борщ")}},
        {OrderColumn::Amount, {QStringLiteral("Чай"), QStringLiteral("Акрошка"), QStringLiteral("борщ")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.column));
        ASSERT_TRUE(Sort(c.column));
        EXPECT_EQ(Names(), c.ascending);
        ASSERT_TRUE(Sort(c.column));
        QStringList descending = c.ascending;
        std::reverse(descending.begin(), descending.end());
        EXPECT_EQ(Names(), descending);
    }
    // Sorting neither sets `ZapBD` nor stamps `DAT_IZM`, which keeps the earlier edit time.
    EXPECT_FALSE(Current().ZapBD);
    EXPECT_EQ(Current().DAT_IZM, test::kEditEarlier);
}

// An unsortable column only redraws the view. With `CheckBox_NeSumBlDoZk` set, nothing is sorted
// and `ZapBD` stays set. An empty check (table 10) also reports false.
TEST_F(SortingTest, NoSortingWhenNotMergingOrEmptyOrOtherColumns) {
    const QStringList before = Names();
    EXPECT_FALSE(Sort(OrderColumn::Responsible));
    EXPECT_EQ(viewSpy->count(), 1);  // the view is only redrawn
    terminal.settings.CheckBox_NeSumBlDoZk = true;
    EXPECT_FALSE(Sort(OrderColumn::Name));
    EXPECT_EQ(Names(), before);
    EXPECT_TRUE(Current().ZapBD);
    terminal.settings.CheckBox_NeSumBlDoZk = false;
    MakeCurrent(10, 0);
    EXPECT_FALSE(Sort(OrderColumn::Name));
}

}  // namespace
}  // namespace qv
