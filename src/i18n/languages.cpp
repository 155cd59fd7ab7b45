#include "i18n/languages.h"

#include <QDir>
#include <QFileInfo>

#include <QFile>
#include <QtEndian>

#include <array>

namespace qv {
namespace {

// A language gets its own catalogue by naming its file here.
constexpr std::array<BuiltInLanguage, 12> kLanguages{{
    {0, "  Русский", "ru", "ru.txt", "Russian.frc"},
    {1, "  English", "en", "en.txt", "English.frc"},
    {2, "  Ўзбекча", "uz", "", "Russian.frc"},
    {3, "  Беларускi", "be", "", "Russian.frc"},
    {4, "  Український", "uk", "", "Ukrainian.frc"},
    {5, "  Монгол хэл", "mn", "", "English.frc"},
    {6, "  Polski", "pl", "", "Polish.frc"},
    {7, "  հայերեն", "hy", "", ""},
    {8, "  Български", "bg", "", "Bulgarian.frc"},
    {9, "  Қазақ", "kk", "", "Russian.frc"},
    {10, "  Azərbaycanca", "az", "", ""},
    {11, "  ქართული", "ka", "", ""},
}};

constexpr std::array<LanguageSelectorEntry, 12> kSelector{{
    {"  Русский", 0},
    {"  English", 1},
    {"  Azərbaycanca", 10},
    {"  հայերեն", 7},
    {"  Беларускi", 3},
    {"  Български", 8},
    {"  ქართული", 11},
    {"  Қазақ", 9},
    {"  Монгол хэл", 5},
    {"  Polski", 6},
    {"  Ўзбекча", 2},
    {"  Український", 4},
}};

}  // namespace

std::span<const BuiltInLanguage> BuiltInLanguages() {
    return kLanguages;
}

const BuiltInLanguage* FindBuiltInLanguage(int index) {
    if (index < 0 || index >= static_cast<int>(kLanguages.size())) {
        return nullptr;
    }
    return &kLanguages[static_cast<std::size_t>(index)];
}

std::span<const LanguageSelectorEntry> LanguageSelectorEntries() {
    return kSelector;
}

int SelectorPositionOfLanguage(int languageIndex) {
    for (std::size_t i = 0; i < kSelector.size(); ++i) {
        if (kSelector[i].languageIndex == languageIndex) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

QString BuiltInCatalogueFile(int languageIndex) {
    const BuiltInLanguage* language = FindBuiltInLanguage(languageIndex);
    if (language == nullptr || *language->catalogueFile == '\0') {
        language = FindBuiltInLanguage(kRussianLanguage);
    }
    return QString::fromUtf8(language->catalogueFile);
}

std::optional<QStringList> ReadBuiltInCatalogue(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QString text = QString::fromUtf8(file.readAll());
    QStringList lines = text.split(QLatin1Char('\n'));
    // A final line break ends the last line; it does not start another one.
    if (!lines.isEmpty() && lines.constLast().isEmpty()) {
        lines.removeLast();
    }
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r'))) {
            line.chop(1);
        }
    }
    return lines;
}

std::optional<int> ReadLanguageIndexFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray head = file.read(4);
    if (head.size() < 4) {
        return std::nullopt;
    }
    const qint32 value = qFromLittleEndian<qint32>(head.constData());
    if (value < 0 || value >= kLanguageIndexCount) {
        return std::nullopt;
    }
    return value;
}

}  // namespace qv
