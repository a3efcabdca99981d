// The page for a child's parents: one A4 page with the child's name, the period, three plain
// sentences, one chart of the share right and a small table of the exercises. The window and
// `tamborix --report NAME --pdf` print the same page.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QRect>
#include <QStringList>

#include "data/records/parentreport.h"

class QPainter;

namespace tbx {

// Paints the page into `page` (device pixels of an A4 page without its margins); fonts are
// sized in points, so any resolution gives the same page.
void PaintParentsPage(QPainter& painter, const QRect& page, const records::ParentReport& report,
                      const QDate& made);

// The page as the bytes of a one-page PDF file.
QByteArray ParentsPagePdf(const records::ParentReport& report, const QDate& made);

// A copy of everything recorded of one child, for a parent who asks for it: the sessions and
// every answer as CSV and the parents' page over all the child's records, written into `folder`.
struct ChildCopy {
  QStringList files;  // the paths written, in that order
  QString error;      // German, empty when all three were written
  bool ok() const { return error.isEmpty(); }
};
ChildCopy WriteChildCopy(records::Database& db, const QString& child, const QString& folder,
                         records::CsvForm form, const QDate& today);

}  // namespace tbx
