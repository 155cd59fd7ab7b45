#pragma once

// What the fuzz targets share: a failed check stops the run where libFuzzer reports it with the
// input, and the input comes as the byte array the readers take.

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace qv::fuzz {

inline void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

inline QByteArray InputBytes(const std::uint8_t* data, std::size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

}  // namespace qv::fuzz
