// Saving the open checks and loading them into a fresh terminal: every stored field, the string
// cuts, the numbers of checks without lines, the check counter and what a reload does.
#include <QSignalSpy>

#include "files/table_state_fixture.h"

namespace qv::test {
namespace {

using TableStateRoundTrip = TableStateFixture;

// A stored line as it comes back: named by its stored name, with the fields the file does not
// carry as a fresh line has them.
AListStolB AsReloaded(const AListStolB& line) {
    // Starts from the saved line and changes only what loading cannot bring back: Naim is rebuilt
    // from Naim_nBl, and the four fields left out of the file fall to 0.
    AListStolB expected = line;
    expected.Naim = line.Naim_nBl;
    expected.DAT_OTM = 0;
    expected.DAT_IZM = 0;
    expected.GotBl = 0;
    expected.IDModif = 0;
    return expected;
}

// Compares the stored check fields one by one, then the fields not in the file against a fresh
// check's values, then each line through AsReloaded.
void ExpectCheckReloaded(const AListStol& loaded, const AListStol& saved) {
    EXPECT_EQ(loaded.Naim_OB, saved.Naim_OB);
    EXPECT_EQ(loaded.Otvets, saved.Otvets);
    EXPECT_EQ(loaded.BPChek, saved.BPChek);
    EXPECT_EQ(loaded.BPChekR, saved.BPChek) << "a printed bill is marked printed again";
    EXPECT_EQ(loaded.NChek, saved.NChek);
    EXPECT_EQ(loaded.Skidka, saved.Skidka);
    EXPECT_EQ(loaded.Klient, saved.Klient);
    EXPECT_EQ(loaded.Kod, saved.Kod);
    EXPECT_EQ(loaded.Obsluz, saved.Obsluz);
    EXPECT_EQ(loaded.Avans, saved.Avans);
    EXPECT_EQ(loaded.Nalich, saved.Nalich);
    EXPECT_EQ(loaded.Sdacha, saved.Sdacha);
    EXPECT_EQ(loaded.IzmObsl, saved.IzmObsl);
    EXPECT_EQ(loaded.ID_Dost, saved.ID_Dost);
    // Not stored.
    EXPECT_TRUE(loaded.ZapBD);
    EXPECT_EQ(loaded.IDZAK, 0);
    EXPECT_EQ(loaded.ID_OB, 0);
    EXPECT_EQ(loaded.IDKL, 0);
    EXPECT_EQ(loaded.DAT_SOZD, 0);
    EXPECT_EQ(loaded.DAT_IZM, 0);
    ASSERT_EQ(loaded.PLStol.size(), saved.PLStol.size());
    for (std::size_t k = 0; k < saved.PLStol.size(); ++k) {
        // Whole-line equality, so every field of AListStolB is covered, stored or not.
        EXPECT_EQ(*loaded.PLStol[k], AsReloaded(*saved.PLStol[k])) << "line " << k;
    }
}

TEST_F(TableStateRoundTrip, EveryStoredFieldOfChecksLinesAndCashEntriesComesBack) {
    auto saved = NewTerminal();
    saved->settings.CheckBox_HranKas = true;
    saved->settings.CurrentCheckNumber = 4321;
    saved->hall.TableList[0]->Prim = QStringLiteral("У окна, 4 места");
    FillCheck(*saved, 5, 0, 2);
    // This check is saved unprinted, so BPChekR is seen coming back both true and false.
    FillCheck(*saved, 5, 3, 1).BPChek = false;
    FillCheck(*saved, 300, 9, 3);
    // The two entries differ in date and number (301 and 302), so their order in the reloaded list
    // can be checked.
    saved->cash.CashList.push_back(DistinctCashEntry(1, kTableStateNow - 1));
    saved->cash.CashList.push_back(DistinctCashEntry(2, kTableStateNow - 0.5));
    ASSERT_EQ(Save(*saved), TableStateSaveOutcome::Saved);
    // A successful save clears the dirty flag that Save set.
    EXPECT_FALSE(saved->run.TableStateDirty);

    auto loaded = NewTerminal();
    const TableStateLoadResult result = LoadTableState(*loaded);
    ASSERT_EQ(result.outcome, TableStateLoadOutcome::Loaded) << result.error.toStdString();

    EXPECT_EQ(loaded->settings.CurrentCheckNumber, 4321);
    EXPECT_EQ(loaded->hall.TableList[0]->Prim, QStringLiteral("У окна, 4 места"));
    // Table 300's check 9 is the last slot of the board.
    for (const auto& [table, check] : {std::pair{5, 0}, {5, 3}, {300, 9}}) {
        SCOPED_TRACE(testing::Message() << "table " << table << " check " << check);
        ExpectCheckReloaded(*loaded->hall.TableList[table]->PLStol[check],
                            *saved->hall.TableList[table]->PLStol[check]);
    }
    // 2 + 1 + 3 lines; any line lost or added changes this total.
    EXPECT_EQ(LineCount(*loaded), 6);

    ASSERT_EQ(loaded->cash.CashList.size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
        const AListKas& back = *loaded->cash.CashList[k];
        const AListKas& original = *saved->cash.CashList[k];
        // ID and IDpr are not stored, so they come back empty.
        EXPECT_EQ(back.ID, 0);
        EXPECT_TRUE(back.IDpr.isEmpty());
        EXPECT_EQ(back.ID_OB, original.ID_OB);
        EXPECT_EQ(back.Naim_OB, original.Naim_OB);
        EXPECT_EQ(back.Otvets, original.Otvets);
        EXPECT_EQ(back.Dat, original.Dat);
        EXPECT_EQ(back.NStol, original.NStol);
        EXPECT_EQ(back.NChek, original.NChek);
        EXPECT_EQ(back.Klient, original.Klient);
        EXPECT_EQ(back.Skidka, original.Skidka);
        EXPECT_EQ(back.Kod, original.Kod);
        EXPECT_EQ(back.Obsluz, original.Obsluz);
        EXPECT_EQ(back.Avans, original.Avans);
        EXPECT_EQ(back.Nalich, original.Nalich);
        EXPECT_EQ(back.Sdacha, original.Sdacha);
        EXPECT_EQ(back.Summa, original.Summa);
        EXPECT_EQ(back.SumSkid, original.SumSkid);
        EXPECT_EQ(back.Sum_Itg, original.Sum_Itg);
        EXPECT_EQ(back.KolBl, original.KolBl);
        EXPECT_EQ(back.ID_Dost, original.ID_Dost);
        ASSERT_EQ(back.PLStol->size(), 2u);
        for (std::size_t n = 0; n < 2; ++n) {
            EXPECT_EQ(*(*back.PLStol)[n], AsReloaded(*(*original.PLStol)[n]));
        }
        // Compares the list pointers: the loaded entry has its own line list, not the saved
        // entry's.
        EXPECT_NE(back.PLStol, original.PLStol);
    }
}

TEST_F(TableStateRoundTrip, LongStringsAreCutInTheFileAndInMemory) {
    auto saved = NewTerminal();
    // One note runs 51 characters past the 299 limit and one sits exactly at it; the second must
    // stay whole.
    const QString note350 = TextOfLength(QStringLiteral("Столик у камина. "), 350);
    const QString note299 = TextOfLength(QStringLiteral("Ровно по пределу "), 299);
    saved->hall.TableList[1]->Prim = note350;
    saved->hall.TableList[2]->Prim = note299;
    AListStol& check = FillCheck(*saved, 1, 0, 1);
    check.Naim_OB = TextOfLength(QStringLiteral("Официант "), 200);
    check.Kod = TextOfLength(QStringLiteral("0123456789"), 40);
    AListStolB& line = *check.PLStol[0];
    line.Naim_nBl = TextOfLength(QStringLiteral("Очень длинное блюдо "), 160);
    line.PrimK = TextOfLength(QStringLiteral("Заметка для кухни "), 400);
    line.EdIzm = TextOfLength(QStringLiteral("порция "), 30);
    line.Modif = TextOfLength(QStringLiteral("модификатор "), 150);

    ASSERT_EQ(Save(*saved), TableStateSaveOutcome::Saved);
    // Kept in memory as the file keeps it.
    EXPECT_EQ(saved->hall.TableList[1]->Prim, note350.left(299));
    EXPECT_EQ(saved->hall.TableList[2]->Prim, note299);
    // Each string is cut to its field's width: 200 to 149, 40 to 29, 160 to 149, 400 to 299, 30 to
    // 29 and 150 to 149.
    EXPECT_EQ(check.Naim_OB.size(), 149);
    EXPECT_EQ(check.Kod.size(), 29);
    EXPECT_EQ(line.Naim_nBl.size(), 149);
    EXPECT_EQ(line.PrimK.size(), 299);
    EXPECT_EQ(line.EdIzm.size(), 29);
    EXPECT_EQ(line.Modif.size(), 149);

    auto loaded = NewTerminal();
    ASSERT_EQ(LoadTableState(*loaded).outcome, TableStateLoadOutcome::Loaded);
    EXPECT_EQ(loaded->hall.TableList[1]->Prim, note350.left(299));
    EXPECT_EQ(loaded->hall.TableList[2]->Prim, note299);
    // check refers to the saved terminal's object, already cut, so the reload must equal the cut
    // values.
    ExpectCheckReloaded(*loaded->hall.TableList[1]->PLStol[0], check);
}

TEST_F(TableStateRoundTrip, CheckWithoutLinesLosesItsNumberInFileAndMemory) {
    auto saved = NewTerminal();
    // A check with a number and three guests but no lines.
    AListStol& empty = *saved->hall.TableList[3]->PLStol[2];
    empty.NChek = 15;
    empty.Klient = 3;
    FillCheck(*saved, 4, 0, 2).NChek = 16;
    // Counts the tableChanged signals that the save emits.
    QSignalSpy repainted(&saved->notifications, &TerminalNotifications::tableChanged);

    ASSERT_EQ(Save(*saved), TableStateSaveOutcome::Saved);
    // Save clears the number of a check without lines in memory, while the filled check on table 4
    // keeps its 16.
    EXPECT_EQ(empty.NChek, 0);
    EXPECT_EQ(saved->hall.TableList[4]->PLStol[0]->NChek, 16);
    ASSERT_EQ(repainted.count(), 1) << "only the table whose check changed is repainted";
    // The signal's first argument is the table index.
    EXPECT_EQ(repainted.at(0).at(0).toInt(), 3);

    // Reads the stored image directly, so the file is checked apart from what loading does.
    const TableStateParse stored = ParseTableStateImage(StateImage());
    ASSERT_EQ(stored.status, TableStateImageStatus::Read);
    EXPECT_EQ(stored.contents->tables[3].checks[2]->NChek, 0);
    // Klient is stored as it was; only loading changes it.
    EXPECT_EQ(stored.contents->tables[3].checks[2]->Klient, 3);

    auto loaded = NewTerminal();
    ASSERT_EQ(LoadTableState(*loaded).outcome, TableStateLoadOutcome::Loaded);
    EXPECT_EQ(loaded->hall.TableList[3]->PLStol[2]->NChek, 0);
    EXPECT_EQ(loaded->hall.TableList[3]->PLStol[2]->Klient, 1) << "a check without lines has one guest";
}

TEST_F(TableStateRoundTrip, LoadAnnouncesTheTablesThatReceivedLines) {
    auto saved = NewTerminal();
    FillCheck(*saved, 7, 4, 1);
    FillCheck(*saved, 250, 0, 2);
    // A table with only a note receives no lines and is not announced.
    saved->hall.TableList[9]->Prim = QStringLiteral("Только заметка");
    ASSERT_EQ(Save(*saved), TableStateSaveOutcome::Saved);

    auto loaded = NewTerminal();
    QSignalSpy repainted(&loaded->notifications, &TerminalNotifications::tableChanged);
    ASSERT_EQ(LoadTableState(*loaded).outcome, TableStateLoadOutcome::Loaded);
    QList<int> tables;
    for (const auto& arguments : repainted) {
        tables << arguments.at(0).toInt();
    }
    // Each table is signalled exactly once, in ascending table order.
    EXPECT_EQ(tables, (QList<int>{7, 250}));
}

TEST_F(TableStateRoundTrip, SecondLoadReplacesChecksAndCashEntriesInsteadOfAddingToThem) {
    auto saved = NewTerminal();
    saved->settings.CheckBox_HranKas = true;
    FillCheck(*saved, 6, 1, 2);
    saved->cash.CashList.push_back(DistinctCashEntry(1, kTableStateNow));
    ASSERT_EQ(Save(*saved), TableStateSaveOutcome::Saved);

    auto loaded = NewTerminal();
    ASSERT_EQ(LoadTableState(*loaded).outcome, TableStateLoadOutcome::Loaded);
    // The same terminal is loaded twice; the second load must replace what the first put in.
    ASSERT_EQ(LoadTableState(*loaded).outcome, TableStateLoadOutcome::Loaded);
    EXPECT_EQ(loaded->hall.TableList[6]->PLStol[1]->PLStol.size(), 2u);
    // The result is still 2 lines, not 4, and one cash entry, not 2.
    EXPECT_EQ(LineCount(*loaded), 2);
    EXPECT_EQ(loaded->cash.CashList.size(), 1u);
}

TEST_F(TableStateRoundTrip, CheckCounterRisesToTheStoredOneAndStaysInRange) {
    struct Case {
        Integer stored;
        Integer current;
        bool automatic;
        Integer expected;
    };
    // Worked through: stored 50 over current 10 gives 50, and stored 5 under 10 keeps 10. With
    // AutoCheckNumber the stored value is ignored. 1000000 gives 0, a negative current with stored
    // 5 gives 5, and an automatic current of -4 gives 0.
    const Case cases[] = {
        {50, 10, false, 50},                         // the stored counter is further on
        {5, 10, false, 10},                          // never goes back
        {50, 10, true, 10},                          // set from the orders at start instead
        {1000000, 10, false, 0},                     // beyond the last check number
        {5, -4, false, 5},       {-7, -4, true, 0},  // below 0 whatever was stored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "stored " << c.stored << ", current " << c.current << ", automatic " << c.automatic);
        auto saved = NewTerminal();
        saved->settings.CurrentCheckNumber = c.stored;
        // Each case saves its own file, so the load reads only this case's stored counter.
        ASSERT_EQ(Save(*saved), TableStateSaveOutcome::Saved);
        auto loaded = NewTerminal();
        loaded->settings.CurrentCheckNumber = c.current;
        loaded->settings.AutoCheckNumber = c.automatic;
        ASSERT_EQ(LoadTableState(*loaded).outcome, TableStateLoadOutcome::Loaded);
        EXPECT_EQ(loaded->settings.CurrentCheckNumber, c.expected);
    }
}

TEST_F(TableStateRoundTrip, LineWithoutABaseNameIsStoredUnderItsShownName) {
    auto saved = NewTerminal();
    AListStolB& line = *FillCheck(*saved, 0, 0, 1).PLStol[0];
    // With no base name, the line is saved under Naim, its shown name.
    line.Naim_nBl.clear();
    line.Naim = QStringLiteral("Чай с мятой");
    ASSERT_EQ(Save(*saved), TableStateSaveOutcome::Saved);

    auto loaded = NewTerminal();
    ASSERT_EQ(LoadTableState(*loaded).outcome, TableStateLoadOutcome::Loaded);
    const AListStolB& back = *loaded->hall.TableList[0]->PLStol[0]->PLStol[0];
    EXPECT_EQ(back.Naim, QStringLiteral("Чай с мятой"));
    // Loading sets Naim from the stored name, so both fields now hold the shown name.
    EXPECT_EQ(back.Naim_nBl, QStringLiteral("Чай с мятой"));
}

}  // namespace
}  // namespace qv::test
