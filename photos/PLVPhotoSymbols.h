#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QString>

// The shapes of the photo annotation symbols by drawing mode: the point lists of the filled
// symbols, the outline paths measured in view pixels, and the font characters.
class PLVPhotoSymbols
{
public:
    PLVPhotoSymbols() = delete;

    enum Technique {
        NoSymbol,
        FilledWithOutline,  // filled polygon, white outline of the scene's outline width
        FilledWithHairline, // filled polygon, one-pixel line of the fill colour
        ViewPixelArrow,     // arrow type 2: outline of arrow type 1 in view pixels
        ViewPixelPath,      // X symbol and asterisk around the release position
        FilledCircle,
        FontCharacter
    };

    struct FontSymbol
    {
        QString family;
        uint code = 0;
        double sizeFactor = 0;
        bool bold = false;
    };

    static Technique technique(int mode);
    // The point list of a filled-polygon mode; empty for every other mode.
    static QPolygonF polygon(int mode);
    // The outline path of modes 5 to 8, 31 and 33 in view coordinates around pos (arrow type 2
    // ignores pos); empty for every other mode.
    static QPainterPath viewPath(int mode, const QPointF& pos);
    // The character of a font-symbol mode; a null family for every other mode.
    static FontSymbol fontSymbol(int mode);
};
