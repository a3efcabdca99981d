// Reading the manual's source and writing it for the man page, the README and the help window.
#include "ui/help/manual.h"

#include <QFile>
#include <QRegularExpression>

namespace tbx {

QList<ManualSection> ParseManual(const QString& source) {
  static const QRegularExpression heading(QStringLiteral("^## (.*\\S) *\\{([^}]*)\\}$"));
  QList<ManualSection> manual;
  QStringList lines;
  auto endParagraph = [&] {
    if (!lines.isEmpty() && !manual.isEmpty()) manual.last().paragraphs << lines.join(u'\n');
    lines.clear();
  };
  for (const QString& line : source.split(u'\n')) {
    const QRegularExpressionMatch m = heading.match(line);
    if (m.hasMatch()) {
      endParagraph();
      manual.append({m.captured(1), m.captured(2).split(u' ', Qt::SkipEmptyParts), {}});
    } else if (line.trimmed().isEmpty()) {
      endParagraph();
    } else {
      lines << line;
    }
  }
  endParagraph();
  return manual;
}

const QList<ManualSection>& ProgramManual() {
  static const QList<ManualSection> manual = [] {
    QFile file(QStringLiteral(":/help/handbuch.txt"));
    return file.open(QIODevice::ReadOnly) ? ParseManual(QString::fromUtf8(file.readAll()))
                                          : QList<ManualSection>();
  }();
  return manual;
}

int SectionOfTopic(const QList<ManualSection>& manual, const QString& topic) {
  for (int i = 0; i < manual.size(); ++i)
    if (manual[i].topics.contains(topic)) return i;
  return -1;
}

namespace {

// A backslash is roff's escape, a plain "-" may be set as a dash that cannot be copied into a
// command line, and a line that starts with a dot or an apostrophe would be read as a request.
QString RoffText(QString text) {
  text.replace(u'\\', QStringLiteral("\\e"));
  text.replace(u'-', QStringLiteral("\\-"));
  static const QRegularExpression request(QStringLiteral("(^|\\n)([.'])"));
  text.replace(request, QStringLiteral("\\1\\&\\2"));
  return text;
}

}  // namespace

QString ManualAsRoff(const QList<ManualSection>& manual) {
  QString roff;
  for (const ManualSection& s : manual) {
    roff += QStringLiteral(".SS ") + RoffText(s.title) + u'\n';
    QStringList paragraphs;
    for (const QString& p : s.paragraphs) paragraphs << RoffText(p);
    roff += paragraphs.join(QStringLiteral("\n.PP\n")) + u'\n';
  }
  return roff;
}

QString ManualAsMarkdown(const QList<ManualSection>& manual) {
  QStringList blocks;
  for (const ManualSection& s : manual) {
    blocks << QStringLiteral("### ") + s.title;
    blocks << s.paragraphs;
  }
  return blocks.join(QStringLiteral("\n\n")) + u'\n';
}

QString SectionAsHtml(const ManualSection& section) {
  QString html = QStringLiteral("<h2>") + section.title.toHtmlEscaped() + QStringLiteral("</h2>");
  for (const QString& p : section.paragraphs) {
    QString text = p;
    text.replace(u'\n', u' ');
    html += QStringLiteral("<p>") + text.toHtmlEscaped() + QStringLiteral("</p>");
  }
  return html;
}

}  // namespace tbx
