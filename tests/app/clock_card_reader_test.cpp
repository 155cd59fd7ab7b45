// The card reader polled by the main window's clock, on the real window with the stand-in reader
// library: a card lying on the reader comes into the hall's bar-code field and is handled as a
// scanned code, from the fourth tick on, only while the reader feeds that field and no card window
// reads the reader itself. The tests tick the clock themselves.
#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QMetaObject>
#include <QSignalSpy>
#include <QTimer>
#include <memory>

#include "app/main_controller.h"
#include "hall/access/work_modes.h"
#include "model/terminal.h"
#include "support/modal_dialog.h"
#include "support/named_widgets.h"
#include "support/running_window.h"
#include "ui/common/widget_prompts.h"
#include "ui/main/main_window.h"

namespace qv {
namespace {

// The stand-in reader's own card, and the code it comes to.
const QString kCardCode = QStringLiteral("04023112538075");
// The reader's own card by its bytes, for laying it again after it was taken away.
constexpr char kDefaultCard[] = "04A23B1C5D807F";
// Another card, which no dish carries: its bytes for the reader and its code.
constexpr char kUnknownCardBytes[] = "0123456789ABCD";
const QString kUnknownCardCode = QStringLiteral("01234567890123");

// Lays a card named by its bytes on the stand-in reader (an empty text: no card) for the life of
// this object; afterwards the reader's own card lies there again.
class CardOnReader {
  public:
    explicit CardOnReader(const char* bytes) { qputenv("QV_FAKE_CARD", QByteArray(bytes)); }
    ~CardOnReader() { qunsetenv("QV_FAKE_CARD"); }
    void lay(const char* bytes) const { qputenv("QV_FAKE_CARD", QByteArray(bytes)); }
    CardOnReader(const CardOnReader&) = delete;
    CardOnReader& operator=(const CardOnReader&) = delete;
};

// The hall with dishes by bar code, the reader feeding the bar-code field, and a coffee whose
// bar code is the reader's own card.
struct ReaderHall : test::RunningWindow {
    ReaderHall() {
        Settings& s = terminal.settings;
        s.CheckBox_PokPriv = false;
        s.CheckBox_IspStrih = true;
        s.Check_IspRFID_BL = true;
        // The setting holds a short name: the stand-in reader is linked into the program folder.
        EXPECT_TRUE(QFile::link(QStringLiteral(QV_FAKE_CARD_READER), inFolder(QStringLiteral("reader.so"))));
        s.CardReaderLibrary = QStringLiteral("reader.so");
        s.RadioBox_PoluSoob1 = 1;  // a wrong code is told in a message box
        auto type = std::make_unique<AListTip>();
        type->ID = 1;
        type->Tip_Isp = true;
        type->Naim_Tip = QStringLiteral("Кофе");
        auto dish = std::make_unique<AListBl>();
        dish->ID = 7;
        dish->Blud_Isp = true;
        dish->Naim_Bl = dish->Naim_nBl = QStringLiteral("Латте");
        dish->Cena = 250;
        dish->Porciy = 300;
        dish->Strih = kCardCode;
        type->Bludi.push_back(std::move(dish));
        terminal.catalogue.DishTypeList.push_back(std::move(type));
    }
    // Starts the window in the hall; the clock then ticks only when the test says.
    void startInHall() {
        start();
        ASSERT_EQ(terminal.run.CurrentMode, kModeHall);
        controller->timers().Timer1->stop();
        field = find<QLineEdit>("Edit_Strih");
        ASSERT_TRUE(field->isVisible());
        fieldTexts = std::make_unique<QSignalSpy>(field, &QLineEdit::textChanged);
    }
    void tick(int times = 1) {
        for (int i = 0; i < times; ++i) {
            ASSERT_TRUE(QMetaObject::invokeMethod(controller->timers().Timer1, "timeout"));
        }
    }
    const AListStol& check() const {
        return *terminal.hall.TableList[terminal.hall.CurrentTableIndex]
                    ->PLStol[terminal.hall.CurrentCheckIndex];
    }
    // The texts the bar-code field showed, in order.
    QStringList textsOfField() const {
        QStringList texts;
        for (const QList<QVariant>& change : *fieldTexts) {
            texts << change.at(0).toString();
        }
        return texts;
    }
    int wrongCodeMessages(const QString& code) const {
        int count = 0;
        for (const auto& shown : script.messages) {
            count += shown.text.contains(code + QStringLiteral(" - Штрих-код неверен")) ? 1 : 0;
        }
        return count;
    }

    QLineEdit* field = nullptr;
    std::unique_ptr<QSignalSpy> fieldTexts;
};

TEST(ClockCardReader, FromTheFourthTickTheCardOnTheReaderAddsTheDishOfItsCode) {
    ReaderHall hall;
    hall.startInHall();

    hall.tick(3);
    EXPECT_TRUE(hall.textsOfField().isEmpty()) << "nothing is read on the first three ticks";
    EXPECT_TRUE(hall.check().PLStol.empty());

    hall.tick();
    EXPECT_EQ(hall.textsOfField(), (QStringList{kCardCode, QString()}))
        << "the code comes into the field and is handled from there";
    ASSERT_EQ(hall.check().PLStol.size(), 1u);
    EXPECT_EQ(hall.check().PLStol[0]->Naim, QStringLiteral("Латте"));
    EXPECT_DOUBLE_EQ(hall.check().PLStol[0]->Kol, 1);
    EXPECT_TRUE(hall.field->text().isEmpty());
    EXPECT_TRUE(hall.script.messages.empty());
}

TEST(ClockCardReader, ACardLeftOnTheReaderCountsOnceUntilItIsTakenAway) {
    const CardOnReader reader(kDefaultCard);
    ReaderHall hall;
    hall.startInHall();

    hall.tick(8);
    ASSERT_EQ(hall.check().PLStol.size(), 1u);
    EXPECT_DOUBLE_EQ(hall.check().PLStol[0]->Kol, 1) << "the card lay there for five ticks";

    reader.lay("");
    hall.tick();
    reader.lay(kDefaultCard);
    hall.tick(2);
    EXPECT_DOUBLE_EQ(hall.check().PLStol[0]->Kol, 2) << "taken away and laid again, it counts again";
}

TEST(ClockCardReader, ACardNoDishCarriesIsReportedAsAWrongBarCode) {
    const CardOnReader reader("");
    ReaderHall hall;
    hall.startInHall();

    hall.tick(4);
    EXPECT_TRUE(hall.textsOfField().isEmpty()) << "no card lies on the reader";

    reader.lay(kUnknownCardBytes);
    hall.tick();
    EXPECT_EQ(hall.textsOfField().value(0), kUnknownCardCode);
    EXPECT_EQ(hall.wrongCodeMessages(kUnknownCardCode), 1);
    EXPECT_TRUE(hall.check().PLStol.empty());
    EXPECT_TRUE(hall.field->text().isEmpty());
}

TEST(ClockCardReader, TheReaderFeedsTheBarCodeFieldOnlyWhileThatIsSwitchedOn) {
    ReaderHall hall;
    hall.terminal.settings.Check_IspRFID_BL = false;
    hall.startInHall();

    hall.tick(6);
    EXPECT_TRUE(hall.textsOfField().isEmpty());
    EXPECT_TRUE(hall.check().PLStol.empty());

    hall.terminal.settings.Check_IspRFID_BL = true;
    hall.tick();
    EXPECT_EQ(hall.check().PLStol.size(), 1u);
}

TEST(ClockCardReader, AnOpenCardWindowKeepsTheReaderToItself) {
    ReaderHall hall;
    Settings& s = hall.terminal.settings;
    s.CheckBox_IspPaswPK = true;  // passwords are asked in the staff card window
    s.CheckBox_ParolA = true;
    s.PasEdit_ParolA = QStringLiteral("999");
    hall.startInHall();
    WidgetPrompts windowPrompts(hall.terminal.texts, &hall.window, &hall.terminal.settings);
    hall.script.staffCardWindow = &windowPrompts;

    QString openWindow;
    {
        // The clock ticks while the card window asks, before the window reads the card itself.
        const test::ModalAnswer answer([&](QWidget* dialog) {
            openWindow = dialog->objectName();
            hall.tick(5);
            test::Press(dialog, "Button_KeyCancel");
        });
        hall.click("ToolButton_Admin");
    }
    EXPECT_EQ(openWindow, QStringLiteral("TAForm_Parol"));
    EXPECT_FALSE(hall.terminal.hall.CardWindowOpen);
    EXPECT_EQ(hall.terminal.run.CurrentMode, kModeHall);
    EXPECT_TRUE(hall.textsOfField().isEmpty()) << "the clock did not read the card window's card";
    EXPECT_TRUE(hall.check().PLStol.empty());

    hall.tick();
    EXPECT_EQ(hall.check().PLStol.size(), 1u) << "once the window is closed the clock reads again";
}

}  // namespace
}  // namespace qv
