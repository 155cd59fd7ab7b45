// Feeds arbitrary bytes to the order history reader, both as a whole file (through the codec) and
// as an uncompressed image. It must reject what it cannot read with an error text, and what it
// reads must survive being written and read again. AddressSanitizer watches every access.
#include <QByteArray>

#include <cstdint>

#include "files/lzss.h"
#include "files/order_history.h"
#include "fuzz_support.h"
#include "model/cash_state.h"

namespace {

using qv::fuzz::Check;

void ReadImage(const QByteArray& image) {
    qv::OrderHistoryParse parse = qv::ParseOrderHistoryImage(image);
    if (parse.status == qv::OrderHistoryImageStatus::Damaged) {
        Check(!parse.error.isEmpty() && parse.contents == nullptr);
        return;
    }
    if (parse.status != qv::OrderHistoryImageStatus::Read) {
        return;
    }
    // What was read is written again (strings cut as a save cuts them) and reads back to the same image.
    qv::CashState cash;
    qv::TakeOverHistoryContents(cash, *parse.contents);
    qv::PrepareOrderHistoryForSave(cash);
    const QByteArray rebuilt = qv::BuildOrderHistoryImage(cash);
    qv::OrderHistoryParse again = qv::ParseOrderHistoryImage(rebuilt);
    Check(again.status == qv::OrderHistoryImageStatus::Read);
    qv::CashState second;
    qv::TakeOverHistoryContents(second, *again.contents);
    Check(qv::BuildOrderHistoryImage(second) == rebuilt);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = qv::fuzz::InputBytes(data, size);
    const qv::LzssDecompressResult unpacked = qv::LzssDecompress(bytes);
    if (unpacked.ok()) {
        ReadImage(unpacked.data);
    } else {
        Check(!unpacked.error.isEmpty());
    }
    ReadImage(bytes);
    return 0;
}
