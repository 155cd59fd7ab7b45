// Feeds arbitrary bytes to the action-log reader as the content of "log.qv9". It must read the
// records before the first unreadable byte and say what stopped it, never read past the end, and
// the records it read must survive being written again (as the trim rewrites the log) and read
// again to the same records. AddressSanitizer watches every access.
#include <QByteArray>

#include <bit>
#include <cstdint>

#include "files/action_log.h"
#include "files/action_log_text.h"
#include "fuzz_support.h"

namespace {

using qv::fuzz::Check;

bool SameRecord(const qv::ActionLogRecord& a, const qv::ActionLogRecord& b) {
    return std::bit_cast<std::uint64_t>(a.time) == std::bit_cast<std::uint64_t>(b.time) && a.code == b.code &&
           a.text == b.text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = qv::fuzz::InputBytes(data, size);
    const qv::ActionLogParse parse = qv::ParseActionLog(bytes);

    // Whatever stops the reader is named, and only then is anything left unread.
    Check(parse.readBytes >= 0 && parse.readBytes <= bytes.size());
    Check((parse.tail == qv::ActionLogTail::None) == (parse.readBytes == bytes.size()));
    Check((parse.tail == qv::ActionLogTail::None) == parse.problem.isEmpty());
    // A torn record is one an append cut short: it can only be the last one.
    if (parse.tail == qv::ActionLogTail::Torn) {
        Check(bytes.size() - parse.readBytes < qv::kActionLogHeaderBytes + qv::kActionLogTextLimit + 1);
    }

    // The records read, written again, read back whole and the same.
    QByteArray rebuilt;
    for (const qv::ActionLogRecord& record : parse.records) {
        Check(record.text.size() <= qv::kActionLogTextLimit);
        rebuilt += qv::BuildActionLogRecord(record);
        // Every stored text reads as characters that are written back as the same bytes.
        Check(qv::EncodeLogText(qv::DecodeLogText(record.text)) == record.text);
    }
    Check(rebuilt.size() <= parse.readBytes);
    const qv::ActionLogParse again = qv::ParseActionLog(rebuilt);
    Check(again.tail == qv::ActionLogTail::None && again.readBytes == rebuilt.size());
    Check(again.records.size() == parse.records.size());
    for (std::size_t k = 0; k < parse.records.size(); ++k) {
        Check(SameRecord(again.records[k], parse.records[k]));
    }
    return 0;
}
