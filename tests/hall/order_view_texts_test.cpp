// What the order list shows in each cell of a row, and the colours of line rows.
#include <gtest/gtest.h>

#include "hall/orders/order_view.h"
#include "model/colour.h"
#include "table_board_fixture.h"

namespace qv {
namespace {

using test::TableBoardTest;

// Money cells use this separator ("45,50"). The quantity cell keeps a point ("0.500") whatever
// separator is passed.
const QChar kComma = QLatin1Char(',');

// Cells not given stay empty, so Texts({}) is a row of blanks.
std::array<QString, kOrderColumnCount> Texts(std::initializer_list<const char*> cells) {
    std::array<QString, kOrderColumnCount> texts;
    std::size_t i = 0;
    for (const char* cell : cells) {
        texts[i++] = QString::fromUtf8(cell);
    }
    return texts;
}

// lineIndex shows in the first cell one higher: index 2 gives "3". The kind is left at its
// default, which these tests treat as an order line.
OrderViewRow LineRow(int index, const AListStolB& line) {
    OrderViewRow row;
    row.lineIndex = index;
    row.line = line;
    return row;
}

// Added rows carry their percent in Porc and their amount in Cena, with quantity 0, as
// RebuildOrderView builds them.
OrderViewRow AddedRow(OrderViewRowKind kind, Real portion, Real price) {
    OrderViewRow row;
    row.kind = kind;
    row.line.Kol = 0;
    row.line.Porc = portion;
    row.line.Cena = price;
    return row;
}

TEST_F(TableBoardTest, LineRowsShowTheLineInTheListFormats) {
    AListStolB line;
    line.Naim = QStringLiteral("Чай");
    line.Kol = 0.5;
    line.Porc = 200;
    line.EdIzm = QStringLiteral("мл");
    line.Cena = 45.5;
    line.Otvets = kResponsibleBarman;
    terminal.settings.CheckBox_PorcEdIzm = false;
    // Without units the portion cell is quantity × portion: 0.5 × 200 = 100. The sum is 0.5 ×
    // 45.50 = 22.75. The role shows by name, and the note cell is empty.
    EXPECT_EQ(OrderRowTexts(terminal, LineRow(2, line), kComma),
              Texts({"3", "Чай", "0.500", "100", "45,50", "22,75", "Бармен", ""}));

    terminal.settings.CheckBox_PorcEdIzm = true;
    line.Kol = 3;
    line.Otvets = kResponsibleCashier;
    // With units the portion becomes 3 × 200 = 600 with "мл" after it. The sum is 3 × 45.50 =
    // 136.50.
    EXPECT_EQ(OrderRowTexts(terminal, LineRow(0, line), kComma),
              Texts({"1", "Чай", "3", "600 мл", "45,50", "136,50", "Кассир", ""}));
}

TEST_F(TableBoardTest, NotesAndModifierShareTheirColumn) {
    struct Case {
        Byte prim;
        const char* modifier;
        const char* note;
    };
    // Cook-later and take-away notes are joined with " / ". The served note is followed by two
    // spaces and then the take-away note. A modifier follows the notes after " - ", or stands
    // alone when there are none.
    const Case cases[] = {
        {0, "", ""},
        {kNoteCookLater, "", "Попозже"},
        {kNoteTakeAway, "", "На вынос"},
        {kNoteCookLater | kNoteTakeAway, "", "Попозже / На вынос"},
        {kNoteServed, "", "Подано  "},
        {kNoteServed | kNoteTakeAway, "без лука", "Подано  На вынос - без лука"},
        {0, "без лука", "без лука"},
    };
    for (const Case& c : cases) {
        AListStolB line;
        line.Prim = c.prim;
        line.Modif = QString::fromUtf8(c.modifier);
        EXPECT_EQ(LineNotesText(terminal, line), QString::fromUtf8(c.note)) << int{c.prim} << c.modifier;
        // The note column of a line row shows exactly what LineNotesText returns.
        EXPECT_EQ(OrderRowTexts(terminal, LineRow(0, line), kComma)[static_cast<int>(OrderColumn::Note)],
                  QString::fromUtf8(c.note));
    }
}

TEST_F(TableBoardTest, AddedRowsPutTheirCaptionUnderThePrice) {
    // A separator row is blank in every cell.
    EXPECT_EQ(OrderRowTexts(terminal, AddedRow(OrderViewRowKind::Separator, 0, 0), kComma), Texts({}));
    // The discount caption carries its percent and sits in the price column. The amount goes in
    // the sum column.
    EXPECT_EQ(OrderRowTexts(terminal, AddedRow(OrderViewRowKind::Discount, 15, 45), kComma),
              Texts({"", "", "", "", "Скидка  15%", "45,00"}));
    EXPECT_EQ(OrderRowTexts(terminal, AddedRow(OrderViewRowKind::Service, 10, 12.3), kComma),
              Texts({"", "", "", "", "Обслуживание", "12,30"}));
    EXPECT_EQ(OrderRowTexts(terminal, AddedRow(OrderViewRowKind::Total, 0, 1234.5), kComma),
              Texts({"", "", "", "", "Итого", "1234,50"}));
}

TEST_F(TableBoardTest, LineRowsAreColouredByRoleThenByState) {
    Settings& s = terminal.settings;
    // Role colours come from K2, B2 and O2. The cases map kitchen to 1 and barman to 2. O2 at 0
    // leaves waiter lines uncoloured.
    s.ColorButton_K2 = 0x000001;
    s.ColorButton_B2 = 0x000002;
    s.ColorButton_O2 = 0;  // no colour for waiters
    s.ColorButton_IPrimIP = 0x000010;
    s.ColorButton_IPrimIV = 0x000020;
    s.ColorButton_IPrimGotov = 0x000030;
    s.ColorButton_IPrimPodano = 0x000040;

    struct Case {
        bool byRole;
        bool byState;
        Byte role;
        Byte prim;
        bool ready;
        TColor colour;  // -1: none
    };
    // Role colouring off gives no colour even when state colouring is on. With both on, a line
    // with no note keeps its role colour. Cook later gives 0x10, or 0x20 together with take-away.
    // A ready line gives 0x30, and served wins over ready with 0x40.
    const Case cases[] = {
        {false, true, kResponsibleKitchen, kNoteCookLater, true, -1},
        {true, false, kResponsibleKitchen, kNoteCookLater, false, 0x000001},
        {true, false, kResponsibleBarman, 0, false, 0x000002},
        {true, false, kResponsibleWaiter, 0, false, -1},
        {true, true, kResponsibleKitchen, 0, false, 0x000001},
        {true, true, kResponsibleKitchen, kNoteCookLater, false, 0x000010},
        {true, true, kResponsibleKitchen, kNoteCookLater | kNoteTakeAway, false, 0x000020},
        {true, true, kResponsibleKitchen, kNoteTakeAway, true, 0x000030},
        {true, true, kResponsibleKitchen, kNoteServed | kNoteTakeAway, true, 0x000040},
    };
    for (const Case& c : cases) {
        s.CheckBox_IfBO = c.byRole;
        s.CheckBox_IPrim = c.byState;
        AListStolB line;
        line.Kol = 2;
        line.Otvets = c.role;
        line.Prim = c.prim;
        // Ready is GotBl 2. Every case also carries a mark time.
        line.GotBl = c.ready ? 2 : 1;
        line.DAT_OTM = 45000.5;
        // -1 in the table stands for an invalid QColor, meaning no background.
        const QColor expected = c.colour < 0 ? QColor() : ToQColor(c.colour);
        EXPECT_EQ(OrderRowBackground(s, LineRow(0, line)), expected)
            << c.byRole << c.byState << int{c.role} << int{c.prim} << c.ready;
    }

    // A ready mark that is only a flag is not ready; added rows are never coloured.
    s.CheckBox_IfBO = true;
    s.CheckBox_IPrim = true;
    AListStolB flagged;
    flagged.Kol = 1;
    flagged.GotBl = 1;
    flagged.DAT_OTM = 1.0;
    // GotBl 1 with a mark time is not ready, so the kitchen role colour 0x000001 is used instead
    // of the ready colour.
    EXPECT_EQ(OrderRowBackground(s, LineRow(0, flagged)), ToQColor(0x000001));
    // An added row gets an invalid colour even with both colouring settings on.
    EXPECT_FALSE(OrderRowBackground(s, AddedRow(OrderViewRowKind::Total, 0, 5)).isValid());
}

}  // namespace
}  // namespace qv
