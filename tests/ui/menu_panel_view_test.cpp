// The menu panel under the offscreen platform, driven through its named widgets: choosing a type,
// adding dishes by single and double click, Ctrl asking the quantity, the picture strip and its
// fall-back to the plain list, the wrapping arrows and the function-key marks of the pop-up menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "hall/menu/menu_panel.h"
#include "hall/menu_test_fixture.h"
#include "support/named_widgets.h"
#include "support/recording_services.h"
#include "ui/hall/menu_panel_view.h"
#include "ui/hall/picture_list.h"

namespace qv::test {
namespace {

// Fixture for the menu panel tests, built on MenuTest, which supplies the terminal, the prompts
// and the dishes and types used here. SetUp points the program paths at a temporary folder and
// creates its photo folder. Each test changes settings before calling Open, which builds the view
// and collects every dishChosen it emits.
class MenuPanelViewTest : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        ASSERT_TRUE(photos.isValid());
        // Photos are looked up in a QTemporaryDir, which is removed along with the fixture, so
        // picture files written by one test do not reach another.
        terminal.Paths = ProgramPaths::FromFolder(photos.path());
        ASSERT_TRUE(QDir().mkpath(terminal.Paths.PhotoFolder));
        terminal.settings.PriceRounding = 3;
        terminal.settings.CheckBox_DobCenaLB = false;
    }

    // Kept apart from SetUp so that settings such as the click mode or picture use are in place
    // before the view is built.
    void Open() {
        view = std::make_unique<MenuPanelView>(terminal);
        view->resize(700, 500);
        // Every dish the view offers through dishChosen is kept in chosen, in order, for the tests
        // to inspect.
        QObject::connect(view.get(), &MenuPanelView::dishChosen,
                         [this](const DishToAdd& dish) { chosen.push_back(dish); });
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }

    template <class T>
    T* Find(const char* name) const {
        return Child<T>(view.get(), name);
    }

    QStringList Texts(const QListWidget* list) const {
        QStringList texts;
        for (int row = 0; row < list->count(); ++row) {
            texts << list->item(row)->text();
        }
        return texts;
    }

    ShownDishList TypeDishesOf(int item) const { return TypeDishes(terminal, item); }

    QPoint RowCentre(QListWidget* list, int row) const {
        return list->visualItemRect(list->item(row)).center();
    }

    // Mouse events on a QListWidget go to its viewport, so the click lands there at the row's
    // centre.
    void Click(QListWidget* list, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, RowCentre(list, row));
    }

    // Writes a small real image into the photo folder, so the view finds an existing file for a
    // dish's Foto name.
    void SavePicture(const char* name) {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkRed);
        ASSERT_TRUE(image.save(QDir(terminal.Paths.PhotoFolder).filePath(QString::fromLatin1(name))));
    }

    QTemporaryDir photos;
    std::unique_ptr<MenuPanelView> view;
    std::vector<DishToAdd> chosen;
};

TEST_F(MenuPanelViewTest, ClickingATypeShowsItsDishes) {
    Open();
    auto* types = Find<QListWidget>("ListBox1");
    auto* dishes = Find<QListWidget>("ListBox2");
    EXPECT_EQ(Texts(types), QStringList({"Супы", "Напитки", "Пустой раздел"}));
    // The first type is current on opening, so its dishes are listed before any click.
    EXPECT_EQ(Texts(dishes), QStringList({"Борщ", "уха"}));

    QSignalSpy status(view.get(), &MenuPanelView::statusTextChanged);
    Click(types, 1);
    EXPECT_EQ(Texts(dishes), QStringList({"Чай", "Сыр весовой"}));
    EXPECT_EQ(view->shownDishes(), ShownDishList({tea, cheese}));
    // Each type click gives one status change, and the text gives the one-based position, here
    // type 2 of 3. Choosing a type adds no dish.
    ASSERT_EQ(status.count(), 1);
    EXPECT_EQ(status.at(0).at(0).toString(), QStringLiteral("Тип блюда 2 из 3"));
    EXPECT_TRUE(chosen.empty());
}

TEST_F(MenuPanelViewTest, UpOnTheFirstTypeGoesToTheLastAndDownComesBack) {
    Open();
    auto* types = Find<QListWidget>("ListBox1");
    types->setFocus();
    // The type list wraps. Up from the first row goes to the last, an empty type with no dishes,
    // and Down from the last returns to the first.
    QTest::keyClick(types, Qt::Key_Up);
    EXPECT_EQ(types->currentRow(), 2);
    EXPECT_TRUE(view->shownDishes().empty());
    QTest::keyClick(types, Qt::Key_Down);
    EXPECT_EQ(types->currentRow(), 0);
    EXPECT_EQ(view->shownDishes(), ShownDishList({borsch, fishSoup}));
}

TEST_F(MenuPanelViewTest, SingleClickModeAddsOnPress) {
    // A RadioBox_KolKlik1 of 1 adds a dish on a single press, with quantity 1.
    terminal.settings.RadioBox_KolKlik1 = 1;
    Open();
    auto* dishes = Find<QListWidget>("ListBox2");
    Click(dishes, 1);
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0].dishId, fishSoup->ID);
    EXPECT_EQ(chosen[0].quantity, 1);

    // Below the last line.
    QTest::mouseClick(dishes->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(10, dishes->viewport()->height() - 3));
    // A press on the free space under the rows hits no item and adds nothing.
    EXPECT_EQ(chosen.size(), 1u);
}

TEST_F(MenuPanelViewTest, DoubleClickModeSelectsOnASingleClickAndAddsOnADoubleClick) {
    // With RadioBox_KolKlik1 at 0, a single click only moves the current row. The double click on
    // row 0 adds that row's dish, not the one selected before.
    terminal.settings.RadioBox_KolKlik1 = 0;
    Open();
    auto* dishes = Find<QListWidget>("ListBox2");
    Click(dishes, 1);
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(dishes->currentRow(), 1);
    QTest::mouseDClick(dishes->viewport(), Qt::LeftButton, Qt::NoModifier, RowCentre(dishes, 0));
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0].dishId, borsch->ID);
}

TEST_F(MenuPanelViewTest, CtrlClickAsksTheQuantity) {
    terminal.settings.RadioBox_KolKlik1 = 1;
    Open();
    // The scripted answer "2" is what the quantity prompt returns, and the question carries the
    // dish name.
    prompts.textAnswers = {QStringLiteral("2")};
    Click(Find<QListWidget>("ListBox2"), 0, Qt::ControlModifier);
    ASSERT_EQ(prompts.questions.size(), 1u);
    EXPECT_EQ(prompts.questions[0].text, QStringLiteral("Борщ"));
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0].quantity, 2);
}

TEST_F(MenuPanelViewTest, PicturesFallBackToTheListWhenNoFileExists) {
    // Picture use is on, but neither dish's file exists, so the plain list stays and the strip
    // group is hidden.
    terminal.settings.CheckBox_IspFotoBl = true;
    borsch->Foto = QStringLiteral("missing.png");
    fishSoup->Foto = QStringLiteral("also-missing.png");
    Open();
    EXPECT_TRUE(Find<QListWidget>("ListBox2")->isVisible());
    EXPECT_FALSE(Find<QGroupBox>("GroupBoxPicList")->isVisible());
    EXPECT_EQ(Texts(Find<QListWidget>("ListBox2")), QStringList({"Борщ", "уха"}));
}

TEST_F(MenuPanelViewTest, OnePictureShowsTheStripWithAnEntryPerDish) {
    terminal.settings.CheckBox_IspFotoBl = true;
    terminal.settings.RadioBox_KolKlik1 = 1;
    // One existing file is enough for the strip to replace the list. The strip still holds an
    // entry per dish, and the dish without a file gets no icon.
    SavePicture("fish.png");
    fishSoup->Foto = QStringLiteral("fish.png");
    Open();
    auto* strip = Find<PictureList>("PictureList");
    EXPECT_TRUE(strip->isVisible());
    EXPECT_FALSE(Find<QListWidget>("ListBox2")->isVisible());
    ASSERT_EQ(strip->count(), 2);
    EXPECT_TRUE(strip->item(0)->icon().isNull());
    EXPECT_FALSE(strip->item(1)->icon().isNull());
    EXPECT_EQ(strip->item(1)->text(), QStringLiteral("уха"));

    // In single-click mode a press on a strip entry adds that dish just as the list does.
    Click(strip, 1);
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0].dishId, fishSoup->ID);
}

TEST_F(MenuPanelViewTest, PopupMarksTheKeysThatHoldADish) {
    // Hot key slots count from zero while their menu entries count from one, so slot 4 holding tea
    // marks only MM_F5. MM_F10 and MM_F12 are labelled with the last digit of their key.
    FillLineFromDish(*terminal.hall.HotKeyDishes[4], *tea);
    Open();
    QMenu* menu = Find<QMenu>("PopupMenuCLB22");
    emit menu->aboutToShow();
    for (int slot = 1; slot <= kHotKeyDishCount; ++slot) {
        auto* item = Find<QAction>(QStringLiteral("MM_F%1").arg(slot).toLatin1().constData());
        EXPECT_EQ(item->isChecked(), slot == 5) << slot;
    }
    EXPECT_EQ(Find<QAction>("MM_F10")->text(), QStringLiteral("0"));
    EXPECT_EQ(Find<QAction>("MM_F12")->text(), QStringLiteral("2"));

    // Putting the selected dish on a free key.
    Find<QAction>("MM_F2")->trigger();
    EXPECT_EQ(terminal.hall.HotKeyDishes[1]->ID, borsch->ID);
    EXPECT_TRUE(Find<QAction>("MM_F2")->isChecked());
}

TEST_F(MenuPanelViewTest, FunctionKeysAndBarCodesComeOutAsChosenDishes) {
    FillLineFromDish(*terminal.hall.HotKeyDishes[0], *tea);
    terminal.settings.CheckBox_IspStrih = true;
    Open();
    // AddHotDish takes the one-based key number, so key 1 reads slot 0, which holds tea. Key 5 has
    // no dish and adds nothing.
    view->AddHotDish(5);  // an empty slot
    EXPECT_TRUE(chosen.empty());
    view->AddHotDish(1);
    // A code that matches a dish adds it. The next code matches none, so it is offered to the
    // connected DiscountCards service and adds no dish. Disconnecting afterwards stops the
    // terminal from pointing at the recording service once it goes out of scope.
    view->ProcessBarCodeField(QStringLiteral("4600001"));
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_EQ(chosen[0].dishId, tea->ID);
    EXPECT_EQ(chosen[1].dishId, borsch->ID);

    test::RecordingDiscountCards cards;
    terminal.services.Connect(static_cast<DiscountCards*>(&cards));
    view->ProcessBarCodeField(QStringLiteral("55555"));
    terminal.services.Connect(static_cast<DiscountCards*>(nullptr));
    EXPECT_EQ(cards.offered, QStringList({QStringLiteral("55555")}));
    EXPECT_EQ(chosen.size(), 2u);
}

TEST_F(MenuPanelViewTest, TouchScreensPageThroughManyTypes) {
    // Thirty more types, each with one dish, make the type list long enough to page.
    for (int i = 0; i < 30; ++i) {
        AddDish(AddType("Раздел", true), 1000 + i, "Блюдо", 10, true);
    }
    terminal.settings.CheckBox_IspSensor = true;
    Open();
    auto* down = Find<QPushButton>("ButtonTipDown");
    EXPECT_TRUE(down->isVisible());
    EXPECT_TRUE(Find<QPushButton>("ButtonTipUp")->isVisible());
    auto* types = Find<QListWidget>("ListBox1");
    // A page down moves more than one row and shows the dishes of the type it lands on. A page up
    // from there returns to the first type.
    QTest::mouseClick(down, Qt::LeftButton);
    EXPECT_GT(types->currentRow(), 1);
    EXPECT_EQ(view->shownDishes(), TypeDishesOf(types->currentRow()));
    QTest::mouseClick(Find<QPushButton>("ButtonTipUp"), Qt::LeftButton);
    EXPECT_EQ(types->currentRow(), 0);
    EXPECT_EQ(view->shownDishes(), ShownDishList({borsch, fishSoup}));
}

TEST_F(MenuPanelViewTest, PageButtonsStayHiddenWithoutTouchControl) {
    // Even with thirty types, the paging buttons stay hidden while CheckBox_IspSensor is off.
    for (int i = 0; i < 30; ++i) {
        AddType("Раздел", true);
    }
    Open();
    EXPECT_FALSE(Find<QPushButton>("ButtonTipDown")->isVisible());
    EXPECT_FALSE(Find<QPushButton>("ButtonBlDown")->isVisible());
}

TEST_F(MenuPanelViewTest, LanguageComboRenamesTheShownDishes) {
    // Multi-language use is on with one extra language, id 5, that translates only borsch, so the
    // combo lists two entries.
    terminal.settings.Panel_IspMultiYzik = true;
    auto english = std::make_unique<AListMYzik>();
    english->ID = 5;
    english->Name = QStringLiteral("English");
    terminal.catalogue.MenuLanguageList.push_back(std::move(english));
    terminal.catalogue.DishTranslationList.push_back(
        std::make_unique<AListMYBl>(AListMYBl{5, QStringLiteral("Борщ"), QStringLiteral("Borscht")}));
    Open();
    auto* combo = Find<QComboBox>("OfficeComboBox_MultiYzik");
    EXPECT_TRUE(combo->isVisible());
    ASSERT_EQ(combo->count(), 2);
    Click(Find<QListWidget>("ListBox1"), 1);
    // Choosing the extra language puts the type list back on its first row and shows the
    // translated name, leaving the untranslated dish as it is. Choosing entry 0 restores the
    // original names.
    combo->activated(1);
    EXPECT_EQ(Find<QListWidget>("ListBox1")->currentRow(), 0);
    EXPECT_EQ(Texts(Find<QListWidget>("ListBox2")), QStringList({"Borscht", "уха"}));
    combo->activated(0);
    EXPECT_EQ(Texts(Find<QListWidget>("ListBox2")), QStringList({"Борщ", "уха"}));
}

TEST_F(MenuPanelViewTest, CaptionsReachTheListsByTheirNames) {
    Open();
    auto* types = Find<QListWidget>("ListBox1");
    // QObject::setProperty returns true only for a declared property. So this checks that the list
    // class declares a text property, through which captions can be set by name.
    EXPECT_TRUE(types->setProperty("text", QStringLiteral("Тип блюд")));
    EXPECT_EQ(types->property("text").toString(), QStringLiteral("Тип блюд"));
}

}  // namespace
}  // namespace qv::test
