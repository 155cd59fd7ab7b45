/*
 * Moves the settings that still hold their built-in catalogue text to the text of the new
 * catalogue, walking a table that pairs each setting's member pointer with its catalogue line and
 * its stored length.
 */
#include "model/language_defaults.h"

#include "i18n/message_catalogue.h"
#include "model/settings.h"

namespace qv {

namespace {

struct LanguageDefault {
    QString Settings::*setting;
    int line;
    int limit;  // what the data file keeps of the setting
};

constexpr LanguageDefault kDefaults[] = {
    {&Settings::BookingCaption, 80, 29},     // "Заказ столика №"
    {&Settings::CheckFooterText, 1208, 99},  // "Приятного аппетита"
};

}  // namespace

bool FollowLanguageDefaults(Settings& settings, const MessageCatalogue& before,
                            const MessageCatalogue& after) {
    bool changed = false;
    for (const LanguageDefault& entry : kDefaults) {
        QString& value = settings.*entry.setting;
        const QString old = before.Message(entry.line).trimmed();
        const QString fresh = after.Message(entry.line).trimmed();
        // An empty old text proves nothing; blanks around the value don't count as an edit; an
        // empty or too long new text is skipped; an equal one reports no change.
        if (!old.isEmpty() && value.trimmed() == old && !fresh.isEmpty() && fresh.size() <= entry.limit &&
            value != fresh) {
            value = fresh;
            changed = true;
        }
    }
    return changed;
}

}  // namespace qv
