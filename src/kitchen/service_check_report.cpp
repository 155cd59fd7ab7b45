/*
 * Chooses the template a service check is laid out with and fills the check's head variables.
 * ChooseServiceCheckTemplate tries the station's own file in the photo folder, then the common
 * template named by EditF_Ost in the program folder, then the built-in template. A file that fails
 * to load falls back to the built-in template, carrying the problem for DispatchRun to report.
 * SetServiceCheckVariables builds the head from the table text, the table note and the current
 * time, and SetCheckHeadVariables writes the named variables the template reads.
 */
#include "kitchen/service_check_report.h"

#include <QDir>
#include <QFileInfo>

#include "i18n/message_lines.h"
#include "model/clock.h"
#include "model/date_time.h"
#include "model/terminal.h"
#include "ports/program_folder_file.h"
#include "report/report_names.h"

namespace qv {

namespace {

constexpr int kLeastPauseMs = 50;

QString RoleName(const Terminal& terminal, Byte role) {
    switch (role) {
        case kResponsibleKitchen:
            return terminal.Message(kMsgKitchen);
        case kResponsibleBarman:
            return terminal.Message(kMsgBarman);
        case kResponsibleWaiter:
            return terminal.Message(kMsgWaiter);
        case kResponsibleCashier:
            return terminal.Message(kMsgCashier);
        default:
            return {};
    }
}

// When no built-in template is found, an empty ReportTemplate is used.
ServiceCheckTemplate BuiltIn(std::optional<TemplateProblem> problem = std::nullopt) {
    return {BuiltInTemplate(QString::fromLatin1(kServiceCheckReport)).value_or(ReportTemplate{}),
            std::move(problem)};
}

ServiceCheckTemplate FromFile(const QString& path) {
    ServiceCheckTemplate chosen;
    // On a load failure the partly read report is dropped and the built-in template is used, with
    // the problem attached.
    if (auto problem = LoadTemplateFile(path, chosen.report)) {
        return BuiltIn(std::move(problem));
    }
    return chosen;
}

}  // namespace

// Two-digit day, then the month's name taken from the message lines at kMsgJanuary plus month
// minus 1 (March reads kMsgJanuary + 2), then the four-digit year and the year word.
QString PrintDateText(const Terminal& terminal, const QDate& date) {
    return date.toString(QStringLiteral("dd")) + u' ' + terminal.Message(kMsgJanuary + date.month() - 1) +
           u' ' + date.toString(QStringLiteral("yyyy")) + u' ' + terminal.Message(kMsgYearWord);
}

ServiceCheckTemplate ChooseServiceCheckTemplate(Terminal& terminal, const ServiceCheckTarget& target) {
    if (target.role == kStationCheckRole && !target.stationFile.isEmpty()) {
        // Only a file of the photo folder: the station's entry names a file, never a path.
        const QString path =
            QDir(terminal.Paths.PhotoFolder).filePath(QFileInfo(target.stationFile).fileName());
        // A missing station file falls through to the common template without reporting any
        // problem.
        if (QFileInfo(path).isFile()) {
            return FromFile(path);
        }
    }
    const QString common = TemplateFileOfSetting(terminal, &Settings::EditF_Ost);
    if (common.isEmpty()) {
        return BuiltIn();
    }
    return FromFile(common);
}

QString TemplateFileOfSetting(Terminal& terminal, QString Settings::*setting) {
    QString& name = terminal.settings.*setting;
    // A non-empty name is resolved against the program folder.
    const QString path = name.isEmpty() ? name : ProgramFolderFilePath(name, terminal.Paths.ProgramFolder);
    if (!path.isEmpty() && QFileInfo(path).isFile()) {
        return path;
    }
    // A setting naming a missing file is cleared through the member pointer and the data marked
    // changed. Later checks then go straight to the built-in template without a report.
    if (!name.isEmpty()) {
        name.clear();
        terminal.MarkDataChanged();
    }
    return {};
}

QString CheckTableText(const Terminal& terminal, int tableIndex) {
    const AListStolK& table = *terminal.hall.TableList[static_cast<std::size_t>(tableIndex)];
    // The table's name is used only with the extra-table panel on and a non-empty name; otherwise
    // the 1-based index, so index 0 prints "1".
    if (terminal.settings.Panel_IspDopStol && !table.NameStol.isEmpty()) {
        return table.NameStol;
    }
    return QString::number(tableIndex + 1);
}

void SetCheckHeadVariables(const Terminal& terminal, const CheckHead& head, const AListStol& order,
                           ReportData& data) {
    const Settings& s = terminal.settings;
    data.Set(QStringLiteral("Name_Zavd"), s.Edit_Name_Zavd);
    data.Set(QStringLiteral("Vrem_sozd_zakaz"),
             ToQDateTime(order.DAT_SOZD).toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
    data.Set(QStringLiteral("Prim_Stol"), head.tableNote);
    data.Set(QStringLiteral("Nstol"), head.tableText);
    data.Set(QStringLiteral("Nchet"), QString::number(order.NChek));
    data.Set(QStringLiteral("times"), head.at.toString(QStringLiteral("hh:mm")));
    data.Set(QStringLiteral("datas"), PrintDateText(terminal, head.at.date()));
    data.Set(QStringLiteral("NumKlient"), QString::number(order.Klient));
    const QString waiter = order.Naim_OB.trimmed();
    // The role and the worker are printed only with the panel on and a non-blank waiter name; the
    // role comes from the order's Otvets.
    const bool withWaiter = s.Panel_IspDanBO && !waiter.isEmpty();
    data.Set(QStringLiteral("dolznost"), withWaiter ? RoleName(terminal, order.Otvets) : QString());
    data.Set(QStringLiteral("rabotnik"), withWaiter ? order.Naim_OB : QString());
}

void SetServiceCheckVariables(const Terminal& terminal, int tableIndex, const AListStol& order,
                              const QString& title, ReportData& data) {
    const AListStolK& table = *terminal.hall.TableList[static_cast<std::size_t>(tableIndex)];
    SetCheckHeadVariables(
        terminal, {CheckTableText(terminal, tableIndex), table.Prim, ToQDateTime(CurrentTime(terminal))},
        order, data);
    data.Set(QStringLiteral("Naznach"), title);
}

int ServiceCheckPauseMs(const Settings& settings) {
    // A pause of 50 or less gives 0, so 50 means no pause and 51 waits 51 ms.
    return settings.SpinEdit_PausMChek > kLeastPauseMs ? settings.SpinEdit_PausMChek : 0;
}

}  // namespace qv
