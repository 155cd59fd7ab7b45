// Loading the data file at start: a first start, a file of another version, and damaged files,
// which are kept aside while the terminal starts on its defaults.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QtEndian>
#include <functional>

#include "files/local_data_file.h"
#include "i18n/message_lines.h"
#include "local_data_fixture.h"
#include "model/date_time.h"

namespace qv {
namespace {

using test::DifferingSettings;
using test::kFixtureNow;

// The setting stored right before the table count marker, given a value found nowhere else.
constexpr std::int32_t kKeyboardWidthMark = 0x13572468;

class LocalDataLoad : public test::LocalDataFixture {
  protected:
    // A program file `days` old at the fixture's time.
    static QDateTime ProgramFileAged(double days) { return ToQDateTime(kFixtureNow - days); }

    // The image of a terminal with its own settings and catalogue.
    QByteArray CustomImage() {
        // Distinct café name, table count and keyboard width, plus a filled catalogue. Applying
        // any part of this image would show up against the defaults.
        auto source = NewTerminal();
        source->settings.Edit_Name_Zavd = QStringLiteral("Кафе «Старое»");
        source->settings.TableCount = 40;
        // The unusual value lets the table count marker test locate the marker by the bytes that
        // follow it.
        source->settings.KeyboardWidth = kKeyboardWidthMark;
        FillCatalogue(*source);
        return BuildLocalDataImage(*source);
    }

    QStringList SetAsideFiles() const {
        // The fixed clock gives every set-aside name this prefix, so the count of matches is the
        // count of kept files.
        return QDir(Folder()).entryList({QStringLiteral("Posl.qv9.damaged-*")}, QDir::Files | QDir::Dirs);
    }

    // The terminal holds what a new terminal holds: nothing of the file was applied.
    static void ExpectDefaults(const Terminal& terminal) {
        EXPECT_EQ(DifferingSettings(terminal.settings, Settings{}), QStringList());
        EXPECT_TRUE(terminal.catalogue.DishTypeList.empty());
        EXPECT_TRUE(terminal.catalogue.StaffList.empty());
        EXPECT_TRUE(terminal.catalogue.UnitList.empty());
        // Table 5 is checked because a table's default width is 50 and its name is empty.
        EXPECT_EQ(terminal.hall.TableList[5]->Width, 50);
        EXPECT_TRUE(terminal.hall.TableList[5]->NameStol.isEmpty());
    }

    // The data file now holds a whole image of the defaults.
    void ExpectDefaultsFile() {
        const LocalDataParse parse = ParseLocalDataImage(DataFileImage());
        ASSERT_EQ(parse.status, LocalDataImageStatus::Read) << parse.error.toStdString();
        // The parsed settings are uncorrected, so the read's corrections are applied before
        // comparing them with the defaults.
        Settings settings = parse.contents->settings;
        CorrectSettingsAfterRead(settings);
        EXPECT_EQ(DifferingSettings(settings, Settings{}), QStringList());
        EXPECT_TRUE(parse.contents->catalogue.DishTypeList.empty());
    }
};

TEST_F(LocalDataLoad, FirstStartSavesTheDefaultsAtOnce) {
    auto terminal = NewTerminal();
    // A value set before loading must survive a first start and be written to the new file; the
    // second load checks this.
    terminal->settings.LanguageIndex = 1;  // chosen by the language index file before the data file
    LocalDataLoadOptions options;
    options.programFileTime = ProgramFileAged(1.0);
    const LocalDataLoadResult result = LoadLocalData(*terminal, options);

    EXPECT_EQ(result.outcome, LocalDataLoadOutcome::FirstStart);
    EXPECT_TRUE(prompts_.messages.empty()) << "a program installed yesterday starts silently";
    // A first start applies the defaults for window place and size, skin and table count.
    EXPECT_EQ(terminal->settings.WindowLeft, 50);
    EXPECT_EQ(terminal->settings.WindowWidth, 800);
    EXPECT_EQ(terminal->settings.WindowHeight, 670);
    EXPECT_EQ(terminal->settings.SkinIndex, 28);
    EXPECT_EQ(terminal->settings.TableCount, 25);

    auto again = NewTerminal();
    // The file written at first start is loaded as a normal file.
    ASSERT_EQ(LoadLocalData(*again, options).outcome, LocalDataLoadOutcome::Loaded);
    EXPECT_EQ(again->settings.LanguageIndex, 1);
    Settings expected;
    expected.LanguageIndex = 1;
    // Every other setting comes back as its default.
    EXPECT_EQ(DifferingSettings(again->settings, expected), QStringList());
}

TEST_F(LocalDataLoad, FirstStartOfAnOldProgramSaysTheFileCannotBeOpened) {
    // Programs aged up to 1.99 days start silently, while those aged 2.01 days or more show the
    // message once. The silence threshold lies between those two ages.
    const std::pair<double, int> cases[] = {{0.0, 0}, {1.99, 0}, {2.01, 1}, {400.0, 1}};
    for (const auto& [age, shown] : cases) {
        // Removing the file makes each round a first start again.
        QFile::remove(DataPath());
        prompts_.messages.clear();
        auto terminal = NewTerminal();
        LocalDataLoadOptions options;
        options.programFileTime = ProgramFileAged(age);
        EXPECT_EQ(LoadLocalData(*terminal, options).outcome, LocalDataLoadOutcome::FirstStart);
        EXPECT_EQ(MessagesShown(*terminal, kMsgCannotOpenData), shown) << age;
        // The message is the only prompt shown.
        EXPECT_EQ(prompts_.messages.size(), static_cast<std::size_t>(shown)) << age;
        EXPECT_TRUE(QFileInfo::exists(DataPath()));
    }
    // Without a program file time nothing is said.
    QFile::remove(DataPath());
    prompts_.messages.clear();
    auto terminal = NewTerminal();
    // Default options carry no program file time, so no age can be judged and no message is shown.
    LoadLocalData(*terminal);
    EXPECT_TRUE(prompts_.messages.empty());
}

TEST_F(LocalDataLoad, FileTooShortForAnImageIsAFirstStartAndIsKept) {
    // Sixty bytes cannot hold an image. The load is a first start, and the bytes are set aside
    // rather than overwritten.
    const QByteArray shortFile(60, 'x');
    WriteFile(DataPath(), shortFile);
    auto terminal = NewTerminal();
    const LocalDataLoadResult result = LoadLocalData(*terminal);
    EXPECT_EQ(result.outcome, LocalDataLoadOutcome::FirstStart);
    ASSERT_EQ(SetAsideFiles().size(), 1);
    EXPECT_EQ(ReadFile(result.setAsidePath), shortFile);
    ExpectDefaultsFile();

    // An empty file holds nothing worth keeping.
    WriteFile(DataPath(), QByteArray());
    auto second = NewTerminal();
    EXPECT_EQ(LoadLocalData(*second).outcome, LocalDataLoadOutcome::FirstStart);
    EXPECT_EQ(SetAsideFiles().size(), 1);
}

TEST_F(LocalDataLoad, OtherVersionIsIgnoredSilentlyAndReplacedAtTheNextSave) {
    QByteArray image = CustomImage();
    // Six bytes from offset 2 are replaced by other text of the same length. The image keeps its
    // size, and only the version text differs.
    image.replace(2, 6, "2.09zt");
    WriteImageAsDataFile(image);
    const QByteArray foreignFile = ReadFile(DataPath());

    auto terminal = NewTerminal();
    EXPECT_EQ(LoadLocalData(*terminal).outcome, LocalDataLoadOutcome::OtherVersion);
    ExpectDefaults(*terminal);
    EXPECT_TRUE(prompts_.messages.empty());
    // Taken as another version, not as damage: nothing is set aside and no prompt is shown.
    EXPECT_EQ(ReadFile(DataPath()), foreignFile) << "left alone until the next save";
    EXPECT_TRUE(SetAsideFiles().isEmpty());

    // The first save replaces the file with one this version loads.
    ASSERT_EQ(SaveLocalData(*terminal), LocalDataSaveOutcome::Saved);
    auto next = NewTerminal();
    EXPECT_EQ(LoadLocalData(*next).outcome, LocalDataLoadOutcome::Loaded);
}

TEST_F(LocalDataLoad, VersionTextIsComparedWithItsLength) {
    const QByteArray image = CustomImage();
    // Each variant puts a different head in place of the image's first eight bytes; some heads are
    // longer or shorter than eight. Every variant must count as another version and apply nothing.
    const std::function<QByteArray()> variants[] = {
        [&] {
            return QByteArray(
                       "\x08\x07"
                       "2.09zsa") +
                   image.mid(8);
        },
        [&] {
            return QByteArray(
                       "\x06\x05"
                       "2.09z") +
                   image.mid(8);
        },
        [&] {
            return QByteArray(
                       "\x07\x06"
                       "2.10zs") +
                   image.mid(8);
        },
        [&] {
            return QByteArray(
                       "\x05\x06"
                       "2.09zs") +
                   image.mid(8);
        },
    };
    for (const auto& variant : variants) {
        auto terminal = NewTerminal();
        EXPECT_EQ(ApplyLocalDataImage(*terminal, variant()).status, LocalDataImageStatus::OtherVersion);
        ExpectDefaults(*terminal);
    }
}

// Ways a data file gets damaged: the file's bytes from a good file's bytes and its image.
struct Damage {
    const char* what;
    std::function<QByteArray(const QByteArray& file, const QByteArray& image)> make;
};

// Works on a copy, since the image is taken by value, and writes a little-endian 32-bit count at
// the offset.
QByteArray WithListCountAt(QByteArray image, qsizetype offset, std::int32_t count) {
    qToLittleEndian<std::int32_t>(count, image.data() + offset);
    return image;
}

TEST_F(LocalDataLoad, DamagedFileIsKeptAsideAndTheTerminalStartsOnDefaults) {
    const QByteArray image = CustomImage();
    WriteImageAsDataFile(image);
    const QByteArray goodFile = ReadFile(DataPath());
    // The image of the same terminal without any catalogue ends where its sections begin.
    auto bare = NewTerminal();
    bare->settings.Edit_Name_Zavd = QStringLiteral("Кафе «Старое»");
    bare->settings.TableCount = 40;
    bare->settings.KeyboardWidth = kKeyboardWidthMark;
    // The bare image ends with 13 empty four-byte list counts and a one-byte end mark. Subtracting
    // them gives the offset of the first section's count, which the damages below treat as the
    // dish type count.
    const qsizetype sections = BuildLocalDataImage(*bare).size() - 1 - 13 * 4;

    const Damage damages[] = {
        {"truncated to 60 percent",
         [](const QByteArray& file, const QByteArray&) { return file.left(file.size() * 6 / 10); }},
        {"last 16 bytes lost", [](const QByteArray& file, const QByteArray&) { return file.chopped(16); }},
        {"garbage",
         [](const QByteArray& file, const QByteArray&) {
             QByteArray garbage(file.size(), '\0');
             // A fixed seed makes the garbage the same on every run.
             QRandomGenerator generator(42);
             for (char& byte : garbage) {
                 byte = static_cast<char>(generator.bounded(256));
             }
             return garbage;
         }},
        {"mark of the stream flipped",
         [](const QByteArray& file, const QByteArray&) {
             QByteArray damaged = file;
             // Flips the lowest bit of the packed file's first byte.
             damaged[0] = static_cast<char>(damaged[0] ^ 0x01);
             return damaged;
         }},
        {"declared size changed by one",
         [](const QByteArray& file, const QByteArray&) {
             QByteArray damaged = file;
             // Flips one bit of byte 7, inside the four bytes the next case treats as the declared
             // size.
             damaged[7] = static_cast<char>(damaged[7] ^ 0x01);
             return damaged;
         }},
        {"declared size of 4 GiB",
         [](const QByteArray& file, const QByteArray&) {
             QByteArray damaged = file;
             // Sets all four bytes of the declared size to 0xFF.
             damaged.replace(4, 4, QByteArray(4, '\xff'));
             return damaged;
         }},
        {"a bit flipped in the middle",
         [](const QByteArray& file, const QByteArray&) {
             QByteArray damaged = file;
             damaged[file.size() / 2] = static_cast<char>(damaged[file.size() / 2] ^ 0x10);
             return damaged;
         }},
        {"dish types of two billion",
         [sections](const QByteArray&, const QByteArray& image) {
             // Repacking keeps the packed layer whole, so only the image content is damaged.
             return PackLocalDataImage(WithListCountAt(image, sections, 0x7FFFFFFF)).bytes;
         }},
        {"list count below -1",
         [sections](const QByteArray&, const QByteArray& image) {
             // Repacked, so the damage is in the image only.
             return PackLocalDataImage(WithListCountAt(image, sections, -7)).bytes;
         }},
        {"no end mark", [](const QByteArray&,
                           const QByteArray& image) { return PackLocalDataImage(image.chopped(1)).bytes; }},
        {"bytes after the end mark",
         [](const QByteArray&, const QByteArray& image) {
             return PackLocalDataImage(image + QByteArray(3, '\x07')).bytes;
         }},
        {"table count marker changed",
         [](const QByteArray&, const QByteArray& image) {
             // The marker 300 follows the keyboard width and precedes the first table record.
             QByteArray damaged = image;
             // The marker starts right after the keyboard width, whose little-endian bytes are the
             // ones searched for.
             const qsizetype marker = damaged.indexOf(QByteArray::fromHex("68245713")) + 4;
             EXPECT_EQ(damaged.mid(marker, 4).toHex(), QByteArray("2c010000"));
             // Changing the first byte from 0x2c to 0x2d turns the stored 300 into 301.
             damaged[marker] = '\x2d';
             return PackLocalDataImage(damaged).bytes;
         }},
    };
    for (const Damage& damage : damages) {
        // Files set aside by the previous damage are removed, so each round must leave exactly
        // one.
        for (const QString& name : SetAsideFiles()) {
            QFile::remove(Folder() + QLatin1Char('/') + name);
        }
        const QByteArray damagedFile = damage.make(goodFile, image);
        WriteFile(DataPath(), damagedFile);
        prompts_.messages.clear();

        auto terminal = NewTerminal();
        LocalDataLoadOptions options;
        // With an old program a first start would also show the message. Exactly one prompt
        // therefore proves the damage is reported once, not twice.
        options.programFileTime = ProgramFileAged(100);  // an old program: a first start would speak too
        const LocalDataLoadResult result = LoadLocalData(*terminal, options);

        EXPECT_EQ(result.outcome, LocalDataLoadOutcome::Damaged) << damage.what;
        EXPECT_FALSE(result.error.isEmpty()) << damage.what;
        ExpectDefaults(*terminal);
        EXPECT_EQ(MessagesShown(*terminal, kMsgCannotOpenData), 1) << damage.what;
        EXPECT_EQ(prompts_.messages.size(), 1u) << damage.what;
        ASSERT_EQ(SetAsideFiles().size(), 1) << damage.what;
        // Because the clock is fixed, the set-aside name always ends in the same stamp.
        EXPECT_EQ(result.setAsidePath, DataPath() + QStringLiteral(".damaged-20240727-120000"))
            << damage.what;
        // The set-aside copy holds the damaged bytes exactly as they were written.
        EXPECT_EQ(ReadFile(result.setAsidePath), damagedFile) << damage.what;
        ExpectDefaultsFile();
    }
}

TEST_F(LocalDataLoad, EveryTruncationOfAnImageIsRefusedAndAppliesNothing) {
    const QByteArray image = CustomImage();
    // Lengths 0, 37, 74 and onward up to the image size. Every proper prefix must be refused, and
    // ASSERT stops at the first one that is not.
    for (qsizetype length = 0; length < image.size(); length += 37) {
        auto terminal = NewTerminal();
        const LocalDataApplyResult result = ApplyLocalDataImage(*terminal, image.left(length));
        ASSERT_EQ(result.status, LocalDataImageStatus::Damaged) << length;
        ASSERT_EQ(DifferingSettings(terminal->settings, Settings{}), QStringList()) << length;
        ASSERT_TRUE(terminal->catalogue.DishTypeList.empty()) << length;
    }
}

TEST_F(LocalDataLoad, DamagedFilesSetAsideInOneSecondKeepDistinctNames) {
    for (int round = 0; round < 3; ++round) {
        // The clock is fixed, so all three rounds fall in the same second. Each file is filled
        // with its own letter so the kept copies can be told apart.
        WriteFile(DataPath(), QByteArray(500, static_cast<char>('a' + round)));
        auto terminal = NewTerminal();
        EXPECT_EQ(LoadLocalData(*terminal).outcome, LocalDataLoadOutcome::Damaged);
    }
    const QStringList kept = SetAsideFiles();
    ASSERT_EQ(kept.size(), 3);
    QStringList contents;
    for (const QString& name : kept) {
        // The first byte shows which round's file each kept name holds.
        contents << QString::fromLatin1(ReadFile(Folder() + QLatin1Char('/') + name).left(1));
    }
    contents.sort();
    EXPECT_EQ(contents, (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
}

TEST_F(LocalDataLoad, UnreadableDataFileIsKeptAside) {
    // A folder where the file should be: it cannot be read, and nothing in it is lost.
    ASSERT_TRUE(QDir().mkpath(DataPath() + QStringLiteral("/keep")));
    auto terminal = NewTerminal();
    const LocalDataLoadResult result = LoadLocalData(*terminal);
    EXPECT_EQ(result.outcome, LocalDataLoadOutcome::Damaged);
    EXPECT_TRUE(QFileInfo(result.setAsidePath + QStringLiteral("/keep")).isDir());
    EXPECT_EQ(MessagesShown(*terminal, kMsgCannotOpenData), 1);
    ExpectDefaultsFile();
}

}  // namespace
}  // namespace qv
