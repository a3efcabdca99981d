// The reading fields of one window under the teacher's reading options: each field keeps the
// font and colours the window gave it, and shows them changed by the options for as long as
// they are chosen. The window only says which fields are read and, where its text can grow, asks
// for the font to be fitted.
#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include "ui/kit/widgets/readinglook.h"

namespace tbx {

class Preferences;

class ReadingFields : public QObject {
  Q_OBJECT
 public:
  ReadingFields(Preferences& preferences, QObject* parent);

  // `field` is read by the child; its font and colours now are the design's. A shape of the
  // program counts with its fill.
  void Add(QWidget* field);
  // The window changed the field's own font (the syllable font chosen in the main window).
  void SetDesignFont(QWidget* field, const QFont& font);
  QFont DesignFont(QWidget* field) const;
  // The field's font made to fit `text` in the field on one line; with the options at their
  // defaults the field keeps its font whatever the text.
  void Fit(QWidget* field, const QString& text);
  // Fields of one kind (the answers, the cards) fitted together: each takes the smallest of the
  // fonts their texts need (texts[i] for fields[i]), so that none looks smaller than the others.
  void FitTogether(const QList<QWidget*>& fields, const QStringList& texts);

  const ReadingLook& look() const { return look_; }
  // Reads the options again and shows every field with them.
  void Apply();

 signals:
  // The fields were shown with new options.
  void applied();

 private:
  struct Field {
    QPointer<QWidget> widget;
    QFont font;
    QColor text;
    QColor background;
    bool fills = false;
  };
  Field* Find(QWidget* field);
  void Show(Field& field);

  Preferences& preferences_;
  ReadingLook look_;
  QList<Field> fields_;
};

}  // namespace tbx
