// The program's colours, each named once after what it is used for.
#pragma once

#include <QColor>

namespace tbx::palette {

// Backgrounds.
inline const QColor kWindowGrey(224, 224, 224);   // client area of the windows
inline const QColor kTileGrey(192, 192, 192);     // tile band, picture boxes, word list panels
inline const QColor kPaperYellow(255, 255, 224);  // target field, word box, syllable list
inline const QColor kFrameGrey(128, 128, 128);    // sunken frames of the main window's panels
inline const QColor kCreditGrey(64, 64, 64);      // credits of the information window

// Signal colours of the exercises.
inline const QColor kCyan(0, 255, 255);    // target background, even carpet cells
inline const QColor kGreen(0, 255, 0);     // time bar, flash field, solved bar
inline const QColor kRed(255, 0, 0);       // target text, odd carpet cells, cutting cursor
inline const QColor kYellow(255, 255, 0);  // a found carpet cell
inline const QColor kNavy(0, 0, 128);      // instruction text, face-down cards, bars
inline const QColor kBlue(0, 0, 255);      // found cards, the spelled-out carpet word
inline const QColor kWordBlue(0, 0, 192);  // letters of the word box, credits' title

// The word list window's tile and list colours.
inline const QColor kPink(255, 192, 192);
inline const QColor kAqua(128, 255, 255);
inline const QColor kLightOrange(255, 224, 192);
inline const QColor kSoftYellow(255, 255, 128);
inline const QColor kLightGreen(192, 255, 192);

}  // namespace tbx::palette
