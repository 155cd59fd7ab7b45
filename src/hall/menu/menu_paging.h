#pragma once

// The paging of the menu lists on a touch screen: the page buttons of the type and dish lists,
// the page buttons of the picture strip, the small arrows that step through a list and wrap around,
// and when the page buttons are needed at all. Pure arithmetic over rows and pixels.

namespace qv {

// Which item of a list is selected and which is at the top.
struct ListPosition {
    int top = 0;
    int selected = 0;

    bool operator==(const ListPosition&) const = default;
};

// What a list on screen holds and how much of it fits.
struct ListGeometry {
    int count = 0;         // items in the list
    int clientHeight = 0;  // height of the visible rows, pixels
    int itemHeight = 0;    // height of one row, pixels
};

// Whole rows that fit on a page; at least 1, so a page button always moves.
int RowsPerPage(const ListGeometry& geometry);

// The rows do not all fit.
bool ListOverflows(const ListGeometry& geometry);

// Page up (`ButtonTipUp`, `ButtonBlUp`): when the list overflows and its top row is not the first,
// the row a page above the top (not above the first) becomes both the top and the selected row.
// Otherwise nothing moves.
ListPosition PageUp(const ListGeometry& geometry, const ListPosition& position);

// Page down (`ButtonTipDown`, `ButtonBlDown`): when the list overflows, the row a page below the
// top is selected and becomes the top; when that row lies past the end, the last row is selected
// and the top stays.
ListPosition PageDown(const ListGeometry& geometry, const ListPosition& position);

// The top entry of the picture strip after a page button: moved by the whole pictures that fit,
// kept within the strip. The selection does not change.
int PicturePageUp(int top, int count, int stripHeight, int pictureSize);
int PicturePageDown(int top, int count, int stripHeight, int pictureSize);

// The small arrows of a list: one row up or down, from the first to the last and from the last to
// the first. An empty list gives -1.
int StepUpWrapping(int selected, int count);
int StepDownWrapping(int selected, int count);

// The page buttons of a list are shown only with touch control on and when its entries do not fit
// below its caption: panel height - caption height < entries * item height.
bool PagingButtonsVisible(bool touchControl, int panelHeight, int captionHeight, int entries, int itemHeight);

}  // namespace qv
