// Feeds arbitrary texts, and known words taught from arbitrary entries, to the reading-syllable
// suggestions: the letters of a word never change, only breaks are added, and a text that is no
// word comes back as it was.
#include "fuzz/fuzzsupport.h"

#include "data/hyphenation/syllabifier.h"

using namespace tbx;
using namespace tbx::fuzz;

namespace {

const Syllabifier& Patterns() {
  static const Syllabifier s;
  return s;
}

void CheckSplit(const Syllabifier& s, const QString& word) {
  const QString split = s.Hyphenate(word);
  if (!Syllabifier::IsWord(word)) {
    FUZZ_CHECK(split == word);
    return;
  }
  QString letters = word;
  letters.remove(QLatin1Char('-'));
  QString splitLetters = split;
  splitLetters.remove(QLatin1Char('-'));
  FUZZ_CHECK(splitLetters == letters);
  // A break lies between two letters: never at an end, never two in a row.
  FUZZ_CHECK(!split.startsWith(QLatin1Char('-')) && !split.endsWith(QLatin1Char('-')));
  FUZZ_CHECK(!split.contains(QStringLiteral("--")));
  // Every break the word had stays.
  FUZZ_CHECK(split.count(QLatin1Char('-')) >= word.count(QLatin1Char('-')));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Reading the patterns takes seconds under the sanitizers: once, before the first input.
  Patterns();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  if (in.ConsumeBool()) {
    // The patterns alone, on several words at once as the import does.
    const QStringList words = Texts(in, 8, 40);
    for (const QString& w : words) CheckSplit(Patterns(), w);
    const QStringList all = Patterns().HyphenateAll(words);
    FUZZ_CHECK(all.size() == words.size());
    for (qsizetype i = 0; i < words.size(); ++i)
      FUZZ_CHECK(all[i] == Patterns().Hyphenate(words[i]));
    return 0;
  }
  // The rules with the teacher's words: a known word is split as the teacher wrote it.
  Syllabifier s{QString()};
  KnownWords known;
  const QStringList entries = Texts(in, 6, 24);
  known.AddAll(entries);
  s.SetKnownWords(std::move(known));
  for (const QString& w : Texts(in, 6, 40)) CheckSplit(s, w);
  for (const QString& e : entries) {
    QString plain = e;
    plain.remove(QLatin1Char('-'));
    CheckSplit(s, plain);
  }
  return 0;
}
