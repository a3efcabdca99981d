// The syllable carpet: click a word's syllables in order on a 5 x 5 board.
#include "ui/exercises/carpet/syllablecarpet.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/exercises/boards/boardcontrols.h"
#include "ui/platform/dialogs.h"
#include "ui/twips.h"
#include "ui/windowhost.h"

namespace tbx {

using boards::BoardLabel;
using boards::BoardTile;

namespace {

QString IconPath(const char* name) {
  return QStringLiteral(":/icons/carpet/") + QLatin1String(name) + QStringLiteral(".svg");
}

QRect ToPixels(const QRect& tw) { return TwRect(tw.x(), tw.y(), tw.width(), tw.height()); }

int ToTwips(qreal px) { return qRound(px * 15.0); }

}  // namespace

SyllableCarpet::SyllableCarpet(WindowHost& host)
    : ProgramWindow(host, QStringLiteral("Form6"), QStringLiteral("Tamborix: Silbenteppich"), 10230,
                    6570) {
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, boards::WindowGrey());
  pal.setColor(QPalette::WindowText, Qt::black);
  setPalette(pal);
  QFont form(boards::FormFontFamily());
  form.setPointSize(24);
  form.setBold(true);
  setFont(form);

  Bild1 = new BoardTile(QStringLiteral("Bild1"), IconPath("close"), this);
  PlaceTw(Bild1, 120, 120, 495, 495);
  Bild3 = new BoardTile(QStringLiteral("Bild3"), IconPath("flag"), this);
  PlaceTw(Bild3, 720, 120, 495, 495);

  Bezeichnung1 = new BoardLabel(QStringLiteral("Bezeichnung1"), this);
  PlaceTw(Bezeichnung1, 1320, 120, 7575, 495);
  Bezeichnung1->SetFont(boards::FormFontFamily(), 18, true);
  Bezeichnung1->SetColours(QColor(0, 0, 255), boards::WindowGrey());
  Bezeichnung1->SetBorder(true);

  Bild4 = new BoardTile(QStringLiteral("Bild4"), IconPath("pencilline"), this);
  PlaceTw(Bild4, 9000, 120, 495, 495);
  Bild2 = new BoardTile(QStringLiteral("Bild2"), IconPath("pencil"), this);
  PlaceTw(Bild2, 9600, 120, 495, 495);

  Bezeichnung3 = new BoardLabel(QStringLiteral("Bezeichnung3"), this);
  PlaceTw(Bezeichnung3, 120, 6240, 9975, 255);
  Bezeichnung3->SetFont(boards::FormFontFamily(), 9.75, true);
  Bezeichnung3->SetColours(Qt::white, QColor(0, 0, 128));
  Bezeichnung3->setText(
      QStringLiteral("Klicke die zusammengehörenden Silben in der richtigen Reihenfolge an ..."));

  connect(Bild1, &BoardTile::clicked, this, &SyllableCarpet::Exit);
  connect(Bild3, &BoardTile::clicked, this, &SyllableCarpet::NextCarpetWord);
  connect(Bild4, &BoardTile::clicked, this, &SyllableCarpet::ShowWordWithHyphens);
  connect(Bild2, &BoardTile::clicked, this, &SyllableCarpet::ShowSyllablesLeft);
}

void SyllableCarpet::Activated() {
  board_.RefillPool(host().data().words);
  NextCarpetWord();
}

void SyllableCarpet::CloseRequested() { Exit(); }

void SyllableCarpet::Exit() { host().Return(this); }

void SyllableCarpet::NextCarpetWord() {
  host().data().random.SeedFromClock();
  const bool laid = board_.NextWord(host().data().words, host().data().random);
  update();
  if (!laid) {
    Bezeichnung1->setText(QString());
    host().dialogs().Message(QStringLiteral("In der Wörterliste steht kein Wort.\r"),
                             QStringLiteral("Silbenteppich"));
    return;
  }
  QString letters = board_.word();
  letters.remove(QLatin1Char('-'));
  Bezeichnung1->setText(SpelledOut(letters));
}

void SyllableCarpet::ShowWordWithHyphens() { Bezeichnung1->setText(SpelledOut(board_.word())); }

void SyllableCarpet::ShowSyllablesLeft() {
  Bezeichnung1->setText(SpelledOut(board_.targetSyllables().join(QString())));
}

void SyllableCarpet::CarpetClick(int xTw, int yTw) {
  const CarpetBoard::Click result = board_.ClickAt(xTw, yTw);
  if (result == CarpetBoard::Click::Ignored) return;
  update(ToPixels(CarpetBoard::CellRect(CarpetBoard::CellAt(xTw, yTw))));
  if (result == CarpetBoard::Click::Solved) {
    host().dialogs().Message(QStringLiteral("Richtig gelöst, weiter zum nächsten Wort ...\r"),
                             QStringLiteral("Silbenteppich"));
    NextCarpetWord();
  }
}

void SyllableCarpet::paintEvent(QPaintEvent* e) {
  ProgramWindow::paintEvent(e);
  QPainter p(this);
  p.setFont(font());
  p.setPen(palette().color(QPalette::WindowText));
  const QStringList& cells = board_.cells();
  for (int k = 0; k < CarpetBoard::kCells; ++k) {
    QColor fill = k % 2 == 0 ? QColor(0, 255, 255) : QColor(255, 0, 0);
    if (board_.IsMarked(k)) fill = QColor(255, 255, 0);
    const QRect cell = ToPixels(CarpetBoard::CellRect(k));
    p.fillRect(cell, fill);
    const QPoint at = CarpetBoard::TextOrigin(k);
    p.drawText(QRect(Tw(at.x()), Tw(at.y()), cell.width(), cell.height()),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, cells.value(k));
  }
}

void SyllableCarpet::mousePressEvent(QMouseEvent* e) {
  CarpetClick(ToTwips(e->position().x()), ToTwips(e->position().y()));
  e->accept();
}

}  // namespace tbx
