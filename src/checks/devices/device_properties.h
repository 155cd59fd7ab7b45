#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

#include "ports/device_result.h"

namespace qv {

// What the card-terminal emulator answers to every authorisation.
enum class CardTerminalDecision { ApproveAll, DeclineAll };

// The set-up of the emulated devices, as a person would make it in a real device's own settings:
// the registrar's passwords and how the card terminal answers. The program sends the same
// passwords to the registrar, so both read them from one file in the program folder.
struct DeviceProperties {
    // Password of each ATOL mode, indexed by mode (1 registration, 2 X report, 3 Z report);
    // mode 0 needs none.
    std::array<QString, 4> atolModePasswords{QString(), QStringLiteral("30"), QStringLiteral("30"),
                                             QStringLiteral("30")};
    QString shtrihOperatorPassword = QStringLiteral("30");
    CardTerminalDecision cardDecision = CardTerminalDecision::ApproveAll;

    bool operator==(const DeviceProperties&) const = default;
};

// The properties as read, with a line per value that could not be used (its default was taken).
struct LoadedDeviceProperties {
    DeviceProperties properties;
    QStringList problems;
};

// "device-emulators.ini" in the program folder.
QString DevicePropertiesPath(const QString& programFolder);

// Reads the file; a missing file gives the defaults without problems. The file is never changed.
LoadedDeviceProperties LoadDeviceProperties(const QString& path);
// Writes the file readable by its owner only (it holds passwords); false with a reason on failure.
bool WriteDeviceProperties(const QString& path, const DeviceProperties& properties, QString* error);

// Hands a file to whatever the desktop opens such files with; false when nothing could.
using FileOpener = std::function<bool(const QString& path)>;
FileOpener DesktopFileOpener();

// What an emulated device needs for ShowProperties: its properties and where a person edits them.
struct EmulatorSettings {
    DeviceProperties properties;
    QString propertiesPath;
    FileOpener openFile;
};

// ShowProperties of the emulated registrars and card terminal: writes the properties file when it
// does not exist yet and opens it for editing. Changes apply from the next start of the program.
DeviceResult ShowPropertiesFile(const EmulatorSettings& settings);

}  // namespace qv
