#pragma once

#include <QString>

namespace qv {

// True when the folder lies on a network file system (NFS, SMB/CIFS, AFS, Coda, NCP, 9P,
// Ceph, ...). The program refuses to run from such a folder: its files are rewritten
// often and several terminals must never share one folder over the network.
bool IsOnNetworkFileSystem(const QString& folder);

// The refusal shown for a network folder.
QString NetworkFolderRefusalText();

// True when files can be created in the folder (probed with a temporary file).
bool IsFolderWritable(const QString& folder);

}  // namespace qv
