/*
 * Holds a single column of captioned thumbnails, each fitted into a square of pictureSize_ pixels.
 * AddEntry appends its entry before it tries to load the picture, so entry indices follow the
 * order of the calls even when a picture fails. topIndex reads the entry under the list's top-left
 * corner, and setTopIndex scrolls an entry to the top.
 */
#include "ui/hall/picture_list.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>

namespace qv {

namespace {

// The side of the thumbnail square until setPictureSize is called.
constexpr int kDefaultPictureSize = 96;
// The gap between entries; topIndex probes one pixel inside it to land on the first shown entry.
constexpr int kEntrySpacing = 4;

}  // namespace

PictureList::PictureList(QWidget* parent) : QListWidget(parent) {
    setObjectName(QStringLiteral("PictureList"));
    setViewMode(QListView::IconMode);
    setFlow(QListView::TopToBottom);
    // TopToBottom flow without wrapping keeps every entry in one column, which is why the
    // horizontal scroll bar is switched off.
    setWrapping(false);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setSpacing(kEntrySpacing);
    setWordWrap(true);
    setPictureSize(kDefaultPictureSize);
}

void PictureList::setPictureSize(int size) {
    // A zero or negative size becomes 1, so the icon size stays valid.
    pictureSize_ = std::max(size, 1);
    setIconSize(QSize(pictureSize_, pictureSize_));
}

bool PictureList::AddEntry(const QString& caption, const QString& picturePath) {
    auto* entry = new QListWidgetItem(caption, this);
    entry->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The entry already exists at this point, so a missing file leaves it with its caption only.
    if (picturePath.isEmpty() || !QFileInfo(picturePath).isFile()) {
        return false;
    }
    QImageReader reader(picturePath);
    reader.setAutoTransform(true);
    // An invalid size means the header gave no dimensions; the image is then decoded at full size.
    // A 400x300 photo with size 96 is decoded at 96x72.
    const QSize full = reader.size();
    if (full.isValid()) {
        // Decoding at the thumbnail's size keeps large photos from filling the memory.
        reader.setScaledSize(full.scaled(pictureSize_, pictureSize_, Qt::KeepAspectRatio));
    }
    const QImage image = reader.read();
    if (image.isNull()) {
        return false;
    }
    entry->setIcon(QIcon(QPixmap::fromImage(image)));
    return true;
}

int PictureList::topIndex() const {
    const QModelIndex top = indexAt(QPoint(kEntrySpacing + 1, kEntrySpacing + 1));
    // When the probe point falls between entries, the result is 0 if the list has any entries and
    // -1 if it is empty.
    return top.isValid() ? top.row() : (count() > 0 ? 0 : -1);
}

void PictureList::setTopIndex(int index) {
    // item() gives null for an index out of range, and then nothing scrolls.
    if (QListWidgetItem* entry = item(index)) {
        scrollToItem(entry, QAbstractItemView::PositionAtTop);
    }
}

}  // namespace qv
