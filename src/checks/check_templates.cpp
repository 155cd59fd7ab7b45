/*
 * Chooses and loads the report templates for the guest's hall and delivery checks.
 * LoadCheckTemplates stores the chosen file paths in the run state, resolving the hall file
 * through the menu language when one is chosen. ChooseClientCheckTemplate later reads those paths
 * and falls back to the built-in template. Files that are missing or unreadable are cleared from
 * their setting or language, so the fallback is used from then on.
 */
#include "checks/check_templates.h"

#include <QDir>
#include <QFileInfo>

#include "files/action_log_codes.h"
#include "hall/menu/menu_language.h"
#include "kitchen/dispatch_run.h"
#include "kitchen/service_check_report.h"
#include "model/terminal.h"
#include "model/user_prompts.h"
#include "report/report_names.h"

namespace qv {

namespace {

// Entries that are null are skipped; an id with no match gives null.
AListMYzik* LanguageOfId(Terminal& terminal, Integer languageId) {
    for (const auto& language : terminal.catalogue.MenuLanguageList) {
        if (language != nullptr && language->ID == languageId) {
            return language.get();
        }
    }
    return nullptr;
}

// The language's own check file: a name without a folder lies in the photo folder. A missing file or
// one that cannot be read is cleared from the language; the built-in template prints then.
QString LanguageCheckFile(Terminal& terminal, AListMYzik& language) {
    const QString name = language.Chek.trimmed();
    if (name.isEmpty()) {
        return {};
    }
    // An absolute name is used as it stands; any other name is joined to the photo folder.
    const QString path = QDir::isAbsolutePath(name) ? name : QDir(terminal.Paths.PhotoFolder).filePath(name);
    ReportTemplate loaded;
    std::optional<TemplateProblem> problem;
    // A missing path never sets `problem`, so the name is cleared silently. Only a file that
    // exists but fails to load produces a warning.
    if (QFileInfo(path).isFile()) {
        problem = LoadTemplateFile(path, loaded);
        if (!problem) {
            return path;
        }
    }
    // Clearing the name and marking the data changed means the next load returns early on the
    // empty name, so the warning is shown only once.
    language.Chek.clear();
    terminal.MarkDataChanged();
    if (problem) {
        if (std::optional<QString> message =
                FirstTemplateProblemMessage(terminal, *problem, kLogCheckPrinted)) {
            ShowWarning(terminal, *message);
        }
    }
    return {};
}

void LoadWithLanguage(Terminal& terminal, Integer languageId) {
    RunState::CheckTemplateFiles& files = terminal.run.ClientCheckFiles;
    files.delivery = TemplateFileOfSetting(terminal, &Settings::EditF_Dost);
    // Language id 0 means the base menu. An unknown id also resolves to null, so both cases take
    // the hall file from EditF_Kl.
    AListMYzik* language = languageId != 0 ? LanguageOfId(terminal, languageId) : nullptr;
    files.hall = language != nullptr ? LanguageCheckFile(terminal, *language)
                                     : TemplateFileOfSetting(terminal, &Settings::EditF_Kl);
}

}  // namespace

void LoadCheckTemplates(Terminal& terminal) {
    // The returned path is discarded; the call is made only so that a missing closing report file
    // is cleared from its setting.
    TemplateFileOfSetting(terminal, &Settings::EditF_ZK);  // a missing closing report file is forgotten
    LoadWithLanguage(terminal, MenuLanguageId(terminal));
}

ClientCheckTemplate ChooseClientCheckTemplate(const Terminal& terminal, bool delivery) {
    const QString builtInName = QString::fromLatin1(delivery ? kDeliveryCheckReport : kHallCheckReport);
    const QString& file =
        delivery ? terminal.run.ClientCheckFiles.delivery : terminal.run.ClientCheckFiles.hall;
    ClientCheckTemplate chosen;
    // The chosen file is loaded again on every call. On a load failure, `problem` is kept so the
    // caller can tell why the built-in template printed.
    if (!file.isEmpty()) {
        chosen.problem = LoadTemplateFile(file, chosen.report);
        if (!chosen.problem) {
            return chosen;
        }
    }
    // When no built-in template has that name, an empty template is used.
    chosen.report = BuiltInTemplate(builtInName).value_or(ReportTemplate{});
    return chosen;
}

void MenuLanguageCheckTemplates::UseTemplateOfLanguage(Terminal& terminal, Integer languageId) {
    LoadWithLanguage(terminal, languageId);
}

}  // namespace qv
