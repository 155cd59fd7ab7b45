#include "files/packed_file.h"

#include <QFile>

namespace qv {

namespace {

// A local file larger than this is none of ours; it is written over rather than unpacked.
constexpr qint64 kLargestComparedFile = qint64{256} * 1024 * 1024;

// Whether the file at `path` holds `image`, packed.
bool FileHoldsImage(const QString& path, const QByteArray& image) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kLargestComparedFile) {
        return false;
    }
    const QByteArray content = file.readAll();
    if (content.isEmpty()) {
        return false;
    }
    const LzssDecompressResult stored = LzssDecompress(content);
    return stored.ok() && stored.data == image;
}

}  // namespace

PackedFileResult WritePackedFile(const QString& path, const QByteArray& image,
                                 const PackedFileOptions& options) {
    PackedFileResult result;
    // Unpacking the file to compare costs a small part of packing the image anew.
    if (options.skipWhenUnchanged && FileHoldsImage(path, image)) {
        result.outcome = PackedFileOutcome::Unchanged;
        return result;
    }
    LzssCompressResult packed = LzssCompress(image, kLzssFileLevel);
    if (!packed.ok() && options.storeUnpackable && packed.refusal != LzssRefusal::TooLarge) {
        packed = {LzssStoreLiterals(image, kLzssFileLevel), LzssRefusal::None};
    }
    if (!packed.ok()) {
        result.outcome = PackedFileOutcome::Refused;
        result.refusal = packed.refusal;
        result.error = LzssRefusalText(packed.refusal);
        return result;
    }
    const AtomicWriteResult written = WriteFileAtomically(path, packed.stream, options.write);
    if (!written.ok()) {
        result.outcome = PackedFileOutcome::WriteFailed;
        result.error = written.error;
        return result;
    }
    result.outcome = PackedFileOutcome::Written;
    return result;
}

}  // namespace qv
