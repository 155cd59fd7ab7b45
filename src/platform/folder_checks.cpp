#include "platform/folder_checks.h"

#include <sys/vfs.h>

#include <QTemporaryFile>

#include <array>
#include <cstdint>

namespace qv {

namespace {
// Magic numbers of the file systems whose data lives on another machine.
constexpr std::array<std::uint32_t, 11> kNetworkMagics = {
    0x6969,      // NFS
    0x517B,      // SMB
    0xFF534D42,  // CIFS
    0xFE534D42,  // SMB2
    0x5346414F,  // AFS
    0x6B414653,  // kAFS
    0x73757245,  // Coda
    0x564C,      // NCP
    0x01021997,  // 9P (v9fs)
    0x00C36400,  // Ceph
    0x013111A8,  // IBRIX
};
}  // namespace

bool IsOnNetworkFileSystem(const QString& folder) {
    struct statfs info {};
    const QByteArray native = folder.toLocal8Bit();
    if (::statfs(native.constData(), &info) != 0) {
        return false;
    }
    const auto type = static_cast<std::uint32_t>(info.f_type);
    for (const std::uint32_t magic : kNetworkMagics) {
        if (type == magic) {
            return true;
        }
    }
    return false;
}

QString NetworkFolderRefusalText() { return QStringLiteral("Запрещено запускать программу с сетевого ресурса."); }

bool IsFolderWritable(const QString& folder) {
    QTemporaryFile probe(folder + QStringLiteral("/.qv-write-probe-XXXXXX"));
    return probe.open();
}

}  // namespace qv
