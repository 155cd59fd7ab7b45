#pragma once

// The RFID reader as a service of the terminal: the code of the card lying on the reader now.
// The reader library is the device set's when one is loaded, else it is loaded from the
// `CardReaderLibrary` setting the first time a card is asked for; a library that cannot be loaded
// leaves the code to be typed and says why in the log, once.

#include <QString>
#include <memory>
#include <optional>

#include "model/services.h"

namespace qv {

class CardReader;
struct Settings;

class ReaderCardCodes final : public CardCodeReader {
  public:
    // `settings` name the library (`CardReaderLibrary`); they must outlive the reader.
    ReaderCardCodes(const Settings& settings, QString programFolder);
    ~ReaderCardCodes() override;

    // The reader of the device set, used while it is ready; null goes back to the own one.
    void UseDeviceReader(const CardReader* reader) { deviceReader_ = reader; }

    std::optional<QString> ReadCardCode() override;

  private:
    const CardReader* Reader();

    const Settings& settings_;
    QString programFolder_;
    const CardReader* deviceReader_ = nullptr;
    std::unique_ptr<CardReader> ownReader_;
};

}  // namespace qv
