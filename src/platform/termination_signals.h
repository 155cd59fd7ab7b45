#pragma once

#include <QObject>

class QSocketNotifier;

namespace qv {

// Turns SIGTERM and SIGINT into a Qt signal delivered on the main thread, so that the
// program closes through the same path as the window's close (data saved, log written).
// Only one instance may exist at a time.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

    // The last signal number received (0 before any).
    int lastSignal() const { return lastSignal_; }

signals:
    void terminationRequested(int signalNumber);

private:
    void onReadable();

    QSocketNotifier* notifier_ = nullptr;
    int lastSignal_ = 0;
};

}  // namespace qv
