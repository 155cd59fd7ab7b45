#pragma once

// Whole-file rewrites that a crash or power cut cannot leave half done: the new content goes to a
// temporary file in the same folder, is flushed to the disk, and then replaces the old file by
// rename, after which the folder itself is flushed. At any moment the target holds either its
// old content or the new one, whole. A failure removes the temporary file and leaves the old one.

#include <QByteArrayView>
#include <QString>
#include <functional>

namespace qv {

// The steps of a rewrite, in order.
enum class AtomicWriteStep {
    CreateTemporary,  // create the temporary file beside the target
    Write,            // write the content into it
    Sync,             // flush it to the disk
    Rename,           // put it in place of the target
    SyncFolder,       // flush the folder, so that the rename itself survives a power cut
};

struct AtomicWriteOptions {
    // Readable and writable by the owner only (mode 0600), for files that hold passwords.
    // Otherwise the file is created as any new file is (0666 less the process umask).
    bool ownerOnly = false;
    // Called before each step; returning false makes that step fail as if the system refused it.
    // Lets tests interrupt a rewrite at any point; empty in normal use.
    std::function<bool(AtomicWriteStep)> beforeStep;
};

struct AtomicWriteResult {
    QString error;  // empty when the new content is in place
    bool ok() const { return error.isEmpty(); }
};

// Replaces the content of the file at `path` with `data`. The folder must exist.
AtomicWriteResult WriteFileAtomically(const QString& path, QByteArrayView data,
                                      const AtomicWriteOptions& options = {});

// The same for a file that another writer produces through its name: `write` is given the path of a
// new empty temporary file beside the target, fills it, and returns an error text (empty when it
// wrote the whole file). A failure of `write` removes the temporary file and leaves the old one.
AtomicWriteResult WriteFileAtomicallyThrough(
    const QString& path, const std::function<QString(const QString& temporaryPath)>& write,
    const AtomicWriteOptions& options = {});

// The prefix of the temporary files a rewrite of `path` creates beside it.
QString AtomicTemporaryPrefix(const QString& path);

// Removes the temporary files that a rewrite of a file in `folder` left behind when the program
// was cut off mid-write. Only safe while no other copy of the program works in the folder.
// Returns how many were removed.
int RemoveLeftoverTemporaries(const QString& folder);

}  // namespace qv
