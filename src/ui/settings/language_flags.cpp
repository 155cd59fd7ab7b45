/*
 * Draws small flag icons for the language selector by hand with QPainter, so no image files are
 * needed. LanguageFlag checks the index, prepares a transparent 48 by 32 pixmap, lets DrawFlag
 * paint the picture for that index, and then frames it. The drawing helpers share that fixed size
 * through kWidth and kHeight and combine stripes, crescents, stars and crosses. Each flag is
 * painted in layers, with later fills covering earlier ones, so the order of calls inside a flag
 * decides what shows.
 */
#include "ui/settings/language_flags.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>
#include <initializer_list>

namespace qv {

namespace {

constexpr int kWidth = 48;
constexpr int kHeight = 32;

// Equal horizontal stripes, top first.
void HorizontalStripes(QPainter& p, std::initializer_list<QColor> colours) {
    // With three colours, each stripe is 32/3, about 10.67 pixels high.
    const double height = static_cast<double>(kHeight) / static_cast<double>(colours.size());
    double top = 0;
    for (const QColor& colour : colours) {
        // Each stripe is drawn half a pixel taller than its share so neighbouring antialiased
        // edges overlap and leave no seam. The next stripe covers the overlap, and the last one is
        // clipped at the bottom.
        p.fillRect(QRectF(0, top, kWidth, height + 0.5), colour);
        top += height;
    }
}

// Equal vertical stripes, hoist first.
void VerticalStripes(QPainter& p, std::initializer_list<QColor> colours) {
    const double width = static_cast<double>(kWidth) / static_cast<double>(colours.size());
    double left = 0;
    for (const QColor& colour : colours) {
        // Uses the same half-pixel overlap as the horizontal stripes, here across widths of 16
        // pixels for three colours.
        p.fillRect(QRectF(left, 0, width + 0.5, kHeight), colour);
        left += width;
    }
}

// A crescent opening to the right, made of two circles.
void Crescent(QPainter& p, QPointF centre, double radius, const QColor& colour, const QColor& background) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(centre, radius, radius);
    p.setBrush(background);
    // A disc in the background colour, shifted right by 0.3 of the radius and 0.8 as large, cuts
    // the inner part away. It covers rather than removes, so it must match whatever lies behind
    // the crescent.
    p.drawEllipse(centre + QPointF(radius * 0.3, 0), radius * 0.8, radius * 0.8);
}

void Star(QPainter& p, QPointF centre, double radius, int points, const QColor& colour) {
    QPainterPath star;
    // Alternates outer and inner points, 2 × points vertices in all, with the inner ones at 0.45
    // of the radius.
    for (int i = 0; i < points * 2; ++i) {
        const double r = i % 2 == 0 ? radius : radius * 0.45;
        // Starts straight up (−π/2) and steps π/points, so a five-pointed star turns 36 degrees
        // per vertex and its first tip points upward.
        const double angle = -M_PI / 2 + i * M_PI / points;
        const QPointF at = centre + QPointF(r * std::cos(angle), r * std::sin(angle));
        // The first vertex starts the path; every later one extends it.
        i == 0 ? star.moveTo(at) : star.lineTo(at);
    }
    star.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(star);
}

void Cross(QPainter& p, QPointF centre, double arm, double thickness, const QColor& colour) {
    // Draws two bars crossing at centre, each reaching arm from it and thickness wide. Callers
    // that pass kWidth as the arm get bars that run past the edges and are clipped.
    p.fillRect(QRectF(centre.x() - arm, centre.y() - thickness / 2, arm * 2, thickness), colour);
    p.fillRect(QRectF(centre.x() - thickness / 2, centre.y() - arm, thickness, arm * 2), colour);
}

void UnitedKingdom(QPainter& p) {
    const QColor blue(1, 33, 105), red(200, 16, 46);
    p.fillRect(QRect(0, 0, kWidth, kHeight), blue);
    // White diagonals 7 wide go down first, then red ones 2.5 wide on top, so the white shows as a
    // border around the red.
    for (const auto& [width, colour] : {std::pair{7.0, QColor(Qt::white)}, std::pair{2.5, red}}) {
        p.setPen(QPen(colour, width));
        p.drawLine(0, 0, kWidth, kHeight);
        p.drawLine(0, kHeight, kWidth, 0);
    }
    // The white cross 10 wide goes down before the red one 6 wide, leaving a 2-pixel white edge on
    // each side.
    Cross(p, QPointF(kWidth / 2.0, kHeight / 2.0), kWidth, 10, Qt::white);
    Cross(p, QPointF(kWidth / 2.0, kHeight / 2.0), kWidth, 6, red);
}

void Uzbekistan(QPainter& p) {
    const QColor blue(0, 153, 181), green(30, 181, 58), red(206, 17, 38);
    HorizontalStripes(p, {blue, Qt::white, green});
    // Thin red lines, 1.5 high, at the two stripe borders; the first starts one pixel above a
    // third of the height.
    p.fillRect(QRectF(0, kHeight / 3.0 - 1, kWidth, 1.5), red);
    p.fillRect(QRectF(0, kHeight * 2 / 3.0, kWidth, 1.5), red);
    Crescent(p, QPointF(7, 5.3), 3.8, Qt::white, blue);
    // Two rows of three stars, 4.5 pixels apart, to the right of the crescent.
    for (int i = 0; i < 3; ++i) {
        Star(p, QPointF(15 + i * 4.5, 3.5), 1.3, 5, Qt::white);
        Star(p, QPointF(15 + i * 4.5, 7.5), 1.3, 5, Qt::white);
    }
}

void Belarus(QPainter& p) {
    const QColor red(200, 49, 62), green(77, 153, 82);
    // kHeight * 2 / 3 uses integer division: 64/3 gives 21. The green band takes the remaining 11
    // rows, so the two bands meet without a gap.
    p.fillRect(QRect(0, 0, kWidth, kHeight * 2 / 3), red);
    p.fillRect(QRect(0, kHeight * 2 / 3, kWidth, kHeight - kHeight * 2 / 3), green);
    p.fillRect(QRect(0, 0, 7, kHeight), Qt::white);
    p.setPen(Qt::NoPen);
    p.setBrush(red);
    // Diamonds sit at y = 2, 9, 16, 23 and 30 along the white band; the last one runs past the
    // bottom and is clipped.
    for (int y = 2; y < kHeight; y += 7) {
        p.drawPolygon(
            QPolygonF({QPointF(3.5, y), QPointF(6, y + 2.5), QPointF(3.5, y + 5), QPointF(1, y + 2.5)}));
    }
}

void Mongolia(QPainter& p) {
    const QColor red(196, 39, 45), blue(1, 94, 168), gold(249, 207, 2);
    VerticalStripes(p, {red, blue, red});
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawEllipse(QPointF(8, 8), 2.5, 2.5);
    p.drawEllipse(QPointF(8, 14), 3, 3);
    p.fillRect(QRectF(4.5, 18.5, 7, 1.5), gold);
    p.fillRect(QRectF(4.5, 21, 7, 6), gold);
    p.fillRect(QRectF(2.5, 11, 1.5, 17), gold);
    p.fillRect(QRectF(12, 11, 1.5, 17), gold);
}

void Kazakhstan(QPainter& p) {
    const QColor blue(0, 175, 202), gold(254, 197, 0);
    p.fillRect(QRect(0, 0, kWidth, kHeight), blue);
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawEllipse(QPointF(26, 13), 6, 6);
    // Sixteen small dots every π/8 (22.5 degrees) on a ring of radius 8.5 around the central disc.
    for (int i = 0; i < 16; ++i) {
        const double angle = i * M_PI / 8;
        p.drawEllipse(QPointF(26 + 8.5 * std::cos(angle), 13 + 8.5 * std::sin(angle)), 1, 1);
    }
    p.drawPolygon(QPolygonF({QPointF(16, 24), QPointF(26, 21), QPointF(36, 24), QPointF(26, 26)}));
    // Small squares every 5 pixels down the hoist, at y = 2, 7, …, 27; the 3-pixel square at 27
    // still fits.
    for (int y = 2; y < kHeight; y += 5) {
        p.drawRect(QRectF(2.5, y, 3, 3));
    }
}

void Azerbaijan(QPainter& p) {
    const QColor blue(0, 181, 226), red(239, 51, 64), green(80, 158, 47);
    HorizontalStripes(p, {blue, red, green});
    // The crescent's hollow is painted red, the colour of the middle stripe it sits on.
    Crescent(p, QPointF(22, 16), 4.2, Qt::white, red);
    // An eight-pointed star to the right of the crescent, partly within its opening.
    Star(p, QPointF(28, 16), 2.2, 8, Qt::white);
}

void Georgia(QPainter& p) {
    const QColor red(255, 0, 0);
    p.fillRect(QRect(0, 0, kWidth, kHeight), Qt::white);
    // One cross spans the whole field, and four small crosses sit one in each quarter.
    Cross(p, QPointF(kWidth / 2.0, kHeight / 2.0), kWidth, 5, red);
    for (const QPointF centre : {QPointF(11, 7.5), QPointF(37, 7.5), QPointF(11, 24.5), QPointF(37, 24.5)}) {
        Cross(p, centre, 3.5, 2, red);
    }
}

void DrawFlag(QPainter& p, int languageIndex) {
    // Indices 0, 4, 6, 7 and 8 are plain stripe flags drawn inline; the others have their own
    // functions. An index outside 0 to 11 draws nothing, though LanguageFlag already turns those
    // away.
    switch (languageIndex) {
        case 0:
            HorizontalStripes(p, {Qt::white, QColor(0, 57, 166), QColor(213, 43, 30)});
            break;
        case 1:
            UnitedKingdom(p);
            break;
        case 2:
            Uzbekistan(p);
            break;
        case 3:
            Belarus(p);
            break;
        case 4:
            HorizontalStripes(p, {QColor(0, 87, 183), QColor(255, 215, 0)});
            break;
        case 5:
            Mongolia(p);
            break;
        case 6:
            HorizontalStripes(p, {Qt::white, QColor(220, 20, 60)});
            break;
        case 7:
            HorizontalStripes(p, {QColor(217, 0, 18), QColor(0, 51, 160), QColor(242, 168, 0)});
            break;
        case 8:
            HorizontalStripes(p, {Qt::white, QColor(0, 150, 110), QColor(214, 38, 18)});
            break;
        case 9:
            Kazakhstan(p);
            break;
        case 10:
            Azerbaijan(p);
            break;
        case 11:
            Georgia(p);
            break;
        default:
            break;
    }
}

}  // namespace

QIcon LanguageFlag(int languageIndex) {
    // This range must match the cases of DrawFlag. An index outside it returns a null icon rather
    // than an empty frame.
    if (languageIndex < 0 || languageIndex > 11) {
        return {};
    }
    QPixmap flag(kWidth, kHeight);
    // Filled transparent first because a new QPixmap holds undefined pixels.
    flag.fill(Qt::transparent);
    {
        QPainter p(&flag);
        p.setRenderHint(QPainter::Antialiasing);
        DrawFlag(p, languageIndex);
        // Antialiasing is turned off for the frame so the one-pixel outline lands on whole pixels
        // rather than spreading over two.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QColor(0, 0, 0, 90));
        p.setBrush(Qt::NoBrush);
        p.drawRect(0, 0, kWidth - 1, kHeight - 1);  // white flags keep their edge on a white list
    }
    return QIcon(flag);
}

}  // namespace qv
