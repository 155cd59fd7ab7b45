// The named catalogue lines against the built-in Russian catalogue: a constant that points one line
// off shows the wrong text in every language, so each name is checked against the text it stands for.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

#include "i18n/languages.h"
#include "i18n/message_catalogue.h"
#include "i18n/message_lines.h"

namespace qv {
namespace {

// Reads the real Russian catalogue from kBuiltInCatalogueFolder. It returns nullopt when that file
// is missing, and every caller turns that into an assertion failure.
std::optional<QStringList> RussianLines() {
    return ReadBuiltInCatalogue(
        QDir(QString::fromLatin1(kBuiltInCatalogueFolder)).filePath(BuiltInCatalogueFile(kRussianLanguage)));
}

// One `inline constexpr int kMsg… = N;  // "text"` declaration of the header.
struct DeclaredLine {
    QString name;
    int line = 0;
    QString quoted;  // the text in the trailing comment; a trailing "…" stands for the rest
};

struct DeclaredLines {
    std::vector<DeclaredLine> lines;
    int declarations = 0;  // every `constexpr` line, with or without a well-formed comment
};

// Scans the header's source text, not the compiled constants. Every row containing "constexpr" is
// counted, but only rows that match the declaration pattern are kept. A constant whose comment is
// missing or malformed therefore shows up as a gap between the two counts. Text mode turns "\r\n"
// into "\n", so splitting at '\n' works for either line end.
DeclaredLines ReadHeader() {
    DeclaredLines result;
    QFile file(QStringLiteral(QV_SOURCE_DIR "/src/i18n/message_lines.h"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // The failure is recorded here and an empty result is returned. Callers then stop at their
        // own assertion that the result is not empty.
        ADD_FAILURE() << "cannot open the header: " << file.errorString().toStdString();
        return result;
    }
    // The pattern is anchored at the row start and uses [^"]* for the text. An indented
    // declaration, or a quote inside the text, therefore leaves the row counted but unmatched.
    const QRegularExpression declaration(
        QStringLiteral(R"(^inline constexpr int (kMsg[A-Za-z0-9]+) = (\d+);\s+// "([^"]*)\")"));
    const QStringList text = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString& row : text) {
        if (!row.contains(QStringLiteral("constexpr"))) {
            continue;
        }
        ++result.declarations;
        const QRegularExpressionMatch match = declaration.match(row);
        if (match.hasMatch()) {
            result.lines.push_back({match.captured(1), match.captured(2).toInt(), match.captured(3)});
        }
    }
    return result;
}

// Spot-checks key names against the Russian text. The checks on kMsgJanuary + 11 and kMsgMonday +
// 6 rely on months and weekdays lying on consecutive lines.
TEST(MessageLines, ImportantLinesHoldTheirRussianText) {
    const std::optional<QStringList> lines = RussianLines();
    ASSERT_TRUE(lines.has_value());
    MessageCatalogue catalogue;
    catalogue.SetLines(*lines);
    struct Case {
        int line;
        const char* text;
    };
    const Case cases[] = {
        {kMsgLanguageName, "Русский"},
        {kMsgJanuary, "января"},
        {kMsgJanuary + 11, "декабря"},
        {kMsgMonday, "Понедельник"},
        {kMsgMonday + 6, "Воскресенье"},
        {kMsgKitchen, "Кухня"},
        {kMsgCashier, "Кассир"},
        {kMsgToday, "Сегодня"},
        {kMsgDishCounter, "Блюдо 1 из 5"},
        {kMsgDiscount, "Скидка"},
        {kMsgTotal, "Итого"},
        {kMsgSaveFailed, "Ошибка сохранения данных. Данные не сохранены."},
        {kMsgSettings, "Настройки"},
        {kMsgEnterPassword, "Введите пароль"},
        {kMsgService, "Обслуживание"},
        {kMsgEnterTableNumber, "Введите номер стола"},
        {kMsgWrongPassword, "Неверный пароль."},
        {kMsgSignIn, "Войти"},
        {kMsgSignOut, "Выйти"},
        {kMsgRegistrarNotCreated, "Не удалось создать объект общего драйвера ККМ"},
        {kMsgCustomerDisplayError, "Ошибка дисплея покупателя"},
        {kMsgOrderService, "Обслуживание заказа"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(catalogue.Message(c.line).toStdString(), c.text) << "line " << c.line;
    }
}

// For each parsed constant, the Russian line must exist, be non-empty and match the quoted text. A
// quote ending in "…" only has to start the line, and that start must be non-empty, so that "…"
// alone matches nothing.
TEST(MessageLines, EveryNamedLineExistsIsNotEmptyAndReadsAsItsComment) {
    const std::optional<QStringList> lines = RussianLines();
    ASSERT_TRUE(lines.has_value());
    ASSERT_EQ(lines->size(), kCatalogueLines);
    const DeclaredLines header = ReadHeader();
    ASSERT_FALSE(header.lines.empty());
    EXPECT_EQ(static_cast<int>(header.lines.size()), header.declarations)
        << "every constant has a trailing comment quoting its Russian text";

    const QString ellipsis = QStringLiteral("…");
    for (const DeclaredLine& declared : header.lines) {
        const std::string name = declared.name.toStdString();
        // Checked before at(), so that at() is never handed a number outside the catalogue.
        ASSERT_TRUE(declared.line >= 0 && declared.line < kCatalogueLines) << name;
        const QString& text = lines->at(declared.line);
        EXPECT_FALSE(text.isEmpty()) << name;
        if (declared.quoted.endsWith(ellipsis)) {
            const QString start = declared.quoted.chopped(ellipsis.size());
            EXPECT_FALSE(start.isEmpty()) << name;
            EXPECT_TRUE(text.startsWith(start)) << name << ": \"" << text.toStdString() << '"';
        } else {
            EXPECT_EQ(text.toStdString(), declared.quoted.toStdString()) << name;
        }
    }
}

// Names must be unique and numbers strictly rising, which also forbids two names sharing one line.
// The four compiled constants below are compared with their parsed values, so a header read from
// the wrong place, or parsed wrongly, is caught.
TEST(MessageLines, EachLineHasOneNameInTheOrderOfTheCatalogue) {
    const DeclaredLines header = ReadHeader();
    ASSERT_FALSE(header.lines.empty());
    QSet<QString> names;
    for (std::size_t i = 0; i < header.lines.size(); ++i) {
        const DeclaredLine& declared = header.lines[i];
        EXPECT_FALSE(names.contains(declared.name)) << declared.name.toStdString() << " is declared twice";
        names.insert(declared.name);
        if (i > 0) {
            EXPECT_LT(header.lines[i - 1].line, declared.line)
                << declared.name.toStdString() << " is out of order or repeats the number of "
                << header.lines[i - 1].name.toStdString();
        }
    }

    // The header as read is the header as compiled.
    std::map<QString, int> byName;
    for (const DeclaredLine& declared : header.lines) {
        byName[declared.name] = declared.line;
    }
    const std::map<QString, int> compiled = {
        {QStringLiteral("kMsgLanguageName"), kMsgLanguageName},
        {QStringLiteral("kMsgTotal"), kMsgTotal},
        {QStringLiteral("kMsgService"), kMsgService},
        {QStringLiteral("kMsgOrderService"), kMsgOrderService},
    };
    for (const auto& [name, line] : compiled) {
        EXPECT_EQ(byName[name], line) << name.toStdString();
    }
}

}  // namespace
}  // namespace qv
