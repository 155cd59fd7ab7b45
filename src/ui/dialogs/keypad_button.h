#pragma once

#include <QString>

class QPushButton;
class QWidget;

namespace qv {

inline constexpr int kKeypadKeyWidth = 88;  // big enough for a finger
inline constexpr int kKeypadKeyHeight = 64;
inline constexpr int kKeypadFontPoints = 20;

// A key of the on-screen keypads: big enough for a finger, in a large bold font, never taking the
// keyboard focus from the window's field.
QPushButton* MakeKeypadButton(const QString& text, const QString& name, QWidget* parent);

}  // namespace qv
