#include "report/template_samples.h"

#include <QFileInfo>

#include <memory>
#include <vector>

#include "report/report_names.h"

namespace qv {

namespace {

const QString kServiceCheck = QString::fromLatin1(kServiceCheckReport);
const QString kServiceLines = QString::fromLatin1(kCheckLinesDataSet);
const QString kTemplateSuffix = QStringLiteral("qvr");

// One sample line of an order: dish, portion, unit, quantity, amount, price, notes.
struct SampleLine {
    const char* dish;
    const char* portion;
    const char* unit;
    const char* quantity;
    const char* amount;
    const char* price;
    const char* notes;
};

const SampleLine kSampleOrder[] = {
    {"Борщ", "300", "г", "2", "560,00", "280,00", ""},
    {"Котлета по-киевски", "1", "шт", "1", "420,00", "420,00", "\nПопозже"},
    {"Салат «Цезарь»", "250", "г", "1", "390,00", "390,00", "\nБез лука"},
};

QString SampleField(int record, const QString& field) {
    const SampleLine& line = kSampleOrder[record];
    const std::pair<const char*, const char*> values[] = {
        {"nam_bludo", line.dish},     {"porc_bludo", line.portion}, {"edizm_bludo", line.unit},
        {"kol_bludo", line.quantity}, {"summa", line.amount},       {"cena", line.price},
        {"modif", line.notes}};
    for (const auto& [name, value] : values) {
        if (field == QLatin1String(name)) {
            return QString::fromUtf8(value);
        }
    }
    return {};
}

}  // namespace

QStringList TemplateFields::Expressions() const {
    QStringList expressions;
    for (const QString& variable : variables) {
        expressions << u'[' + variable + u']';
    }
    for (const QString& field : fields) {
        expressions << QStringLiteral("[%1.\"%2\"]").arg(dataSet, field);
    }
    return expressions;
}

TemplateFields FieldsOfReport(const QString& reportName) {
    if (reportName != kServiceCheck) {
        return {};
    }
    return TemplateFields{{QStringLiteral("Name_Zavd"), QStringLiteral("Naznach"), QStringLiteral("Nstol"),
                           QStringLiteral("Nchet"), QStringLiteral("NumKlient"), QStringLiteral("times"),
                           QStringLiteral("datas"), QStringLiteral("dolznost"), QStringLiteral("rabotnik"),
                           QStringLiteral("Vrem_sozd_zakaz"), QStringLiteral("Prim_Stol")},
                          kServiceLines,
                          {QStringLiteral("nam_bludo"), QStringLiteral("porc_bludo"),
                           QStringLiteral("edizm_bludo"), QStringLiteral("kol_bludo"),
                           QStringLiteral("summa"), QStringLiteral("cena"), QStringLiteral("modif")}};
}

ReportData SampleReportData(const QString& reportName) {
    ReportData data;
    if (reportName != kServiceCheck) {
        return data;
    }
    const std::pair<const char*, const char*> variables[] = {{"Name_Zavd", "Кафе «Пример»"},
                                                             {"Naznach", "Чек для кухни"},
                                                             {"Nstol", "7"},
                                                             {"Nchet", "15"},
                                                             {"NumKlient", "3"},
                                                             {"times", "12:30"},
                                                             {"datas", "14 марта 2025 года"},
                                                             {"dolznost", "Официант"},
                                                             {"rabotnik", "Мария Смирнова"},
                                                             {"Vrem_sozd_zakaz", "14.03.2025 12:05:00"},
                                                             {"Prim_Stol", "У окна"}};
    for (const auto& [name, value] : variables) {
        data.Set(QString::fromLatin1(name), QString::fromUtf8(value));
    }
    data.dataSets.push_back(
        ReportDataSet{kServiceLines, static_cast<int>(std::size(kSampleOrder)), SampleField});
    return data;
}

QString TemplateSaveName(const QString& setting, const QString& reportName) {
    const QFileInfo named(setting.trimmed());
    const QString base = named.completeBaseName().isEmpty() ? reportName : named.completeBaseName();
    return base + u'.' + kTemplateSuffix;
}

}  // namespace qv
