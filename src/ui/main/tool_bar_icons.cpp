/*
 * Draws the work-mode icons in code. The item index selects a tile of symbol and colour, which is
 * painted as a white symbol on a rounded square at four sizes into one QIcon, and the icon picks
 * the nearest size when shown.
 */
#include "ui/main/tool_bar_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <array>

namespace qv {

namespace {
struct Tile {
    char16_t symbol;
    QRgb colour;
};
// Administrator (a list), hall (a cup), kitchen (steam), cash (a coin), settings (a gear).
constexpr std::array<Tile, 5> kTiles = {{
    {u'\u2630', 0xff5b6b8c},
    {u'\u2615', 0xff2e7d5b},
    {u'\u2668', 0xffc0622b},
    {u'\u20BD', 0xffb08a1e},
    {u'\u2699', 0xff56606b},
}};

QPixmap DrawTile(const Tile& tile, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // The square is inset one pixel, with a corner radius of a fifth of the size, e.g. 7.2 at 36
    // pixels.
    path.addRoundedRect(QRectF(1, 1, size - 2, size - 2), size / 5.0, size / 5.0);
    painter.fillPath(path, QColor::fromRgba(tile.colour));
    QFont font = painter.font();
    font.setPixelSize(size * 2 / 3);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter, QString(QChar(tile.symbol)));
    return pixmap;
}
}  // namespace

QIcon WorkModeIcon(int item) {
    QIcon icon;
    // An index outside the five tiles gives an empty icon.
    if (item < 0 || item >= static_cast<int>(kTiles.size())) {
        return icon;
    }
    for (const int size : {24, 36, 48, 64}) {
        icon.addPixmap(DrawTile(kTiles[item], size));
    }
    return icon;
}

}  // namespace qv
