// Playing by keys: the focus mark a child can see, the arrow keys that move it, and the parts a
// widget paints itself (cells, gaps) made reachable for screen readers.
#pragma once

#include <QAccessible>
#include <QRect>
#include <QString>

class QPainter;
class QWidget;

namespace tbx::widgets {

// The mark around what has the focus: a black band outside, a yellow band inside, each three
// pixels wide, seen on every colour the windows use.
void PaintFocusMark(QPainter& p, const QRect& area);
// The mark shows only once a key was used in the window: with the mouse nothing changes.
bool ShowsFocusMark(const QWidget* w);
// A key was used in `w`'s window: from now on its focus mark shows.
void NoteKeyUsed(QWidget* w);
// Moves the focus from `from` to the nearest control of its window that takes the focus with Tab
// and lies in the direction of the arrow `key`. False when there is none that way.
bool MoveFocusByArrow(QWidget* from, int key);

// A widget that paints parts of its own which a screen reader reaches one by one: each part has
// a role, a German name and a place, and can be pressed.
class PaintedParts {
 public:
  virtual ~PaintedParts() = default;
  virtual QAccessible::Role partsRole() const = 0;
  virtual QString partsName() const = 0;
  virtual int partCount() const = 0;
  virtual QAccessible::Role partRole(int i) const = 0;
  virtual QString partName(int i) const = 0;
  // In the widget's own coordinates.
  virtual QRect partRect(int i) const = 0;
  // Found, marked, hyphen set: what the part shows as checked.
  virtual bool partChecked(int) const { return false; }
  // The part the keys stand on, or -1.
  virtual int focusedPart() const = 0;
  virtual void PressPart(int i) = 0;
};

// Tells screen readers that the focus moved to part `i` of `widget`, or that what its parts say
// changed.
void NotePartFocused(QWidget* widget, int i);
void NotePartsChanged(QWidget* widget);

// The accessible interfaces of the program's own widgets (tiles, painted parts); installed once.
void InstallAccessibleFactory();

}  // namespace tbx::widgets
