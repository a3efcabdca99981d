// The ways to the settings from a window: a small cog button in a free spot and
// "Einstellungen …" in the window's context menu.
#pragma once

#include <QList>
#include <QRect>
#include <functional>

class QAction;
class QToolButton;
class QWidget;

namespace tbx {

// The cog button `Einstellungen` at `geometry` (device-independent pixels) and the context menu
// entry; both run `open`. Controls that have no menu of their own pass a right click on to the
// window, so the entry is reachable over the whole window.
QToolButton* AddSettingsEntry(QWidget* window, const QRect& geometry, std::function<void()> open);

// Gives a widget a context menu of the actions, in their order.
void SetContextMenu(QWidget* widget, const QList<QAction*>& actions);

}  // namespace tbx
