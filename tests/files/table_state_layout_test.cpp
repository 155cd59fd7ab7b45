// The image of the table-state file against a layout written out field by field here, so that a
// field in the wrong place or of the wrong width shows, which a round trip alone cannot show.
#include "files/binary_image.h"
#include "files/table_state_fixture.h"

namespace qv::test {
namespace {

using TableStateLayout = TableStateFixture;

// Writes one check in file order: the head fields, a 32-bit line count, then each line. ID_OB,
// IDKL, ZapBD and IDZAK are not written, nor are the lines' Naim, DAT_OTM, DAT_IZM, GotBl and
// IDModif. That is why the round-trip test expects these back as a fresh check has them.
void WriteStoredCheck(BinaryImageWriter& w, const AListStol& c) {
    // The second argument is the most characters the field keeps; the round-trip test shows a
    // 200-character name saved as 149.
    w.WriteS(c.Naim_OB, 149);
    w.WriteB(c.Otvets);
    w.WriteBool(c.BPChek);
    w.WriteI(c.NChek);
    w.WriteB(c.Skidka);
    w.WriteB(c.Klient);
    w.WriteS(c.Kod, 29);
    w.WriteR(c.Obsluz);
    w.WriteR(c.Avans);
    w.WriteR(c.Nalich);
    w.WriteR(c.Sdacha);
    w.WriteBool(c.IzmObsl);
    w.WriteI(c.ID_Dost);
    w.WriteI(static_cast<std::int32_t>(c.PLStol.size()));
    for (const auto& l : c.PLStol) {
        w.WriteI(l->ID);
        w.WriteS(l->Naim_nBl, 149);
        w.WriteR(l->Kol);
        w.WriteR(l->Porc);
        w.WriteS(l->EdIzm, 29);
        w.WriteR(l->Cena);
        w.WriteB(l->Otvets);
        w.WriteI(l->OtvKuh);
        // A line's Prim goes out as a single byte of note flags, as DistinctOrderLine sets it.
        w.WriteB(l->Prim);
        w.WriteS(l->Modif, 149);
        w.WriteS(l->PrimK, 299);
        w.WriteBool(l->NotSkid);
        w.WriteB(l->PostSkid);
        w.WriteR(l->BilPet);
        w.WriteR(l->CenaKalk);
    }
}

// A cash line carries fewer fields than an order line: no Prim, PrimK or BilPet. Klient comes
// before Skidka here, the reverse of a check.
void WriteStoredCashEntry(BinaryImageWriter& w, const AListKas& e) {
    w.WriteI(e.ID_OB);
    w.WriteS(e.Naim_OB, 149);
    w.WriteB(e.Otvets);
    w.WriteR(e.Dat);
    w.WriteI(e.NStol);
    w.WriteI(e.NChek);
    w.WriteB(e.Klient);
    w.WriteB(e.Skidka);
    w.WriteS(e.Kod, 29);
    // The eight money and count values go out as reals in this order, KolBl included.
    for (const double value :
         {e.Obsluz, e.Avans, e.Nalich, e.Sdacha, e.Summa, e.SumSkid, e.Sum_Itg, e.KolBl}) {
        w.WriteR(value);
    }
    w.WriteI(e.ID_Dost);
    w.WriteI(static_cast<std::int32_t>(e.PLStol->size()));
    for (const auto& l : *e.PLStol) {
        w.WriteI(l->ID);
        w.WriteS(l->Naim_nBl, 149);
        w.WriteR(l->Kol);
        w.WriteR(l->Porc);
        w.WriteS(l->EdIzm, 29);
        w.WriteR(l->Cena);
        w.WriteB(l->Otvets);
        w.WriteI(l->OtvKuh);
        w.WriteS(l->Modif, 149);
        w.WriteBool(l->NotSkid);
        w.WriteB(l->PostSkid);
        w.WriteR(l->CenaKalk);
    }
}

// The image of `terminal` written out by hand: 301 tables of ten checks, then the cash entries.
QByteArray ExpectedImage(const Terminal& terminal, bool withCash) {
    BinaryImageWriter w;
    w.WriteB(7);
    w.WriteShortText("2.09zs");
    w.WriteI(terminal.settings.CurrentCheckNumber);
    // This is the index of the last table, not a count, so 301 tables follow.
    w.WriteI(300);
    for (const auto& table : terminal.hall.TableList) {
        w.WriteS(table->Prim, 299);
        // Every table is written with ten checks, filled or not.
        w.WriteI(10);
        for (const auto& check : table->PLStol) {
            WriteStoredCheck(w, *check);
        }
    }
    w.WriteI(0);
    // With the drawer not kept, the count is 0 even though CashList holds an entry, and no entry
    // follows.
    w.WriteI(withCash ? static_cast<std::int32_t>(terminal.cash.CashList.size()) : 0);
    if (withCash) {
        for (const auto& entry : terminal.cash.CashList) {
            WriteStoredCashEntry(w, *entry);
        }
    }
    // The same byte that opens the image also closes it.
    w.WriteB(7);
    return w.take();
}

TEST_F(TableStateLayout, ImageHoldsEveryFieldInItsPlaceAndWidth) {
    for (const bool keepCash : {true, false}) {
        SCOPED_TRACE(keepCash ? "cash drawer kept" : "cash drawer not kept");
        auto terminal = NewTerminal();
        terminal->settings.CheckBox_HranKas = keepCash;
        // The counter's four bytes all differ, so the opening-bytes check below fixes the order in
        // which the counter is written.
        terminal->settings.CurrentCheckNumber = 0x01020304;
        terminal->hall.TableList[0]->Prim = QStringLiteral("Веранда");
        FillCheck(*terminal, 2, 1, 2);
        FillCheck(*terminal, 300, 9, 1);
        terminal->cash.CashList.push_back(DistinctCashEntry(1, kTableStateNow));

        // The expected image is built from the terminal after this step, so both sides see the
        // same prepared values.
        PrepareTableStateForSave(*terminal);
        const QByteArray image = BuildTableStateImage(*terminal);
        EXPECT_EQ(image, ExpectedImage(*terminal, keepCash));
        // The opening bytes, spelled out: length mark, the version text, the counter, the index
        // of the last table.
        EXPECT_EQ(image.left(16), QByteArray::fromHex("0706322e30397a73040302012c010000"));
        EXPECT_EQ(image.back(), 7);
    }
}

TEST_F(TableStateLayout, TablesBeyond300AndChecksBeyondTheTenthAreReadPast) {
    auto terminal = NewTerminal();
    FillCheck(*terminal, 1, 0, 1);
    const AListStol unused;
    BinaryImageWriter w;
    w.WriteB(7);
    w.WriteShortText("2.09zs");
    w.WriteI(12);
    w.WriteI(302);  // three tables more than the board has
    for (int t = 0; t <= 302; ++t) {
        w.WriteS(QStringLiteral("Стол %1").arg(t), 299);
        const int checks = t == 1 ? 11 : 10;
        w.WriteI(checks);
        for (int c = 0; c < checks; ++c) {
            // A line goes into table 1's first check, into its eleventh check and into every table
            // past 300. Only the first of these lies within the board of 301 tables of ten checks.
            const bool filled = (t == 1 && c == 0) || (t == 1 && c == 10) || t > 300;
            WriteStoredCheck(w, filled ? *terminal->hall.TableList[1]->PLStol[0] : unused);
        }
    }
    w.WriteI(0);
    w.WriteI(0);
    w.WriteB(7);
    // The image is compressed and written as the state file, where LoadTableState looks for it.
    WriteImage(w.bytes());

    auto loaded = NewTerminal();
    const TableStateLoadResult result = LoadTableState(*loaded);
    ASSERT_EQ(result.outcome, TableStateLoadOutcome::Loaded) << result.error.toStdString();
    // What lies past the board is read over rather than refused; the board keeps its 301 tables of
    // ten checks.
    EXPECT_EQ(loaded->hall.TableList.size(), 301u);
    EXPECT_EQ(loaded->hall.TableList[300]->Prim, QStringLiteral("Стол 300"));
    EXPECT_EQ(loaded->hall.TableList[1]->PLStol.size(), 10u);
    EXPECT_EQ(LineCount(*loaded), 1) << "only the line of table 1's first check is kept";
    EXPECT_EQ(loaded->settings.CurrentCheckNumber, 12);
}

}  // namespace
}  // namespace qv::test
