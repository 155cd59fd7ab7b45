#pragma once

// Texts made for tests: strings of an exact length, to reach a field's limit.

#include <QString>

namespace qv::test {

// `seed` repeated and cut to exactly `length` code units.
inline QString TextOfLength(const QString& seed, int length) {
    QString text;
    while (text.size() < length) {
        text += seed;
    }
    return text.left(length);
}

}  // namespace qv::test
