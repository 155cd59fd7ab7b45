#pragma once

// A warning written to the log the first time something is asked of a part of the program that
// is not there, and never again: the first call leaves a trace, the next ones do not flood the log.

namespace qv {

class FirstUseNote {
  public:
    explicit FirstUseNote(const char* service) : service_(service) {}

    // Says, the first time only, that `operation` of the service is not carried out.
    void Note(const char* operation);

  private:
    const char* service_;
    bool noted_ = false;
};

}  // namespace qv
