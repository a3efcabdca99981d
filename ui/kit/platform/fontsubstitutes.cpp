// Free stand-ins for the font names the windows ask for.
#include "ui/kit/platform/fontsubstitutes.h"

#include <QApplication>
#include <QFont>

namespace tbx {

const QList<FontSubstitute>& FontSubstitutes() {
  // Without these, fontconfig's own guesses apply: every unknown sans becomes DejaVu Sans, which
  // is a tenth wider than the layouts allow, and "Comic Sans MS" may become a script face. The
  // stand-ins were measured at 8.25 pt: DejaVu Sans Condensed comes nearest to the old dialog
  // font's letter width with a line height that lets three lines fit where three were planned
  // (Carlito is as narrow but its lines are taller); the Liberation faces share Arial's, Times'
  // and Courier's widths, DejaVu Sans has Verdana's wide letters, and Comic Neue is upright and
  // rounded where fontconfig's guess for the name may be a slanted script.
  static const QList<FontSubstitute> list{
      {QStringLiteral("MS Sans Serif"),
       {QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Liberation Sans"),
        QStringLiteral("DejaVu Sans")}},
      {QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}},
      {QStringLiteral("Comic Sans MS"),
       {QStringLiteral("Comic Neue"), QStringLiteral("Liberation Sans")}},
      {QStringLiteral("Courier New"),
       {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")}},
      {QStringLiteral("Times New Roman"),
       {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")}},
      {QStringLiteral("Verdana"),
       {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")}},
  };
  return list;
}

void InstallFontSubstitutes() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  for (const FontSubstitute& s : FontSubstitutes())
    QFont::insertSubstitutions(s.family, s.standIns);
  QFont windowFont(QString::fromLatin1(kWindowFontFamily));
  windowFont.setPointSizeF(kWindowFontPoints);
  QApplication::setFont(windowFont);
}

}  // namespace tbx
