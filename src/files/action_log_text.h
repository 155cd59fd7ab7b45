#pragma once

// The texts of the action log are stored in the Windows-1251 code page, one byte per character.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace qv {

// The character written in place of one the code page does not have.
inline constexpr char kLogTextReplacement = '?';

// The text in Windows-1251. Every character outside the code page (a CJK character, an emoji, a
// lone surrogate) becomes one '?'.
QByteArray EncodeLogText(const QString& text);

// Windows-1251 bytes as text. Every byte reads as a character: the one the code page leaves unused
// (0x98) as U+0098, which is written back as the same byte.
QString DecodeLogText(QByteArrayView bytes);

}  // namespace qv
