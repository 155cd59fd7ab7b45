#pragma once

// A terminal in a temporary program folder (the data-file fixture: prompts, fixed clock, Russian
// texts, a filled catalogue), with open orders on its tables, the table-state file read back, and
// the warnings the code under test writes to the log.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QStringList>
#include <mutex>

#include "files/local_data_fixture.h"
#include "files/lzss.h"
#include "files/table_state.h"
#include "files/table_state_fixture.h"

namespace qv::test {

// Collects the warnings written while it exists (from any thread).
class CapturedWarnings {
  public:
    CapturedWarnings() {
        Current() = this;
        previous_ = qInstallMessageHandler(&CapturedWarnings::Handle);
    }
    ~CapturedWarnings() {
        qInstallMessageHandler(previous_);
        Current() = nullptr;
    }
    CapturedWarnings(const CapturedWarnings&) = delete;
    CapturedWarnings& operator=(const CapturedWarnings&) = delete;

    // How many warnings contain `text`.
    int Count(const QString& text) const {
        const std::lock_guard lock(mutex_);
        return static_cast<int>(std::count_if(texts_.begin(), texts_.end(),
                                              [&text](const QString& one) { return one.contains(text); }));
    }

  private:
    static CapturedWarnings*& Current() {
        static CapturedWarnings* current = nullptr;
        return current;
    }
    static void Handle(QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (CapturedWarnings* self = Current(); self != nullptr && type == QtWarningMsg) {
            const std::lock_guard lock(self->mutex_);
            self->texts_ << text;
        }
    }

    QtMessageHandler previous_ = nullptr;
    mutable std::mutex mutex_;
    QStringList texts_;
};

class StorageFixture : public LocalDataFixture {
  protected:
    QString StatePath() const {
        return Folder() + QLatin1Char('/') + QString::fromLatin1(kTableStateFileName);
    }

    // The image held by the table-state file now; empty when there is none.
    QByteArray StateImage() const { return LzssDecompress(ReadFile(StatePath())).data; }

    // Check `check` of table `table` gets number `number` and `lines` distinct lines.
    static void AddOrder(Terminal& terminal, int table, int check, int lines, Integer number) {
        AListStol& order = *terminal.hall.TableList[table]->PLStol[check];
        order.Naim_OB = QStringLiteral("Ольга");
        order.NChek = number;
        order.Klient = 2;
        for (int n = 0; n < lines; ++n) {
            order.PLStol.push_back(DistinctOrderLine(n));
        }
    }

    static int LineCount(const Terminal& terminal) { return OrderLineCount(terminal); }
};

}  // namespace qv::test
