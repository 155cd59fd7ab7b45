#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

#include "i18n/apply_language.h"
#include "i18n/language_file.h"
#include "i18n/language_fixtures.h"
#include "i18n/message_catalogue.h"

namespace qv {
namespace {

using testing::BuiltInStandIn;
using testing::ErrorLog;
using testing::LanguageFileFormat;
using testing::NumberedLines;
using testing::WriteFileBytes;
using testing::WriteLanguageFile;

// A program folder, a built-in stand-in and a catalogue whose errors are collected.
class LanguageFileTest : public ::testing::Test {
  protected:
    LanguageFileTest() { catalogue_.SetErrorReporter(errors_.Reporter()); }

    QString InFolder(const QString& name) const { return QDir(folder_.path()).filePath(name); }

    // Fills the catalogue for `fileName` with the given index and returns the setting afterwards.
    QString Fill(const QString& fileName, int languageIndex = 0) {
        LanguageChoice choice;
        choice.languageIndex = languageIndex;
        choice.languageFileName = fileName;
        choice.programFolder = folder_.path();
        choice.builtInFolder = builtIn_.Folder();
        return FillCatalogue(catalogue_, choice);
    }

    // The catalogue came from the language file, not from a built-in one.
    void ExpectFromFile() const {
        EXPECT_EQ(catalogue_.Message(0), QStringLiteral("lng 0"));
        EXPECT_EQ(catalogue_.Message(1471), QStringLiteral("lng 1471"));
        EXPECT_FALSE(catalogue_.HasCatalogueError());
        EXPECT_TRUE(errors_.texts.isEmpty());
    }

    // The file was rejected at `line` (reported once) and the built-in catalogue `tag` is in use.
    void ExpectRejectedAt(int line, const QString& tag = QStringLiteral("ru")) const {
        EXPECT_TRUE(catalogue_.HasCatalogueError());
        ASSERT_EQ(errors_.texts.size(), 1);
        EXPECT_EQ(errors_.texts[0], CatalogueErrorText(line));
        EXPECT_EQ(catalogue_.LineCount(), kCatalogueLines);
        EXPECT_EQ(catalogue_.Message(0), tag + QStringLiteral(" 0"));
        EXPECT_EQ(catalogue_.Message(1471), tag + QStringLiteral(" 1471"));
    }

    QTemporaryDir folder_;
    BuiltInStandIn builtIn_;
    ErrorLog errors_;
    MessageCatalogue catalogue_;
};

TEST_F(LanguageFileTest, LineOf120CharactersIsAcceptedAnd121Rejected) {
    QStringList lines = NumberedLines(QStringLiteral("lng"));
    lines[1] = QString(120, QChar(0x0416));  // Cyrillic letters count as one character each
    WriteLanguageFile(InFolder(QStringLiteral("long.lng")), lines);
    EXPECT_EQ(Fill(QStringLiteral("long.lng")), QStringLiteral("long.lng"));
    EXPECT_EQ(catalogue_.Message(1), lines[1]);
    EXPECT_FALSE(catalogue_.HasCatalogueError());

    lines[1] += QLatin1Char('x');
    WriteLanguageFile(InFolder(QStringLiteral("long.lng")), lines);
    EXPECT_TRUE(Fill(QStringLiteral("long.lng")).isEmpty());
    ExpectRejectedAt(1);
}

TEST_F(LanguageFileTest, EmptyLine7ReportsLine8AndFallsBackToTheChosenBuiltInLanguage) {
    QStringList lines = NumberedLines(QStringLiteral("lng"));
    lines[7].clear();
    lines[20] = QString(200, QLatin1Char('x'));  // a later fault is not reached
    WriteLanguageFile(InFolder(QStringLiteral("de.lng")), lines);
    EXPECT_TRUE(Fill(QStringLiteral("de.lng"), 1).isEmpty());
    ExpectRejectedAt(7, QStringLiteral("en"));
    EXPECT_TRUE(errors_.texts[0].contains(QStringLiteral("Строка 8\n")));
    EXPECT_TRUE(errors_.texts[0].endsWith(QStringLiteral("Line 8")));
    EXPECT_TRUE(QFile::exists(InFolder(QStringLiteral("de.lng"))));  // the user's file stays as it was
}

TEST_F(LanguageFileTest, ShortFileIsRejectedAtItsFirstMissingLine) {
    WriteLanguageFile(InFolder(QStringLiteral("short.lng")), NumberedLines(QStringLiteral("lng"), 1471));
    EXPECT_TRUE(Fill(QStringLiteral("short.lng")).isEmpty());
    ExpectRejectedAt(1471);

    errors_.texts.clear();
    WriteLanguageFile(InFolder(QStringLiteral("empty.lng")), {});
    EXPECT_TRUE(Fill(QStringLiteral("empty.lng")).isEmpty());
    ExpectRejectedAt(0);
}

TEST_F(LanguageFileTest, MissingFileIsDroppedSilently) {
    for (const QString& name : {QStringLiteral("gone.lng"), InFolder(QStringLiteral("gone.lng")),
                                QStringLiteral("/nonexistent/folder/x.lng")}) {
        EXPECT_TRUE(Fill(name, 1).isEmpty()) << name.toStdString();
        EXPECT_EQ(catalogue_.Message(3), QStringLiteral("en 3"));
        EXPECT_FALSE(catalogue_.HasCatalogueError());
    }
    // A folder of that name is not a language file either.
    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("folder.lng")));
    EXPECT_TRUE(Fill(QStringLiteral("folder.lng")).isEmpty());
    EXPECT_TRUE(errors_.texts.isEmpty());
}

TEST_F(LanguageFileTest, BareNameLiesInTheProgramFolderAFullPathAnywhere) {
    const QTemporaryDir elsewhere;
    const QString outside = QDir(elsewhere.path()).filePath(QStringLiteral("fr.lng"));
    WriteLanguageFile(outside, NumberedLines(QStringLiteral("lng")));

    EXPECT_TRUE(Fill(QStringLiteral("fr.lng")).isEmpty());  // not in the program folder
    EXPECT_EQ(catalogue_.Message(0), QStringLiteral("ru 0"));

    EXPECT_EQ(Fill(outside), outside);
    ExpectFromFile();

    WriteLanguageFile(InFolder(QStringLiteral("fr.lng")), NumberedLines(QStringLiteral("lng")));
    EXPECT_EQ(Fill(QStringLiteral("fr.lng")), QStringLiteral("fr.lng"));
    ExpectFromFile();
}

TEST_F(LanguageFileTest, EncodingVariantsThatLoad) {
    const QStringList lines = NumberedLines(QStringLiteral("lng"));
    const LanguageFileFormat formats[] = {
        {true, QStringLiteral("\r\n"), true},
        {false, QStringLiteral("\r\n"), true},
        {true, QStringLiteral("\n"), false},
        {false, QStringLiteral("\r"), true},
    };
    for (const LanguageFileFormat& format : formats) {
        WriteLanguageFile(InFolder(QStringLiteral("v.lng")), lines, format);
        EXPECT_EQ(Fill(QStringLiteral("v.lng")), QStringLiteral("v.lng"));
        ExpectFromFile();  // the BOM is not part of line 0
        EXPECT_EQ(catalogue_.LineCount(), kCatalogueLines);
    }
    // Lines beyond the catalogue are kept and checked like the others.
    QStringList longer = lines;
    longer << QStringLiteral("extra");
    WriteLanguageFile(InFolder(QStringLiteral("v.lng")), longer);
    EXPECT_EQ(Fill(QStringLiteral("v.lng")), QStringLiteral("v.lng"));
    ExpectFromFile();
    longer << QString() << QStringLiteral("more");
    WriteLanguageFile(InFolder(QStringLiteral("v.lng")), longer);
    EXPECT_TRUE(Fill(QStringLiteral("v.lng")).isEmpty());
    ExpectRejectedAt(1473);
}

TEST_F(LanguageFileTest, DamagedFilesAreRejectedAndLeftUntouched) {
    const QString path = InFolder(QStringLiteral("bad.lng"));

    // A UTF-8 file chosen by mistake has no UTF-16 line breaks: one huge first line.
    WriteFileBytes(path, NumberedLines(QStringLiteral("lng")).join(QLatin1Char('\n')).toUtf8());
    EXPECT_TRUE(Fill(QStringLiteral("bad.lng")).isEmpty());
    ExpectRejectedAt(0);

    // An odd byte count cuts the last character: the line holding it is bad.
    errors_.texts.clear();
    QByteArray bytes = QByteArray("\xFF\xFE", 2) +
                       testing::Utf16Le(NumberedLines(QStringLiteral("lng")).join(QStringLiteral("\r\n")));
    bytes.chop(1);
    WriteFileBytes(path, bytes);
    EXPECT_TRUE(Fill(QStringLiteral("bad.lng")).isEmpty());
    ExpectRejectedAt(1471);
    QFile file(path);
    EXPECT_EQ(file.size(), bytes.size());
}

TEST_F(LanguageFileTest, UnreadableFileIsRejectedAtItsFirstLine) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "file permissions do not stop root";
    }
    const QString path = InFolder(QStringLiteral("locked.lng"));
    WriteLanguageFile(path, NumberedLines(QStringLiteral("lng")));
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
    EXPECT_TRUE(Fill(QStringLiteral("locked.lng")).isEmpty());
    ExpectRejectedAt(0);
}

TEST_F(LanguageFileTest, FillClearsAnEarlierErrorAndLines) {
    catalogue_.SetLines(NumberedLines(QStringLiteral("old"), 5000));
    catalogue_.ReportCatalogueError(3);
    errors_.texts.clear();
    Fill(QString(), 1);
    EXPECT_FALSE(catalogue_.HasCatalogueError());
    EXPECT_EQ(catalogue_.LineCount(), kCatalogueLines);
    EXPECT_EQ(catalogue_.Message(0), QStringLiteral("en 0"));
}

TEST(LanguageFileSetting, BareNameOnlyForAFileDirectlyInTheProgramFolder) {
    const QTemporaryDir home;
    const QString folder = home.path();
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("sub")));
    struct Case {
        QString chosen;
        QString stored;
    };
    const Case cases[] = {
        {folder + QStringLiteral("/ua.lng"), QStringLiteral("ua.lng")},
        {folder + QStringLiteral("/sub/../ua.lng"), QStringLiteral("ua.lng")},
        {folder + QStringLiteral("/sub/ua.lng"), folder + QStringLiteral("/sub/ua.lng")},
        {QStringLiteral("/tmp/elsewhere/ua.lng"), QStringLiteral("/tmp/elsewhere/ua.lng")},
        // Another case is another folder here; a bare name would point at a file that is not there.
        {folder.toUpper() + QStringLiteral("/ua.lng"), folder.toUpper() + QStringLiteral("/ua.lng")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LanguageFileSetting(c.chosen, folder), c.stored) << c.chosen.toStdString();
    }
    // Folders that need not exist: the names alone decide.
    const Case named[] = {
        {QStringLiteral("/opt/pos/Deutsch.lng"), QStringLiteral("Deutsch.lng")},
        {QStringLiteral("/OPT/Pos/Deutsch.lng"), QStringLiteral("/OPT/Pos/Deutsch.lng")},
        {QStringLiteral("/opt/pos/lang/Deutsch.lng"), QStringLiteral("/opt/pos/lang/Deutsch.lng")},
        {QStringLiteral("/home/anna/../anna/x.lng"), QStringLiteral("/home/anna/x.lng")},
    };
    for (const Case& c : named) {
        EXPECT_EQ(LanguageFileSetting(c.chosen, QStringLiteral("/opt/pos/")), c.stored)
            << c.chosen.toStdString();
    }
    // The stored bare name resolves back into the program folder, wherever that folder now is.
    EXPECT_EQ(LanguageFilePath(QStringLiteral("ua.lng"), QStringLiteral("/moved/terminal")),
              QStringLiteral("/moved/terminal/ua.lng"));
    EXPECT_EQ(LanguageFilePath(QStringLiteral("/opt/ua.lng"), QStringLiteral("/moved/terminal")),
              QStringLiteral("/opt/ua.lng"));
}

// The two halves of one helper pair agree: what LanguageFileSetting stores for a chosen file,
// LanguageFilePath reads back as that same file, case kept as the file system keeps it.
TEST(LanguageFileSetting, TheStoredSettingLeadsBackToTheChosenFile) {
    const QString folder = QStringLiteral("/opt/pos");
    const QString chosen[] = {
        QStringLiteral("/opt/pos/ua.lng"),       QStringLiteral("/opt/pos/UA.LNG"),
        QStringLiteral("/opt/pos/sub/ua.lng"),   QStringLiteral("/opt/pos/sub/../ua.lng"),
        QStringLiteral("/OPT/POS/ua.lng"),       QStringLiteral("/opt/Pos/ua.lng"),
        QStringLiteral("/tmp/elsewhere/ua.lng"), QStringLiteral("/opt/pos2/ua.lng"),
    };
    for (const QString& path : chosen) {
        const QString stored = LanguageFileSetting(path, folder);
        EXPECT_EQ(LanguageFilePath(stored, folder), QDir::cleanPath(path)) << path.toStdString();
        EXPECT_EQ(LanguageFilePath(stored, folder + QLatin1Char('/')), QDir::cleanPath(path))
            << path.toStdString();
    }
}

}  // namespace
}  // namespace qv
