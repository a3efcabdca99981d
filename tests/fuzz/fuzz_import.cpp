// Feeds arbitrary bytes to the word-file import: whatever the file holds, the words taken from it
// are words, every one is counted once, and what is accepted can be stored in the word list.
#include "data/wordimport.h"
#include "data/wordlist.h"
#include "fuzz/fuzzsupport.h"

using namespace tbx;

namespace {

bool IsInner(QChar c) { return c == u'-' || c == u'\'' || c == u'\u2019'; }

void CheckWord(const QString& w) {
  FUZZ_CHECK(!w.isEmpty());
  FUZZ_CHECK(w.front().isLetter() || w.front().isMark());
  FUZZ_CHECK(w.back().isLetter() || w.back().isMark());
  for (qsizetype i = 0; i < w.size(); ++i) {
    const QChar c = w.at(i);
    FUZZ_CHECK(c.isLetter() || c.isMark() || (IsInner(c) && !IsInner(w.at(i + 1))));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
  const ImportText text = DecodeImportBytes(input);
  FUZZ_CHECK(text.ok == text.problem.isEmpty());
  if (!text.ok) {
    FUZZ_CHECK(text.text.isEmpty());
    return 0;
  }
  const QStringList words = ExtractWords(text.text);
  for (const QString& w : words) CheckWord(w);
  WordList list;
  list.Assign({QStringLiteral("Ba-na-ne")});
  const ImportWords sorted = SortImportWords(words, list);
  FUZZ_CHECK(sorted.accepted.size() + sorted.duplicates + sorted.refused.size() == words.size());
  for (const QString& w : sorted.accepted) FUZZ_CHECK(FitsFileLine(w));
  return 0;
}
