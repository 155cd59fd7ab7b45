#include "app/window_placement.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include "model/terminal.h"
#include "ui/main/main_window.h"

namespace qv {

namespace {

// The normal window's place and size go into the settings that the data file keeps.
void RememberWindowGeometry(Terminal& terminal, const QRect& geometry) {
    Settings& s = terminal.settings;
    if (!geometry.isValid()) {
        return;
    }
    if (s.WindowLeft != geometry.left() || s.WindowTop != geometry.top() ||
        s.WindowWidth != geometry.width() || s.WindowHeight != geometry.height()) {
        s.WindowLeft = geometry.left();
        s.WindowTop = geometry.top();
        s.WindowWidth = geometry.width();
        s.WindowHeight = geometry.height();
        terminal.MarkDataChanged();
    }
}

}  // namespace

void EnterKioskState(Terminal& terminal, TAForm1& window) {
    const QScreen* screen = window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
    const QRect screenRect = screen != nullptr ? screen->geometry() : QRect();
    const QRect current = window.geometry();
    if (!screenRect.isValid() || current != screenRect) {
        // Remember the normal window to come back to.
        RememberWindowGeometry(terminal, current);
    }
    window.enterKioskState();
}

void RememberNormalWindow(Terminal& terminal, const TAForm1& window) {
    // The kiosk state keeps the normal window it remembered on entering it.
    if (window.isKioskState()) {
        return;
    }
    // A maximised window comes back maximised by the person; its normal size is what is kept.
    const bool normal = !window.isMaximized() && !window.isFullScreen() && !window.isMinimized();
    RememberWindowGeometry(terminal, normal ? window.geometry() : window.normalGeometry());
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
