// The information window with the program's credits.
#include "ui/info/infowindow.h"

#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

#include "ui/twips.h"
#include "ui/windowhost.h"

#ifndef TAMBORIX_VERSION
#define TAMBORIX_VERSION "0"
#endif
#ifndef TAMBORIX_HOMEPAGE
#define TAMBORIX_HOMEPAGE ""
#endif

namespace tbx {

namespace {

const QColor kBackground(224, 224, 224);
const QColor kPanel(192, 192, 192);

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QColor& colour,
                  qreal pointSize) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  label->setAutoFillBackground(true);
  QPalette p = label->palette();
  p.setColor(QPalette::Window, kPanel);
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
  return QStringLiteral("Tamborix, Version %1\n%2\n")
      .arg(QStringLiteral(TAMBORIX_VERSION), QStringLiteral(TAMBORIX_HOMEPAGE));
}

QString InfoWindow::MadeForText() {
  return QStringLiteral("Gemacht für Kinder, die lesen und schreiben lernen.\n");
}

InfoWindow::InfoWindow(WindowHost& host)
    : ProgramWindow(host, QStringLiteral("TBXLABEL"), QStringLiteral("Programm-Info"), 3495, 3375) {
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, kBackground);
  setPalette(pal);

  Figur1 = new QFrame(this);
  Figur1->setObjectName(QStringLiteral("Figur1"));
  Figur1->setStyleSheet(QStringLiteral(
      "QFrame#Figur1 { background: rgb(192,192,192); border: 2px solid rgb(128,128,128); }"));
  PlaceTw(Figur1, 120, 120, 3255, 2415);

  Bild1 = new QLabel(this);
  Bild1->setObjectName(QStringLiteral("Bild1"));
  Bild1->setAlignment(Qt::AlignCenter);
  Bild1->setPixmap(QIcon(QStringLiteral(":/icons/info/emblem.svg")).pixmap(Tw(975), Tw(975)));
  Bild1->setCursor(Qt::PointingHandCursor);
  PlaceTw(Bild1, 240, 240, 975, 975);

  Bezeichnung2 =
      MakeLabel(this, "Bezeichnung2", QStringLiteral("T a m b o r i x"), Qt::black, 13.5);
  PlaceTw(Bezeichnung2, 1320, 240, 1935, 375);

  Bezeichnung7 = MakeLabel(this, "Bezeichnung7", MadeForText(), Qt::black, 0);
  Bezeichnung7->setWordWrap(true);
  PlaceTw(Bezeichnung7, 1320, 600, 1935, 615);

  Bezeichnung6 = MakeLabel(this, "Bezeichnung6", CreditsText(), QColor(64, 64, 64), 0);
  Bezeichnung6->setWordWrap(true);
  PlaceTw(Bezeichnung6, 240, 1920, 3015, 495);

  Bezeichnung1 = MakeLabel(this, "Bezeichnung1", QStringLiteral("O k a y"), QColor(0, 0, 192), 24);
  Bezeichnung1->setAutoFillBackground(false);
  Bezeichnung1->setAlignment(Qt::AlignCenter);
  Bezeichnung1->setCursor(Qt::PointingHandCursor);
  PlaceTw(Bezeichnung1, 0, 2640, 3495, 735);

  Bild1->installEventFilter(this);
  Bezeichnung1->installEventFilter(this);
}

void InfoWindow::Loaded() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect s = screen->geometry();
  move(s.x() + (s.width() - width()) / 2, s.y() + (s.height() - height()) / 4);
}

void InfoWindow::CloseInfoWindow() {
  hide();
  host().Return(this);
}

void InfoWindow::CloseRequested() { CloseInfoWindow(); }

bool InfoWindow::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == Bild1 || watched == Bezeichnung1) &&
      event->type() == QEvent::MouseButtonRelease) {
    const auto* me = static_cast<QMouseEvent*>(event);
    if (me->button() == Qt::LeftButton &&
        static_cast<QWidget*>(watched)->rect().contains(me->position().toPoint())) {
      CloseInfoWindow();
      return true;
    }
  }
  return ProgramWindow::eventFilter(watched, event);
}

}  // namespace tbx
