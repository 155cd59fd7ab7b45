// Adding dishes to the current order: merging, the forced modifier, a new order's number, discount
// and waiter, the stop list, refusals, and the one-off dish.
#include <gtest/gtest.h>

#include <limits>

#include "files/action_log_codes.h"
#include "hall/order_editing_fixture.h"
#include "hall/orders/order_adding.h"
#include "hall/orders/order_editing.h"
#include "support/staff.h"

namespace qv {
namespace {

using test::OrderEditingTest;
using QuestionKind = test::ScriptedPrompts::QuestionKind;
using test::kSaladId;
using test::kSoupId;
using test::kTeaId;

// Makes check 0 of table 3 the current one before each test.
class AddingTest : public OrderEditingTest {
  protected:
    void SetUp() override {
        OrderEditingTest::SetUp();
        MakeCurrent(3, 0);
    }
    // Adds the dish to the current check with no template and with the redraw done by the call
    // itself. Merging is on unless the test turns it off.
    AListStolB* Add(Integer dishId, Real quantity = 1, bool merge = true) {
        return AddDishToOrder(terminal, Dish(dishId), merge, nullptr, true, quantity);
    }
};

// One merge case: the note and modifier given to the first line, the CheckBox_NeSumBlDoZk setting,
// whether the caller allows merging, and the quantities the check's lines must end with.
struct MergeCase {
    const char* name;
    Byte firstNote;
    const char* firstModifier;
    bool noMergeSetting;
    bool mergeAllowed;
    std::vector<Real> expected;
};

// The second addition of the same dish merges only when the first line has no note and no
// modifier, the setting is off, and the caller allows it. In every other case a second line of
// quantity 1 appears.
TEST_F(AddingTest, MergesOnlyIntoAPlainLineOfTheSameDish) {
    const MergeCase cases[] = {
        {"plain lines merge", 0, "", false, true, {2}},
        {"a note keeps lines apart", kNoteTakeAway, "", false, true, {1, 1}},
        {"a modifier keeps lines apart", 0, "без лука", false, true, {1, 1}},
        {"merging switched off", 0, "", true, true, {1, 1}},
        {"caller forbids merging", 0, "", false, false, {1, 1}},
    };
    for (const MergeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The check is emptied for each case, so every case starts from no lines.
        Current().PLStol.clear();
        terminal.settings.CheckBox_NeSumBlDoZk = c.noMergeSetting;
        AListStolB* first = Add(kSoupId);
        ASSERT_NE(first, nullptr);
        first->Prim = c.firstNote;
        first->Modif = QString::fromUtf8(c.firstModifier);
        first->DAT_OTM = 45000.9;  // marked ready by the kitchen
        AListStolB* second = Add(kSoupId, 1, c.mergeAllowed);
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(Quantities(Current()), c.expected);
        // A merged addition returns the existing line and sets its DAT_OTM back to 1.0.
        if (c.expected.size() == 1) {
            EXPECT_EQ(second, first);
            EXPECT_EQ(first->DAT_OTM, 1.0);  // more to make: no longer ready
        }
    }
}

TEST_F(AddingTest, NewLineTakesTheDishAndMarksTheCheck) {
    // With the database and orders added at once, the command ends with a refresh cycle.
    terminal.settings.DataMode = kDatabaseMode;
    Dish(kTeaId).Cena = 30.456;
    AListStol& check = Current();
    check.BPChek = true;
    check.IzmObsl = true;
    terminal.settings.ServiceChargeKind = kServicePercent;
    // The price 30.456 is stored on the line rounded to two places as 30.46. Both the line and the
    // check get the fixture's edit time, and ZapBD, BPChek and IzmObsl are cleared.
    AListStolB* line = Add(kTeaId, -3);  // a negative quantity counts as 1
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->Kol, 1);
    EXPECT_EQ(line->Naim, QStringLiteral("Чай"));
    EXPECT_DOUBLE_EQ(line->Cena, 30.46);
    EXPECT_EQ(line->DAT_IZM, test::kEditNow);
    EXPECT_EQ(check.DAT_IZM, test::kEditNow);
    EXPECT_FALSE(check.ZapBD);
    EXPECT_FALSE(check.BPChek);
    EXPECT_FALSE(check.IzmObsl);
    EXPECT_TRUE(terminal.run.TableStateDirty);
    // The redraw announces the view once and syncs once. The display gets one pair: a 20-character
    // first line with the name at the left and the price at the right, and a total line.
    EXPECT_EQ(viewSpy->count(), 1);
    EXPECT_EQ(syncs, 1);
    ASSERT_EQ(displayed.size(), 1u);
    EXPECT_EQ(displayed[0].first.size(), 20);
    EXPECT_TRUE(displayed[0].first.startsWith(QStringLiteral("Чай ")));
    EXPECT_TRUE(displayed[0].first.endsWith(QStringLiteral(" 30.46")));
    EXPECT_EQ(displayed[0].second, QStringLiteral("Итого: 30.46"));

    // Without redraw the caller finishes: nothing announced, nothing written yet.
    EXPECT_NE(AddDishToOrder(terminal, Dish(kTeaId), false, nullptr, false, 0.5), nullptr);
    // With redraw off the counts stay at one. Merge is off too, so the 0.5 becomes its own line
    // instead of joining the 1.
    EXPECT_EQ(viewSpy->count(), 1);
    EXPECT_EQ(syncs, 1);
    EXPECT_EQ(Quantities(check), (std::vector<Real>{1, 0.5}));
}

TEST_F(AddingTest, NothingIsAddedWhenTheOrderMayNotChange) {
    // Each refusal returns null and leaves nothing behind: a quantity below the smallest one,
    // OrderEditLocked, a nonzero ID_Dost, and a live AdditionsSuspension.
    EXPECT_EQ(Add(kSoupId, 0.0004), nullptr);  // below the smallest quantity
    terminal.hall.OrderEditLocked = true;
    EXPECT_EQ(Add(kSoupId), nullptr);
    terminal.hall.OrderEditLocked = false;
    Current().ID_Dost = 4;
    EXPECT_EQ(Add(kSoupId), nullptr);
    Current().ID_Dost = 0;
    {
        // Additions are refused only while this object exists. The successful addition after the
        // block shows that leaving the scope lifts the refusal.
        const AdditionsSuspension suspension(terminal);
        EXPECT_EQ(Add(kSoupId), nullptr);
    }
    EXPECT_TRUE(Current().PLStol.empty());
    EXPECT_NE(Add(kSoupId), nullptr);
}

TEST_F(AddingTest, ForcedModifierIsAskedAndCancelLeavesTheCheckUntouched) {
    // The modifier answers are used in order. The first is a cancel, so no line is added and NChek
    // stays 0. The second supplies both the text and its ID, which are copied onto the new line.
    prompts.modifierAnswers = {std::nullopt, ModifierChoice{QStringLiteral("без соуса"), 12}};
    EXPECT_EQ(Add(kSaladId), nullptr);
    EXPECT_TRUE(Current().PLStol.empty());
    EXPECT_EQ(Current().NChek, 0);  // no number spent on an order that did not start
    AListStolB* line = Add(kSaladId);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->Modif, QStringLiteral("без соуса"));
    EXPECT_EQ(line->IDModif, 12);

    // Without merging the template's modifier carries over and nothing is asked.
    AListStolB templ;
    templ.Modif = QStringLiteral("острый");
    templ.IDModif = 5;
    // With merging off and a template, the template's modifier and its ID are copied and no
    // modifier prompt is shown. AllAnswersUsed confirms that the two scripted answers went to the
    // first two calls.
    AListStolB* copy = AddDishToOrder(terminal, Dish(kSaladId), false, &templ, true, 1);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Modif, QStringLiteral("острый"));
    EXPECT_EQ(copy->IDModif, 5);
    EXPECT_TRUE(prompts.AllAnswersUsed());
}

TEST_F(AddingTest, ModifierNotYetInTheDatabaseIsRefused) {
    // In DataMode 2 a chosen modifier whose ID is 0 is refused with a message, no line is added,
    // and the catalogue is published once.
    terminal.settings.DataMode = 2;
    prompts.modifierAnswers = {ModifierChoice{QStringLiteral("новый"), 0}};
    EXPECT_EQ(Add(kSaladId), nullptr);
    EXPECT_TRUE(Current().PLStol.empty());
    EXPECT_EQ(CataloguePublished(), 1);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].text.contains(QStringLiteral("ещё не сохранён в Базе Данных")));
}

// NChek becomes CurrentCheckNumber + 1, which is 42. With Panel_IspDopStol on, the check takes the
// table's discount of 15. The waiter is the staff member whose password matches LastEnteredCode.
// The log text gives the table and check one-based: table 3, check 0 reads "4.1".
TEST_F(AddingTest, FirstLineStartsANewOrder) {
    Settings& s = terminal.settings;
    s.CurrentCheckNumber = 41;
    s.Panel_IspDopStol = true;
    Table(3).Skidka = 15;
    test::UsePersonalPasswords(s);
    test::AddStaffMember(terminal, 31, QStringLiteral("Анна"), kResponsibleWaiter, QStringLiteral("4321"));
    terminal.hall.LastEnteredCode = QStringLiteral("4321");

    ASSERT_NE(Add(kSoupId), nullptr);
    const AListStol& check = Current();
    EXPECT_EQ(check.NChek, 42);
    EXPECT_EQ(check.Skidka, 15);
    EXPECT_EQ(check.ID_OB, 31);
    EXPECT_EQ(check.Naim_OB, QStringLiteral("Анна"));
    EXPECT_EQ(check.Otvets, kResponsibleWaiter);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].code, kLogOrderAdded);
    EXPECT_EQ(logged[0].text, QStringLiteral("4.1"));

    // The second line is no new order: no number, no log entry.
    ASSERT_NE(Add(kTeaId), nullptr);
    EXPECT_EQ(check.NChek, 42);
    EXPECT_EQ(logged.size(), 1u);
}

// The check's own discount of 5 is kept over the table's 15. Naim_OB is matched after trimming, so
// " Борис " finds the staff member and the check takes that member's role.
TEST_F(AddingTest, NewOrderKeepsItsOwnDiscountAndNamedWaitersRole) {
    Settings& s = terminal.settings;
    s.Panel_IspDopStol = true;
    s.Panel_IspDanBO = true;
    Table(3).Skidka = 15;
    test::AddStaffMember(terminal, 5, QStringLiteral("Борис"), kResponsibleBarman);
    Current().Skidka = 5;
    Current().Naim_OB = QStringLiteral(" Борис ");
    ASSERT_NE(Add(kSoupId), nullptr);
    EXPECT_EQ(Current().Skidka, 5);
    EXPECT_EQ(Current().Otvets, kResponsibleBarman);
}

TEST_F(AddingTest, StockIsTakenAndAnEmptiedDishLeavesTheMenu) {
    Settings& s = terminal.settings;
    // The stock checks are switched on here: CheckBox_IspStopList, RadioBox_StopListBl = 1 and
    // CheckBox_NulOtklBl.
    s.CheckBox_IspStopList = true;
    s.RadioBox_StopListBl = 1;
    s.CheckBox_NulOtklBl = true;
    AListBl& soup = Dish(kSoupId);
    soup.KolSL = 3;

    // With a stock of 3, adding 0.5 leaves 2.5 and sets DataChanged.
    ASSERT_NE(Add(kSoupId, 0.5), nullptr);
    EXPECT_DOUBLE_EQ(soup.KolSL, 2.5);
    EXPECT_TRUE(terminal.run.DataChanged);
    EXPECT_TRUE(prompts.messages.empty());

    EXPECT_EQ(Add(kSoupId, 3), nullptr);  // more than is left: silently nothing
    EXPECT_DOUBLE_EQ(soup.KolSL, 2.5);
    EXPECT_TRUE(prompts.messages.empty());

    // Taking the last 2.5 leaves 0. The dish is switched off, the menu is announced once, and one
    // message is shown. The 2.5 merges into the existing line: 0.5 + 2.5 = 3.
    ASSERT_NE(Add(kSoupId, 2.5), nullptr);
    EXPECT_DOUBLE_EQ(soup.KolSL, 0);
    EXPECT_FALSE(soup.Blud_Isp);
    EXPECT_EQ(menuSpy->count(), 1);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text.trimmed(),
              QStringLiteral("Данное блюдо уже закончилось. И поэтому оно будет исключено из меню."));
    EXPECT_EQ(Quantities(Current()), (std::vector<Real>{3}));
    // The dish is now switched off, so further additions are refused.
    EXPECT_EQ(Add(kSoupId), nullptr);

    // An unlimited dish and one added by a split never touch the stock.
    Dish(kTeaId).Beskon = true;
    Dish(kTeaId).KolSL = 0;
    // A dish with Beskon set is added even with a stock of 0, and its stock is not touched.
    EXPECT_NE(Add(kTeaId, 2), nullptr);
    EXPECT_DOUBLE_EQ(Dish(kTeaId).KolSL, 0);
}

TEST_F(AddingTest, OneOffDishGoesInAsALineOfItsOwn) {
    OneOffDish card;
    card.name = QStringLiteral("Торт гостя");
    card.price = 250;
    card.purchasePrice = 120;
    card.portion = 1;
    card.role = kResponsibleWaiter;
    card.station = 2;
    card.unitId = 3;
    card.unitName = QStringLiteral("шт");
    OneOffDish second = card;
    second.name = QStringLiteral("Свечи");
    // The card answers are used in order: the first call gets the cake, the second the candles.
    prompts.oneOffDishAnswers = {card, second};

    ASSERT_TRUE(AddOneOffDish(terminal));
    const AListStolB& line = *Current().PLStol.back();
    // Name, price, purchase price, unit and station come from the card, and the quantity comes
    // from its portion. The line is marked NotSkid. An order number is spent, and the log records
    // the dish name.
    EXPECT_EQ(line.ID, -1);  // file mode
    EXPECT_EQ(line.Naim, QStringLiteral("Торт гостя"));
    EXPECT_EQ(line.Cena, 250);
    EXPECT_EQ(line.CenaKalk, 120);
    EXPECT_EQ(line.Kol, 1);
    EXPECT_EQ(line.EdIzm, QStringLiteral("шт"));
    EXPECT_EQ(line.OtvKuh, 2);
    EXPECT_TRUE(line.NotSkid);
    EXPECT_GE(Current().NChek, 1);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].code, kLogDishAddedSeparately);
    EXPECT_EQ(logged[0].text, QStringLiteral("Торт гостя"));

    terminal.settings.DataMode = 2;
    ASSERT_TRUE(AddOneOffDish(terminal));
    // In DataMode 2 the one-off line gets ID 0 instead of -1.
    EXPECT_EQ(Current().PLStol.back()->ID, 0);
    // The second card was preset with what the first one chose, but not its name or price.
    ASSERT_EQ(prompts.oneOffDishPresets.size(), 2u);
    // The first card opened with an empty preset. The second was preset with the unit, portion and
    // role chosen on the first card, but with an empty name and a price of 0.
    EXPECT_EQ(prompts.oneOffDishPresets[0].unitName, QString());
    EXPECT_EQ(prompts.oneOffDishPresets[1].unitName, QStringLiteral("шт"));
    EXPECT_EQ(prompts.oneOffDishPresets[1].portion, 1);
    EXPECT_EQ(prompts.oneOffDishPresets[1].role, kResponsibleWaiter);
    EXPECT_TRUE(prompts.oneOffDishPresets[1].name.isEmpty());
    EXPECT_EQ(prompts.oneOffDishPresets[1].price, 0);
}

TEST_F(AddingTest, OneOffDishRefusals) {
    OneOffDish negative;
    negative.name = QStringLiteral("Ошибка");
    negative.price = -1;
    OneOffDish unreadable = negative;
    unreadable.price = std::numeric_limits<double>::quiet_NaN();
    // A negative price and a NaN price are each refused with a message, and a cancel is refused
    // silently, so two messages in all.
    prompts.oneOffDishAnswers = {negative, unreadable, std::nullopt};
    EXPECT_FALSE(AddOneOffDish(terminal));
    EXPECT_FALSE(AddOneOffDish(terminal));
    EXPECT_FALSE(AddOneOffDish(terminal));  // cancelled
    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(prompts.messages[0].text.trimmed(), QStringLiteral("Цена записана неверно."));

    // With CheckBox_ZaprDobOtdel on, the command is refused before any card is opened.
    terminal.settings.CheckBox_ZaprDobOtdel = true;
    EXPECT_FALSE(AddOneOffDish(terminal));
    terminal.settings.CheckBox_ZaprDobOtdel = false;
    SetPasswords(&Settings::CheckBox_ParolZakaz, &Settings::Password_ParolZakaz, QStringLiteral("77"));
    // A wrong order password, 78 where 77 is set, refuses the command. Only the first three calls
    // opened a card, so there are three presets.
    prompts.passwordAnswers = {QStringLiteral("78")};
    EXPECT_FALSE(AddOneOffDish(terminal));
    EXPECT_TRUE(Current().PLStol.empty());
    EXPECT_TRUE(prompts.AllAnswersUsed());
    EXPECT_EQ(prompts.oneOffDishPresets.size(), 3u);  // not opened after the refused password
}

}  // namespace
}  // namespace qv
