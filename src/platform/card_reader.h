#pragma once

#include <QString>
#include <array>
#include <optional>

namespace qv {

// The RFID card reader: an outside library with the entry
//     int UL_Request(unsigned char mode, unsigned char* buffer)
// that fills a 64-byte buffer (handed over full of blanks) with the card's identifier and
// answers 0 when a card was read. The library is loaded when the reader is created and unloaded
// when it is destroyed; when the library or its entry cannot be found, reading stays off and
// Reason() says why.
class CardReader {
  public:
    static constexpr int kBufferSize = 64;
    using Buffer = std::array<unsigned char, kBufferSize>;

    // `library` is a path, or a bare file name looked up in the program folder first and then
    // where the system keeps its libraries. A relative path counts from the program folder.
    CardReader(const QString& library, const QString& programFolder);
    ~CardReader();
    CardReader(const CardReader&) = delete;
    CardReader& operator=(const CardReader&) = delete;

    bool IsReady() const { return request_ != nullptr; }
    // Why reading is off (empty when it is on), for the log.
    const QString& Reason() const { return reason_; }
    // The file that was (or would have been) loaded.
    const QString& LibraryPath() const { return libraryPath_; }

    // Asks the reader for a card: the buffer when one was read, nothing otherwise.
    std::optional<Buffer> Request(unsigned char mode = 0) const;

  private:
    using RequestFunction = int (*)(unsigned char, unsigned char*);

    QString libraryPath_;
    QString reason_;
    void* handle_ = nullptr;
    RequestFunction request_ = nullptr;
};

}  // namespace qv
