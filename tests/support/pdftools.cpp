// Runs poppler's tools on PDF files written by the tests.
#include "support/pdftools.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace tbx::test {

// Runs poppler's command line tools one at a time, waits for each, and turns what they produce
// into text, a number or an image. A tool that is missing, fails or takes over a minute yields an
// empty string, which the callers pass on as no pages, a count of -1 or no font text.
QString Poppler(const QString& tool, const QStringList& args) {
  const QString exe = QStandardPaths::findExecutable(tool);
  if (exe.isEmpty()) {
    qWarning("%s is missing (Debian package poppler-utils)", qPrintable(tool));
    return QString();
  }
  QProcess p;
  p.start(exe, args);
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return QString();
  return QString::fromUtf8(p.readAllStandardOutput());
}

QStringList PdfPages(const QString& pdf) {
  const QString text =
      Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                            QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
  // pdftotext ends every page with a form feed.
  QStringList pages = text.split(QLatin1Char('\f'));
  // "A\fB\f" splits into "A", "B" and an empty rest, which is dropped. Only one entry goes, so a
  // blank last page still counts; empty output leaves no pages.
  if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
  return pages;
}

int PdfPageCount(const QString& pdf) {
  const QString info = Poppler(QStringLiteral("pdfinfo"), {pdf});
  // Multiline, because the "Pages:" line is not the first one pdfinfo prints.
  static const QRegularExpression re(QStringLiteral("^Pages:\\s+(\\d+)"),
                                     QRegularExpression::MultilineOption);
  const auto m = re.match(info);
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QList<PdfWord> PdfWords(const QString& pdf) {
  const QString html =
      Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"),
                                            QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
  static const QRegularExpression re(
      QStringLiteral("<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                     "yMax=\"([\\d.]+)\">([^<]*)</word>"));
  QList<PdfWord> words;
  int page = 0;
  for (auto it = re.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    if (m.captured(0).startsWith(QLatin1String("<page"))) {
      ++page;
      continue;
    }
    QString text = m.captured(5);
    text.replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
    words.append({page, text, m.captured(1).toDouble(), m.captured(2).toDouble(),
                  m.captured(3).toDouble(), m.captured(4).toDouble()});
  }
  return words;
}

QString PdfFonts(const QString& pdf) { return Poppler(QStringLiteral("pdffonts"), {pdf}); }

QImage PdfPageImage(const QString& pdf, int page, int dpi) {
  QTemporaryDir dir;
  // pdftoppm appends ".png" itself, and -singlefile keeps it from adding a page number, so the
  // result is page.png.
  const QString stem = dir.filePath(QStringLiteral("page"));
  Poppler(QStringLiteral("pdftoppm"),
          {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
           QString::number(page), QStringLiteral("-l"), QString::number(page),
           QStringLiteral("-singlefile"), pdf, stem});
  // The pixels are in memory before the temporary folder goes; a file that was not written gives a
  // null image.
  return QImage(stem + QStringLiteral(".png"));
}

}  // namespace tbx::test
