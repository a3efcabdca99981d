// Draws the material of a designed worksheet from the chosen sequence and the learning words.
#include "data/worksheet/sheetbuilder.h"

#include <QSet>
#include <algorithm>

#include "data/carpet.h"
#include "data/preferences/preferences.h"
#include "data/series/seriesstore.h"
#include "data/series/startup.h"
#include "data/wordlistlogic.h"

namespace tbx {

namespace {

// The series store reseeds its generator from the clock before each word series; a sheet must
// come out the same for the same seed, so this generator keeps a state of its own that no
// reseeding reaches.
class SheetRandom : public Random {
 public:
  explicit SheetRandom(std::uint64_t seed) : Random(seed), state_(seed) {}
  double Draw() override {
    // splitmix64: small, fast, and good enough to shuffle words for a child.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    return double(z >> 11) * (1.0 / 9007199254740992.0);
  }

 private:
  std::uint64_t state_;
};

bool IsVowelElement(const QString& element) {
  return element.isEmpty() || QStringView(kVowelLetters).contains(element.front());
}

QString Capitalised(QString text) {
  if (!text.isEmpty()) text[0] = text[0].toUpper();
  return text;
}

template <typename T>
void Shuffle(QList<T>& list, Random& random) {
  for (qsizetype i = list.size() - 1; i > 0; --i) list.swapItemsAt(i, random.Index(int(i + 1)));
}

// The elements, pools and learning words of the chosen sequence.
struct Material {
  QStringList elements;
  Pools pools;
  LearningWords learning;
  explicit Material(const WordList* words) : learning(words) {}
};

std::optional<QString> Gather(const SheetChoices& choices, const Sequences& sequences,
                              bool wordsUsable, Material& m) {
  if (choices.sequence.isEmpty()) {
    // As the syllable list starts: every letter, and the first sequence's learning words.
    FillPoolsAllLetters(&m.pools);
    if (sequences.size() > 0) m.elements = ParseStoredSequence(sequences.strings.first());
  } else {
    const int i = int(sequences.names.indexOf(choices.sequence));
    if (i < 0) {
      return QStringLiteral(
                 "Die Silbenfolge „%1“ gibt es nicht; es wurde kein Arbeitsblatt "
                 "geschrieben.")
          .arg(choices.sequence);
    }
    m.elements = ParseStoredSequence(sequences.strings.at(i));
    FillPoolsFromSequence(m.elements, &m.pools);
    if (m.pools.vowels.isEmpty() || m.pools.consonants.isEmpty()) {
      return QStringLiteral(
                 "Die Silbenfolge „%1“ braucht Selbstlaute und Mitlaute; es wurde "
                 "kein Arbeitsblatt geschrieben.")
          .arg(choices.sequence);
    }
  }
  if (wordsUsable) DeriveLearningWords(m.elements, &m.learning);
  return std::nullopt;
}

// n learning words with at least `minSyllables` syllables, in random order; a word repeats only
// when there are fewer than n.
QStringList DrawWords(const LearningWords& learning, int n, int minSyllables, Random& random) {
  QList<int> fitting;
  for (int i = 0; i < learning.size(); ++i) {
    if (learning.at(i).count(QLatin1Char('-')) + 1 >= minSyllables) fitting.append(i);
  }
  QStringList words;
  if (fitting.isEmpty()) return words;
  while (words.size() < n) {
    Shuffle(fitting, random);
    for (int i : fitting) {
      if (words.size() == n) break;
      words.append(learning.at(i));
    }
  }
  return words;
}

// A pseudo-syllable of the chosen sounds: consonant and vowel in turn, `sounds` of them.
QString PseudoSyllable(const Pools& pools, int sounds, Random& random) {
  QString s;
  for (int k = 0; k < sounds; ++k) {
    const QStringList& pool = k % 2 == 0 ? pools.consonants : pools.vowels;
    if (!pool.isEmpty()) s += pool.at(random.Index(int(pool.size())));
  }
  return s;
}

// n pseudo-words of max(groups, 2) syllables, hyphenated like learning words.
QStringList PseudoWords(const Pools& pools, const SheetChoices& c, int n, Random& random) {
  QStringList words;
  const int syllables = std::max(2, c.groups);
  for (int i = 0; i < n; ++i) {
    QStringList parts;
    for (int k = 0; k < syllables; ++k) parts.append(PseudoSyllable(pools, c.sounds, random));
    parts[0] = Capitalised(parts[0]);
    words.append(parts.join(QLatin1Char('-')));
  }
  return words;
}

QString NoWordsMessage(const SheetChoices& c) {
  return QStringLiteral(
             "Mit den Lauten der Silbenfolge%1 lässt sich kein passendes Wort "
             "schreiben; es wurde kein Arbeitsblatt geschrieben.")
      .arg(c.sequence.isEmpty() ? QString() : QStringLiteral(" „%1“").arg(c.sequence));
}

QStringList Distinct(const QStringList& list) {
  QStringList out;
  QSet<QString> seen;
  for (const QString& s : list)
    if (!seen.contains(s)) {
      seen.insert(s);
      out.append(s);
    }
  return out;
}

}  // namespace

QString TaskName(SheetTask task) {
  switch (task) {
    case SheetTask::Reading: break;
    case SheetTask::Splitting: return QStringLiteral("trennen");
    case SheetTask::Carpet: return QStringLiteral("teppich");
    case SheetTask::Memory: return QStringLiteral("memory");
    case SheetTask::Gaps: return QStringLiteral("luecken");
  }
  return QStringLiteral("lesen");
}

std::optional<SheetTask> TaskFromName(const QString& name) {
  for (SheetTask t : {SheetTask::Reading, SheetTask::Splitting, SheetTask::Carpet,
                      SheetTask::Memory, SheetTask::Gaps})
    if (TaskName(t) == name) return t;
  return std::nullopt;
}

QString TaskCaption(SheetTask task) {
  switch (task) {
    case SheetTask::Reading: break;
    case SheetTask::Splitting: return QStringLiteral("Trennen");
    case SheetTask::Carpet: return QStringLiteral("Silbenteppich");
    case SheetTask::Memory: return QStringLiteral("Memory");
    case SheetTask::Gaps: return QStringLiteral("Lücken");
  }
  return QStringLiteral("Lesen");
}

SheetText SheetText::Hyphenated(const QString& word) {
  SheetText t;
  int begin = 0;
  for (const QString& part : SyllablesOf(word)) {
    t.text += part;
    if (!part.isEmpty()) t.syllables.append({begin, begin + int(part.size())});
    begin += int(part.size());
  }
  return t;
}

SheetText SheetText::Single(const QString& syllable) {
  SheetText t;
  t.text = syllable;
  if (!syllable.isEmpty()) t.syllables.append({0, int(syllable.size())});
  return t;
}

int SheetContent::count() const {
  switch (task) {
    case SheetTask::Reading:
    case SheetTask::Splitting: return int(lines.size());
    case SheetTask::Carpet: return int(carpet.size());
    case SheetTask::Memory: return int(cards.size() / 2);
    case SheetTask::Gaps: return int(gaps.size());
  }
  return 0;
}

SheetSources LoadSheetSources(const QString& folder) {
  FolderSources f(folder);
  SheetSources s;
  f.LoadSequences();
  s.sequences = f.sequences();
  // Like the program's start-up: a word list that cannot be read gives no learning words.
  s.wordsUsable = f.LoadWords().ok;
  s.words = f.words();
  return s;
}

SheetBuild BuildSheet(const SheetChoices& choicesIn, const Sequences& sequences,
                      const WordList& words, bool wordsUsable) {
  SheetChoices c = choicesIn;
  c.sounds = std::clamp(c.sounds, 2, 7);
  c.groups = std::clamp(c.groups, 1, 6);
  c.lines = std::clamp(c.lines, kMinSheetLines, kMaxSheetLines);
  SheetBuild build;
  SheetContent& out = build.content;
  out.task = c.task;
  out.title = c.title;
  out.openClosed = c.openClosed;

  Material m(&words);
  if (auto error = Gather(c, sequences, wordsUsable, m)) {
    build.error = *error;
    return build;
  }
  SheetRandom random(c.seed);

  switch (c.task) {
    case SheetTask::Reading: {
      SeriesStore series(m.learning, random);
      series.SetElements(m.elements);
      series.SetPools(m.pools);
      SeriesOptions o;
      o.sounds = c.sounds;
      o.groups = c.groups;
      o.sheetLines = c.lines;
      series.SetOptions(o);
      series.SetMode(c.words ? SeriesMode::Words : SeriesMode::Syllables);
      if (series.BuildSheet() == SeriesStore::Outcome::NoCandidates) {
        build.error = NoWordsMessage(c);
        return build;
      }
      for (const ListLine& line : series.sheet()) {
        SheetText t;
        t.text = line.text();
        if (line.word.isEmpty()) {
          // Every group of a pseudo-word series is one syllable.
          t.restartEachWord = false;
          int i = 0;
          for (const QString& group : line.series.split(QLatin1Char(' '))) {
            if (!group.isEmpty()) t.syllables.append({i, i + int(group.size())});
            i += int(group.size()) + 1;
          }
        } else {
          // Each word of the series splits like the learning word it came from.
          const SheetText word = SheetText::Hyphenated(line.word);
          int i = 0;
          for (const QString& w : line.series.split(QLatin1Char(' '))) {
            for (const auto& [b, e] : word.syllables)
              if (b < w.size()) t.syllables.append({i + b, i + std::min<int>(e, int(w.size()))});
            i += int(w.size()) + 1;
          }
        }
        out.lines.append(t);
      }
      break;
    }
    case SheetTask::Splitting:
    case SheetTask::Gaps:
    case SheetTask::Memory: {
      const int minSyllables = c.task == SheetTask::Memory ? 1 : 2;
      // Memory needs `lines` different syllables; words give several each.
      const QStringList drawn = c.words ? DrawWords(m.learning, c.lines, minSyllables, random)
                                        : PseudoWords(m.pools, c, c.lines, random);
      if (drawn.isEmpty()) {
        build.error = NoWordsMessage(c);
        return build;
      }
      if (c.task == SheetTask::Splitting) {
        for (const QString& w : drawn) out.lines.append(SheetText::Hyphenated(w));
      } else if (c.task == SheetTask::Gaps) {
        for (const QString& w : drawn) {
          GapWord g;
          g.syllables = SyllablesOf(w);
          g.missing = random.Index(int(g.syllables.size()));
          out.choices.append(g.syllables.at(g.missing));
          out.gaps.append(g);
        }
        Shuffle(out.choices, random);
      } else {
        QStringList syllables;
        for (const QString& w : drawn) syllables += SyllablesOf(w);
        // Cards are told apart by their syllable alone, so a syllable gives one pair only.
        QStringList pairs;
        for (const QString& s : Distinct(syllables)) {
          if (pairs.size() == c.lines) break;
          if (!s.isEmpty()) pairs.append(s);
        }
        for (const QString& s : pairs) out.cards << s << s;
        Shuffle(out.cards, random);
      }
      break;
    }
    case SheetTask::Carpet: {
      out.carpetRows = Distinct(m.pools.consonants);
      out.carpetCols = Distinct(m.pools.vowels);
      if (out.carpetRows.size() > c.lines) out.carpetRows = out.carpetRows.mid(0, c.lines);
      for (const QString& consonant : out.carpetRows) {
        QList<CarpetCell> open;
        QList<CarpetCell> closed;
        for (const QString& vowel : out.carpetCols) {
          open.append({Capitalised(consonant + vowel), true});
          closed.append({Capitalised(vowel + consonant), false});
        }
        out.carpet.append(open);
        if (c.openClosed) out.carpet.append(closed);
      }
      break;
    }
  }
  return build;
}

SheetBuild BuildSheet(const SheetChoices& choices, const SheetSources& sources) {
  return BuildSheet(choices, sources.sequences, sources.words, sources.wordsUsable);
}

namespace {
const QString kTask = QStringLiteral("designer/task");
const QString kSequence = QStringLiteral("designer/sequence");
const QString kSounds = QStringLiteral("designer/sounds");
const QString kGroups = QStringLiteral("designer/groups");
const QString kWords = QStringLiteral("designer/words");
const QString kLines = QStringLiteral("designer/lines");
const QString kTitle = QStringLiteral("designer/title");

int InRange(int value, int low, int high, int fallback) {
  return value >= low && value <= high ? value : fallback;
}
}  // namespace

SheetChoices LoadSheetChoices(const Preferences& p) {
  const SheetChoices d;
  SheetChoices c;
  c.task = TaskFromName(p.String(kTask)).value_or(d.task);
  c.sequence = p.String(kSequence);
  c.sounds = InRange(p.Int(kSounds, d.sounds), 2, 7, d.sounds);
  c.groups = InRange(p.Int(kGroups, d.groups), 1, 6, d.groups);
  c.words = p.Bool(kWords, d.words);
  c.lines = InRange(p.Int(kLines, d.lines), kMinSheetLines, kMaxSheetLines, d.lines);
  c.title = p.String(kTitle);
  return c;
}

std::optional<QString> SaveSheetChoices(Preferences& p, const SheetChoices& c) {
  const std::pair<QString, QVariant> values[] = {
      {kTask, TaskName(c.task)}, {kSequence, c.sequence}, {kSounds, c.sounds}, {kGroups, c.groups},
      {kWords, c.words},         {kLines, c.lines},       {kTitle, c.title},
  };
  for (const auto& [key, value] : values) {
    // Unchanged values are not written again: every write replaces the whole file.
    if (p.Value(key).toString() == value.toString()) continue;
    if (auto error = p.SetValue(key, value)) return error;
  }
  return std::nullopt;
}

}  // namespace tbx
