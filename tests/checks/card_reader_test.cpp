/*
 * Checks CardReader against a fake reader library whose path the build supplies. A ready reader
 * fills a fixed buffer with the card's bytes and pads the rest with spaces, and a bare library
 * name is looked up in the program folder. A reader that cannot load stays not ready, says why in
 * Reason() and answers every request with nothing.
 */
#include "platform/card_reader.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "support/files.h"

namespace qv {
namespace {

const QString kFakeReader = QStringLiteral(QV_FAKE_CARD_READER);

TEST(CardReaderTest, ReadsTheCardIntoABufferOfBlanks) {
    // A full library path is used as given, so a folder that does not exist doesn't stop loading.
    const CardReader reader(kFakeReader, QStringLiteral("/nonexistent"));
    ASSERT_TRUE(reader.IsReady()) << reader.Reason().toStdString();
    EXPECT_TRUE(reader.Reason().isEmpty());
    const std::optional<CardReader::Buffer> buffer = reader.Request(0);
    ASSERT_TRUE(buffer);
    const unsigned char card[7] = {0x04, 0xA2, 0x3B, 0x1C, 0x5D, 0x80, 0x7F};
    for (int i = 0; i < CardReader::kBufferSize; ++i) {
        // The fake returns seven bytes; every later position up to kBufferSize must hold a blank.
        EXPECT_EQ((*buffer)[i], i < 7 ? card[i] : ' ') << "byte " << i;
    }
}

TEST(CardReaderTest, NoCardReadGivesNothing) {
    const CardReader reader(kFakeReader, QString());
    ASSERT_TRUE(reader.IsReady());
    EXPECT_FALSE(reader.Request(1));
}

TEST(CardReaderTest, BareNameIsTakenFromTheProgramFolder) {
    QTemporaryDir folder;
    ASSERT_TRUE(QFile::copy(kFakeReader, folder.filePath(QStringLiteral("function.so"))));
    const CardReader reader(QStringLiteral("function.so"), folder.path());
    EXPECT_TRUE(reader.IsReady()) << reader.Reason().toStdString();
    // The bare name resolves to the copy in the given folder.
    EXPECT_EQ(reader.LibraryPath(), folder.filePath(QStringLiteral("function.so")));
    EXPECT_TRUE(reader.Request(0));
}

TEST(CardReaderTest, ReadingStaysOffAndSaysWhy) {
    struct Case {
        const char* name;
        QString library;
        QString reasonPart;
    };
    QTemporaryDir folder;
    test::WriteFileBytes(folder.filePath(QStringLiteral("damaged.so")), "this is not a library");
    // libm.so.6 loads but lacks UL_Request, so the reason names the symbol; a blank-only name
    // counts as nothing configured.
    const Case cases[] = {
        {"missing file", QStringLiteral("function.so"), QStringLiteral("cannot be loaded")},
        {"missing relative path", QStringLiteral("readers/function.so"), QStringLiteral("cannot be loaded")},
        {"not a library", QStringLiteral("damaged.so"), QStringLiteral("cannot be loaded")},
        {"library without the entry", QStringLiteral("libm.so.6"),
         QStringLiteral("UL_Request: symbol missing")},
        {"nothing configured", QStringLiteral("  "), QStringLiteral("no card reader library")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CardReader reader(c.library, folder.path());
        EXPECT_FALSE(reader.IsReady());
        EXPECT_TRUE(reader.Reason().contains(c.reasonPart)) << reader.Reason().toStdString();
        EXPECT_FALSE(reader.Request(0));
    }
}

}  // namespace
}  // namespace qv
