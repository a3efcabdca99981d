// Keeps a window's reading fields in step with the reading options.
#include "ui/kit/widgets/readingfields.h"

#include <optional>

#include "data/preferences/preferences.h"
#include "ui/kit/widgets/shape.h"

namespace tbx {

ReadingFields::ReadingFields(Preferences& preferences, QObject* parent)
    : QObject(parent), preferences_(preferences), look_(ReadingLook::FromPreferences(preferences)) {
  connect(&preferences_, &Preferences::changed, this, [this](const QString& key) {
    if (ReadingOptions::IsReadingKey(key)) Apply();
  });
}

void ReadingFields::Add(QWidget* field) {
  Field f;
  f.widget = field;
  f.font = field->font();
  if (auto* shape = qobject_cast<widgets::Shape*>(field)) {
    f.background = shape->fill();
  } else {
    f.text = field->palette().color(QPalette::WindowText);
    f.background = field->palette().color(QPalette::Window);
    f.fills = field->autoFillBackground();
  }
  fields_.append(f);
  Show(fields_.last());
}

ReadingFields::Field* ReadingFields::Find(QWidget* field) {
  for (Field& f : fields_)
    if (f.widget == field) return &f;
  return nullptr;
}

void ReadingFields::SetDesignFont(QWidget* field, const QFont& font) {
  if (Field* f = Find(field)) {
    f->font = font;
    Show(*f);
  } else {
    field->setFont(font);
  }
}

QFont ReadingFields::DesignFont(QWidget* field) const {
  for (const Field& f : fields_)
    if (f.widget == field) return f.font;
  return field->font();
}

void ReadingFields::Fit(QWidget* field, const QString& text) {
  Field* f = Find(field);
  if (!f || look_.IsDefault()) return;
  // A little room on each side, as the design's fields leave between text and edge.
  const QSize room = field->contentsRect().size() - QSize(6, 0);
  field->setFont(FittedFont(look_.Font(f->font), text, room));
}

void ReadingFields::FitTogether(const QList<QWidget*>& fields, const QStringList& texts) {
  if (look_.IsDefault() || fields.isEmpty()) return;
  std::optional<QFont> smallest;
  for (qsizetype i = 0; i < fields.size(); ++i) {
    Field* f = Find(fields[i]);
    if (!f) continue;
    const QSize room = fields[i]->contentsRect().size() - QSize(6, 0);
    const QFont fitted = FittedFont(look_.Font(f->font), texts.value(i), room);
    if (!smallest || fitted.pointSizeF() < smallest->pointSizeF()) smallest = fitted;
  }
  if (!smallest) return;
  for (QWidget* field : fields)
    if (Find(field)) field->setFont(*smallest);
}

void ReadingFields::Apply() {
  look_ = ReadingLook::FromPreferences(preferences_);
  for (Field& f : fields_)
    if (f.widget) Show(f);
  emit applied();
}

void ReadingFields::Show(Field& f) {
  QWidget* w = f.widget;
  w->setFont(look_.Font(f.font));
  if (auto* shape = qobject_cast<widgets::Shape*>(w)) {
    if (f.background.isValid()) shape->SetFill(look_.Background(f.background));
    return;
  }
  QPalette pal = w->palette();
  pal.setColor(QPalette::WindowText, look_.Text(f.text));
  if (f.fills) pal.setColor(QPalette::Window, look_.Background(f.background));
  w->setPalette(pal);
}

}  // namespace tbx
