// Word lists from outside the program: files from any editor a teacher may have used, and
// running text copied from anywhere.
#include "data/wordimport.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringDecoder>
#include <algorithm>
#include <vector>

#include "data/textfile.h"
#include "data/wordlist.h"
#include "data/wordlistlogic.h"

namespace tbx {
namespace {

// Brings outside text into the word list in separate steps that share no state. A file's bytes are
// checked and decoded, running text is cut into words, and the words are sorted into accepted,
// refused and duplicate. The last step adds words to the list and saves it. It does not look for
// duplicates and gives up on the first word it cannot store, so the sorting belongs before it.
bool IsApostrophe(QChar c) { return c == u'\'' || c == u'\u2019'; }

// Marks count as letters so that an umlaut written as a base letter plus a combining mark does not
// split its word.
bool IsWordLetter(QChar c) { return c.isLetter() || c.isMark(); }

// Control characters that no text editor writes into a word list.
bool IsBinaryControl(char16_t c) {
  if (c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f' || c == 0x1A) return false;
  return c < 0x20 || c == 0x7F;
}

QString NotText() {
  return QStringLiteral("Die Datei enthält keinen Text (Binärdaten). Es wurde nichts übernommen.");
}

}  // namespace

ImportText DecodeImportBytes(const QByteArray& bytes) {
  ImportText r;
  QByteArrayView body(bytes);
  // Stateless makes an incomplete sequence at the end an error instead of leaving the decoder
  // waiting for more bytes. r.text is overwritten even on failure, so the caller must replace or
  // clear it.
  auto decodeWith = [&](QStringDecoder::Encoding enc, qsizetype bom) {
    QStringDecoder decoder(enc, QStringDecoder::Flag::Stateless);
    r.text = decoder(body.sliced(bom));
    return !decoder.hasError();
  };
  bool clean = true;
  if (body.startsWith("\xEF\xBB\xBF")) {
    r.encoding = ImportText::Encoding::Utf8Bom;
    clean = decodeWith(QStringDecoder::Utf8, 3);
  } else if (body.startsWith("\xFF\xFE")) {
    r.encoding = ImportText::Encoding::Utf16LE;
    // The size test catches a leftover half unit: 7 bytes are 2 of mark, two whole units and one
    // byte too many.
    clean = decodeWith(QStringDecoder::Utf16LE, 2) && body.size() % 2 == 0;
  } else if (body.startsWith("\xFE\xFF")) {
    r.encoding = ImportText::Encoding::Utf16BE;
    clean = decodeWith(QStringDecoder::Utf16BE, 2) && body.size() % 2 == 0;
  } else if (decodeWith(QStringDecoder::Utf8, 0)) {
    // UTF-8 is tried before the code page, which accepts any bytes and would turn the C3 A4 of an
    // "ä" into two characters. Plain ASCII ends up here too.
    r.encoding = ImportText::Encoding::Utf8;
  } else {
    // Every byte is a character of the code page, so this cannot fail.
    r.encoding = ImportText::Encoding::Windows1252;
    r.text = DecodeCp1252(body);
  }
  if (!clean) {
    r.text.clear();
    r.problem = QStringLiteral(
                    "Die Datei ist als %1 gekennzeichnet, enthält aber ungültige "
                    "Zeichen. Es wurde nichts übernommen.")
                    .arg(EncodingName(r.encoding));
    return r;
  }
  // A few stray control characters may come from old editors; more than that is no text.
  qsizetype controls = 0;
  for (QChar c : std::as_const(r.text)) {
    if (c.unicode() == 0) {
      // One NUL is enough: a count above the text length passes the limit below whatever the
      // length.
      controls = r.text.size() + 1;
      break;
    }
    if (IsBinaryControl(c.unicode())) ++controls;
  }
  // More than one in a hundred refuses the text: with 200 characters, 2 controls pass and 3 do
  // not. An empty text has none and is accepted.
  if (controls > 0 && controls * 100 > r.text.size()) {
    r.text.clear();
    r.problem = NotText();
    return r;
  }
  r.ok = true;
  return r;
}

namespace {

// The file's bytes, at most kMaxImportFileBytes; else `problem` says why not.
QByteArray ReadImportBytes(const QString& path, QString* problem) {
  const QFileInfo info(path);
  if (!info.exists()) {
    *problem = QStringLiteral("Die Datei \"%1\" gibt es nicht.").arg(info.fileName());
    return {};
  }
  if (!info.isFile()) {
    *problem = QStringLiteral("\"%1\" ist keine Datei.").arg(info.fileName());
    return {};
  }
  if (info.size() > kMaxImportFileBytes) {
    *problem = QStringLiteral(
                   "Die Datei \"%1\" ist zu groß für eine Wörterliste (mehr als "
                   "%2 MB). Es wurde nichts übernommen.")
                   .arg(info.fileName())
                   .arg(kMaxImportFileBytes / (1024 * 1024));
    return {};
  }
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    *problem = QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden: %2")
                   .arg(info.fileName(), GermanReason(f.errorString()));
    return {};
  }
  const QByteArray bytes = f.read(kMaxImportFileBytes + 1);
  if (f.error() != QFileDevice::NoError || bytes.size() > kMaxImportFileBytes) {
    *problem = QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden: %2")
                   .arg(info.fileName(), GermanReason(f.errorString()));
    return {};
  }
  return bytes;
}

// The start of a line left out, readable in the window whatever bytes it holds.
QString LineStart(QByteArrayView line) {
  QString shown;
  for (const char c : line.first(std::min<qsizetype>(line.size(), 40))) {
    const uchar u = uchar(c);
    shown += u < 0x20 || u == 0x7F ? QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'))
                                   : QString(QChar(u));
  }
  return line.size() > 40 ? shown + QStringLiteral("…") : shown;
}

}  // namespace

ImportText ReadImportFile(const QString& path) {
  QString problem;
  const QByteArray bytes = ReadImportBytes(path, &problem);
  if (!problem.isEmpty()) {
    ImportText r;
    r.problem = problem;
    return r;
  }
  return DecodeImportBytes(bytes);
}

ImportText ReadDamagedWordList(const QString& path) {
  ImportText r;
  const QByteArray bytes = ReadImportBytes(path, &r.problem);
  if (!r.problem.isEmpty()) return r;
  QStringDecoder decode("windows-1252");
  QByteArray kept;
  kept.reserve(bytes.size());
  qsizetype from = 0;
  for (int number = 1; from < bytes.size(); ++number) {
    qsizetype end = bytes.indexOf('\n', from);
    if (end < 0) end = bytes.size();
    QByteArrayView line = QByteArrayView(bytes).sliced(from, end - from);
    from = end + 1;
    if (line.endsWith('\r')) line.chop(1);
    QString why;
    if (line.size() > kMaxLineLength)
      why = QStringLiteral("länger als %1 Zeichen").arg(kMaxLineLength);
    else if (line.contains('\0'))
      why = QStringLiteral("enthält ein Nullzeichen");
    else if (std::any_of(line.begin(), line.end(),
                         [](char c) { return (uchar(c) < 0x20 && c != '\t') || c == 0x7F; }))
      why = QStringLiteral("enthält Steuerzeichen");
    if (why.isEmpty()) {
      kept += line;
      kept += '\n';
    } else {
      r.badLines << QStringLiteral("Zeile %1: %2 (%3)").arg(number).arg(why, LineStart(line));
    }
  }
  r.text = decode(kept);
  r.encoding = ImportText::Encoding::Windows1252;
  r.ok = true;
  return r;
}

QString EncodingName(ImportText::Encoding encoding) {
  switch (encoding) {
    case ImportText::Encoding::Utf8: return QStringLiteral("UTF-8");
    case ImportText::Encoding::Utf8Bom: return QStringLiteral("UTF-8 mit BOM");
    case ImportText::Encoding::Utf16LE:
    case ImportText::Encoding::Utf16BE: return QStringLiteral("UTF-16");
    case ImportText::Encoding::Windows1252: return QStringLiteral("Windows-1252");
  }
  return QString();
}

// Anything but a letter, a mark or a joiner between letters ends a word, so "A4-Blatt" gives "A"
// and "Blatt", and "Baden-" gives "Baden".
QStringList ExtractWords(const QString& text) {
  QStringList words;
  const qsizetype n = text.size();
  qsizetype i = 0;
  while (i < n) {
    while (i < n && !IsWordLetter(text.at(i))) ++i;
    if (i >= n) break;
    const qsizetype start = i;
    qsizetype end = i;
    while (i < n) {
      const QChar c = text.at(i);
      if (IsWordLetter(c)) {
        end = ++i;
        continue;
      }
      // Inside a word only when a letter follows ("Baden-Württemberg", "geht's").
      if ((c == u'-' || IsApostrophe(c)) && i + 1 < n && IsWordLetter(text.at(i + 1))) {
        ++i;
        continue;
      }
      break;
    }
    words.append(text.mid(start, end - start));
    i = end;
  }
  return words;
}

// The key for comparing words: "Au-to" and "Auto" are the same, while "Essen" and "essen" stay
// different.
QString WithoutBreaks(const QString& word) {
  QString w = word;
  w.remove(u'-');
  return w;
}

QString NameCharacter(const QString& character) {
  // Going through UCS-4 joins a surrogate pair into one code point. Short codes are padded to four
  // digits, 101 becoming 0101.
  const QList<uint> points = character.toUcs4();
  const uint code = points.isEmpty() ? 0 : points.front();
  return QStringLiteral("%1 (U+%2)")
      .arg(character, QString::number(code, 16).toUpper().rightJustified(4, u'0'));
}

ImportWords SortImportWords(const QStringList& words, const WordList& list) {
  ImportWords r;
  QSet<QString> seen;
  seen.reserve(list.size() + words.size());
  for (int i = 0; i < list.size(); ++i) seen.insert(WithoutBreaks(list.at(i)));
  QSet<QString> shownDuplicates;
  for (const QString& w : words) {
    const QString bad = FirstUnstorableCharacter(w);
    if (!bad.isEmpty()) {
      r.refused.append({w, bad});
      continue;
    }
    QByteArray bytes;
    EncodeCp1252(w, &bytes);
    if (!LineProblem(bytes).isEmpty()) {
      r.refused.append({w, QString()});
      continue;
    }
    const QString key = WithoutBreaks(w);
    if (seen.contains(key)) {
      ++r.duplicates;
      if (!shownDuplicates.contains(key)) {
        shownDuplicates.insert(key);
        r.duplicateWords.append(w);
      }
      continue;
    }
    seen.insert(key);
    r.accepted.append(w);
  }
  return r;
}

BulkAddResult AddWordsAndSave(const QStringList& words, const QString& path, WordList* list) {
  // Both arguments may be the same list, since the new one is built apart and assigned last.
  return AddWordsAndSave(words, path, *list, list);
}

BulkAddResult AddWordsAndSave(const QStringList& words, const QString& path, const WordList& from,
                              WordList* into) {
  const WordList* list = &from;
  BulkAddResult r;
  std::vector<QByteArray> encoded;
  encoded.reserve(std::size_t(words.size()));
  for (const QString& w : words) {
    QByteArray bytes;
    if (!EncodeCp1252(w, &bytes) || !LineProblem(bytes).isEmpty()) {
      r.reason = QStringLiteral("\"%1\" kann nicht gespeichert werden.").arg(w.left(40));
      return r;
    }
    encoded.push_back(std::move(bytes));
  }
  // The old entries first: among entries that sort equal a new word comes after the old ones,
  // as when it is added alone.
  std::vector<QByteArrayView> lines;
  // The views point into the old list and into encoded, so neither may change while AssignLines
  // reads them.
  lines.reserve(std::size_t(list->size()) + encoded.size());
  for (int i = 0; i < list->size(); ++i) lines.push_back(list->bytesAt(i));
  for (const QByteArray& b : encoded) lines.push_back(b);
  WordList grown;
  grown.AssignLines(lines);
  // Three old and two new words must give five entries; otherwise nothing is written and both
  // lists stay as they were.
  if (grown.size() != int(lines.size())) {
    r.reason = QStringLiteral("Die Wörterliste kann nicht so viele Wörter aufnehmen.");
    return r;
  }
  // Saved before *into is replaced, so a failed write leaves the list in memory unchanged.
  const WriteResult written = SaveWordList(path, grown);
  if (!written.ok) {
    r.reason = written.reason;
    return r;
  }
  *into = std::move(grown);
  r.ok = true;
  r.added = int(encoded.size());
  return r;
}

}  // namespace tbx
