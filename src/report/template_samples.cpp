/*
 * Supplies the report editor with what each check report offers a template and with sample data to
 * try one out, for three reports known by name; any other name gets nothing. FieldsOfReport and
 * SampleReportData build from the same tables, a shared head plus either the guest-check block or
 * the single "Naznach" variable, so the listed variables and the filled ones stay alike. The order
 * lines come from kSampleOrder through SampleField, read one field per call. TemplateSaveName is
 * separate: it picks the file name an edited template is saved under.
 */
#include "report/template_samples.h"

#include <QFileInfo>

#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "report/report_names.h"

namespace qv {

namespace {

// Built once from the shared report names; IsGuestCheck and both entry points compare against
// these, so a report is matched only by its exact name.
const QString kServiceCheck = QString::fromLatin1(kServiceCheckReport);
const QString kHallCheck = QString::fromLatin1(kHallCheckReport);
const QString kDeliveryCheck = QString::fromLatin1(kDeliveryCheckReport);
const QString kServiceLines = QString::fromLatin1(kCheckLinesDataSet);
// Kept without the dot; TemplateSaveName adds it.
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

// Its size is the record count of the sample data set. Each amount is quantity times price (2 ×
// 280,00 = 560,00), and the three add up to the 1370,00 of "summa1" in kGuestCheck.
const SampleLine kSampleOrder[] = {
    {"Борщ", "300", "г", "2", "560,00", "280,00", ""},
    {"Котлета по-киевски", "1", "шт", "1", "420,00", "420,00", "\nПопозже"},
    {"Салат «Цезарь»", "250", "г", "1", "390,00", "390,00", "\nБез лука"},
};

// Looks up one field of record `record` by its data-set name. SampleField(1, "cena") gives
// "420,00"; a name not in the list gives an empty string. The index is not checked, so `record`
// must be 0, 1 or 2.
QString SampleField(int record, const QString& field) {
    const SampleLine& line = kSampleOrder[record];
    // These names must match the field list in FieldsOfReport, or a template field would show
    // nothing in the sample.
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

using Sample = std::pair<const char*, const char*>;

// The head every check of an order shares.
const Sample kCheckHead[] = {{"Name_Zavd", "Кафе «Пример»"},
                             {"Nstol", "7"},
                             {"Nchet", "15"},
                             {"NumKlient", "3"},
                             {"times", "12:30"},
                             {"datas", "14 марта 2025 года"},
                             {"dolznost", "Официант"},
                             {"rabotnik", "Мария Смирнова"},
                             {"Vrem_sozd_zakaz", "14.03.2025 12:05:00"},
                             {"Prim_Stol", "У окна"}};

// The guest's check of the sample order: 1370,00 at prices, 10 % off, 5 % service, an advance.
const Sample kGuestCheck[] = {{"SumKolBl", "4"},
                              {"Name_Firm", "ООО «Пример»"},
                              {"INN_Zavd", "7700000000"},
                              {"Adr_Zavd", "ул. Садовая, 1"},
                              {"TipSchet", "Счёт №"},
                              {"summa1", "1370,00 руб."},
                              {"procent", "10"},
                              {"summa2", "137,00 руб."},
                              {"KodDK", "77"},
                              {"FIODK", "Иванов Иван"},
                              {"AdresDK", "ул. Лесная, 5"},
                              {"TelDK", "+7 900 000-00-00"},
                              {"EmailDK", "ivanov@example.com"},
                              {"TelDostav", "+7 900 111-11-11"},
                              {"FIODostav", "Петров Пётр"},
                              {"AdresDostav", "ул. Речная, 3, кв. 4"},
                              {"SpDost", "Курьер"},
                              {"PrimDost", "Домофон 4"},
                              {"summaA", "100,00 (25,50) руб."},
                              {"obsluz", "68,50 руб."},
                              {"proc_obsluz", "5,00"},
                              {"Nal", "1300,00 руб."},
                              {"Sdacha", "98,50 руб."},
                              {"obschay_cena", "1201,50 руб."},
                              {"shtrih_kod", "Мария Смирнова 1201,50"},
                              {"poslednya_nadpis", "Приятного аппетита"}};

bool IsGuestCheck(const QString& reportName) {
    return reportName == kHallCheck || reportName == kDeliveryCheck;
}

// Names are read as Latin-1, since they are plain identifiers; values are read as UTF-8 in
// SetSamples.
QStringList Names(const Sample* begin, const Sample* end) {
    QStringList names;
    for (const Sample* sample = begin; sample != end; ++sample) {
        names << QString::fromLatin1(sample->first);
    }
    return names;
}

void SetSamples(const Sample* begin, const Sample* end, ReportData& data) {
    for (const Sample* sample = begin; sample != end; ++sample) {
        data.Set(QString::fromLatin1(sample->first), QString::fromUtf8(sample->second));
    }
}

}  // namespace

QStringList TemplateFields::Expressions() const {
    QStringList expressions;
    for (const QString& variable : variables) {
        // A variable "Nstol" becomes "[Nstol]"; a field "summa" becomes [<dataSet>."summa"].
        expressions << u'[' + variable + u']';
    }
    for (const QString& field : fields) {
        expressions << QStringLiteral("[%1.\"%2\"]").arg(dataSet, field);
    }
    return expressions;
}

TemplateFields FieldsOfReport(const QString& reportName) {
    const bool guestCheck = IsGuestCheck(reportName);
    if (reportName != kServiceCheck && !guestCheck) {
        return {};
    }
    // The service check gets 11 variables, with "Naznach" second, after "Name_Zavd". A guest check
    // gets the 10 head names followed by the 26 guest ones, 36 in all.
    QStringList variables = Names(std::begin(kCheckHead), std::end(kCheckHead));
    if (guestCheck) {
        variables << Names(std::begin(kGuestCheck), std::end(kGuestCheck));
    } else {
        variables.insert(1, QStringLiteral("Naznach"));
    }
    return TemplateFields{variables,
                          kServiceLines,
                          {QStringLiteral("nam_bludo"), QStringLiteral("porc_bludo"),
                           QStringLiteral("edizm_bludo"), QStringLiteral("kol_bludo"),
                           QStringLiteral("summa"), QStringLiteral("cena"), QStringLiteral("modif")}};
}

// Fills the same variables FieldsOfReport lists, each with its sample text. For any other report
// the data stays empty.
ReportData SampleReportData(const QString& reportName) {
    ReportData data;
    const bool guestCheck = IsGuestCheck(reportName);
    if (reportName != kServiceCheck && !guestCheck) {
        return data;
    }
    SetSamples(std::begin(kCheckHead), std::end(kCheckHead), data);
    if (guestCheck) {
        SetSamples(std::begin(kGuestCheck), std::end(kGuestCheck), data);
    } else {
        data.Set(QStringLiteral("Naznach"), QStringLiteral("Чек для кухни"));
    }
    // SampleField reads kSampleOrder unchecked, so the count given here must be the array's size,
    // which std::size keeps true when lines are added.
    data.dataSets.push_back(
        ReportDataSet{kServiceLines, static_cast<int>(std::size(kSampleOrder)), SampleField});
    return data;
}

QString TemplateSaveName(const QString& setting, const QString& reportName) {
    // The setting is trimmed first, and only its complete base name is kept. Folder and last
    // suffix go: " D:/t/Chek.v2.txt " gives "Chek.v2.qvr". An empty setting, or one ending in a
    // slash, falls back to `reportName` + ".qvr".
    const QFileInfo named(setting.trimmed());
    const QString base = named.completeBaseName().isEmpty() ? reportName : named.completeBaseName();
    return base + u'.' + kTemplateSuffix;
}

}  // namespace qv
