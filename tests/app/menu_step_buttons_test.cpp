// The small up and down buttons inside the dish-type and dish lists of the running window: on a
// touch screen they step the current row and wrap around at both ends; without touch control they
// are hidden.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "support/waiter_run.h"

namespace qv {
namespace {

constexpr const char* kStepButtons[] = {"ListBox1UpButton", "ListBox1DownButton", "ListBox2UpButton",
                                        "ListBox2DownButton"};

QStringList DishNames(const QListWidget* dishes) {
    QStringList names;
    for (int row = 0; row < dishes->count(); ++row) {
        names << dishes->item(row)->text().section(QStringLiteral(" - "), 0, 0);
    }
    return names;
}

TEST(MenuStepButtons, OnATouchScreenTheyStepThroughTheListsAndWrapAround) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    test::PrepareWaiterFolder(home.path());  // touch control on
    test::WaiterRun run(home.path());
    run.start();
    run.signIn();
    auto* types = run.find<QListWidget>(QStringLiteral("ListBox1"));
    auto* dishes = run.find<QListWidget>(QStringLiteral("ListBox2"));
    for (const char* name : kStepButtons) {
        auto* button = run.find<QToolButton>(name);
        const QListWidget* list = name[7] == '1' ? types : dishes;
        EXPECT_TRUE(button->isVisible()) << name;
        EXPECT_EQ(button->parentWidget(), list) << name;
        EXPECT_TRUE(list->rect().contains(button->geometry())) << name;
    }
    const auto click = [&](const char* name) {
        QTest::mouseClick(run.find<QToolButton>(name), Qt::LeftButton);
    };

    ASSERT_EQ(types->currentRow(), 0);
    click("ListBox1UpButton");  // from the first type to the last
    EXPECT_EQ(types->currentRow(), 1);
    EXPECT_EQ(DishNames(dishes), QStringList({QStringLiteral("Котлета"), QStringLiteral("Плов")}));
    click("ListBox1DownButton");  // from the last type to the first
    EXPECT_EQ(types->currentRow(), 0);
    EXPECT_EQ(DishNames(dishes), QStringList({QStringLiteral("Борщ"), QStringLiteral("Солянка")}));

    ASSERT_EQ(dishes->currentRow(), 0);
    click("ListBox2UpButton");  // from the first dish to the last
    EXPECT_EQ(dishes->currentRow(), 1);
    click("ListBox2DownButton");  // from the last dish to the first
    EXPECT_EQ(dishes->currentRow(), 0);
    click("ListBox2DownButton");
    EXPECT_EQ(dishes->currentRow(), 1);
    EXPECT_EQ(types->currentRow(), 0);
}

TEST(MenuStepButtons, WithoutTouchControlTheListsHaveNone) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    test::PrepareWaiterFolder(home.path(), [](Settings& s) { s.CheckBox_IspSensor = false; });
    test::WaiterRun run(home.path());
    run.start();
    run.signIn();
    for (const char* name : kStepButtons) {
        EXPECT_FALSE(run.find<QToolButton>(name)->isVisible()) << name;
    }
}

}  // namespace
}  // namespace qv
