// The picture of the focused line's dish.
#include <gtest/gtest.h>

#include "hall/order_editing_fixture.h"
#include "hall/orders/order_photo.h"

namespace qv {
namespace {

using test::kSoupId;
using test::OrderEditingTest;

using PhotoTest = OrderEditingTest;

TEST_F(PhotoTest, PictureOfTheFocusedLinesDish) {
    MakeCurrent(2, 1);
    Dish(kSoupId).Foto = QStringLiteral("borsch.jpg");
    PutLine(2, 1, kSoupId, 1);
    PutLine(2, 1, kSoupId, 1).ID = 555;  // no longer on the menu
    EXPECT_EQ(FocusedLinePicture(terminal, 0),
              (DishPicture{1, kSoupId, QStringLiteral("Борщ"), QStringLiteral("borsch.jpg")}));
    EXPECT_EQ(FocusedLinePicture(terminal, 1), std::nullopt);
    EXPECT_EQ(FocusedLinePicture(terminal, 2), std::nullopt);  // the blank row after the lines
    EXPECT_EQ(FocusedLinePicture(terminal, -1), std::nullopt);
}

}  // namespace
}  // namespace qv
