#include "platform/card_reader.h"

#include <dlfcn.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>

namespace qv {

namespace {

// The buffer handed to the library is larger than the 64 bytes it may fill, so that a reader
// writing a little too far damages nothing of ours.
constexpr int kScratchSize = 256;

QString ResolveLibrary(const QString& library, const QString& programFolder) {
    if (QDir::isAbsolutePath(library)) {
        return library;
    }
    const QString inFolder = QDir(programFolder).filePath(library);
    if (library.contains(QLatin1Char('/')) || QFileInfo::exists(inFolder)) {
        return inFolder;
    }
    // A bare name that is not in the program folder is left to the system's library search.
    return library;
}

QString LastLoaderError() {
    const char* error = dlerror();
    return error != nullptr ? QString::fromLocal8Bit(error) : QStringLiteral("unknown error");
}

}  // namespace

CardReader::CardReader(const QString& library, const QString& programFolder) {
    if (library.trimmed().isEmpty()) {
        reason_ = QStringLiteral("no card reader library is configured");
        return;
    }
    libraryPath_ = ResolveLibrary(library.trimmed(), programFolder);
    dlerror();
    handle_ = dlopen(QFile::encodeName(libraryPath_).constData(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) {
        reason_ = QStringLiteral("card reader library %1 cannot be loaded: %2")
                      .arg(libraryPath_, LastLoaderError());
        return;
    }
    dlerror();
    void* const symbol = dlsym(handle_, "UL_Request");
    if (symbol == nullptr) {
        reason_ = QStringLiteral("UL_Request: symbol missing in card reader library %1").arg(libraryPath_);
        dlclose(handle_);
        handle_ = nullptr;
        return;
    }
    request_ = reinterpret_cast<RequestFunction>(symbol);
}

CardReader::~CardReader() {
    if (handle_ != nullptr) {
        dlclose(handle_);
    }
}

std::optional<CardReader::Buffer> CardReader::Request(unsigned char mode) const {
    if (request_ == nullptr) {
        return std::nullopt;
    }
    std::array<unsigned char, kScratchSize> scratch;
    scratch.fill(' ');
    if (request_(mode, scratch.data()) != 0) {
        return std::nullopt;
    }
    Buffer buffer;
    std::copy_n(scratch.begin(), kBufferSize, buffer.begin());
    return buffer;
}

}  // namespace qv
