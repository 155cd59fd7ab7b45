#include "app/window_placement.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include "model/terminal.h"
#include "ui/main/main_window.h"

namespace qv {

void EnterKioskState(Terminal& terminal, TAForm1& window) {
    Settings& s = terminal.settings;
    const QScreen* screen = window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
    const QRect screenRect = screen != nullptr ? screen->geometry() : QRect();
    const QRect current = window.geometry();
    if (!screenRect.isValid() || current != screenRect) {
        // Remember the normal window to come back to.
        if (s.WindowLeft != current.left() || s.WindowTop != current.top() ||
            s.WindowWidth != current.width() || s.WindowHeight != current.height()) {
            s.WindowLeft = current.left();
            s.WindowTop = current.top();
            s.WindowWidth = current.width();
            s.WindowHeight = current.height();
            terminal.MarkDataChanged();
        }
    }
    window.enterKioskState();
}

void EnterNormalState(const Terminal& terminal, TAForm1& window) {
    const Settings& s = terminal.settings;
    window.enterNormalState(QRect(s.WindowLeft, s.WindowTop, s.WindowWidth, s.WindowHeight));
}

void ApplyCursorSetting(const Terminal& terminal, bool& hidden) {
    const Settings& s = terminal.settings;
    const bool hide = s.CheckBox_IspSensor && !s.CheckBox_Kursor;
    if (hide == hidden) {
        return;
    }
    if (hide) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
    } else {
        QGuiApplication::restoreOverrideCursor();
    }
    hidden = hide;
}

}  // namespace qv
