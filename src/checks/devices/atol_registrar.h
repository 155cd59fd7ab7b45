#pragma once

#include <QString>

namespace qv {

// The modes, report types and payment types of the ATOL command set.
namespace atol {
inline constexpr int kModeChoice = 0;
inline constexpr int kModeRegistration = 1;
inline constexpr int kModeReportWithoutClearing = 2;  // the X report
inline constexpr int kModeReportWithClearing = 3;     // the Z report
inline constexpr int kReportZ = 1;
inline constexpr int kReportX = 2;
inline constexpr int kTypeCloseCash = 0;
inline constexpr int kTypeCloseElectronic = 1;
inline constexpr int kTypeClosePrepaid = 2;
}  // namespace atol

// A fiscal registrar driven with the ATOL command set. Properties are set with a method of the
// property's name taking the value; commands are methods without arguments that return the
// result code, which also stays readable through ResultCode() and ResultDescription().
//
// Modes: 0 choice, 1 registration (receipts, cash in and out), 2 report without clearing (X),
// 3 report with clearing (Z). SetMode() enters Mode with the Password of that mode.
// A receipt: OpenCheck, then Registration (a sale) or Return (a return) per line with the text
// of Name/Caption, Price, Quantity, Department, DiscountType (0 amount, 1 percent) and
// DiscountValue; Payment per payment type (Summ, TypeClose 0 cash, 1 electronic); CloseCheck.
// A receipt left open after an error stays open on the device until CloseCheck or CancelCheck.
class AtolRegistrar {
  public:
    virtual ~AtolRegistrar() = default;

    // Connects (true) or releases (false) the device; a closed port answers -3.
    virtual void DeviceEnabled(bool enabled) = 0;
    virtual bool DeviceEnabled() const = 0;

    virtual int ResultCode() const = 0;
    virtual QString ResultDescription() const = 0;

    // Reads the device state into CheckState, CheckNumber and Session.
    virtual int GetStatus() = 0;
    // 0 no receipt open, 1 a sale open, 2 a return open (as of the last GetStatus).
    virtual int CheckState() const = 0;
    // Number of the last receipt issued (as of the last GetStatus).
    virtual int CheckNumber() const = 0;
    // Number of the current shift (as of the last GetStatus).
    virtual int Session() const = 0;

    virtual void Password(const QString& password) = 0;
    virtual void Mode(int mode) = 0;
    virtual int SetMode() = 0;
    virtual int ResetMode() = 0;

    virtual int OpenCheck() = 0;
    virtual int CancelCheck() = 0;
    virtual int CloseCheck() = 0;

    // Fiscal attribute of the open receipt, e.g. 1008 = the buyer's phone or e-mail.
    virtual void AttrNumber(int number) = 0;
    virtual void AttrValue(const QString& value) = 0;
    virtual int WriteAttribute() = 0;

    // Caption and Name set the same text: printed by AddField/PrintField, the line name for
    // Registration and Return. AddField collects the text as one line of a field; PrintField
    // prints the collected lines, or the text itself when nothing was collected.
    virtual void Caption(const QString& text) = 0;
    virtual void Name(const QString& text) = 0;
    virtual int AddField() = 0;
    virtual int PrintField() = 0;
    // 0 cuts long text at the tape width, 1 wraps it by words, 2 by characters.
    virtual void TextWrap(int mode) = 0;

    virtual void Price(double price) = 0;
    virtual void Quantity(double quantity) = 0;
    virtual void Department(int department) = 0;
    virtual void DiscountType(int type) = 0;
    virtual void DiscountValue(double value) = 0;
    virtual int Registration() = 0;
    virtual int Return() = 0;

    virtual void Summ(double sum) = 0;
    virtual void TypeClose(int type) = 0;
    virtual int Payment() = 0;

    // Cash put into (CashIncome) or taken from (CashOutcome) the drawer, amount in Summ; mode 1.
    virtual int CashIncome() = 0;
    virtual int CashOutcome() = 0;

    // ReportType 2 in mode 2 prints the X report, ReportType 1 in mode 3 the Z report.
    virtual void ReportType(int type) = 0;
    virtual int Report() = 0;

    virtual int ShowProperties() = 0;
};

}  // namespace qv
