#pragma once

#include <QString>

namespace qv {

// A customer display of two lines of 20 characters driven with the ATOL command set. Rows and
// columns count from 0; DisplayTextAt writes the text from the column on, cut at the line's end;
// mode 0 is plain text. Commands answer the result code, 0 for success.
class AtolCustomerDisplay {
  public:
    virtual ~AtolCustomerDisplay() = default;

    virtual void DeviceEnabled(bool enabled) = 0;
    virtual bool DeviceEnabled() const = 0;
    virtual int ResultCode() const = 0;
    virtual QString ResultDescription() const = 0;

    virtual int ClearText() = 0;
    virtual int DisplayTextAt(int row, int column, const QString& text, int mode) = 0;

    virtual int ShowProperties() = 0;
};

}  // namespace qv
