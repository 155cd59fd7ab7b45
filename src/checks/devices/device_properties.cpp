/*
 * Reads and writes the emulated devices' settings as an ini file with the groups FiscalRegistrar
 * and CardTerminal. Loading starts from the defaults of DeviceProperties and overrides only keys
 * that are present and usable, adding a problem line for each rejected one. Writing stores every
 * value and then restricts the file to its owner. ShowPropertiesFile ties both to the
 * ShowProperties commands, creating the file from the current properties before handing it to the
 * opener.
 */
#include "checks/devices/device_properties.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QUrl>

namespace qv {

namespace {

const QString kRegistrarGroup = QStringLiteral("FiscalRegistrar");
const QString kCardGroup = QStringLiteral("CardTerminal");
const QString kApprove = QStringLiteral("approve");
const QString kDecline = QStringLiteral("decline");

// Example: mode 2 gives the key FiscalRegistrar/ModePassword2.
QString ModePasswordKey(int mode) {
    return kRegistrarGroup + QStringLiteral("/ModePassword%1").arg(mode);
}
QString OperatorPasswordKey() {
    return kRegistrarGroup + QStringLiteral("/OperatorPassword");
}
QString DecisionKey() {
    return kCardGroup + QStringLiteral("/Decision");
}

void ReadPassword(const QSettings& settings, const QString& key, QString* target, QStringList* problems) {
    // A missing key is no problem: the target keeps its default.
    if (!settings.contains(key)) {
        return;
    }
    const QVariant value = settings.value(key);
    // An ini value with a comma reads back as a list; a password is one plain text.
    if (value.typeId() != QMetaType::QString) {
        problems->append(QStringLiteral("%1: not a single text, default kept").arg(key));
        return;
    }
    *target = value.toString().trimmed();
}

}  // namespace

QString DevicePropertiesPath(const QString& programFolder) {
    return QDir(programFolder).filePath(QStringLiteral("device-emulators.ini"));
}

LoadedDeviceProperties LoadDeviceProperties(const QString& path) {
    LoadedDeviceProperties loaded;
    // No file at all is the normal first start: defaults and an empty problem list.
    if (!QFileInfo::exists(path)) {
        return loaded;
    }
    if (!QFileInfo(path).isFile()) {
        loaded.problems.append(QStringLiteral("%1 is not a file; defaults used").arg(path));
        return loaded;
    }
    const QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) {
        loaded.problems.append(QStringLiteral("%1 cannot be read as settings; defaults used").arg(path));
        return loaded;
    }
    DeviceProperties& properties = loaded.properties;
    // Only modes 1 to 3 are read; mode 0 keeps its empty password.
    for (int mode = 1; mode <= 3; ++mode) {
        ReadPassword(settings, ModePasswordKey(mode), &properties.atolModePasswords[mode], &loaded.problems);
    }
    ReadPassword(settings, OperatorPasswordKey(), &properties.shtrihOperatorPassword, &loaded.problems);
    if (settings.contains(DecisionKey())) {
        // Spaces and case are ignored, so " Decline " selects DeclineAll; any other text leaves
        // the decision as it was.
        const QString decision = settings.value(DecisionKey()).toString().trimmed().toLower();
        if (decision == kApprove) {
            properties.cardDecision = CardTerminalDecision::ApproveAll;
        } else if (decision == kDecline) {
            properties.cardDecision = CardTerminalDecision::DeclineAll;
        } else {
            loaded.problems.append(QStringLiteral("%1: \"%2\" is neither %3 nor %4; %3 kept")
                                       .arg(DecisionKey(), decision, kApprove, kDecline));
        }
    }
    return loaded;
}

bool WriteDeviceProperties(const QString& path, const DeviceProperties& properties, QString* error) {
    {
        // The settings object lives in this inner block, so it is destroyed before the file's
        // permissions are changed.
        QSettings settings(path, QSettings::IniFormat);
        for (int mode = 1; mode <= 3; ++mode) {
            settings.setValue(ModePasswordKey(mode), properties.atolModePasswords[mode]);
        }
        settings.setValue(OperatorPasswordKey(), properties.shtrihOperatorPassword);
        settings.setValue(DecisionKey(),
                          properties.cardDecision == CardTerminalDecision::ApproveAll ? kApprove : kDecline);
        // sync writes the values now, so status tells whether writing worked.
        settings.sync();
        if (settings.status() != QSettings::NoError) {
            if (error != nullptr) {
                *error = QStringLiteral("%1 cannot be written").arg(path);
            }
            return false;
        }
    }
    // Permissions are set on every write, for a new file and an existing one alike.
    if (!QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        if (error != nullptr) {
            *error = QStringLiteral("permissions of %1 cannot be restricted").arg(path);
        }
        return false;
    }
    return true;
}

FileOpener DesktopFileOpener() {
    return [](const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };
}

DeviceResult ShowPropertiesFile(const EmulatorSettings& settings) {
    // Without a path or an opener there is nothing to show.
    if (settings.propertiesPath.isEmpty() || !settings.openFile) {
        return MakeDeviceResult(device_code::kPropertiesUnavailable);
    }
    const QFileInfo file(settings.propertiesPath);
    if (file.exists() && !file.isFile()) {
        return MakeDeviceResult(device_code::kPropertiesUnavailable,
                                QStringLiteral("%1 is not a file").arg(settings.propertiesPath));
    }
    // An existing file is never rewritten here, so a person's edits stay; only a missing one is
    // created from the current properties.
    if (!file.exists()) {
        QString error;
        if (!WriteDeviceProperties(settings.propertiesPath, settings.properties, &error)) {
            return MakeDeviceResult(device_code::kPropertiesUnavailable, error);
        }
    }
    // When the opener fails, the path itself is the description.
    if (!settings.openFile(settings.propertiesPath)) {
        return MakeDeviceResult(device_code::kPropertiesUnavailable, settings.propertiesPath);
    }
    return MakeDeviceResult(device_code::kOk);
}

}  // namespace qv
