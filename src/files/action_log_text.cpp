#include "files/action_log_text.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace qv {

namespace {

constexpr char kCodePage[] = "windows-1251";

// What the converter writes for a character the code page lacks.
constexpr char kConverterSubstitute = '\x1a';

qsizetype CountCodePoints(const QString& text) {
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i, ++count) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
        }
    }
    return count;
}

// The code page's bytes without the converter: ASCII as it is, everything else replaced. Only
// used by a Qt built without the code page.
QByteArray AsciiOnly(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text.at(i).unicode();
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
        }
        bytes.append(unit < 0x80 ? static_cast<char>(unit) : kLogTextReplacement);
    }
    return bytes;
}

}  // namespace

QByteArray EncodeLogText(const QString& text) {
    QStringEncoder encoder(kCodePage, QStringConverter::Flag::Stateless);
    if (!encoder.isValid()) {
        return AsciiOnly(text);
    }
    QByteArray bytes = encoder.encode(text);
    if (!encoder.hasError()) {
        return bytes;
    }
    // A character the code page lacks comes out as the substitute byte, one per character; it is
    // written as '?' instead, while a substitute character that was really in the text stays.
    if (bytes.size() == CountCodePoints(text)) {
        qsizetype unit = 0;
        for (char& byte : bytes) {
            const bool pair = text.at(unit).isHighSurrogate() && unit + 1 < text.size() &&
                              text.at(unit + 1).isLowSurrogate();
            if (byte == kConverterSubstitute && text.at(unit) != QChar(0x1a)) {
                byte = kLogTextReplacement;
            }
            unit += pair ? 2 : 1;
        }
    } else {
        bytes.replace(kConverterSubstitute, kLogTextReplacement);
    }
    return bytes;
}

QString DecodeLogText(QByteArrayView bytes) {
    QStringDecoder decoder(kCodePage, QStringConverter::Flag::Stateless);
    if (!decoder.isValid()) {
        return QString::fromLatin1(bytes);
    }
    return decoder.decode(bytes);
}

}  // namespace qv
