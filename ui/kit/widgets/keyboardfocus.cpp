// The focus mark, the arrow keys between controls, and the accessible interfaces of the
// program's own widgets.
#include "ui/kit/widgets/keyboardfocus.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <limits>
#include <vector>

#include "ui/kit/widgets/tile.h"

namespace tbx::widgets {

namespace {

constexpr int kBand = 3;
const QColor kMarkYellow(0xff, 0xd8, 0x00);

}  // namespace

void PaintFocusMark(QPainter& p, const QRect& area) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setBrush(Qt::NoBrush);
  // Pens of odd width straddle the path: place each band inside `area`.
  QPen outer(Qt::black, kBand);
  outer.setJoinStyle(Qt::MiterJoin);
  p.setPen(outer);
  p.drawRect(QRectF(area).adjusted(1.5, 1.5, -1.5, -1.5));
  QPen inner(kMarkYellow, kBand);
  inner.setJoinStyle(Qt::MiterJoin);
  p.setPen(inner);
  p.drawRect(QRectF(area).adjusted(4.5, 4.5, -4.5, -4.5));
  p.restore();
}

bool ShowsFocusMark(const QWidget* w) {
  return w->hasFocus() && w->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void NoteKeyUsed(QWidget* w) {
  QWidget* window = w->window();
  if (window->testAttribute(Qt::WA_KeyboardFocusChange)) return;
  window->setAttribute(Qt::WA_KeyboardFocusChange);
  if (QWidget* focus = window->focusWidget()) focus->update();
}

bool MoveFocusByArrow(QWidget* from, int key) {
  QWidget* window = from->window();
  const QPoint here = from->mapTo(window, from->rect().center());
  QWidget* best = nullptr;
  qint64 bestScore = std::numeric_limits<qint64>::max();
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (w == from || !(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() ||
        !w->isVisibleTo(window) || w->window() != window)
      continue;
    const QPoint there = w->mapTo(window, w->rect().center());
    const int dx = there.x() - here.x();
    const int dy = there.y() - here.y();
    int along = 0;
    int across = 0;
    switch (key) {
      case Qt::Key_Left: along = -dx, across = dy; break;
      case Qt::Key_Right: along = dx, across = dy; break;
      case Qt::Key_Up: along = -dy, across = dx; break;
      case Qt::Key_Down: along = dy, across = dx; break;
      default: return false;
    }
    if (along <= 0) continue;
    // What lies straight ahead wins over what is nearer but off to the side.
    const qint64 score = qint64(along) + 3 * qint64(std::abs(across));
    if (score < bestScore) {
      bestScore = score;
      best = w;
    }
  }
  if (!best) return false;
  window->setAttribute(Qt::WA_KeyboardFocusChange);
  best->setFocus(Qt::TabFocusReason);
  return true;
}

namespace {

// A tile that does something is a button named by its caption; one that only shows text is
// that text.
class TileAccessible : public QAccessibleWidget {
 public:
  explicit TileAccessible(Tile* tile) : QAccessibleWidget(tile, QAccessible::Button) {}

  Tile* tile() const { return static_cast<Tile*>(widget()); }
  bool clickable() const { return tile()->focusPolicy() & Qt::TabFocus; }

  QAccessible::Role role() const override {
    return clickable() ? QAccessible::Button : QAccessible::StaticText;
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) {
      const QString name = tile()->accessibleName();
      return name.isEmpty() ? tile()->text() : name;
    }
    return QAccessibleWidget::text(t);
  }
  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (clickable()) names.prepend(pressAction());
    return names;
  }
  void doAction(const QString& action) override {
    if (action == pressAction() && clickable()) {
      emit tile()->clicked();
      return;
    }
    QAccessibleWidget::doAction(action);
  }
};

class PartAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  PartAccessible(QWidget* widget, PaintedParts* parts, int index)
      : widget_(widget), parts_(parts), index_(index) {}

  bool isValid() const override { return widget_ && index_ < parts_->partCount(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return widget_ ? widget_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return widget_ ? QAccessible::queryAccessibleInterface(widget_) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name && isValid() ? parts_->partName(index_) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return QRect();
    const QRect r = parts_->partRect(index_);
    return QRect(widget_->mapToGlobal(r.topLeft()), r.size());
  }
  QAccessible::Role role() const override {
    return isValid() ? parts_->partRole(index_) : QAccessible::NoRole;
  }
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!isValid()) {
      s.invalid = true;
      return s;
    }
    s.focusable = true;
    s.focused = widget_->hasFocus() && parts_->focusedPart() == index_;
    const bool checked = parts_->partChecked(index_);
    if (role() == QAccessible::CheckBox) {
      s.checkable = true;
      s.checked = checked;
    } else {
      s.selectable = true;
      s.selected = checked;
    }
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                             : nullptr;
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    if (action == pressAction() && isValid()) parts_->PressPart(index_);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

  int index() const { return index_; }
  const QWidget* owner() const { return widget_; }

 private:
  QPointer<QWidget> widget_;
  PaintedParts* parts_;
  int index_;
};

// The widget painting the parts: its children are the parts, not its child widgets.
class PaintedWidgetAccessible : public QAccessibleWidget {
 public:
  PaintedWidgetAccessible(QWidget* w, PaintedParts* parts)
      : QAccessibleWidget(w, parts->partsRole()), parts_(parts) {}
  ~PaintedWidgetAccessible() override {
    for (QAccessible::Id id : ids_) QAccessible::deleteAccessibleInterface(id);
  }

  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? parts_->partsName() : QAccessibleWidget::text(t);
  }
  int childCount() const override { return parts_->partCount(); }
  QAccessibleInterface* child(int i) const override {
    if (i < 0 || i >= parts_->partCount()) return nullptr;
    while (int(ids_.size()) <= i) {
      auto* part = new PartAccessible(widget(), parts_, int(ids_.size()));
      ids_.push_back(QAccessible::registerAccessibleInterface(part));
    }
    return QAccessible::accessibleInterface(ids_[std::size_t(i)]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const auto* part = dynamic_cast<const PartAccessible*>(child);
    return part && part->owner() == widget() && part->index() < childCount() ? part->index() : -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const QPoint at = widget()->mapFromGlobal(QPoint(x, y));
    for (int i = 0; i < parts_->partCount(); ++i)
      if (parts_->partRect(i).contains(at)) return child(i);
    return nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    const int i = parts_->focusedPart();
    return widget()->hasFocus() && i >= 0 ? child(i) : nullptr;
  }

 private:
  PaintedParts* parts_;
  mutable std::vector<QAccessible::Id> ids_;
};

QAccessibleInterface* ProgramWidgetFactory(const QString& className, QObject* object) {
  auto* w = qobject_cast<QWidget*>(object);
  // Asked once for each class up the chain; answer for the object's own class only.
  if (!w || className != QLatin1String(object->metaObject()->className())) return nullptr;
  if (auto* parts = dynamic_cast<PaintedParts*>(w)) return new PaintedWidgetAccessible(w, parts);
  if (auto* tile = qobject_cast<Tile*>(w)) return new TileAccessible(tile);
  return nullptr;
}

}  // namespace

void NotePartFocused(QWidget* widget, int i) {
  if (!QAccessible::isActive() || i < 0) return;
  QAccessibleEvent event(widget, QAccessible::Focus);
  event.setChild(i);
  QAccessible::updateAccessibility(&event);
}

void NotePartsChanged(QWidget* widget) {
  if (!QAccessible::isActive()) return;
  QAccessibleEvent event(widget, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}

void InstallAccessibleFactory() {
  static const bool installed = [] {
    QAccessible::installFactory(&ProgramWidgetFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace tbx::widgets
