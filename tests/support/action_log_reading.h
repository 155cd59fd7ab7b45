#pragma once

// Reading back a terminal's action log in tests: its records, or just their codes.

#include <gtest/gtest.h>

#include <QString>
#include <vector>

#include "files/action_log.h"
#include "support/files.h"

namespace qv::test {

// The records of the log at `path` (none when there is no log); the test fails when any part of
// the log cannot be read.
inline std::vector<ActionLogRecord> ReadActionLogRecords(const QString& path) {
    const ActionLogParse parse = ParseActionLog(ReadFileBytes(path));
    EXPECT_EQ(parse.tail, ActionLogTail::None) << path.toStdString() << ": " << parse.problem.toStdString();
    return parse.records;
}

inline std::vector<int> ActionLogCodes(const QString& path) {
    std::vector<int> codes;
    for (const ActionLogRecord& record : ReadActionLogRecords(path)) {
        codes.push_back(record.code);
    }
    return codes;
}

}  // namespace qv::test
