// The named syllable sequences of TBXSILBE.INI and the parsing of a sequence into its elements.
#include "data/settings.h"

#include <QFileInfo>

#include "data/collation.h"

namespace tbx {

// Turns the lines of the settings file into paired names and sequences, writes them back, and
// splits a sequence into sorted elements. LoadSettings passes the lines it reads to
// SequencesFromLines; for a missing file it fills in the default pair and stores it through
// SaveSettings. ParseFirstSequence works on lists already filled, using ParseSequenceString to
// split and InsertSorted to place each element.
QString DefaultSequenceString() {
  return QStringLiteral("a-b-c-d-e-f-g-h-i-j-k-l-m-n-o-p-qu-r-s-t-u-v-w-x-y-z-ä-ö-ü-ß-");
}

QString MissingSettingsMessage() { return QStringLiteral("Fehlende INI-Datei wurde erzeugt.\r"); }

Sequences SequencesFromLines(const QStringList& lines) {
  Sequences sequences;
  const qsizetype n = lines.size();
  for (qsizetype i = 0; i + 1 < n; i += 2) {
    sequences.names.append(lines.at(i));
    sequences.strings.append(lines.at(i + 1));
  }
  if (n % 2 != 0) {
    // A name without its sequence keeps an empty one, so that rewriting the file loses nothing.
    sequences.names.append(lines.at(n - 1));
    sequences.strings.append(QString());
  }
  return sequences;
}

SettingsLoad LoadSettings(const QString& path, Sequences* sequences) {
  sequences->names.clear();
  sequences->strings.clear();
  SettingsLoad result;
  const ReadResult read = ReadTextLines(path);
  switch (read.status) {
    case ReadResult::Status::Missing: {
      result.status = SettingsLoad::Status::Created;
      sequences->names.append(QString::fromLatin1(kDefaultSequenceName));
      sequences->strings.append(DefaultSequenceString());
      const WriteResult written = SaveSettings(path, *sequences);
      // The default sequence is usable even when the file could not be created.
      if (!written.ok) result.reason = written.reason;
      return result;
    }
    case ReadResult::Status::Failed:
      // Nothing is written: the stored sequences may still be rescued from the file.
      result.status = SettingsLoad::Status::Failed;
      result.reason = read.reason;
      return result;
    case ReadResult::Status::Ok: break;
  }
  const qsizetype n = read.lines.size();
  *sequences = SequencesFromLines(read.lines);
  if (n % 2 != 0) {
    result.reason = QStringLiteral(
                        "In der Datei %1 fehlt nach dem Namen \"%2\" die Silbenfolge; "
                        "sie wurde leer übernommen.")
                        .arg(QFileInfo(path).fileName(), read.lines.at(n - 1));
  }
  return result;
}

WriteResult SaveSettings(const QString& path, const Sequences& sequences) {
  QStringList lines;
  // The longer list sets the count and the shorter is padded with empty lines, since one missing
  // line would shift all later names and sequences when read back.
  const qsizetype n = std::max(sequences.names.size(), sequences.strings.size());
  lines.reserve(2 * n);
  for (qsizetype i = 0; i < n; ++i) {
    lines.append(i < sequences.names.size() ? sequences.names.at(i) : QString());
    lines.append(i < sequences.strings.size() ? sequences.strings.at(i) : QString());
  }
  return WriteTextLines(path, lines);
}

QStringList ParseSequenceString(const QString& sequence) {
  QStringList elements;
  QString collected;
  for (QChar c : sequence) {
    if (c == u'-') {
      // Two hyphens in a row add nothing: "a--b-" gives a and b.
      if (!collected.isEmpty()) elements.append(collected);
      collected.clear();
    } else if (QStringView(kElementLetters).contains(c)) {
      collected.append(c);
    }
  }
  // Letters still collected here are dropped: "a-b" gives only a, so the default string needs its
  // closing hyphen to keep ß.
  return elements;
}

int InsertSorted(QStringList* list, const QString& entry) {
  const QByteArray key = GermanSortKey(entry);
  qsizetype lo = 0;
  qsizetype hi = list->size();
  while (lo < hi) {
    const qsizetype mid = lo + (hi - lo) / 2;
    // Needs a list already sorted by this key. Equal keys move lo on: with a, b, b, c a new b goes
    // in at index 3.
    if (key < GermanSortKey(list->at(mid))) {
      hi = mid;
    } else {
      lo = mid + 1;
    }
  }
  list->insert(lo, entry);
  return int(lo);
}

void ParseFirstSequence(const Sequences& sequences, QStringList* elements) {
  elements->clear();
  if (sequences.strings.isEmpty()) return;
  // The list starts empty and stays sorted after each insertion, as the search in InsertSorted
  // requires; duplicates are kept.
  for (const QString& e : ParseSequenceString(sequences.strings.first())) InsertSorted(elements, e);
}

}  // namespace tbx
