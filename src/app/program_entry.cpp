#include "app/program_entry.h"

#include <QApplication>

#include "ui/main/main_window.h"

namespace qv {

int RunProgram(int argc, char** argv) {
    QApplication app(argc, argv);
    TAForm1 window;
    window.show();
    return app.exec();
}

}  // namespace qv
