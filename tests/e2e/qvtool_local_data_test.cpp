// The command-line companion on the local data file: "qvtool demo" writes a demo establishment
// the program loads, "qvtool dump" prints a data file as JSON.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "files/local_data_file.h"
#include "model/settings_table.h"
#include "model/terminal.h"
#include "support/files.h"
#include "support/program_process.h"

namespace qv {
namespace {

using test::ToolRun;

std::unique_ptr<Terminal> TerminalIn(const QString& folder) {
    auto terminal = std::make_unique<Terminal>();
    terminal->Paths = ProgramPaths::FromFolder(folder);
    return terminal;
}

// The demo is written into a folder that does not exist yet under the temporary root, so a zero
// exit together with the stat that follows shows the tool creates the missing folders itself.
TEST(QvtoolDemo, WritesAnEstablishmentTheProgramLoads) {
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("new/terminal"));
    const ToolRun run = test::RunQvtool({QStringLiteral("demo"), folder});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();

    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(folder + QStringLiteral("/Posl.qv9")).constData(), &info), 0);
    // Masking with 0777 drops the file-type bits, so the check is exactly owner read and write and
    // nothing for group or others.
    EXPECT_EQ(info.st_mode & 0777, 0600u) << "the file holds the staff passwords";

    auto terminal = TerminalIn(folder);
    // The file is read back with the program's own loader, so the test checks what the program
    // would see, not only that bytes were written.
    ASSERT_EQ(LoadLocalData(*terminal).outcome, LocalDataLoadOutcome::Loaded);
    const Settings& s = terminal->settings;
    EXPECT_EQ(s.Edit_Name_Zavd, QStringLiteral("Кафе «Демо»"));
    EXPECT_EQ(s.DataMode, 0);
    EXPECT_EQ(s.TableCount, 25);

    ASSERT_EQ(terminal->catalogue.DishTypeList.size(), 6u);
    EXPECT_EQ(terminal->catalogue.DishTypeList[0]->Naim_Tip, QStringLiteral("Салаты"));
    EXPECT_EQ(terminal->catalogue.DishTypeList[5]->Naim_Tip, QStringLiteral("Бар"));
    // Station IDs are collected before the dishes are walked, so each dish's OtvKuh can be checked
    // against a station that really exists.
    QSet<Integer> dishIds;
    QSet<Integer> stationIds;
    for (const auto& station : terminal->catalogue.StationList) {
        stationIds.insert(station->ID);
    }
    for (const auto& type : terminal->catalogue.DishTypeList) {
        EXPECT_GE(type->Bludi.size(), 6u) << type->Naim_Tip.toStdString();
        EXPECT_LE(type->Bludi.size(), 10u) << type->Naim_Tip.toStdString();
        for (const auto& dish : type->Bludi) {
            EXPECT_GT(dish->ID, 0);
            dishIds.insert(dish->ID);
            EXPECT_GT(dish->Cena, 0);
            EXPECT_GT(dish->Porciy, 0);
            EXPECT_NE(dish->ID_ED, 0) << "the unit is one of the unit list";
            EXPECT_TRUE(stationIds.contains(dish->OtvKuh));
            EXPECT_TRUE(dish->Blud_Isp);
        }
    }
    // Six types of 6 to 10 dishes allow 36 to 60 dishes; counting distinct positive IDs in a set
    // pins the total at 40, and any repeated ID would leave the set smaller.
    EXPECT_EQ(dishIds.size(), 40);
    EXPECT_EQ(terminal->catalogue.UnitList.size(), 4u);
    EXPECT_GE(terminal->catalogue.ModifierList.size(), 3u);
    EXPECT_GE(terminal->catalogue.RemovalReasonList.size(), 3u);
    ASSERT_EQ(terminal->catalogue.StaffList.size(), 3u);
    QSet<int> roles;
    for (const auto& member : terminal->catalogue.StaffList) {
        roles.insert(member->Otvets);
        EXPECT_FALSE(member->Parol.isEmpty());
        for (const QChar c : member->Parol) {
            EXPECT_TRUE(c.isDigit()) << member->Parol.toStdString();
        }
    }
    // There are exactly three staff members and the set of roles equals three distinct roles, so
    // each role belongs to exactly one member.
    EXPECT_EQ(roles, (QSet<int>{kResponsibleBarman, kResponsibleWaiter, kResponsibleCashier}));
    ASSERT_EQ(terminal->catalogue.StationList.size(), 2u);
    EXPECT_EQ(terminal->catalogue.StationList[0]->Povar, QStringLiteral("Кухня"));
    EXPECT_EQ(terminal->catalogue.StationList[1]->Povar, QStringLiteral("Бар"));
    EXPECT_GE(terminal->customers.CardClientList.size(), 3u);
}

TEST(QvtoolDemo, CardCodesOfClientsAreMaskedInTheDump) {
    QTemporaryDir folder;
    ASSERT_EQ(test::RunQvtool({QStringLiteral("demo"), folder.path()}).exitCode, 0);
    const QString file = folder.filePath(QStringLiteral("Posl.qv9"));
    // The options go between "dump" and the file path. If the output is not JSON, the chain yields
    // an empty array rather than failing here.
    const auto clients = [&file](const QStringList& options) {
        const ToolRun run =
            test::RunQvtool(QStringList{QStringLiteral("dump")} + options + QStringList{file});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        return QJsonDocument::fromJson(run.out)
            .object()
            .value(QStringLiteral("catalogue"))
            .toObject()
            .value(QStringLiteral("cardClients"))
            .toArray();
    };
    const QJsonArray masked = clients({});
    // Without this check, an empty list would let the masking loop below pass without testing
    // anything.
    ASSERT_FALSE(masked.isEmpty());
    for (const QJsonValue& client : masked) {
        EXPECT_EQ(client.toObject().value(QStringLiteral("Kod")).toString(), QStringLiteral("***"));
    }
    const QJsonArray shown = clients({QStringLiteral("--secrets")});
    // Only the first client is compared, and only to show that --secrets turns off the "***" mask.
    EXPECT_NE(shown.at(0).toObject().value(QStringLiteral("Kod")).toString(), QStringLiteral("***"));
}

// A data file saved by the program stands in for a real establishment. Without --force the demo
// must exit with 1, point at the option in its error text and leave the file byte for byte as it
// was. With --force the file is replaced by the demo.
TEST(QvtoolDemo, RefusesToOverwriteUnlessForced) {
    QTemporaryDir folder;
    auto terminal = TerminalIn(folder.path());
    terminal->settings.Edit_Name_Zavd = QStringLiteral("Настоящий ресторан");
    ASSERT_EQ(SaveLocalData(*terminal), LocalDataSaveOutcome::Saved);
    const QString path = LocalDataFilePath(*terminal);
    const QByteArray own = test::ReadFileBytes(path);

    const ToolRun refused = test::RunQvtool({QStringLiteral("demo"), folder.path()});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("--force"))) << refused.err.toStdString();
    EXPECT_EQ(test::ReadFileBytes(path), own);

    const ToolRun forced =
        test::RunQvtool({QStringLiteral("demo"), QStringLiteral("--force"), folder.path()});
    ASSERT_EQ(forced.exitCode, 0) << forced.err.toStdString();
    auto loaded = TerminalIn(folder.path());
    ASSERT_EQ(LoadLocalData(*loaded).outcome, LocalDataLoadOutcome::Loaded);
    EXPECT_EQ(loaded->settings.Edit_Name_Zavd, QStringLiteral("Кафе «Демо»"));
}

// Index 11 is accepted and stored as LanguageIndex. The values 12, -1 and the non-number "ka" are
// refused with exit 1 and no data file. Each refused value runs in a fresh folder, so the
// missing-file check stands on its own.
TEST(QvtoolDemo, StartsInTheLanguageAskedForAndRefusesOneNotBuiltIn) {
    QTemporaryDir folder;
    const ToolRun georgian = test::RunQvtool(
        {QStringLiteral("demo"), QStringLiteral("--language"), QStringLiteral("11"), folder.path()});
    ASSERT_EQ(georgian.exitCode, 0) << georgian.err.toStdString();
    auto loaded = TerminalIn(folder.path());
    ASSERT_EQ(LoadLocalData(*loaded).outcome, LocalDataLoadOutcome::Loaded);
    EXPECT_EQ(loaded->settings.LanguageIndex, 11);
    for (const char* wrong : {"12", "-1", "ka"}) {
        QTemporaryDir other;
        const ToolRun refused = test::RunQvtool(
            {QStringLiteral("demo"), QStringLiteral("--language"), QString::fromLatin1(wrong), other.path()});
        EXPECT_EQ(refused.exitCode, 1) << wrong;
        EXPECT_FALSE(QFileInfo::exists(other.filePath(QStringLiteral("Posl.qv9")))) << wrong;
    }
}

// Each test gets a folder whose data file holds known values in five password-like settings, one
// staff password and one station password. Dump runs the tool on that file and parses its output.
class QvtoolDump : public ::testing::Test {
  protected:
    // A data file with passwords in settings, staff and stations, and a catalogue.
    void SetUp() override {
        auto terminal = TerminalIn(folder_.path());
        Settings& s = terminal->settings;
        s.Edit_Name_Zavd = QStringLiteral("Бар «Ночь»");
        s.Password_ParolZakaz = QStringLiteral("1234");
        s.PasEdit_ParolA = QStringLiteral("9876");
        s.PasswordEdit_PNParol = QStringLiteral("mail-secret-word");
        s.ServiceCode = QStringLiteral("424242");
        s.Password_IgnorFisReg2 = QStringLiteral("5511");
        // The first table gets a name here so the dump can be checked to keep the tables in order:
        // it must come back as element 0.
        terminal->hall.TableList[0]->NameStol = QStringLiteral("Веранда 1");
        auto type = std::make_unique<AListTip>();
        type->ID = 1;
        type->Naim_Tip = QStringLiteral("Супы");
        auto dish = std::make_unique<AListBl>();
        dish->ID = 5;
        dish->Naim_Bl = dish->Naim_nBl = QStringLiteral("Борщ");
        dish->Cena = 290.5;
        type->Bludi.push_back(std::move(dish));
        terminal->catalogue.DishTypeList.push_back(std::move(type));
        // The staff member's password "777001" and the station's password "888002" are the values
        // the masking test later searches the raw output for.
        terminal->catalogue.StaffList.push_back(std::make_unique<AListOB>(
            AListOB{1, QStringLiteral("Анна"), kResponsibleWaiter, 0, QStringLiteral("777001"), {}, false}));
        terminal->catalogue.StationList.push_back(std::make_unique<AListKuh>(
            AListKuh{1, 1, QStringLiteral("Кухня"), 0, QStringLiteral("888002"), {}, {}, false}));
        // A failing assertion in SetUp ends the test before its body runs, so no test works on a
        // missing file.
        ASSERT_EQ(SaveLocalData(*terminal), LocalDataSaveOutcome::Saved);
        path_ = LocalDataFilePath(*terminal);
    }

    // The raw output is kept in lastOutput_ so a test can search the whole text for a secret, not
    // only the parsed fields. If parsing fails, the parse error is reported and an empty object is
    // returned.
    QJsonObject Dump(const QStringList& options = {}) {
        const ToolRun run =
            test::RunQvtool(QStringList{QStringLiteral("dump")} + options + QStringList{path_});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        lastOutput_ = run.out;
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(run.out, &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
        return document.object();
    }

    QTemporaryDir folder_;
    QString path_;
    QByteArray lastOutput_;
};

TEST_F(QvtoolDump, PrintsTheFileAsJsonKeyedByTheEntryNames) {
    const QJsonObject root = Dump();
    // Only the fields set in SetUp differ from a new Terminal, so the other values checked here
    // are the defaults as saved and dumped.
    EXPECT_EQ(root.value(QStringLiteral("version")).toString(), QStringLiteral("2.09zs"));

    const QJsonObject settings = root.value(QStringLiteral("settings")).toObject();
    QSet<QString> expectedNames;
    // The keys must match the settings table exactly: every entry not marked reserved, except the
    // table-count marker entry, and nothing more.
    for (const SettingInfo& info : kSettingsTable) {
        if (!info.reserved && info.number != kTableCountMarkerEntry) {
            expectedNames.insert(QString::fromLatin1(info.name));
        }
    }
    const QStringList keys = settings.keys();
    EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()), expectedNames);
    EXPECT_EQ(settings.value(QStringLiteral("Edit_Name_Zavd")).toString(), QStringLiteral("Бар «Ночь»"));
    EXPECT_EQ(settings.value(QStringLiteral("TableCount")).toInt(), 25);
    EXPECT_TRUE(settings.value(QStringLiteral("CheckBox_IspDK")).isBool());
    EXPECT_EQ(settings.value(QStringLiteral("OrderEditColumnWidths")).toArray().size(), 8);
    EXPECT_EQ(settings.value(QStringLiteral("Signatories")).toArray().at(0).toString(),
              QStringLiteral("Директор"));
    const QJsonObject font = settings.value(QStringLiteral("FontD")).toObject();
    EXPECT_EQ(font.value(QStringLiteral("Si")).toInt(), 12);
    EXPECT_EQ(font.value(QStringLiteral("St")).toInt(), kFontBold);

    const QJsonArray tables = root.value(QStringLiteral("tables")).toArray();
    // The dump holds 301 tables even though TableCount is 25, so the file stores a fixed number of
    // tables independent of the count in use. Element 300 is the last one.
    ASSERT_EQ(tables.size(), 301);
    EXPECT_EQ(tables.at(0).toObject().value(QStringLiteral("NameStol")).toString(),
              QStringLiteral("Веранда 1"));
    EXPECT_EQ(tables.at(300).toObject().value(QStringLiteral("Width")).toInt(), 50);

    const QJsonObject catalogue = root.value(QStringLiteral("catalogue")).toObject();
    const QJsonArray types = catalogue.value(QStringLiteral("dishTypes")).toArray();
    ASSERT_EQ(types.size(), 1);
    const QJsonObject dish =
        types.at(0).toObject().value(QStringLiteral("dishes")).toArray().at(0).toObject();
    EXPECT_EQ(dish.value(QStringLiteral("Naim_nBl")).toString(), QStringLiteral("Борщ"));
    EXPECT_EQ(dish.value(QStringLiteral("Cena")).toDouble(), 290.5);
    // Every catalogue section is present as an array even when the fixture left it empty, so
    // readers of the dump need not test for missing keys.
    for (const char* section :
         {"units", "modifiers", "staff", "stations", "discountSteps", "cardClients", "removalReasons",
          "deliveries", "deliveryClients", "bookings", "menuLanguages", "dishTranslations"}) {
        EXPECT_TRUE(catalogue.value(QLatin1String(section)).isArray()) << section;
    }
}

TEST_F(QvtoolDump, PasswordsAreMaskedUnlessSecretsAreAskedFor) {
    const QJsonObject masked = Dump();
    const QJsonObject settings = masked.value(QStringLiteral("settings")).toObject();
    for (const char* name : {"Password_ParolZakaz", "PasEdit_ParolA", "PasswordEdit_PNParol", "ServiceCode",
                             "Password_IgnorFisReg2"}) {
        EXPECT_EQ(settings.value(QLatin1String(name)).toString(), QStringLiteral("***")) << name;
    }
    // A password that was never set dumps as an empty string, not "***", so only values that exist
    // are hidden.
    EXPECT_EQ(settings.value(QStringLiteral("Password_ParolBron")).toString(), QString())
        << "no password set";
    const QJsonObject catalogue = masked.value(QStringLiteral("catalogue")).toObject();
    EXPECT_EQ(
        catalogue.value(QStringLiteral("staff")).toArray().at(0).toObject().value(QStringLiteral("Parol")),
        QStringLiteral("***"));
    EXPECT_EQ(
        catalogue.value(QStringLiteral("stations")).toArray().at(0).toObject().value(QStringLiteral("Parol")),
        QStringLiteral("***"));
    // Searching the raw bytes catches a secret leaking through any field, not only the ones
    // checked above.
    for (const char* secret : {"1234", "9876", "mail-secret-word", "424242", "5511", "777001", "888002"}) {
        EXPECT_FALSE(lastOutput_.contains(secret)) << secret;
    }

    const QJsonObject shown = Dump({QStringLiteral("--secrets")});
    const QJsonObject shownSettings = shown.value(QStringLiteral("settings")).toObject();
    EXPECT_EQ(shownSettings.value(QStringLiteral("Password_ParolZakaz")).toString(), QStringLiteral("1234"));
    EXPECT_EQ(shownSettings.value(QStringLiteral("PasswordEdit_PNParol")).toString(),
              QStringLiteral("mail-secret-word"));
    EXPECT_EQ(shownSettings.value(QStringLiteral("ServiceCode")).toString(), QStringLiteral("424242"));
    EXPECT_EQ(shown.value(QStringLiteral("catalogue"))
                  .toObject()
                  .value(QStringLiteral("staff"))
                  .toArray()
                  .at(0)
                  .toObject()
                  .value(QStringLiteral("Parol")),
              QStringLiteral("777001"));
}

// The exit codes seen here are 2 for a damaged file, 3 for a file from another version and 1 for a
// name the tool cannot place or a missing file.
TEST_F(QvtoolDump, DamagedForeignAndUnknownFilesAreRefused) {
    QByteArray content = test::ReadFileBytes(path_);
    const QString damaged = folder_.filePath(QStringLiteral("Posl.qv9.damaged-20240101-000000"));
    // Half of the file is written under a name that still begins with Posl.qv9, so the reader is
    // chosen and it is the content that fails. No JSON may reach standard output.
    test::WriteFileBytes(damaged, content.left(content.size() / 2));
    const ToolRun damagedRun = test::RunQvtool({QStringLiteral("dump"), damaged});
    EXPECT_EQ(damagedRun.exitCode, 2);
    EXPECT_TRUE(damagedRun.err.contains(QStringLiteral("damaged"))) << damagedRun.err.toStdString();
    EXPECT_TRUE(damagedRun.out.isEmpty());

    // Another version of the program wrote it.
    const LocalDataUnpack unpacked = UnpackLocalDataFile(content);
    ASSERT_TRUE(unpacked.ok());
    QByteArray image = unpacked.image;
    // The version string sits at byte 2 of the unpacked image and is six characters long.
    // Repacking keeps the container valid, so the version is the only fault and must appear in the
    // message. The lower-case name still selects the reader.
    image.replace(2, 6, "2.08aa");
    const QString foreign = folder_.filePath(QStringLiteral("posl.qv9.old"));
    test::WriteFileBytes(foreign, PackLocalDataImage(image).bytes);
    const ToolRun foreignRun = test::RunQvtool({QStringLiteral("dump"), foreign});
    EXPECT_EQ(foreignRun.exitCode, 3);
    EXPECT_TRUE(foreignRun.err.contains(QStringLiteral("2.08aa"))) << foreignRun.err.toStdString();

    // A file named otherwise needs the reader named.
    const QString renamed = folder_.filePath(QStringLiteral("backup.bin"));
    // The same valid content under an unrelated name is refused with exit 1 and a hint naming
    // Posl.qv9. Passing that name with --as selects the reader and the dump succeeds.
    ASSERT_TRUE(QFile::copy(path_, renamed));
    const ToolRun unknown = test::RunQvtool({QStringLiteral("dump"), renamed});
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_TRUE(unknown.err.contains(QStringLiteral("Posl.qv9"))) << unknown.err.toStdString();
    const ToolRun named = test::RunQvtool(
        {QStringLiteral("dump"), QStringLiteral("--as"), QStringLiteral("Posl.qv9"), renamed});
    EXPECT_EQ(named.exitCode, 0) << named.err.toStdString();
    EXPECT_FALSE(QJsonDocument::fromJson(named.out).isNull());

    const ToolRun missing =
        test::RunQvtool({QStringLiteral("dump"), folder_.filePath(QStringLiteral("Posl.qv9.none"))});
    EXPECT_EQ(missing.exitCode, 1);
}

}  // namespace
}  // namespace qv
