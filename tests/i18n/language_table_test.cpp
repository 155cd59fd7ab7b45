#include <gtest/gtest.h>

#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include "i18n/apply_language.h"
#include "i18n/language_fixtures.h"
#include "i18n/languages.h"
#include "i18n/message_catalogue.h"

namespace qv {
namespace {

using testing::BuiltInStandIn;
using testing::NumberedLines;
using testing::WriteFileBytes;

TEST(LanguageTable, TwelveLanguagesByIndexWithTheirSelectorTexts) {
    const char* const expected[] = {"  Русский",     "  English",    "  Ўзбекча",      "  Беларускi",
                                    "  Український", "  Монгол хэл", "  Polski",       "  հայերեն",
                                    "  Български",   "  Қазақ",      "  Azərbaycanca", "  ქართული"};
    const auto languages = BuiltInLanguages();
    ASSERT_EQ(languages.size(), 12u);
    QSet<QString> codes;
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(languages[i].index, i);
        EXPECT_EQ(QString::fromUtf8(languages[i].selectorText), QString::fromUtf8(expected[i])) << i;
        codes.insert(QString::fromUtf8(languages[i].code));
        EXPECT_EQ(FindBuiltInLanguage(i), &languages[i]);
    }
    EXPECT_EQ(codes.size(), 12);
    for (const int index : {-1, 12, 15, 255}) {
        EXPECT_EQ(FindBuiltInLanguage(index), nullptr) << index;
    }
}

TEST(LanguageTable, SelectorListsEveryLanguageOnceInItsOwnOrder) {
    const int expectedOrder[] = {0, 1, 10, 7, 3, 8, 11, 9, 5, 6, 2, 4};
    const auto entries = LanguageSelectorEntries();
    ASSERT_EQ(entries.size(), 12u);
    for (int position = 0; position < 12; ++position) {
        const LanguageSelectorEntry& entry = entries[position];
        EXPECT_EQ(entry.languageIndex, expectedOrder[position]) << position;
        EXPECT_STREQ(entry.text, FindBuiltInLanguage(entry.languageIndex)->selectorText);
        EXPECT_EQ(SelectorPositionOfLanguage(entry.languageIndex), position);
    }
    EXPECT_EQ(SelectorPositionOfLanguage(12), -1);
}

TEST(LanguageTable, EveryIndexGetsACatalogueRussianWhenItHasNoneOfItsOwn) {
    EXPECT_EQ(BuiltInCatalogueFile(0), QStringLiteral("ru.txt"));
    EXPECT_EQ(BuiltInCatalogueFile(1), QStringLiteral("en.txt"));
    for (int index = -1; index <= 255; ++index) {
        const BuiltInLanguage* language = FindBuiltInLanguage(index);
        const bool ownCatalogue = language != nullptr && *language->catalogueFile != '\0';
        if (!ownCatalogue) {
            EXPECT_EQ(BuiltInCatalogueFile(index), QStringLiteral("ru.txt")) << index;
        }
    }

    // Through the whole fill, with stand-in files: 2..15 read as Russian, never empty.
    const BuiltInStandIn builtIn;
    MessageCatalogue catalogue;
    for (int index = 0; index < kLanguageIndexCount; ++index) {
        const QString expectedFile = BuiltInCatalogueFile(index);
        LanguageChoice choice;
        choice.languageIndex = index;
        choice.builtInFolder = builtIn.Folder();
        FillCatalogue(catalogue, choice);
        ASSERT_EQ(catalogue.LineCount(), kCatalogueLines) << index;
        const QString tag =
            expectedFile == QStringLiteral("en.txt") ? QStringLiteral("en") : QStringLiteral("ru");
        EXPECT_EQ(catalogue.Message(1471), tag + QStringLiteral(" 1471")) << index;
        if (index >= 2) {
            EXPECT_EQ(tag, QStringLiteral("ru")) << index;
        }
    }
}

TEST(LanguageTable, MissingBuiltInCatalogueFallsBackToRussian) {
    const BuiltInStandIn builtIn;
    QFile::remove(QDir(builtIn.Folder()).filePath(QStringLiteral("en.txt")));
    MessageCatalogue catalogue;
    LanguageChoice choice;
    choice.languageIndex = 1;
    choice.builtInFolder = builtIn.Folder();
    FillCatalogue(catalogue, choice);
    EXPECT_EQ(catalogue.Message(5), QStringLiteral("ru 5"));
    EXPECT_FALSE(catalogue.HasCatalogueError());
}

TEST(LanguageTable, CompiledInCataloguesHoldEveryLine) {
    const QString folder = QString::fromLatin1(kBuiltInCatalogueFolder);
    int present = 0;
    for (const BuiltInLanguage& language : BuiltInLanguages()) {
        if (*language.catalogueFile == '\0') {
            continue;
        }
        const QString path = QDir(folder).filePath(QString::fromUtf8(language.catalogueFile));
        if (!QFile::exists(path)) {
            continue;
        }
        ++present;
        const std::optional<QStringList> lines = ReadBuiltInCatalogue(path);
        ASSERT_TRUE(lines.has_value()) << path.toStdString();
        EXPECT_EQ(lines->size(), kCatalogueLines) << path.toStdString();
    }
    if (present == 0) {
        GTEST_SKIP() << "no built-in catalogue compiled in yet";
    }
    // An index without its own catalogue reads exactly the Russian one.
    MessageCatalogue russian;
    MessageCatalogue kazakh;
    LanguageChoice choice;
    FillCatalogue(russian, choice);
    choice.languageIndex = 9;
    FillCatalogue(kazakh, choice);
    EXPECT_EQ(kazakh.Lines(), russian.Lines());
}

TEST(LanguageTable, BuiltInCatalogueLineEnds) {
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("c.txt"));
    struct Case {
        QByteArray bytes;
        QStringList lines;
    };
    const Case cases[] = {
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\n\nb\n", {"a", "", "b"}},
        {"", {}},
        {"\xD0\x9C\xD0\xB5\xD0\xBD\xD1\x8E\n", {QStringLiteral("Меню")}},
    };
    for (const Case& c : cases) {
        WriteFileBytes(path, c.bytes);
        const std::optional<QStringList> lines = ReadBuiltInCatalogue(path);
        ASSERT_TRUE(lines.has_value());
        EXPECT_EQ(*lines, c.lines) << c.bytes.toStdString();
    }
    EXPECT_FALSE(ReadBuiltInCatalogue(dir.filePath(QStringLiteral("none.txt"))).has_value());
}

TEST(LanguageIndexFile, FirstFourBytesLittleEndianAcceptedIn0To15) {
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("yazik.txt"));
    struct Case {
        QByteArray bytes;
        std::optional<int> index;
    };
    const Case cases[] = {
        {QByteArray("\x0B\x00\x00\x00", 4), 11},
        {QByteArray("\x00\x00\x00\x00", 4), 0},
        {QByteArray("\x0F\x00\x00\x00", 4), 15},
        {QByteArray("\x03\x00\x00\x00garbage", 11), 3},     // only the first 4 bytes count
        {QByteArray("\x10\x00\x00\x00", 4), std::nullopt},  // 16
        {QByteArray("\xFF\xFF\xFF\xFF", 4), std::nullopt},  // -1
        {QByteArray("\x00\x00\x00\x01", 4), std::nullopt},  // big-endian 1 is 16777216 here
        {QByteArray("\x01\x00\x00", 3), std::nullopt},      // short
        {QByteArray(), std::nullopt},
    };
    for (const Case& c : cases) {
        WriteFileBytes(path, c.bytes);
        EXPECT_EQ(ReadLanguageIndexFile(path), c.index) << c.bytes.toHex().toStdString();
    }
    EXPECT_EQ(ReadLanguageIndexFile(dir.filePath(QStringLiteral("missing.txt"))), std::nullopt);
}

}  // namespace
}  // namespace qv
