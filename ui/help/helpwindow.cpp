// The help window: the sections of the manual on the left, the chosen one on the right.
#include "ui/help/helpwindow.h"

#include <QListWidget>
#include <QTextBrowser>

#include "ui/help/manual.h"
#include "ui/kit/twips.h"

namespace tbx {

HelpWindow::HelpWindow(WindowHost& host)
    : ProgramWindow(host, QStringLiteral("Hilfe"), QStringLiteral("Tamborix: Hilfe"), 9600, 6600) {
  Themen = new QListWidget(this);
  Themen->setObjectName(QStringLiteral("Themen"));
  PlaceTw(Themen, 120, 120, 2640, 6360);
  for (const ManualSection& s : ProgramManual()) Themen->addItem(s.title);

  Inhalt = new QTextBrowser(this);
  Inhalt->setObjectName(QStringLiteral("Inhalt"));
  PlaceTw(Inhalt, 2880, 120, 6600, 6360);
  {
    // Read by teachers at a normal distance: larger than the form font.
    QFont f = Inhalt->font();
    f.setPointSizeF(10);
    Inhalt->setFont(f);
  }

  connect(Themen, &QListWidget::currentRowChanged, this, &HelpWindow::ShowSection);
  ShowTopic(QString());
}

void HelpWindow::ShowTopic(const QString& topic) {
  const int row = SectionOfTopic(ProgramManual(), topic);
  Themen->setCurrentRow(row < 0 ? 0 : row);
  ShowSection(Themen->currentRow());
}

int HelpWindow::shownSection() const { return Themen->currentRow(); }

void HelpWindow::ShowSection(int row) {
  const QList<ManualSection>& manual = ProgramManual();
  if (row < 0 || row >= manual.size()) {
    Inhalt->clear();
    return;
  }
  Inhalt->setHtml(SectionAsHtml(manual[row]));
}

void HelpWindow::CloseRequested() { hide(); }

}  // namespace tbx
