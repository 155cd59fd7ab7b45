// Feeds arbitrary bytes to the data-file reader, both as a whole file (through the codec) and as
// an uncompressed image. It must reject what it cannot read with an error text, and what it
// reads must survive being written and read again. AddressSanitizer watches every access.
#include <QByteArray>

#include <cstdint>

#include "files/local_data_file.h"
#include "fuzz_support.h"
#include "model/terminal.h"

namespace {

using qv::fuzz::Check;

void ReadImage(const QByteArray& image) {
    const qv::LocalDataParse parse = qv::ParseLocalDataImage(image);
    if (parse.status == qv::LocalDataImageStatus::Damaged) {
        Check(!parse.error.isEmpty() && parse.contents == nullptr);
        return;
    }
    if (parse.status != qv::LocalDataImageStatus::Read) {
        return;
    }
    // What was read is written again and reads back to the same image.
    qv::Terminal terminal;
    Check(qv::ApplyLocalDataImage(terminal, image).status == qv::LocalDataImageStatus::Read);
    const QByteArray rebuilt = qv::BuildLocalDataImage(terminal);
    qv::Terminal again;
    Check(qv::ApplyLocalDataImage(again, rebuilt).status == qv::LocalDataImageStatus::Read);
    Check(qv::BuildLocalDataImage(again) == rebuilt);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = qv::fuzz::InputBytes(data, size);
    const qv::LocalDataUnpack unpacked = qv::UnpackLocalDataFile(bytes);
    if (unpacked.ok()) {
        ReadImage(unpacked.image);
    } else {
        Check(!unpacked.error.isEmpty());
    }
    ReadImage(bytes);
    return 0;
}
