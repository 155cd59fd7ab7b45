/*
 * Maps the menu-language combo onto the catalogue's language list and applies a choice. Combo item
 * 0 is the base menu and item k is language k - 1, so LanguageAt turns an item into a language or
 * null, and MenuLanguageId turns the stored index into an id, with 0 for the base menu.
 * TranslationsOf builds a base-name to translated-name table for one id, and Translated falls back
 * to the base name when a name has no translation. ChooseMenuLanguage stores the new index,
 * renames dishes and open order lines from that table, then signals redraws, switches the client
 * check template and logs the choice.
 */
#include "hall/menu/menu_language.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include "files/action_log_codes.h"
#include "i18n/message_lines.h"
#include "model/terminal.h"
#include "model/user_prompts.h"

namespace qv {

namespace {

// The language of combo item `index`; null for the base menu or an index naming no language.
const AListMYzik* LanguageAt(const Terminal& terminal, int index) {
    // Item 0 and any item past the list both give null; e.g. with 3 languages, items 1..3 map to
    // entries 0..2 and item 4 gives null.
    if (index < 1 || index > static_cast<int>(terminal.catalogue.MenuLanguageList.size())) {
        return nullptr;
    }
    return terminal.catalogue.MenuLanguageList[index - 1].get();
}

// Translations of one language by base name; the first entry of a name wins.
QHash<QString, QString> TranslationsOf(const Terminal& terminal, Integer languageId) {
    QHash<QString, QString> names;
    // Id 0 stands for the base menu, so its table stays empty and every name later falls back to
    // its base name.
    if (languageId == 0) {
        return names;
    }
    for (const auto& entry : terminal.catalogue.DishTranslationList) {
        // Null entries are skipped. When a base name has more than one translation for the
        // language, the one earliest in DishTranslationList is kept, because later inserts of that
        // name are refused.
        if (entry && entry->ID == languageId && !names.contains(entry->Name_Bl)) {
            names.insert(entry->Name_Bl, entry->Name_MY);
        }
    }
    return names;
}

QString Translated(const QHash<QString, QString>& names, const QString& baseName) {
    const QString translated = names.value(baseName);
    // An empty translation counts as none, so a translation never blanks a shown name.
    return translated.isEmpty() ? baseName : translated;
}

// Renames every dish of every type, including switched-off types and dishes, since the loops apply
// no Tip_Isp or Blud_Isp filter.
void RenameCatalogue(Terminal& terminal, const QHash<QString, QString>& names) {
    for (const auto& type : terminal.catalogue.DishTypeList) {
        for (const auto& dish : type->Bludi) {
            // A dish or line without a base name keeps the name it has rather than losing it.
            if (!dish->Naim_nBl.isEmpty()) {
                dish->Naim_Bl = Translated(names, dish->Naim_nBl);
            }
        }
    }
}

void RenameOrderLines(Terminal& terminal, const QHash<QString, QString>& names) {
    for (const auto& table : terminal.hall.TableList) {
        for (const auto& check : table->PLStol) {
            for (const auto& line : check->PLStol) {
                if (!line->Naim_nBl.isEmpty()) {
                    // Order lines keep their base name in Naim_nBl as dishes do, so choosing the
                    // base menu sets each line's shown name back to that base name.
                    line->Naim = Translated(names, line->Naim_nBl);
                }
            }
        }
    }
}

// Blank or whitespace-only flags give no path. A relative flag is resolved against the photo
// folder, and the path is returned only when it names an existing file, so a missing picture
// leaves the item with its name alone.
QString FlagPath(const Terminal& terminal, const QString& flag) {
    if (flag.trimmed().isEmpty()) {
        return {};
    }
    const QString path = QDir::isAbsolutePath(flag) ? flag : QDir(terminal.Paths.PhotoFolder).filePath(flag);
    return QFileInfo(path).isFile() ? path : QString();
}

}  // namespace

std::vector<MenuLanguageItem> MenuLanguageItems(const Terminal& terminal) {
    std::vector<MenuLanguageItem> items;
    // The base-menu item comes first and has no flag, which keeps item k aligned with language k -
    // 1.
    items.push_back({terminal.Message(kMsgLanguageName), QString()});
    for (const auto& language : terminal.catalogue.MenuLanguageList) {
        items.push_back({language->Name, FlagPath(terminal, language->Flag)});
    }
    return items;
}

bool MenuLanguageComboVisible(const Terminal& terminal) {
    return terminal.settings.Panel_IspMultiYzik && !terminal.catalogue.MenuLanguageList.empty();
}

Integer MenuLanguageId(const Terminal& terminal) {
    // A stored index that names no language gives 0, the same as the base menu.
    const AListMYzik* language = LanguageAt(terminal, terminal.settings.MenuLanguageIndex);
    return language != nullptr ? language->ID : 0;
}

QString NameInMenuLanguage(const Terminal& terminal, const QString& baseName) {
    return Translated(TranslationsOf(terminal, MenuLanguageId(terminal)), baseName);
}

int ChooseMenuLanguage(Terminal& terminal, int index) {
    // Re-choosing the current item returns at once, so no renaming, data-change mark, beep or log
    // entry happens.
    if (index == terminal.settings.MenuLanguageIndex) {
        return index;
    }
    const AListMYzik* language = LanguageAt(terminal, index);
    // An out-of-range index is stored as 0, and that 0 is what the caller gets back to show in the
    // combo.
    const int chosen = language != nullptr ? index : 0;
    terminal.settings.MenuLanguageIndex = chosen;
    terminal.MarkDataChanged();
    const Integer languageId = language != nullptr ? language->ID : 0;

    // One table serves both the catalogue and the order lines, so both are renamed from the same
    // translations before the redraw signals go out.
    const QHash<QString, QString> names = TranslationsOf(terminal, languageId);
    RenameCatalogue(terminal, names);
    RenameOrderLines(terminal, names);
    emit terminal.notifications.menuChanged();
    emit terminal.notifications.orderViewChanged();

    terminal.services.clientChecks().UseTemplateOfLanguage(terminal, languageId);
    if (terminal.settings.IspolZvuk) {
        terminal.prompts().Beep(MessageKind::Information);
    }
    // For the base menu the log text is the program's own language name, which matches the text of
    // combo item 0.
    const QString name = language != nullptr ? language->Name : terminal.Message(kMsgLanguageName);
    LogAction(terminal, kLogLanguageSet, kLogObjectNone, languageId, name);
    return chosen;
}

}  // namespace qv
