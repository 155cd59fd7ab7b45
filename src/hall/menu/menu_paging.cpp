/*
 * Pure integer arithmetic for paging and stepping through menu lists and the picture strip. Row
 * pages come from ListGeometry: RowsPerPage gives the whole rows per page, never fewer than 1, and
 * ListOverflows gates both page moves, which return a new ListPosition. Picture paging moves a top
 * index by the whole pictures that fit and clamps it into the strip. Products are widened to long
 * long so that large counts and heights cannot overflow the comparisons.
 */
#include "hall/menu/menu_paging.h"

#include <algorithm>

namespace qv {

namespace {

// A zero or negative picture size, or a strip shorter than one picture, still moves by one; e.g.
// strip 250 with pictures of 100 gives 2.
int WholePictures(int stripHeight, int pictureSize) {
    return pictureSize > 0 ? std::max(stripHeight / pictureSize, 1) : 1;
}

}  // namespace

int RowsPerPage(const ListGeometry& geometry) {
    if (geometry.itemHeight <= 0) {
        return 1;
    }
    return std::max(geometry.clientHeight / geometry.itemHeight, 1);
}

bool ListOverflows(const ListGeometry& geometry) {
    return static_cast<long long>(geometry.clientHeight) <
           static_cast<long long>(geometry.count) * geometry.itemHeight;
}

ListPosition PageUp(const ListGeometry& geometry, const ListPosition& position) {
    if (!ListOverflows(geometry) || position.top <= 0) {
        return position;
    }
    // E.g. top 3 with 5 rows a page gives max(-2, 0) = 0, so both the top and the selection land
    // on the first row.
    const int top = std::max(position.top - RowsPerPage(geometry), 0);
    return {top, top};
}

ListPosition PageDown(const ListGeometry& geometry, const ListPosition& position) {
    if (!ListOverflows(geometry) || geometry.count <= 0) {
        return position;
    }
    const int target = position.top + RowsPerPage(geometry);
    // E.g. 12 items, top 8 and 5 rows a page: the target 13 lies past item 11, so the selection
    // goes to 11 and the top stays 8.
    if (target > geometry.count - 1) {
        return {position.top, geometry.count - 1};
    }
    return {target, target};
}

int PicturePageUp(int top, int count, int stripHeight, int pictureSize) {
    if (count <= 0) {
        return 0;
    }
    return std::clamp(top - WholePictures(stripHeight, pictureSize), 0, count - 1);
}

int PicturePageDown(int top, int count, int stripHeight, int pictureSize) {
    if (count <= 0) {
        return 0;
    }
    return std::clamp(top + WholePictures(stripHeight, pictureSize), 0, count - 1);
}

int StepUpWrapping(int selected, int count) {
    if (count <= 0) {
        return -1;
    }
    // An out-of-range selection, such as -1 for none, starts from the last item on the way up, as
    // does the first item.
    return selected <= 0 || selected >= count ? count - 1 : selected - 1;
}

int StepDownWrapping(int selected, int count) {
    if (count <= 0) {
        return -1;
    }
    // Likewise, a selection of -1 or one at or past the last item moves to the first item on the
    // way down.
    return selected < 0 || selected >= count - 1 ? 0 : selected + 1;
}

bool PagingButtonsVisible(bool touchControl, int panelHeight, int captionHeight, int entries,
                          int itemHeight) {
    return touchControl &&
           static_cast<long long>(panelHeight) - captionHeight < static_cast<long long>(entries) * itemHeight;
}

}  // namespace qv
