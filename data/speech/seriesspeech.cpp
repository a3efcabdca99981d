// What the main window says for the series it shows.
#include "data/speech/seriesspeech.h"

#include "data/speech/utterance.h"

namespace tbx::speech {
namespace {

// Whether `word` without its hyphens is `group`, letter case aside. Checked for every learning
// word on a click, so it compares in place instead of building folded copies.
bool SameWord(const QString& word, const QString& group) {
  qsizetype g = 0;
  for (QChar c : word) {
    if (c == QLatin1Char('-')) continue;
    if (g >= group.size() || c.toLower() != group[g].toLower()) return false;
    ++g;
  }
  return g == group.size();
}

}  // namespace

QString SeriesSpeechText(const QString& display, bool wordMode, const QStringList& learningWords) {
  const QStringList groups = display.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  if (groups.isEmpty() || display.trimmed() == QLatin1String("?")) return {};
  if (!wordMode) {
    QStringList said;
    for (const QString& group : groups) said << HyphenatePseudoWord(group);
    return said.join(QLatin1Char(' '));
  }
  // The longest group that is a learning word: the base word leads a standard series and ends
  // a growing one, where a short beginning could happen to be a word of its own.
  QString best;
  qsizetype bestLength = 0;
  for (const QString& group : groups) {
    if (group.size() <= bestLength) continue;
    for (const QString& word : learningWords) {
      if (SameWord(word, group)) {
        best = word;
        bestLength = group.size();
        break;
      }
    }
  }
  return best.isEmpty() ? groups.first() : best;
}

}  // namespace tbx::speech
