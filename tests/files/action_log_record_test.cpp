// The record of the action log byte for byte, its reader on damaged and torn files, the text of an
// entry, the code page, and the names of the codes.
#include <gtest/gtest.h>

#include <QDir>

#include "files/action_log.h"
#include "files/action_log_codes.h"
#include "files/action_log_text.h"
#include "i18n/languages.h"
#include "i18n/message_catalogue.h"

namespace qv {
namespace {

// Joins the built records in the order given, so tests can assemble a log file from a list.
QByteArray Records(std::initializer_list<ActionLogRecord> records) {
    QByteArray bytes;
    for (const ActionLogRecord& record : records) {
        bytes += BuildActionLogRecord(record);
    }
    return bytes;
}

TEST(ActionLogRecord, LayoutByteForByte) {
    const QByteArray record = BuildActionLogRecord({45500.5, 19, EncodeLogText(QStringLiteral("Щи!"))});
    // The 4-byte field after the code counts what follows: the length byte plus 3 text bytes makes
    // 4. Each character takes one byte.
    EXPECT_EQ(record.toHex(' '), QByteArray("00 00 00 00 90 37 e6 40"  // time, 8-byte real
                                            " 13 00 00 00"             // code 19
                                            " 04 00 00 00"             // the bytes that follow
                                            " 03 d9 e8 21"));          // length byte, "Щи!"

    const QByteArray empty = BuildActionLogRecord({45500.5, 2, {}});
    // Empty text still takes its length byte, so the field after the code is 1 and the text length
    // is 0.
    EXPECT_EQ(empty.mid(8).toHex(' '), QByteArray("02 00 00 00 01 00 00 00 00"));
}

TEST(ActionLogRecord, TextIsCutTo255Characters) {
    const QByteArray record = BuildActionLogRecord({45500.5, 5, QByteArray(300, 'a')});
    // Text of 300 characters is cut to 255. The record is then 16 header bytes, 1 length byte and
    // 255 text bytes, 272 in all, and its length field holds 256.
    ASSERT_EQ(record.size(), 16 + 1 + 255);
    EXPECT_EQ(record.mid(12, 4).toHex(), QByteArray("00010000"));  // 256
    EXPECT_EQ(static_cast<unsigned char>(record[16]), 255);
}

TEST(ActionLogRecord, ReaderGivesBackEveryRecordInOrder) {
    // Two identical records are both returned, so the reader does not drop duplicates.
    const QByteArray content = Records({{45500.25, 1, "start"}, {45500.25, 1, "start"}, {45500.5, 93, {}}});
    const ActionLogParse parse = ParseActionLog(content);
    EXPECT_EQ(parse.tail, ActionLogTail::None);
    EXPECT_EQ(parse.readBytes, content.size());
    ASSERT_EQ(parse.records.size(), 3u);
    EXPECT_EQ(parse.records[0].time, 45500.25);
    EXPECT_EQ(parse.records[0].text, QByteArray("start"));
    EXPECT_EQ(parse.records[2].code, 93);
    EXPECT_TRUE(parse.records[2].text.isEmpty());
}

TEST(ActionLogRecord, LastRecordCutShortAtAnyByteIsTornAndTheOthersRead) {
    const QByteArray whole = Records({{45500.25, 1, "one"}, {45500.3, 2, "two"}});
    const QByteArray last = BuildActionLogRecord({45500.4, 19, "the third entry"});
    // Every cut from 1 byte to one short of the whole record must be seen as torn. The two earlier
    // records are still read, and readBytes stops where the partial record begins.
    for (qsizetype cut = 1; cut < last.size(); ++cut) {
        SCOPED_TRACE(cut);
        const ActionLogParse parse = ParseActionLog(whole + last.left(cut));
        EXPECT_EQ(parse.tail, ActionLogTail::Torn);
        EXPECT_EQ(parse.records.size(), 2u);
        EXPECT_EQ(parse.readBytes, whole.size());
        EXPECT_FALSE(parse.problem.isEmpty());
    }
}

TEST(ActionLogRecord, ImpossibleRecordIsDamageAndStopsTheReader) {
    const QByteArray good = BuildActionLogRecord({45500.25, 1, "one"});
    const QByteArray after = BuildActionLogRecord({45500.5, 2, "two"});
    const auto with = [&](qsizetype offset, const QByteArray& bytes) {
        QByteArray bad = BuildActionLogRecord({45500.3, 5, "bad"});
        bad.replace(offset, bytes.size(), bytes);
        return good + bad + after;
    };
    struct Case {
        const char* what;
        QByteArray content;
    };
    // Offsets 0, 8, 12 and 16 are the time, the code, the length field and the length byte. Length
    // 0 leaves no room for the length byte, 300 is more than 1 plus 255, and a length byte of 9
    // overruns the 4 bytes declared for "bad". In every case the valid record after the damage is
    // not read.
    const Case cases[] = {
        {"length 0", with(12, QByteArray::fromHex("00000000"))},
        {"length 300", with(12, QByteArray::fromHex("2c010000"))},
        {"negative length", with(12, QByteArray::fromHex("ffffffff"))},
        {"negative code", with(8, QByteArray::fromHex("feffffff"))},
        {"not a number as time", with(0, QByteArray::fromHex("000000000000f87f"))},
        {"time beyond any date", with(0, QByteArray::fromHex("0000000000001043"))},
        {"text longer than its record", with(16, QByteArray::fromHex("09"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ActionLogParse parse = ParseActionLog(c.content);
        EXPECT_EQ(parse.tail, ActionLogTail::Damaged);
        ASSERT_EQ(parse.records.size(), 1u);
        EXPECT_EQ(parse.records[0].text, QByteArray("one"));
        EXPECT_EQ(parse.readBytes, good.size());
    }
}

TEST(ActionLogRecord, LongerRecordThanItsTextIsReadByItsLength) {
    // A record whose length leaves room after the text: the reader skips the room.
    QByteArray padded = BuildActionLogRecord({45500.25, 1, "ab"});
    // The length field becomes 6: the length byte, "ab" and 3 spare bytes. Appending 3 bytes of
    // 'x' fills that space, so the next record must be found by the length, not by the text.
    padded.replace(12, 4, QByteArray::fromHex("06000000"));
    padded += QByteArray(3, 'x');
    const QByteArray content = padded + BuildActionLogRecord({45500.5, 2, "next"});
    const ActionLogParse parse = ParseActionLog(content);
    EXPECT_EQ(parse.tail, ActionLogTail::None);
    ASSERT_EQ(parse.records.size(), 2u);
    EXPECT_EQ(parse.records[0].text, QByteArray("ab"));
    EXPECT_EQ(parse.records[1].text, QByteArray("next"));
}

TEST(ActionLogText, EntryTextJoinsItsTwoParts) {
    struct Case {
        int objectKind;
        QString text;
        QString text2;
        QString expected;
    };
    // A non-empty text2 is joined with " - ". The separator is dropped only for an order with
    // empty text. With no object kind and empty text, the separator stays in front of text2.
    const Case cases[] = {
        {kLogObjectNone, QStringLiteral("150,00"), {}, QStringLiteral("150,00")},
        {kLogObjectOrder, QStringLiteral("Борщ"), QStringLiteral("3.1"), QStringLiteral("Борщ - 3.1")},
        {kLogObjectOrder, {}, QStringLiteral("3.1"), QStringLiteral("3.1")},
        {kLogObjectNone, QStringLiteral("Борщ"), QStringLiteral("3.1"), QStringLiteral("Борщ - 3.1")},
        {kLogObjectNone, {}, QStringLiteral("3.1"), QStringLiteral(" - 3.1")},
        {kLogObjectNone, {}, {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ActionLogEntryText(c.objectKind, c.text, c.text2), c.expected)
            << c.objectKind << " '" << c.text.toStdString() << "' '" << c.text2.toStdString() << "'";
    }
}

TEST(ActionLogText, CardCodesAreMaskedButTellCardsApart) {
    EXPECT_EQ(MaskCardCode(QStringLiteral("000123456789")), QStringLiteral("********6789"));
    EXPECT_EQ(MaskCardCode(QStringLiteral("12345678")), QStringLiteral("****5678"));
    // A code of 8 or more characters keeps its last four. A shorter one becomes all asterisks of
    // the same length. Masking twice gives the same result, because the last four characters are
    // still the digits.
    EXPECT_EQ(MaskCardCode(QStringLiteral("1234567")), QStringLiteral("*******"))
        << "a short code shows nothing";
    EXPECT_EQ(MaskCardCode(QString()), QString());
    EXPECT_EQ(MaskCardCode(MaskCardCode(QStringLiteral("000123456789"))), QStringLiteral("********6789"));
}

TEST(ActionLogText, RussianTextRoundTripsThroughTheCodePage) {
    const QString text = QStringLiteral("Вход в программу: ёЁ №5 «Кафе» — 100 €");
    const QByteArray bytes = EncodeLogText(text);
    // Every character here, including ё, №, the guillemets, the dash and the euro sign, maps to
    // one byte, so the byte count equals the character count.
    EXPECT_EQ(bytes.size(), text.size()) << "one byte per character";
    EXPECT_EQ(bytes.left(4).toHex(' '), QByteArray("c2 f5 ee e4"));
    EXPECT_EQ(DecodeLogText(bytes), text);
}

TEST(ActionLogText, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    const QString text = QStringLiteral("Чай 中 и 😀!") + QChar(0xD800) + QStringLiteral("x") + QChar(0x1A);
    const QByteArray bytes = EncodeLogText(text);
    // The emoji is a surrogate pair of two QChars, yet it becomes a single "?". The lone surrogate
    // 0xD800 also becomes "?", while the control character 0x1A passes through unchanged.
    EXPECT_EQ(DecodeLogText(bytes), QStringLiteral("Чай ? и ?!?x") + QChar(0x1A));
    // The one byte the code page leaves unused still reads as a character, and back.
    EXPECT_EQ(EncodeLogText(DecodeLogText(QByteArray("\x98"))), QByteArray("\x98"));
}

TEST(ActionLogCodes, EveryCodeIsNamedByTheRuleOfTheLogReport) {
    struct Case {
        int code;
        int line;
    };
    const Case cases[] = {
        {0, 0},      {1, 541},    {52, 592},   {53, 970},  {55, 972},   {56, 961},   {64, 969},
        {65, 130},   {66, 1135},  {67, 1027},  {68, 1051}, {70, 1053},  {71, 1059},  {72, 1109},
        {73, 1131},  {76, 1134},  {77, 1165},  {82, 1170}, {83, 1174},  {84, 1175},  {85, 1182},
        {86, 1190},  {87, 1209},  {88, 1221},  {89, 1239}, {90, 1240},  {91, 0},     {92, 1061},
        {93, 1261},  {94, 1262},  {95, 1265},  {96, 1268}, {97, 1273},  {98, 1274},  {99, 1275},
        {100, 1283}, {101, 1306}, {105, 1310}, {106, 0},   {111, 0},    {112, 1463}, {113, 1395},
        {114, 1415}, {115, 1377}, {116, 1283}, {117, 0},   {118, 1416}, {119, 1422}, {120, 1439},
        {121, 1440}, {122, 0},    {-1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ActionLogMessageLine(c.code), c.line) << "code " << c.code;
    }
}

// Reads the Russian catalogue from the built-in folder. It then checks a sample of codes against
// their exact texts, and every code in kActionLogCodes for a non-empty message.
TEST(ActionLogCodes, CodesThisProgramWritesAreNamedInTheCatalogue) {
    const auto lines = ReadBuiltInCatalogue(
        QDir(QString::fromLatin1(kBuiltInCatalogueFolder)).filePath(BuiltInCatalogueFile(kRussianLanguage)));
    ASSERT_TRUE(lines.has_value());
    MessageCatalogue catalogue;
    catalogue.SetLines(*lines);
    struct Case {
        int code;
        const char* text;
    };
    const Case cases[] = {
        {kLogProgramStart, "Вход в программу"},
        {kLogLoggingSwitchedOff, "Отключение логирования"},
        {kLogDataSaved, "Сохранение данных"},
        {kLogDiscountCardUsed, "Использование дисконтной карты"},
        {kLogOrderAdded, "Добавление заказа"},
        {kLogDishMoved, "Перенос блюда"},
        {kLogCashWithdrawn, "Изъятие денег из кассы"},
        {kLogLanguageSet, "Установлен язык"},
        {kLogCashDeposited, "Внесение денежных средств в кассу"},
        {kLogModeEntered, "Вход в режим"},
        {kLogClientReturn, "Возврат клиентом"},
        {kLogWorkEnded, "Конец работы"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(catalogue.Message(ActionLogMessageLine(c.code)), QString::fromUtf8(c.text))
            << "code " << c.code;
    }
    for (const int code : kActionLogCodes) {
        EXPECT_FALSE(catalogue.Message(ActionLogMessageLine(code)).isEmpty()) << "code " << code;
    }
}

}  // namespace
}  // namespace qv
