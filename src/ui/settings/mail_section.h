#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace qv {

class SettingsBinder;
class Terminal;

// The mail settings: the server, its port, the login and password, and the return address mail
// goes out from; and a test mail to a typed address, sent with the account as typed here, away
// from the window's thread, its outcome told to the person when it ends.
class MailSection : public QWidget {
    Q_OBJECT
  public:
    MailSection(Terminal& terminal, SettingsBinder& binder, QWidget* parent = nullptr);

  private:
    void SendTestMail();

    Terminal& terminal_;
    SettingsBinder& binder_;
    QLineEdit* recipient_ = nullptr;
    QPushButton* test_ = nullptr;
};

}  // namespace qv
