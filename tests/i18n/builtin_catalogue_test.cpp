// The built-in catalogues are data the program trusts: a line that is empty or longer than the
// target allows makes the language be rejected at start, a shifted block puts every later caption
// on the wrong control. These tests read the shipped files as they are and check them line by line.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QChar>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kCatalogueLines = 1472;
constexpr int kMaxLineLength = 120;

QString languageFile(const char* name) {
    return QStringLiteral(QV_SOURCE_DIR "/resources/languages/") + name;
}

QByteArray readFileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot open " << path.toStdString() << ": " << file.errorString().toStdString();
        return {};
    }
    return file.readAll();
}

// Length in characters as a reader sees them, not in UTF-16 units.
int characterCount(const QString& text) {
    return static_cast<int>(text.toUcs4().size());
}

// Decodes UTF-8 text and splits it at LF; the empty piece after a final LF is not a line.
QStringList textLines(const QByteArray& bytes, bool* validUtf8) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(bytes);
    *validUtf8 = !decoder.hasError();
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

struct DecodedLines {
    QStringList lines;
    std::vector<std::string> problems;
};

// Splits a catalogue file into its lines and lists everything wrong with the file format:
// encoding, byte order mark, line endings, line count, empty or padded lines, tabs and lengths.
DecodedLines decodeCatalogue(const QByteArray& bytes) {
    DecodedLines result;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        result.problems.push_back("starts with a byte order mark");
    }
    if (bytes.contains('\r')) {
        result.problems.push_back("contains a carriage return (line endings must be LF)");
    }
    if (!bytes.endsWith('\n')) {
        result.problems.push_back("last line does not end with LF");
    }
    bool validUtf8 = false;
    result.lines = textLines(bytes, &validUtf8);
    if (!validUtf8) {
        result.problems.push_back("is not valid UTF-8");
    }
    if (result.lines.size() != kCatalogueLines) {
        result.problems.push_back("has " + std::to_string(result.lines.size()) + " lines instead of " +
                                  std::to_string(kCatalogueLines));
    }
    for (int n = 0; n < result.lines.size(); ++n) {
        const QString& line = result.lines.at(n);
        const std::string where = "line " + std::to_string(n) + ": ";
        if (line.isEmpty()) {
            result.problems.push_back(where + "empty");
            continue;
        }
        if (line.contains(QLatin1Char('\t'))) {
            result.problems.push_back(where + "contains a tab");
        }
        if (line.front().isSpace() || line.back().isSpace()) {
            result.problems.push_back(where + "starts or ends with whitespace");
        }
        if (characterCount(line) > kMaxLineLength) {
            result.problems.push_back(where + "longer than 120 characters");
        }
        // Callers join texts and values themselves; a placeholder would be shown literally.
        static const QRegularExpression formatCode(QStringLiteral("%[0-9sdfu]"));
        if (line.contains(formatCode)) {
            result.problems.push_back(where + "contains a format code");
        }
    }
    return result;
}

std::string joined(const std::vector<std::string>& problems) {
    std::string out;
    for (const auto& p : problems) {
        out += "\n  " + p;
    }
    return out;
}

bool hasCyrillic(const QString& text) {
    for (const QChar c : text) {
        if (c.script() == QChar::Script_Cyrillic) {
            return true;
        }
    }
    return false;
}

class BuiltinCatalogue : public ::testing::Test {
  protected:
    void SetUp() override {
        ru_ = decodeCatalogue(readFileBytes(languageFile("ru.txt")));
        en_ = decodeCatalogue(readFileBytes(languageFile("en.txt")));
    }

    const QStringList& ru() const { return ru_.lines; }
    const QStringList& en() const { return en_.lines; }
    bool complete() const {
        return ru_.lines.size() == kCatalogueLines && en_.lines.size() == kCatalogueLines;
    }

    DecodedLines ru_;
    DecodedLines en_;
};

TEST_F(BuiltinCatalogue, FilesHaveTheCatalogueFormat) {
    EXPECT_TRUE(ru_.problems.empty()) << "ru.txt:" << joined(ru_.problems);
    EXPECT_TRUE(en_.problems.empty()) << "en.txt:" << joined(en_.problems);
}

TEST_F(BuiltinCatalogue, LineZeroIsTheLanguagesOwnName) {
    ASSERT_TRUE(complete());
    EXPECT_EQ(ru().at(0).toStdString(), "Русский");
    EXPECT_EQ(en().at(0).toStdString(), "English");
}

TEST_F(BuiltinCatalogue, EveryQuotedMessageStandsAtItsLine) {
    ASSERT_TRUE(complete());
    const QByteArray bytes = readFileBytes(QStringLiteral(QV_TEST_DATA_DIR "/i18n/quoted_messages.tsv"));
    bool validUtf8 = false;
    const QStringList rows = textLines(bytes, &validUtf8);
    ASSERT_TRUE(validUtf8) << "quoted_messages.tsv is not valid UTF-8";
    ASSERT_FALSE(rows.isEmpty()) << "no quoted messages were read";

    QSet<int> seen;
    for (const QString& row : rows) {
        const QStringList fields = row.split(QLatin1Char('\t'));
        ASSERT_EQ(fields.size(), 2) << "malformed row: " << row.toStdString();
        bool ok = false;
        const int n = fields.at(0).toInt(&ok);
        ASSERT_TRUE(ok && n >= 0 && n < kCatalogueLines) << "bad line number in row: " << row.toStdString();
        EXPECT_FALSE(seen.contains(n)) << "line " << n << " is listed twice";
        seen.insert(n);
        EXPECT_EQ(ru().at(n).toStdString(), fields.at(1).toStdString()) << "line " << n;
    }
}

// The program splits these templates at the first "1" and the first "5" into a prefix and a middle
// part, so both must be there and in that order, or the counters print garbage.
TEST_F(BuiltinCatalogue, CounterTemplatesHaveOneBeforeFive) {
    ASSERT_TRUE(complete());
    for (const int n : {51, 52, 53, 54, 493}) {
        for (const QStringList* language : {&ru(), &en()}) {
            const QString& line = language->at(n);
            const qsizetype one = line.indexOf(QLatin1Char('1'));
            const qsizetype five = line.indexOf(QLatin1Char('5'));
            EXPECT_GE(one, 0) << "line " << n << " has no 1: " << line.toStdString();
            EXPECT_GT(five, one) << "line " << n << " has no 5 after its first 1: " << line.toStdString();
        }
    }
}

TEST_F(BuiltinCatalogue, MonthAndWeekdayBlocksAreInPlace) {
    ASSERT_TRUE(complete());
    // Anchors at both ends catch a block shifted by one line.
    const std::map<int, std::pair<std::string, std::string>> anchors = {
        {22, {"января", "January"}},
        {33, {"декабря", "December"}},
        {34, {"Понедельник", "Monday"}},
        {40, {"Воскресенье", "Sunday"}},
    };
    for (const auto& [n, names] : anchors) {
        EXPECT_EQ(ru().at(n).toStdString(), names.first) << "line " << n;
        EXPECT_EQ(en().at(n).toStdString(), names.second) << "line " << n;
    }
    for (const QStringList* language : {&ru(), &en()}) {
        QSet<QString> names;
        for (int n = 22; n <= 40; ++n) {
            const QString& name = language->at(n);
            names.insert(name.toLower());
            for (const QChar c : name) {
                EXPECT_TRUE(c.isLetter()) << "line " << n << " is not a single word: " << name.toStdString();
            }
        }
        EXPECT_EQ(names.size(), 12 + 7) << "month and weekday names must all differ";
    }
}

TEST_F(BuiltinCatalogue, EnglishLinesAreTranslated) {
    ASSERT_TRUE(complete());
    for (int n = 0; n < kCatalogueLines; ++n) {
        EXPECT_FALSE(hasCyrillic(en().at(n))) << "en line " << n << ": " << en().at(n).toStdString();
        // A few words read the same in both languages; two such lines in a row mean a pasted block.
        if (n > 0 && en().at(n) == ru().at(n) && en().at(n - 1) == ru().at(n - 1)) {
            ADD_FAILURE() << "en lines " << n - 1 << " and " << n << " equal the Russian ones";
        }
    }
}

// Captions with a limit fixed by their target: a longer text is rejected when the language is
// applied, which leaves this and every later caption in the previous language.
TEST_F(BuiltinCatalogue, TargetsWithFixedLimitsFit) {
    ASSERT_TRUE(complete());
    struct Limit {
        int first;
        int last;
        int maxLength;
        const char* target;
    };
    const Limit limits[] = {
        {265, 265, 20, "dish column title"},
        {260, 260, 40, "dish name title"},
        {141, 141, 20, "portion title"},
        {46, 46, 15, "price title"},
        {22, 40, 30, "month and weekday names"},
        {277, 277, 40, "status panel text before the web address"},
        {279, 279, 30, "password dialog caption"},
        {284, 285, 30, "skin and colour dialog titles"},
        {287, 287, 50, "control panel caption"},
        {133, 137, 50, "tool-bar hints"},
        {252, 254, 40, "dish menu items"},
        {83, 83, 48, "dish-type pop-up items, with a number of up to two digits added"},
        {146, 146, 16, "first settings tab, centred in width 16"},
        {472, 472, 40, "card window title"},
        {478, 478, 40, "staff identification title"},
        {444, 446, 15, "card window labels"},
        {448, 448, 15, "card code label"},
        {61, 61, 15, "discount label"},
        {1083, 1083, 25, "advance label"},
        {261, 262, 12, "dialog OK and Cancel buttons"},
        {468, 469, 30, "removal window caption and reason label"},
        {470, 471, 15, "written-off radio buttons"},
        {276, 276, 8, "word after the year in long dates"},
        {1446, 1447, 20, "customer display headings"},
        {1192, 1193, 20, "customer display greetings"},
        {1448, 1452, 20, "customer display lines"},
    };
    for (const Limit& limit : limits) {
        for (int n = limit.first; n <= limit.last; ++n) {
            EXPECT_LE(characterCount(ru().at(n)), limit.maxLength)
                << "ru line " << n << " (" << limit.target << ")";
            EXPECT_LE(characterCount(en().at(n)), limit.maxLength)
                << "en line " << n << " (" << limit.target << ")";
        }
    }
}

// Later screens pick their lines from this index; it must describe the catalogue as it stands.
TEST_F(BuiltinCatalogue, LineIndexMatchesTheRussianCatalogue) {
    ASSERT_TRUE(complete());
    bool validUtf8 = false;
    const QStringList index = textLines(readFileBytes(languageFile("lines.tsv")), &validUtf8);
    ASSERT_TRUE(validUtf8) << "lines.tsv is not valid UTF-8";
    ASSERT_EQ(index.size(), kCatalogueLines + 1);
    EXPECT_EQ(index.at(0).toStdString(), "line\tuse\tru");
    for (int n = 0; n < kCatalogueLines; ++n) {
        const QStringList fields = index.at(n + 1).split(QLatin1Char('\t'));
        ASSERT_EQ(fields.size(), 3) << "index row for line " << n;
        EXPECT_EQ(fields.at(0).toStdString(), std::to_string(n));
        EXPECT_FALSE(fields.at(1).trimmed().isEmpty()) << "no use given for line " << n;
        EXPECT_EQ(fields.at(2).toStdString(), ru().at(n).toStdString()) << "index row for line " << n;
    }
}

// The format check above must fail on each kind of damage, or the passing result means nothing.
TEST(CatalogueFormatCheck, ReportsEachKindOfDamage) {
    QStringList good;
    good << QStringLiteral("English");
    for (int n = 1; n < kCatalogueLines; ++n) {
        good << QStringLiteral("Caption %1").arg(n);
    }
    const auto bytesOf = [](const QStringList& lines) {
        return (lines.join(QLatin1Char('\n')) + "\n").toUtf8();
    };
    ASSERT_TRUE(decodeCatalogue(bytesOf(good)).problems.empty())
        << joined(decodeCatalogue(bytesOf(good)).problems);

    struct Case {
        const char* name;
        QByteArray bytes;
        const char* expected;
    };
    QStringList empty = good;
    empty[7] = QString();
    QStringList tab = good;
    tab[9] = QStringLiteral("Caption\twith tab");
    QStringList padded = good;
    padded[10] = QStringLiteral(" padded");
    QStringList tooLong = good;
    tooLong[11] = QString(121, QChar(0x0416));
    QStringList atLimit = good;
    atLimit[12] = QString(120, QChar(0x0416));
    QStringList placeholder = good;
    placeholder[13] = QStringLiteral("Table %1 is busy");
    QStringList shorter = good;
    shorter.removeLast();
    QByteArray crlf = bytesOf(good);
    crlf.replace("\n", "\r\n");
    QByteArray bom = "\xEF\xBB\xBF" + bytesOf(good);
    QByteArray noFinalNewline = bytesOf(good);
    noFinalNewline.chop(1);
    QByteArray badUtf8 = bytesOf(good);
    badUtf8.replace("Caption 5\n", "Caption \xC3\x28\n");

    const Case cases[] = {
        {"empty line", bytesOf(empty), "line 7: empty"},
        {"tab", bytesOf(tab), "line 9: contains a tab"},
        {"padding", bytesOf(padded), "line 10: starts or ends with whitespace"},
        {"121 characters", bytesOf(tooLong), "line 11: longer than 120 characters"},
        {"placeholder", bytesOf(placeholder), "line 13: contains a format code"},
        {"one line short", bytesOf(shorter), "has 1471 lines"},
        {"CR LF endings", crlf, "carriage return"},
        {"byte order mark", bom, "byte order mark"},
        {"no final LF", noFinalNewline, "does not end with LF"},
        {"broken UTF-8", badUtf8, "not valid UTF-8"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> problems = decodeCatalogue(c.bytes).problems;
        bool found = false;
        for (const auto& p : problems) {
            found = found || p.find(c.expected) != std::string::npos;
        }
        EXPECT_TRUE(found) << c.name << ": expected \"" << c.expected << "\", got:" << joined(problems);
    }
    EXPECT_TRUE(decodeCatalogue(bytesOf(atLimit)).problems.empty()) << "120 characters must be accepted";
}

}  // namespace
