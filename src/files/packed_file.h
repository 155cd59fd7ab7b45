#pragma once

// Writing an uncompressed image as a local file: packed with the LZSS codec at the files' level and
// put in place atomically (files/atomic_file.h). Only the bytes and the path are touched, so a
// write may run on any thread.

#include <QByteArray>
#include <QString>

#include "files/atomic_file.h"
#include "files/lzss.h"

namespace qv {

struct PackedFileOptions {
    // Compare with what the file holds, unpacked, and leave it alone when that is the image already.
    bool skipWhenUnchanged = false;
    // An image the codec declines because it is short or does not shrink is still written, as a
    // stream of literals (LzssStoreLiterals), instead of being refused.
    bool storeUnpackable = false;
    AtomicWriteOptions write;
};

enum class PackedFileOutcome {
    Written,    // the file now holds the image
    Unchanged,  // the file already held exactly this image and was left alone
    Refused,    // the codec declined to pack the image (`refusal`) and it was not stored; nothing was written
    WriteFailed,  // the rewrite failed (`error`); the old file stays
};

struct PackedFileResult {
    PackedFileOutcome outcome = PackedFileOutcome::WriteFailed;
    LzssRefusal refusal = LzssRefusal::None;
    QString error;  // what went wrong, for the log; empty when the file holds the image

    bool ok() const {
        return outcome == PackedFileOutcome::Written || outcome == PackedFileOutcome::Unchanged;
    }
};

PackedFileResult WritePackedFile(const QString& path, const QByteArray& image,
                                 const PackedFileOptions& options = {});

}  // namespace qv
