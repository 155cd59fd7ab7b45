/*
 * Picks the terminal's folder from QUORVEL_HOME, else the executable's folder, else, before any
 * application object exists, the working directory, then normalises it.
 */
#include "platform/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace qv {

QString ResolveProgramFolder() {
    const QByteArray home = qgetenv("QUORVEL_HOME");
    QString folder;
    if (!home.isEmpty()) {
        folder = QFileInfo(QString::fromLocal8Bit(home)).absoluteFilePath();
    } else if (QCoreApplication::instance() != nullptr) {
        folder = QCoreApplication::applicationDirPath();
    } else {
        folder = QDir::currentPath();
    }
    folder = QDir::cleanPath(folder);
    // Keeps a lone "/" when the folder is the root.
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/'))) {
        folder.chop(1);
    }
    return folder;
}

}  // namespace qv
