#include "ports/program_folder_file.h"

#include <QDir>
#include <QFileInfo>

namespace qv {

QString ProgramFolderFilePath(const QString& setting, const QString& programFolder) {
    return QDir(programFolder).filePath(setting);
}

QString ProgramFolderFileSetting(const QString& chosenPath, const QString& programFolder) {
    const QFileInfo chosen(chosenPath);
    // Names are compared as the file system does: on a case-sensitive one, a folder that differs
    // only in case is another folder, and a bare name would point at the wrong file.
    if (QDir::cleanPath(chosen.absolutePath()) == QDir::cleanPath(QDir(programFolder).absolutePath())) {
        return chosen.fileName();
    }
    return QDir::cleanPath(chosen.absoluteFilePath());
}

}  // namespace qv
