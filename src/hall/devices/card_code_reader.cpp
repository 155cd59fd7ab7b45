/*
 * Reads a staff card code from a card reader. The device's reader is used when it is ready;
 * otherwise the class falls back to a reader of its own, built once from the configured library.
 * It yields nothing when neither reader is ready or nothing is read.
 */
#include "hall/devices/card_code_reader.h"

#include <utility>

#include "hall/access/access.h"
#include "model/settings.h"
#include "platform/card_reader.h"

namespace qv {

ReaderCardCodes::ReaderCardCodes(const Settings& settings, QString programFolder)
    : settings_(settings), programFolder_(std::move(programFolder)) {}

ReaderCardCodes::~ReaderCardCodes() = default;

const CardReader* ReaderCardCodes::Reader() {
    // The device reader is checked on every call, so it is used again as soon as it becomes ready.
    if (deviceReader_ != nullptr && deviceReader_->IsReady()) {
        return deviceReader_;
    }
    // The own reader is built only once. A failed load is not retried, which is why the warning
    // appears only once.
    if (!ownReader_) {
        ownReader_ = std::make_unique<CardReader>(settings_.CardReaderLibrary, programFolder_);
        if (!ownReader_->IsReady()) {
            // Cards can still be typed in; the reason goes to the log once.
            qWarning("Staff cards are typed in: %s", qPrintable(ownReader_->Reason()));
        }
    }
    return ownReader_->IsReady() ? ownReader_.get() : nullptr;
}

std::optional<QString> ReaderCardCodes::ReadCardCode() {
    const CardReader* reader = Reader();
    if (reader == nullptr) {
        return std::nullopt;
    }
    const std::optional<CardReader::Buffer> buffer = reader->Request(0);
    // No buffer from the reader means no code for this call.
    if (!buffer) {
        return std::nullopt;
    }
    return CardCodeFromReader(*buffer);
}

}  // namespace qv
