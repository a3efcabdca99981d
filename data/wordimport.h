// Taking words from a text file into the word list: the file's encoding, the words in it, and
// which of them are new, already there or cannot be stored.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "data/textfile.h"

namespace tbx {

class WordList;

// A bigger file is no word list a teacher means to take in.
inline constexpr qsizetype kMaxImportFileBytes = 64 * 1024 * 1024;

struct ImportText {
  enum class Encoding { Utf8, Utf8Bom, Utf16LE, Utf16BE, Windows1252 };
  bool ok = false;
  Encoding encoding = Encoding::Utf8;
  QString text;
  QString problem;  // why the file cannot be taken in, for the user (when !ok)
  // Lines left out because they are no text ("Zeile 7: …"), for the window.
  QStringList badLines;
};
// UTF-8 with or without a byte order mark, UTF-16 with one, else Windows-1252. Bytes that are
// no text (NUL, other control characters) refuse the whole file.
ImportText DecodeImportBytes(const QByteArray& bytes);
// Reads the file and decodes it; a missing, unreadable or oversized file is refused with why.
ImportText ReadImportFile(const QString& path);
// The lines of a damaged word list that can still be read, in Windows-1252 as the list is
// written: a line with a NUL byte or another control character, or longer than kMaxLineLength,
// is left out and named in `badLines` with its number and its start. What is left goes through
// the import like any text file, so nothing is taken in unseen.
ImportText ReadDamagedWordList(const QString& path);
// "UTF-8", "UTF-16", "Windows-1252", for the window.
QString EncodingName(ImportText::Encoding encoding);

// The words of a text, in order: runs of letters, with apostrophes and single hyphens between
// letters; numbers, punctuation and everything else separate words and are dropped. Works for
// a list with one word a line as for running text.
QStringList ExtractWords(const QString& text);

struct ImportWords {
  struct Refused {
    QString word;
    QString character;  // the first character the word list cannot store
  };
  QStringList accepted;        // new words, each once, in the order of the file
  int duplicates = 0;          // already in the list, or earlier in the file
  QStringList duplicateWords;  // those words, each once, in the order of the file
  QList<Refused> refused;
};
// Sorts the words of a file against the list. A word is already there when the list holds an
// entry with the same letters once its breaks are left out, compared exactly as adding a word
// compares (case counts: "auto" is new beside "Au-to").
ImportWords SortImportWords(const QStringList& words, const WordList& list);

// The letters of a word without its breaks: what duplicates are compared by.
QString WithoutBreaks(const QString& word);

// How the window names a character that cannot be stored: the character and its code point,
// "ł (U+0142)".
QString NameCharacter(const QString& character);

struct BulkAddResult {
  bool ok = false;
  QString reason;  // why nothing was added, for the user
  int added = 0;
};
// Adds every word at its sorted place and rewrites the word file once, whole (the same atomic
// save as adding one word). On any failure neither the list nor the file changes.
BulkAddResult AddWordsAndSave(const QStringList& words, const QString& path, WordList* list);
// The same, leaving `from` as it is: the grown list goes to `into` once the file is written.
BulkAddResult AddWordsAndSave(const QStringList& words, const QString& path, const WordList& from,
                              WordList* into);

}  // namespace tbx
