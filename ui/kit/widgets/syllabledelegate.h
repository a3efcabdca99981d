// Rows of a list view that show their syllables in the teacher's marking.
#pragma once

#include <QStyledItemDelegate>
#include <functional>

#include "ui/kit/widgets/syllabletext.h"

class QAbstractItemView;

namespace tbx {

// Paints each row whose syllables are known with the marking; a row whose text is not the text of
// its syllables, and every row while the marking is off, paints as the list always did.
class SyllableItemDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  using SyllablesOf = std::function<SyllableText(const QModelIndex&)>;
  SyllableItemDelegate(QAbstractItemView* view, SyllablesOf syllablesOf);

  void SetMarking(const MarkingStyle& style);
  const MarkingStyle& marking() const { return style_; }

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  // Rows grow by the room of the arcs while arcs are chosen, all by the same height.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  QAbstractItemView* view_;
  SyllablesOf syllablesOf_;
  MarkingStyle style_;
};

// Gives the delegate the marking stored now and again whenever the teacher changes it.
void FollowMarking(Preferences& preferences, SyllableItemDelegate* delegate);

}  // namespace tbx
