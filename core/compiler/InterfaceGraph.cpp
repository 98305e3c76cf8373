// The built-in interface text of the unit graph.
#include "compiler/InterfaceGraph.h"

namespace tabulix {

const std::string& textoInterfaceGraph() {
    // One line, kept exactly: its leading blank, its runs of blanks and its
    // trailing blank included (632 characters).
    static const std::string texto =
        " Unit Graph ;  Interface  const MaxColors = 15 ;  Type   ArcCoordsType = record     "
        "X, Y, Xstart, Ystart, Xend, Yend : integer;   end;  FillPatternType = Array "
        "[1..8] of Byte;  FillSettingsType = Record    Pattern,Color : integer  end; "
        "LineSettingsType = Record   LineStyle, Pattern, Thickness : integer;  end;  "
        "PointType = record     X, Y : integer;   end;  TextSettingsType = Record     "
        "Font,Direction, CharSize, Horiz, Vert : integer  end; ViewPortType = Record   "
        "X1,Y1,X2,Y2 : Integer;   Clip : Boolean  end; PaletteType = record       Size   "
        ": Byte;       Colors : array[0..MaxColors] of ShortInt ;   end; Implementation  "
        "End. ";
    return texto;
}

}  // namespace tabulix
