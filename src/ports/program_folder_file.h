#pragma once

#include <QString>

namespace qv {

// Settings that name a file (a language file, a report template) keep a file of the program folder
// by its bare name, so that the folder can move with its files, and any other file by its full path.

// The file a setting names: a bare (or relative) name lies in the program folder.
QString ProgramFolderFilePath(const QString& setting, const QString& programFolder);

// What such a setting stores for a chosen file.
QString ProgramFolderFileSetting(const QString& chosenPath, const QString& programFolder);

}  // namespace qv
