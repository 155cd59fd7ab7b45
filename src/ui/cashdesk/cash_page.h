#pragma once

#include <QWidget>
#include <vector>

class QAbstractButton;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace qv {

class Terminal;
struct CashReportEntry;

// The cash closing and reports page (`TabSheet_Zakr_Kass`): closing the cash day, the drawer's
// buttons, the three link bars of reports (one item per report of the cash desk, named as the
// report's entry), and where reports go: to the screen or the report printer, with the report
// font. The report output controls edit their settings as they change; the commands of the
// buttons and items belong to the page's owner.
class CashPage : public QWidget {
    Q_OBJECT
  public:
    explicit CashPage(Terminal& terminal, QWidget* parent = nullptr);

    QPushButton* closeDayButton() const { return closeDay_; }
    QPushButton* countButton() const { return count_; }
    QPushButton* depositButton() const { return deposit_; }
    QPushButton* withdrawButton() const { return withdraw_; }
    QPushButton* clearCashButton() const { return clearCash_; }
    QPushButton* clearHistoryButton() const { return clearHistory_; }

    // The settings as they are now: which reports are offered, the clearing buttons in file mode
    // only, and the report output controls filled again (the printers as the system has them).
    void ApplySettings();
    // Deposits and withdrawals allowed before the day is closed, as the mode's entry decides.
    void setCashMovementsEnabled(bool enabled);

  signals:
    void reportChosen(const qv::CashReportEntry* entry);

  private:
    QWidget* BuildDrawerButtons();
    QWidget* BuildLinkBars();
    QGroupBox* BuildReportOutput();
    void FillReportOutput();

    Terminal& terminal_;
    QPushButton* closeDay_ = nullptr;
    QPushButton* count_ = nullptr;
    QPushButton* deposit_ = nullptr;
    QPushButton* withdraw_ = nullptr;
    QPushButton* clearCash_ = nullptr;
    QPushButton* clearHistory_ = nullptr;
    struct ReportItem {
        const CashReportEntry* entry;
        QAbstractButton* button;
    };
    std::vector<ReportItem> items_;
    QRadioButton* toScreen_ = nullptr;
    QRadioButton* toPrinter_ = nullptr;
    QComboBox* printer_ = nullptr;
    QComboBox* font_ = nullptr;
};

}  // namespace qv
