#pragma once

// The templates the guest's checks print from: the hall check (`frxReport_ChekZal`) and the delivery
// check (`frxReport_ChekDost`), each from a chosen file or built in. The hall check follows the menu
// language: a language may bring its own check file.

#include <optional>

#include "model/services.h"
#include "report/report_template.h"

namespace qv {

class Terminal;

// Chooses the files of both checks (`ClientCheckFiles` of the run state): the delivery check from
// `EditF_Dost`; the hall check from `EditF_Kl` for the base menu, else from the chosen menu
// language's `Chek` file. A setting's bare name lies in the program folder, a language's in the
// photo folder. An empty name or a missing file clears the setting (the built-in template prints);
// a language's file that cannot be read is cleared as well, and told once. Run at start, when the
// settings are applied and when the menu language changes.
void LoadCheckTemplates(Terminal& terminal);

// The template of a guest's check and, when its chosen file could not be read, why (the built-in
// template prints then).
struct ClientCheckTemplate {
    ReportTemplate report;
    std::optional<TemplateProblem> problem;
};
ClientCheckTemplate ChooseClientCheckTemplate(const Terminal& terminal, bool delivery);

// The terminal's client checks: choosing a menu language loads the check templates again.
class MenuLanguageCheckTemplates final : public ClientChecks {
  public:
    void UseTemplateOfLanguage(Terminal& terminal, Integer languageId) override;
};

}  // namespace qv
