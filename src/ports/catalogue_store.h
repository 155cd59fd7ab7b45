#pragma once

// Where the catalogue lives (menu, staff, stations, removal reasons, modifiers, card clients): the
// terminal's settings file while it works alone, the shared database otherwise.

namespace qv {

class Terminal;

class CatalogueStore {
  public:
    virtual ~CatalogueStore() = default;
    // The whole catalogue into the terminal at start, after the settings, cleaned up by its rules.
    virtual void LoadCatalogue(Terminal& terminal) = 0;
    // What the hall added to the catalogue (a modifier typed in the modifier window) is stored
    // where every terminal reads it, so that it gets its id there.
    virtual void PublishCatalogue(Terminal& terminal) = 0;
};

}  // namespace qv
