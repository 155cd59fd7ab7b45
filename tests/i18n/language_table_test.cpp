/*
 * Checks the table of twelve built-in languages and what is derived from it: the selector entries
 * and their order, which catalogue file each language index reads, and the fall back to Russian.
 * It also checks the reader for UTF-8 built-in catalogues and the reader of the four-byte language
 * index file. Some tests fill catalogues from BuiltInStandIn folders, whose "ru N" and "en N"
 * lines show which file was read. Others read the real kBuiltInCatalogueFolder and adapt to, or
 * skip for, what is compiled in.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <vector>

#include "i18n/apply_language.h"
#include "i18n/language_fixtures.h"
#include "i18n/languages.h"
#include "i18n/message_catalogue.h"

namespace qv {
namespace {

using testing::BuiltInStandIn;
using testing::NumberedLines;
using testing::WriteFileBytes;

// Each entry's index equals its position, and its code is unique, so the set reaches twelve.
// FindBuiltInLanguage is compared by address, so it must return the table's own element. Indexes
// 12 to 15 find no language.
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

// The selector offers the languages whose catalogue exists, in the selector order of the twelve, and
// the language-file entry last; every language keeps its own index, shown or not.
TEST(LanguageTable, SelectorShowsTheLanguagesWithACatalogueAndTheFileEntry) {
    struct Case {
        int languageIndex;
        int position;  // -1: not offered
    };
    // Positions follow the selector order, not the index order: Azərbaycanca, index 10, is third.
    // Indexes 12 and 15 are offered nowhere, and the file entry's marker is not a language
    // position.
    const Case cases[] = {
        {0, 0},                    // Русский
        {1, 1},                    // English
        {10, 2},                   // Azərbaycanca
        {7, 3},                    // հայերեն
        {3, 4},                    // Беларускi
        {8, 5},                    // Български
        {11, 6},                   // ქართული
        {9, 7},                    // Қазақ
        {5, 8},                    // Монгол хэл
        {6, 9},                    // Polski
        {2, 10},                   // Ўзбекча
        {4, 11},                   // Український
        {12, -1},                  // accepted index without a language
        {15, -1},                  // the last accepted index
        {kLanguageFileEntry, -1},  // the file entry is not a language
    };
    // Thirteen entries means all twelve languages plus the file entry. That count holds only while
    // every language has a catalogue.
    const auto entries = LanguageSelectorEntries();
    ASSERT_EQ(entries.size(), 13u);
    for (const Case& c : cases) {
        EXPECT_EQ(SelectorPositionOfLanguage(c.languageIndex), c.position) << c.languageIndex;
        if (c.position >= 0) {
            const LanguageSelectorEntry& entry = entries[static_cast<std::size_t>(c.position)];
            EXPECT_EQ(entry.languageIndex, c.languageIndex);
            EXPECT_FALSE(entry.languageFile());
            EXPECT_STREQ(entry.text, FindBuiltInLanguage(c.languageIndex)->selectorText);
        }
    }
    // The language-file entry comes last and stores no index.
    EXPECT_EQ(SelectorPositionOfLanguageFile(), 12);
    // The file entry is recognised by languageFile() and carries kLanguageFileEntry where a
    // language would carry its index.
    const LanguageSelectorEntry& file = entries.back();
    EXPECT_TRUE(file.languageFile());
    EXPECT_EQ(file.languageIndex, kLanguageFileEntry);
    EXPECT_EQ(QString::fromUtf8(file.text), QStringLiteral("  Файл языка"));
}

// The first check filters the full order through HasOwnCatalogue, so it holds for any set of
// compiled-in catalogues. The second pins the list to all twelve, so it fails as soon as one
// language lacks its catalogue.
TEST(LanguageTable, ShownLanguagesFollowTheSelectorOrderOfTheTwelve) {
    // The selector's order: Русский, English, Azərbaycanca, հայերեն, Беларускi, Български, ქართული, Қазақ,
    // Монгол хэл, Polski, Ўзбекча, Український.
    const int fullOrder[] = {0, 1, 10, 7, 3, 8, 11, 9, 5, 6, 2, 4};
    std::vector<int> expected;
    for (const int index : fullOrder) {
        if (HasOwnCatalogue(*FindBuiltInLanguage(index))) {
            expected.push_back(index);
        }
    }
    std::vector<int> shown;
    for (const LanguageSelectorEntry& entry : LanguageSelectorEntries()) {
        if (!entry.languageFile()) {
            shown.push_back(entry.languageIndex);
        }
    }
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 10, 7, 3, 8, 11, 9, 5, 6, 2, 4}))
        << "all twelve have a catalogue";
}

// Ties the table to the folder. HasOwnCatalogue must be true exactly for the languages that have
// "<code>.txt" in kBuiltInCatalogueFolder, and such a language must also find the file that its
// catalogueFile names.
TEST(LanguageTable, ALanguageHasItsOwnCatalogueExactlyWhenItsFileIsCompiledIn) {
    const QDir folder(QString::fromLatin1(kBuiltInCatalogueFolder));
    for (const BuiltInLanguage& language : BuiltInLanguages()) {
        const bool named = HasOwnCatalogue(language);
        const bool present = QFile::exists(folder.filePath(QString::fromUtf8(language.code) + ".txt"));
        EXPECT_EQ(named, present) << language.code;
        if (named) {
            EXPECT_TRUE(QFile::exists(folder.filePath(QString::fromUtf8(language.catalogueFile))))
                << language.code;
        }
    }
}

// An empty catalogueFile counts as no catalogue of its own, and every such index from -1 to 255
// must map to "ru.txt".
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

// A missing built-in file is not treated like a bad language file: index 1 quietly reads Russian,
// and no catalogue error is raised.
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

// Reads the real compiled-in catalogues, skipping languages without a catalogueFile and files that
// are not present. Each file read must hold kCatalogueLines lines. If none is present the test is
// skipped, but once any is present all twelve must be.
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
    EXPECT_EQ(present, 12);
    // An accepted index without a built-in language reads exactly the Russian one.
    MessageCatalogue russian;
    // Both choices leave builtInFolder at its default. Index 12 has no language, so its lines must
    // equal, line for line, those filled by the default choice.
    MessageCatalogue beyond;
    LanguageChoice choice;
    FillCatalogue(russian, choice);
    choice.languageIndex = 12;
    FillCatalogue(beyond, choice);
    EXPECT_EQ(beyond.Lines(), russian.Lines());
}

// Each case traces ReadBuiltInCatalogue: "\n" and "\r\n" both end a line, a final line end adds no
// empty line, an inner empty line is kept, and the bytes are read as UTF-8. An empty file gives an
// empty list rather than nullopt.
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
    // A missing file, unlike an empty one, gives nullopt.
    EXPECT_FALSE(ReadBuiltInCatalogue(dir.filePath(QStringLiteral("none.txt"))).has_value());
}

// ReadLanguageIndexFile reads the first four bytes as a little-endian integer and accepts 0 to 15.
// For example, 0B 00 00 00 gives 11, while 00 00 00 01 (16777216) and FF FF FF FF (-1) are
// refused. Extra bytes are ignored; fewer than four bytes, or no file, give nullopt.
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
