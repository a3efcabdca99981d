// The program's manual: one German text, from which the help window, the manual page and the
// README's section are all made, so that the three never tell different stories.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tbx {

struct ManualSection {
  QString title;
  // The windows (their object names) whose F1 opens this section.
  QStringList topics;
  // Each paragraph as its lines stand in the source.
  QStringList paragraphs;
};

// "## Title {Topic Topic}" opens a section; blank lines part paragraphs.
QList<ManualSection> ParseManual(const QString& source);
// The manual built into the program.
const QList<ManualSection>& ProgramManual();
// The section F1 in the window `topic` opens; -1 when no section names it.
int SectionOfTopic(const QList<ManualSection>& manual, const QString& topic);

// The manual page's subsections: the build makes the same text from the source
// (cmake/Packaging.cmake), and a test holds the two together.
QString ManualAsRoff(const QList<ManualSection>& manual);
// The README's section, between its two markers.
QString ManualAsMarkdown(const QList<ManualSection>& manual);
// A section as the help window shows it.
QString SectionAsHtml(const ManualSection& section);

}  // namespace tbx
