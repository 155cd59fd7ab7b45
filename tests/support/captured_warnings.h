/*
 * Gathers the warning texts that Qt logs while an instance exists, so tests can count how often a
 * text appeared. The constructor registers the instance in a function-local static pointer and
 * installs a message handler; the destructor puts the previous handler back and clears the
 * pointer. The handler keeps only QtWarningMsg texts and does not pass any message on to the
 * previous handler. A mutex guards the texts because warnings can come from a writer thread while
 * the test thread calls Count, which matches substrings.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <algorithm>
#include <mutex>

namespace qv::test {

// Collects the warnings written while it exists (from any thread).
class CapturedWarnings {
  public:
    CapturedWarnings() {
        // The instance is registered before the handler is installed, so a message that arrives at
        // once already finds it.
        Current() = this;
        previous_ = qInstallMessageHandler(&CapturedWarnings::Handle);
    }
    ~CapturedWarnings() {
        // The handler is restored before the pointer is cleared, so the handler never runs against
        // a destroyed instance after this line.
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
    // This is mutable so that the const Count can lock it.
    mutable std::mutex mutex_;
    QStringList texts_;
};

}  // namespace qv::test
