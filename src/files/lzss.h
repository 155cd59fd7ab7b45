#pragma once

// The LZSS codec every local file is compressed with (settings and catalogue, table state,
// order history). A stream is a bit stream written most significant bit first: the mark "LZSS",
// the uncompressed size (32 bits), the window bits and the length bits (8 bits each), then tokens
// until the size is reached — a 0 bit and a literal byte, or a 1 bit, (distance − minimum match)
// in window bits and (length − minimum match) in length bits.
//
// The compressor's output is fixed to the bit: the same image at the same level gives the same
// bytes, so files written here and by any other writer of this format agree byte for byte.

#include <QByteArray>
#include <QString>

namespace qv {

// The level all local files are written with: a 14-bit window, chains of up to 128 entries.
inline constexpr int kLzssFileLevel = 4;

// Largest image the codec packs or unpacks. Real images are a few megabytes at most, so a
// stream declaring more than this is damaged, and refusing it keeps a hostile header from
// making us allocate gigabytes.
inline constexpr qsizetype kLzssMaxDataSize = qsizetype{512} * 1024 * 1024;

// Why the compressor declined to produce a stream. The caller then writes nothing.
enum class LzssRefusal {
    None,
    TooShort,         // fewer than 32 bytes
    NotCompressible,  // the output reached the input size minus 16 bytes
    TooLarge,         // above kLzssMaxDataSize
};

struct LzssCompressResult {
    QByteArray stream;  // the compressed bytes; empty when refused
    LzssRefusal refusal = LzssRefusal::None;

    bool ok() const { return refusal == LzssRefusal::None; }
};

struct LzssDecompressResult {
    QByteArray data;  // the restored image; empty on error
    QString error;    // why the stream was rejected; empty on success

    bool ok() const { return error.isEmpty(); }
};

// Compresses a whole image. Levels 1–4 choose the window and chain limit (1: 13 bits, 8;
// 2: 13 bits, 16; 3: 14 bits, 32; 4: 14 bits, 128); any other level uses a 10-bit window and
// chains of 2.
LzssCompressResult LzssCompress(const QByteArray& data, int level);

// A stream that restores `data` from literal tokens alone, with the window of `level`: for an
// image the compressor declines because it is short or does not shrink, which every reader of
// the format still takes, at one extra bit per byte. Empty above kLzssMaxDataSize.
QByteArray LzssStoreLiterals(const QByteArray& data, int level);

// Restores an image. The stream is untrusted: a damaged or hostile one yields an error text,
// never a read past the input or a write past the declared size. Bytes after the last token
// are ignored.
LzssDecompressResult LzssDecompress(const QByteArray& stream);

// A one-line English description of a refusal, for logs and the command-line tool.
QString LzssRefusalText(LzssRefusal refusal);

}  // namespace qv
