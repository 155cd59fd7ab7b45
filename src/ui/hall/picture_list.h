#pragma once

#include <QListWidget>

namespace qv {

// The picture strip of the dish panel (`PictureList`): a vertical list of thumbnails of one size,
// each with an optional caption under it, with a top entry and a selected entry. Entry k stands for
// dish k of the shown dishes whether its picture could be loaded or not.
class PictureList : public QListWidget {
    Q_OBJECT
  public:
    explicit PictureList(QWidget* parent = nullptr);

    // The side of the square every thumbnail is fitted into.
    int pictureSize() const { return pictureSize_; }
    void setPictureSize(int size);

    // Adds an entry for a picture file and its caption. A file that does not exist or cannot be
    // read leaves the entry without a picture. Returns whether the picture was loaded.
    bool AddEntry(const QString& caption, const QString& picturePath);

    // The entry shown at the top, and scrolling so that an entry is at the top.
    int topIndex() const;
    void setTopIndex(int index);

  private:
    int pictureSize_ = 0;
};

}  // namespace qv
