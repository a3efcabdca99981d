// The information window with the program's credits.
#include "ui/info/infowindow.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QScreen>

#include "ui/kit/twips.h"
#include "ui/kit/widgets/controls.h"
#include "ui/kit/widgets/palette.h"
#include "ui/kit/widgets/shape.h"
#include "ui/kit/widgets/tile.h"
#include "ui/kit/windowhost.h"

#ifndef TAMBORIX_VERSION
// The build can define both texts itself. Either one must be a quoted literal, because
// QStringLiteral accepts nothing else.
#define TAMBORIX_VERSION "0"
#endif
#ifndef TAMBORIX_HOMEPAGE
#define TAMBORIX_HOMEPAGE ""
#endif

namespace tbx {

namespace {

// A pointSize of 0 keeps the font the label inherits. The label fills its own background with the
// tile grey, so it blends into the panel behind it.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QColor& colour,
                  qreal pointSize) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  label->setAutoFillBackground(true);
  QPalette p = label->palette();
  p.setColor(QPalette::Window, palette::kTileGrey);
  p.setColor(QPalette::WindowText, colour);
  label->setPalette(p);
  if (pointSize > 0) {
    QFont f = label->font();
    f.setPointSizeF(pointSize);
    label->setFont(f);
  }
  return label;
}

}  // namespace

QString InfoWindow::CreditsText() {
  // Both values go in with one call to arg, so a percent sign with a digit inside the first is not
  // taken for a place to fill.
  return QStringLiteral("Tamborix, Version %1\n%2\n")
      .arg(QStringLiteral(TAMBORIX_VERSION), QStringLiteral(TAMBORIX_HOMEPAGE));
}

QString InfoWindow::MadeForText() {
  return QStringLiteral("Gemacht für Kinder, die lesen und schreiben lernen.\n");
}

InfoWindow::InfoWindow(WindowHost& host)
    : ProgramWindow(host, QStringLiteral("TBXLABEL"), QStringLiteral("Programm-Info"), 3495, 3375) {
  // Created before the other children, so that emblem and texts lie above the panel.
  Figur1 = new widgets::Shape(this, QStringLiteral("Figur1"), palette::kFrameGrey,
                              palette::kTileGrey, 2);
  PlaceTw(Figur1, 120, 120, 3255, 2415);

  // The emblem is bigger than a tile's icon; it closes the window like "O k a y".
  Bild1 = new widgets::Tile(this, QStringLiteral("Bild1"));
  // The drawing is rendered at the size of the tile itself, 975 by 975, so it fills the tile.
  Bild1->setPixmap(QIcon(QStringLiteral(":/icons/info/emblem.svg")).pixmap(Tw(975), Tw(975)));
  Bild1->setCursor(Qt::PointingHandCursor);
  PlaceTw(Bild1, 240, 240, 975, 975);

  Bezeichnung2 =
      MakeLabel(this, "Bezeichnung2", QStringLiteral("T a m b o r i x"), Qt::black, 13.5);
  PlaceTw(Bezeichnung2, 1320, 240, 1935, 375);

  Bezeichnung7 = MakeLabel(this, "Bezeichnung7", MadeForText(), Qt::black, 0);
  Bezeichnung7->setWordWrap(true);
  PlaceTw(Bezeichnung7, 1320, 600, 1935, 615);

  Bezeichnung6 = MakeLabel(this, "Bezeichnung6", CreditsText(), palette::kCreditGrey, 0);
  Bezeichnung6->setWordWrap(true);
  PlaceTw(Bezeichnung6, 240, 1920, 3015, 495);

  Bezeichnung1 = new widgets::Tile(this, QStringLiteral("Bezeichnung1"));
  Bezeichnung1->setText(QStringLiteral("O k a y"));
  Bezeichnung1->SetColours(palette::kWordBlue, QColor());
  Bezeichnung1->setFont(widgets::PointFont(font().family(), 24));
  Bezeichnung1->setCursor(Qt::PointingHandCursor);
  // Top 2640 plus height 735 gives 3375, the window's height, so the button closes off the bottom
  // edge over the full width.
  PlaceTw(Bezeichnung1, 0, 2640, 3495, 735);

  connect(Bild1, &widgets::Tile::clicked, this, &InfoWindow::CloseInfoWindow);
  connect(Bezeichnung1, &widgets::Tile::clicked, this, &InfoWindow::CloseInfoWindow);
}

void InfoWindow::Loaded() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a screen the window stays where it is.
  if (!screen) return;
  const QRect s = screen->geometry();
  // On a screen of 1920 by 1080, a window of 240 by 232 goes to 840, 212. The screen's own origin
  // is added because it need not be 0, 0.
  move(s.x() + (s.width() - width()) / 2, s.y() + (s.height() - height()) / 4);
}

void InfoWindow::CloseInfoWindow() {
  // The window is only hidden, not deleted, before the host is told.
  hide();
  host().Return(this);
}

// Closing by the frame takes the same path as a click, so the host hears of it either way.
void InfoWindow::CloseRequested() { CloseInfoWindow(); }

}  // namespace tbx
