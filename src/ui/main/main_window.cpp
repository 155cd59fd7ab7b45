#include "ui/main/main_window.h"

namespace qv {

TAForm1::TAForm1(QWidget* parent) : QMainWindow(parent) { setObjectName(QStringLiteral("TAForm1")); }

}  // namespace qv
