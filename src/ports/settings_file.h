#pragma once

// The terminal's own settings file, kept on the terminal in both data modes: every setting, and
// while the terminal works alone from its files, the catalogue it keeps beside them.

namespace qv {

class Terminal;

class SettingsFile {
  public:
    virtual ~SettingsFile() = default;
    // The settings into the terminal, at start.
    virtual void LoadSettings(Terminal& terminal) = 0;
    // Writes them now, with a log entry when `writeLogEntry`; true only when they were written.
    // What the person must know of a failure is told here.
    virtual bool SaveSettings(Terminal& terminal, bool writeLogEntry = false) = 0;
};

}  // namespace qv
