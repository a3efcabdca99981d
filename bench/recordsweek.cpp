// Writes a week of generated sessions into tamborix.sqlite of a folder, and with --show opens the
// progress window over them, for a look at what a teacher sees.
// Usage: tbx_recordsweek <folder> [--show] [--pdf file] [--today yyyy-MM-dd]
#include "bench/recordsweek.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

#include "ui/kit/platform/dialogs.h"
#include "ui/progress/progresswindow.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 2) {
    std::fprintf(stderr, "Aufruf: tbx_recordsweek <Ordner> [--show] [--today JJJJ-MM-TT]\n");
    return 2;
  }
  const QString path = QDir(args.at(1)).filePath(QString::fromLatin1(tbx::records::kDatabaseFile));
  QDate today = QDate::currentDate();
  const qsizetype at = args.indexOf(QStringLiteral("--today"));
  if (at > 0 && at + 1 < args.size()) today = QDate::fromString(args.at(at + 1), Qt::ISODate);
  {
    tbx::records::Database db(QStringLiteral("week"));
    const tbx::records::OpenResult open = db.OpenForWriting(path);
    if (!open.ok()) {
      std::fprintf(stderr, "%s\n", qPrintable(open.message));
      return 2;
    }
    const tbx::bench::WeekSummary sum = tbx::bench::GenerateWeek(db, today);
    std::printf("%d sessions, %d turns in %s\n", sum.sessions, sum.turns, qPrintable(path));
  }
  const qsizetype pdf = args.indexOf(QStringLiteral("--pdf"));
  if (!args.contains(QStringLiteral("--show")) && pdf < 0) return 0;
  tbx::QtDialogs dialogs;
  tbx::ProgressWindow window(dialogs, path);
  window.SetToday(today);
  if (pdf > 0 && pdf + 1 < args.size()) return window.ExportPdf(args.at(pdf + 1)) ? 0 : 2;
  window.show();
  QObject::connect(&window, &tbx::ProgressWindow::closeRequested, &app, &QApplication::quit);
  return app.exec();
}
