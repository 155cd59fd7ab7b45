#pragma once

#include <QMainWindow>

namespace qv {

// The main window: every screen is a page of a tab-less stack behind the tool bar.
class TAForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TAForm1(QWidget* parent = nullptr);
};

}  // namespace qv
