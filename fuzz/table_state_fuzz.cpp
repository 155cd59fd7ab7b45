// Feeds arbitrary bytes to the table-state reader, both as a whole "Stol.qv9" (through the codec,
// as the loader reads it) and as an uncompressed image. It must reject what it cannot read with an
// error text and hand over no records, and what it reads must survive being taken over by a
// terminal, written and read again. AddressSanitizer watches every access.
#include <QByteArray>

#include <cstdint>

#include "files/lzss.h"
#include "files/table_state.h"
#include "fuzz_support.h"
#include "model/terminal.h"

namespace {

using qv::fuzz::Check;

// The image a terminal writes after taking over what `image` holds; empty when it is not read.
QByteArray RewrittenImage(const QByteArray& image) {
    qv::TableStateParse parse = qv::ParseTableStateImage(image);
    if (parse.status != qv::TableStateImageStatus::Read) {
        return {};
    }
    qv::Terminal terminal;
    // The cash drawer is written only when it is kept across restarts.
    terminal.settings.CheckBox_HranKas = true;
    qv::ApplyTableStateContents(terminal, *parse.contents);
    return qv::BuildTableStateImage(terminal);
}

void ReadImage(const QByteArray& image) {
    const qv::TableStateParse parse = qv::ParseTableStateImage(image);
    switch (parse.status) {
        case qv::TableStateImageStatus::Damaged:
            Check(!parse.error.isEmpty() && parse.contents == nullptr);
            return;
        case qv::TableStateImageStatus::OtherVersion:
            Check(parse.contents == nullptr);
            return;
        case qv::TableStateImageStatus::Read:
            Check(parse.contents != nullptr && parse.error.isEmpty());
            // Tables and checks beyond those the board has are read past, not kept.
            Check(parse.contents->tables.size() <= static_cast<std::size_t>(qv::kTableCount));
            for (const qv::StoredTable& table : parse.contents->tables) {
                Check(table.checks.size() <= static_cast<std::size_t>(qv::kChecksPerTable));
            }
            break;
    }
    // What was read is written again and reads back to the same image.
    const QByteArray rebuilt = RewrittenImage(image);
    Check(!rebuilt.isEmpty());
    Check(RewrittenImage(rebuilt) == rebuilt);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = qv::fuzz::InputBytes(data, size);
    // The loader sets aside a file too short to hold the tables without unpacking it.
    if (bytes.size() > qv::kTableStateShortestFile) {
        const qv::LzssDecompressResult unpacked = qv::LzssDecompress(bytes);
        if (unpacked.ok()) {
            ReadImage(unpacked.data);
        } else {
            Check(!unpacked.error.isEmpty() && unpacked.data.isEmpty());
        }
    }
    ReadImage(bytes);
    return 0;
}
