#pragma once

// Reading and writing one setting by its name, for the settings page, whose controls carry the
// names of the settings they edit.

#include <QString>
#include <QVariant>

#include "model/settings.h"

namespace qv {

// The value of the setting `name`: a bool, an int (B, W and I entries), a double or a string.
// Invalid for an unknown name, a reserved entry, an array or a font.
QVariant SettingValue(const Settings& settings, const QString& name);

// Sets the setting `name` from `value`, converted to the setting's type; numbers are kept within
// what the entry can hold. Returns false, changing nothing, where SettingValue gives nothing or the
// value cannot be converted.
bool SetSettingValue(Settings& settings, const QString& name, const QVariant& value);

}  // namespace qv
