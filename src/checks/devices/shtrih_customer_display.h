#pragma once

#include <QString>

namespace qv {

// A customer display of two lines of 20 characters driven with the Shtrih command set. Rows
// count from 0; EnterStr replaces the whole row, cut or padded to 20 characters. ShowVisual
// opens the device's own settings. Commands answer the result code, 0 for success.
class ShtrihCustomerDisplay {
  public:
    virtual ~ShtrihCustomerDisplay() = default;

    virtual void DeviceEnabled(bool enabled) = 0;
    virtual bool DeviceEnabled() const = 0;
    virtual int ResultCode() const = 0;
    virtual QString ResultCodeDescription() const = 0;

    virtual int ClearDispl() = 0;
    virtual int EnterStr(int row, const QString& text) = 0;

    virtual int ShowVisual() = 0;
};

}  // namespace qv
