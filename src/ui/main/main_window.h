#pragma once

#include <QMainWindow>
#include <QRect>
#include <array>
#include <functional>

class QActionGroup;
class QLabel;
class QStackedWidget;
class QToolBar;
class QToolButton;

namespace qv {

class WelcomePage;

// Pages of the main page control, in their fixed order.
enum class MainPage : int {
    Hall = 0,         // TabSheet_Ad_Of
    Settings = 1,     // TabSheet_Nastr
    CashClosing = 2,  // TabSheet_Zakr_Kass
    Welcome = 3,      // TabSheet_Privestv
    Admin = 4,        // TabSheet_Admin
    Kitchen = 5,      // TabSheet_Kuhna
    TableScheme = 6,  // TabSheet_Stoli
};
constexpr int kMainPageCount = 7;
constexpr int kToolBarItemCount = 5;

// The main window: every screen is a page of a tab-less stack behind the tool bar of the
// five work modes. It only shows and asks; what a click means is decided by its owner.
class TAForm1 : public QMainWindow {
    Q_OBJECT
  public:
    explicit TAForm1(QWidget* parent = nullptr);

    QWidget* page(MainPage page) const;
    void showPage(MainPage page);
    MainPage currentPage() const;
    WelcomePage* welcomePage() const { return welcome_; }

    // Tool-bar items 0..4: administrator, barman / waiter, kitchen, cash closing and reports, settings.
    QToolButton* toolBarItem(int item) const;
    void setToolBarItemEnabled(int item, bool enabled);
    void setCurrentToolBarItem(int item);  // marks the item without triggering it
    int currentToolBarItem() const;
    void setToolBarRolledUp(bool rolledUp);

    QLabel* statusPanel(int index) const;  // 1..3

    // Kiosk window state: frameless, covering the whole screen. The normal state gets back
    // the remembered geometry.
    void enterKioskState();
    void enterNormalState(const QRect& geometry);
    bool isKioskState() const { return kiosk_; }

    // Hooks of the owner. closeQuery decides whether the window may close; formClose runs once
    // when it does. Both run on the main thread inside closeEvent.
    std::function<bool()> closeQuery;
    std::function<void()> formClose;

  signals:
    void firstShown();                  // the first show of the window
    void toolBarItemClicked(int item);  // the user chose a tool-bar item

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildToolBar();
    void fitToolBarCaptions();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void buildPages();
    void buildStatusBar();

    QToolBar* toolBar_ = nullptr;
    QActionGroup* toolBarGroup_ = nullptr;
    std::array<QToolButton*, kToolBarItemCount> toolBarItems_{};
    bool fittingCaptions_ = false;
    QStackedWidget* pages_ = nullptr;
    WelcomePage* welcome_ = nullptr;
    std::array<QLabel*, 3> statusPanels_{};
    bool shownOnce_ = false;
    bool closed_ = false;
    bool kiosk_ = false;
};

}  // namespace qv
