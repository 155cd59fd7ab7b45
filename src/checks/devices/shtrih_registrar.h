#pragma once

#include <QString>

namespace qv {

// A fiscal registrar driven with the Shtrih command set. Properties are set with a method of the
// property's name taking the value; commands return the result code, also readable through
// ResultCode() and ResultCodeDescription(). Every command checks the operator Password.
//
// A receipt opens with its first Sale (or ReturnSale for a return): each takes the line from
// StringForPrinting, Price, Quantity, Department and Tax1..Tax4. Text printed and the customer
// e-mail sent before that belong to the receipt that opens next. Charge adds Summ1 as a charge
// named by StringForPrinting;
// CloseCheck takes the payments Summ1 (cash), Summ2 (electronic), Summ3, Summ4 and the
// percent DiscountOnCheck, which applies to the sold lines.
class ShtrihRegistrar {
  public:
    virtual ~ShtrihRegistrar() = default;

    virtual int ResultCode() const = 0;
    virtual QString ResultCodeDescription() const = 0;

    virtual void Password(const QString& password) = 0;

    virtual void CustomerEmail(const QString& email) = 0;
    virtual int FNSendCustomerEmail() = 0;

    virtual void StringForPrinting(const QString& text) = 0;
    virtual int PrintString() = 0;

    virtual void Price(double price) = 0;
    virtual void Quantity(double quantity) = 0;
    virtual void Department(int department) = 0;
    virtual void Tax1(int group) = 0;
    virtual void Tax2(int group) = 0;
    virtual void Tax3(int group) = 0;
    virtual void Tax4(int group) = 0;
    virtual int Sale() = 0;
    virtual int ReturnSale() = 0;

    virtual void Summ1(double sum) = 0;
    virtual void Summ2(double sum) = 0;
    virtual void Summ3(double sum) = 0;
    virtual void Summ4(double sum) = 0;
    virtual int Charge() = 0;
    virtual void DiscountOnCheck(double percent) = 0;
    virtual int CloseCheck() = 0;
    virtual int CancelCheck() = 0;

    // Cash put into (CashIncome) or taken from (CashOutcome) the drawer, amount in Summ1.
    virtual int CashIncome() = 0;
    virtual int CashOutcome() = 0;

    // The X report (without cleaning) and the Z report (with cleaning, closes the shift).
    virtual int PrintReportWithoutCleaning() = 0;
    virtual int PrintReportWithCleaning() = 0;

    virtual int ShowProperties() = 0;
};

}  // namespace qv
