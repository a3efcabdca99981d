// Builds the settings' entry points on a window.
#include "ui/kit/widgets/settingsentry.h"

#include <QAction>
#include <QIcon>
#include <QToolButton>

namespace tbx {

QToolButton* AddSettingsEntry(QWidget* window, const QRect& geometry, std::function<void()> open) {
  auto* action = new QAction(QStringLiteral("Einstellungen …"), window);
  action->setObjectName(QStringLiteral("EinstellungenAction"));
  QObject::connect(action, &QAction::triggered, window, [open] { open(); });
  window->addAction(action);
  window->setContextMenuPolicy(Qt::ActionsContextMenu);

  auto* button = new QToolButton(window);
  button->setObjectName(QStringLiteral("Einstellungen"));
  button->setIcon(QIcon(QStringLiteral(":/icons/settings/settings.svg")));
  button->setIconSize(geometry.size() - QSize(4, 4));
  button->setAutoRaise(true);
  button->setToolTip(QStringLiteral("Einstellungen"));
  button->setAccessibleName(QStringLiteral("Einstellungen"));
  button->setGeometry(geometry);
  // The button's own right click opens the same menu as the window's.
  button->setContextMenuPolicy(Qt::NoContextMenu);
  QObject::connect(button, &QToolButton::clicked, window, [open] { open(); });
  return button;
}

void SetContextMenu(QWidget* widget, const QList<QAction*>& actions) {
  for (QAction* a : actions) widget->addAction(a);
  widget->setContextMenuPolicy(Qt::ActionsContextMenu);
}

}  // namespace tbx
