// Feeds arbitrary bytes to the codec. As a stream: the decoder must reject it or restore exactly
// the declared number of bytes, without touching memory outside its buffers (AddressSanitizer
// watches). As data: whatever the compressor accepts must come back unchanged.
#include <QByteArray>
#include <QtEndian>

#include <cstdint>

#include "files/lzss.h"
#include "fuzz_support.h"

namespace {

using qv::fuzz::Check;

void DecodeAsStream(const QByteArray& stream) {
    const qv::LzssDecompressResult result = qv::LzssDecompress(stream);
    if (result.ok()) {
        Check(stream.size() >= 10);
        Check(static_cast<quint32>(result.data.size()) == qFromBigEndian<quint32>(stream.constData() + 4));
    } else {
        Check(result.data.isEmpty() && !result.error.isEmpty());
    }
}

// The first byte picks the level (0–5: the four levels and the fallback); the rest is the data.
void RoundTrip(const QByteArray& input) {
    if (input.isEmpty() || input.size() > 1024 * 1024) {
        return;
    }
    const int level = static_cast<std::uint8_t>(input.at(0)) % 6;
    const QByteArray data = input.mid(1);
    const qv::LzssCompressResult packed = qv::LzssCompress(data, level);
    if (!packed.ok()) {
        Check(packed.stream.isEmpty());
        return;
    }
    Check(packed.stream.size() < data.size());
    const qv::LzssDecompressResult back = qv::LzssDecompress(packed.stream);
    Check(back.ok() && back.data == data);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    // No copy: reads past the fuzzer's buffer are caught.
    const QByteArray input =
        QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    DecodeAsStream(input);
    RoundTrip(input);
    return 0;
}
