// Paints list rows with their syllables marked, over the style's own row background.
#include "ui/kit/widgets/syllabledelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "ui/kit/widgets/markingcolours.h"

namespace tbx {

SyllableItemDelegate::SyllableItemDelegate(QAbstractItemView* view, SyllablesOf syllablesOf)
    : QStyledItemDelegate(view), view_(view), syllablesOf_(std::move(syllablesOf)) {}

void SyllableItemDelegate::SetMarking(const MarkingStyle& style) {
  const bool resized =
      (style.marking == SyllableMarking::Arcs) != (style_.marking == SyllableMarking::Arcs);
  style_ = style;
  // A list of uniform rows keeps its row height until it lays its items out again.
  if (resized) view_->doItemsLayout();
  view_->viewport()->update();
}

void SyllableItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
  if (style_.marking == SyllableMarking::Off) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  const SyllableText text = syllablesOf_(index);
  QStyleOptionViewItem opt = option;
  initStyleOption(&opt, index);
  if (text.syllables.isEmpty() || text.text != opt.text) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  // The row as the style draws it, without its text: selection, focus and background stay.
  const QWidget* widget = opt.widget;
  QStyle* style = widget ? widget->style() : QApplication::style();
  opt.text.clear();
  style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

  const bool selected = option.state & QStyle::State_Selected;
  const QPalette::ColorGroup group =
      option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
  const QColor ink =
      option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
  QColor background = option.backgroundBrush.style() != Qt::NoBrush
                          ? option.backgroundBrush.color()
                          : option.palette.color(group, QPalette::Base);
  if (selected) background = option.palette.color(group, QPalette::Highlight);
  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
  QStyleOptionViewItem measured = option;
  initStyleOption(&measured, index);
  const QRectF area = QRectF(style->subElementRect(QStyle::SE_ItemViewItemText, &measured, widget))
                          .adjusted(margin, 0, -margin, 0);
  painter->save();
  painter->setFont(opt.font);
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setClipRect(option.rect);
  QColor textColour = ink;
  const QColor ground = MarkingGround(background);
  if (style_.marking == SyllableMarking::Colours && ground != background) {
    // On the selection's middle tone no two colours read well: the row's text stands on a light
    // plate, and the selection shows as the frame around it.
    painter->fillRect(QRectF(option.rect).adjusted(2, 2, -2, -2), ground);
    textColour = option.palette.color(group, QPalette::Text);
    background = ground;
  }
  PaintSyllableText(*painter, area, Qt::AlignLeft | Qt::AlignVCenter, false, text,
                    style_.On(background), textColour);
  painter->restore();
}

QSize SyllableItemDelegate::sizeHint(const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
  QSize size = QStyledItemDelegate::sizeHint(option, index);
  if (style_.marking != SyllableMarking::Arcs) return size;
  const QFontMetricsF fm(option.font, view_->viewport());
  // The arc hangs below the lowest ink, and no ink reaches below the font's descent.
  size.rheight() += static_cast<int>(std::ceil(ArcReach(fm)));
  return size;
}

void FollowMarking(Preferences& preferences, SyllableItemDelegate* delegate) {
  delegate->SetMarking(MarkingStyle::FromPreferences(preferences));
  QObject::connect(&preferences, &Preferences::changed, delegate,
                   [&preferences, delegate](const QString& key) {
                     if (key == Preferences::kMarking || key == Preferences::kFirstColour ||
                         key == Preferences::kSecondColour) {
                       delegate->SetMarking(MarkingStyle::FromPreferences(preferences));
                     }
                   });
}

}  // namespace tbx
