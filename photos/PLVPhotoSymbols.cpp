/*
 * Supplies the geometry and font characters behind the numbered drawing modes, as lookups that
 * share one constant table. technique() sorts a mode into a way of drawing, and its answer tells
 * which other lookup has data for that mode: polygon() for the filled polygon kinds, viewPath()
 * for the two view-pixel kinds, fontSymbol() for characters. The ranges in technique() and the
 * entries of those lookups therefore have to change together. viewPath() also depends on
 * polygon(), because modes 5 to 8 reuse the lists of modes 1 to 4.
 */
#include "PLVPhotoSymbols.h"

#include <QVector>

namespace {

struct PointList
{
    int mode;
    QVector<QPointF> points;
};

// Item coordinates, x to the right and y downwards; closed from the last point to the first.
const QVector<PointList>& pointLists()
{
    // Built on the first call and shared by later ones. Each list touches both x = 0 and y = 0, so
    // its bounding box starts at the origin; a list breaking this would sit offset from the others
    // at the same item position. The arrows of modes 1 to 4 and 9 to 22 are 55 units long.
    static const QVector<PointList> lists = {
        {1, {{35, 25}, {55, 25}, {55, 10}, {20, 10}, {20, 0}, {0, 17.5}, {20, 35}, {20, 25},
             {35, 25}}},
        {2, {{0, 15}, {0, 25}, {35, 25}, {35, 35}, {55, 17.5}, {35, 0}, {35, 10}, {0, 10},
             {0, 15}}},
        {3, {{30, 20}, {25, 20}, {25, 55}, {10, 55}, {10, 20}, {0, 20}, {17.5, 0}, {35, 20},
             {30, 20}}},
        {4, {{15, 0}, {25, 0}, {25, 35}, {35, 35}, {17.5, 55}, {0, 35}, {10, 35}, {10, 0},
             {15, 0}}},
        {9, {{36, 17.2}, {55, 17.2}, {55, 11.2}, {15, 11.2}, {15, 0}, {0, 14.25}, {15, 28.5},
             {15, 17.2}}},
        {10, {{0, 14.2}, {0, 11.2}, {40, 11.2}, {40, 0}, {55, 14.25}, {40, 28.5}, {40, 17.2},
              {0, 17.2}}},
        {11, {{14.2, 55}, {17.2, 55}, {17.2, 15}, {28.5, 15}, {14.2, 0}, {0, 15}, {11.2, 15},
              {11.2, 55}}},
        {12, {{14.2, 0}, {17.2, 0}, {17.2, 40}, {28.5, 40}, {14.2, 55}, {0, 40}, {11.2, 40},
              {11.2, 0}}},
        {13, {{55, 15.65}, {55, 12.8}, {10.55, 12.8}, {22.51, 0}, {15.1, 0}, {0, 15.65},
              {15.1, 31.3}, {22.51, 31.3}, {10.55, 18.5}, {55, 18.5}}},
        {14, {{0, 15.65}, {0, 12.8}, {44.45, 12.8}, {32.49, 0}, {39.9, 0}, {55, 15.65},
              {39.9, 31.3}, {32.49, 31.3}, {44.45, 18.5}, {0, 18.5}}},
        {15, {{15.65, 55}, {12.8, 55}, {12.8, 10.55}, {0, 22.51}, {0, 15.1}, {15.65, 0},
              {31.3, 15.1}, {31.3, 22.51}, {18.5, 10.55}, {18.5, 55}}},
        {16, {{15.65, 0}, {12.8, 0}, {12.8, 44.45}, {0, 32.49}, {0, 39.9}, {15.65, 55},
              {31.3, 39.9}, {31.3, 32.49}, {18.5, 44.45}, {18.5, 0}}},
        {17, {{55, 20.7}, {55, 13.58}, {26.26, 13.58}, {40.29, 0}, {21.05, 0}, {0, 20.71},
              {21.05, 41.42}, {40.29, 41.42}, {26.26, 27.84}, {55, 27.84}}},
        {18, {{0, 20.7}, {0, 13.58}, {28.74, 13.58}, {14.71, 0}, {33.95, 0}, {55, 20.71},
              {33.95, 41.42}, {14.71, 41.42}, {28.74, 27.84}, {0, 27.84}}},
        {19, {{20.7, 55}, {27.84, 55}, {27.84, 26.26}, {41.42, 40.29}, {41.42, 21.05},
              {20.71, 0}, {0, 21.05}, {0, 40.29}, {13.58, 26.26}, {13.58, 55}}},
        {20, {{20.71, 0}, {13.58, 0}, {13.58, 28.74}, {0, 14.71}, {0, 33.95}, {20.71, 55},
              {41.42, 33.95}, {41.42, 14.71}, {27.84, 28.74}, {27.84, 0}}},
        {21, {{27.5, 7.27}, {10.33, 7.27}, {18.98, 0}, {11.72, 0}, {0, 10.06}, {11.72, 20.12},
              {18.98, 20.12}, {10.33, 12.85}, {44.67, 12.85}, {36.02, 20.12}, {43.28, 20.12},
              {55, 10.06}, {43.28, 0}, {36.02, 0}, {44.67, 7.27}}},
        {22, {{7.27, 27.5}, {7.27, 10.33}, {0, 18.98}, {0, 11.72}, {10.06, 0}, {20.12, 11.72},
              {20.12, 18.98}, {12.85, 10.33}, {12.85, 44.67}, {20.12, 36.02}, {20.12, 43.28},
              {10.06, 55}, {0, 43.28}, {0, 36.02}, {7.27, 44.67}}},
        {27, {{17, 15}, {17, 0}, {0, 17}, {17, 33}}},
        {28, {{0, 15}, {0, 33}, {17, 17}, {0, 0}}},
        {29, {{15, 17}, {0, 17}, {17, 0}, {33, 17}}},
        {30, {{15, 0}, {33, 0}, {17, 17}, {0, 0}}},
        {34, {{16.5, 0}, {33, 16.5}, {16.5, 33}, {0, 16.5}}},
    };
    return lists;
}

} // namespace

PLVPhotoSymbols::Technique PLVPhotoSymbols::technique(int mode)
{
    // The tests split modes 1 to 63 without gap or overlap; 0, negative numbers and 64 upwards end
    // as NoSymbol. A mode moved into a filled polygon group needs an entry in pointLists(), one
    // moved into the font group an entry in fontSymbol().
    if ((mode >= 1 && mode <= 4) || (mode >= 17 && mode <= 20) || (mode >= 27 && mode <= 30))
        return FilledWithOutline;
    if ((mode >= 9 && mode <= 16) || mode == 21 || mode == 22 || mode == 34)
        return FilledWithHairline;
    if (mode >= 5 && mode <= 8)
        return ViewPixelArrow;
    if (mode == 31 || mode == 33)
        return ViewPixelPath;
    if (mode == 32)
        return FilledCircle;
    if ((mode >= 23 && mode <= 26) || (mode >= 35 && mode <= 63))
        return FontCharacter;
    return NoSymbol;
}

QPolygonF PLVPhotoSymbols::polygon(int mode)
{
    // A mode without a list falls through to the empty polygon, so a caller has to rule that out
    // before it asks for first().
    for (const PointList& list : pointLists()) {
        if (list.mode == mode)
            return QPolygonF(list.points);
    }
    return QPolygonF();
}

QPainterPath PLVPhotoSymbols::viewPath(int mode, const QPointF& pos)
{
    QPainterPath path;
    const double x = pos.x();
    const double y = pos.y();
    if (mode >= 5 && mode <= 8) {
        // Mode 5 takes list 1, mode 8 takes list 4. first() needs a non-empty polygon, so those
        // four lists must stay in the table.
        const QPolygonF points = polygon(mode - 4);
        path.moveTo(points.first());
        for (int i = 1; i < points.size(); ++i)
            path.lineTo(points.at(i));
        path.lineTo(points.first());
    } else if (mode == 31) {
        // Each moveTo() starts a new subpath, which keeps the two strokes of the X from being
        // joined by a line. The circle has radius 16.5: with pos (100, 100) it spans 83.5 to 116.5
        // in both directions.
        path.moveTo(x - 7.5, y - 7.5);
        path.lineTo(x + 7.5, y + 7.5);
        path.moveTo(x - 7.5, y + 7.5);
        path.lineTo(x + 7.5, y - 7.5);
        path.addEllipse(QRectF(x - 16.5, y - 16.5, 33, 33));
    } else if (mode == 33) {
        // Three separate strokes through pos: one vertical, and two slanted ones that mirror each
        // other, ending 14.14 to the side and 7.86 up or down.
        path.moveTo(x, y - 16.5);
        path.lineTo(x, y + 16.5);
        path.moveTo(x - 14.14, y - 7.86);
        path.lineTo(x + 14.14, y + 7.86);
        path.moveTo(x - 14.14, y + 7.86);
        path.lineTo(x + 14.14, y - 7.86);
    }
    return path;
}

PLVPhotoSymbols::FontSymbol PLVPhotoSymbols::fontSymbol(int mode)
{
    const QString wingdings = QStringLiteral("Wingdings");
    const QString arial = QStringLiteral("Arial");
    const QString lucida = QStringLiteral("Lucida Sans Unicode");
    // Consecutive modes map to consecutive characters: mode 23 gives 0x45 and mode 26 gives 0x48.
    // The codes are positions in the Wingdings font, so another family would show different signs
    // for them.
    if (mode >= 23 && mode <= 26)
        return {wingdings, uint(0x45 + mode - 23), 54, true};
    // The same scheme for ten modes: 39 gives 0x81, 41 gives 0x83, 48 gives 0x8A.
    if (mode >= 39 && mode <= 48)
        return {wingdings, uint(0x81 + mode - 39), 36, true};
    switch (mode) {
    case 35: return {wingdings, 0xB4, 42, true};
    case 36: return {arial, 0x21, 36, true};
    case 37: return {wingdings, 0xFB, 44, false};
    case 38: return {wingdings, 0xFC, 36, false};
    case 49: return {arial, 0xB1, 36, true};
    case 50: return {lucida, 0x2299, 48, true};
    case 51: return {lucida, 0x22A1, 48, true};
    case 52: return {lucida, 0x2205, 36, true};
    case 53: return {lucida, 0x22BE, 48, true};
    case 54: return {lucida, 0x2222, 48, true};
    case 55: return {lucida, 0x2298, 48, true};
    case 56: return {lucida, 0x25CC, 48, true};
    case 57: return {lucida, 0x25EC, 48, true};
    case 58: return {lucida, 0x22BC, 48, true};
    case 59: return {wingdings, 0xB1, 36, true};
    case 60: return {wingdings, 0x7A, 36, true};
    case 61: return {wingdings, 0x50, 36, true};
    case 62: return {wingdings, 0x4A, 36, true};
    case 63: return {wingdings, 0x4C, 36, true};
    default: return {};
    }
}
