// The one vocabulary every benchmark measures: made-up words built the way German builds them, in
// the word file's own format.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>
#include <utility>
#include <vector>

#include "data/wordlist.h"

namespace tbx::bench {

// `count` hyphenated words as Windows-1252 lines ended by CR LF, in random order, as a file from
// elsewhere would come. About six in ten are nouns (capitalised, often compounds of two or three
// stems with a linking "s", "en" or "er" and a suffix such as "-ung" or "-chen"), a quarter verbs
// (often with a prefix such as "ver" or "auf"), the rest adjectives. One word in eight starts with
// a vowel; umlauts and "ß" occur as in German. About half of the words are forms of other words
// (inflected, or compounds on them), so that more than half share their first 12 key bytes with
// another word. The same count and seed always give the same bytes, so every machine measures
// the same file.
inline QByteArray GenerateVocabulary(int count, std::uint64_t seed = 20261223) {
  std::uint64_t state = seed;
  // splitmix64: small, fast and identical on every platform.
  auto next = [&state]() {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  };
  auto below = [&next](std::size_t n) { return std::size_t(next() % std::uint64_t(n)); };
  auto pick = [&below](const auto& list) { return list[below(sizeof(list) / sizeof(list[0]))]; };

  // Syllable parts in Windows-1252 ("\xE4" is "ä", "\xF6" "ö", "\xFC" "ü", "\xDF" "ß").
  static const char* const kOnsets[] = {
      "b",   "d",  "f",   "g",  "h",  "k",  "l",  "m",  "n",  "p",    "r",    "s",    "t",
      "w",   "z",  "sch", "st", "sp", "br", "dr", "fr", "gr", "kr",   "pr",   "tr",   "bl",
      "fl",  "gl", "kl",  "pl", "pf", "qu", "ch", "j",  "v",  "schl", "schn", "schw", "str",
      "spr", "b",  "d",   "g",  "h",  "k",  "l",  "m",  "n",  "r",    "s",    "t",    "w"};
  static const char* const kNuclei[] = {"a",  "e",  "i",    "o",    "u",    "a",    "e",  "e",
                                        "i",  "o",  "a",    "e",    "i",    "u",    "e",  "a",
                                        "o",  "e",  "i",    "ei",   "au",   "eu",   "ie", "ei",
                                        "ie", "au", "\xE4", "\xF6", "\xFC", "\xE4u"};
  static const char* const kCodas[] = {"",   "",   "",   "",   "n",  "r",  "l",  "s",  "t",
                                       "m",  "ch", "ck", "nd", "ng", "st", "tz", "ns", "rt",
                                       "lt", "ft", "ld", "mp", "rn", "nk", "n",  "r",  "\xDF"};
  static const char* const kLinks[] = {"", "", "", "s", "en", "er"};
  static const char* const kNounEnds[] = {"",      "",      "",      "",      "-e",    "-er",
                                          "-ung",  "-heit", "-keit", "-chen", "-lein", "-schaft",
                                          "-ling", "-nis",  "-tum",  "-in"};
  static const char* const kVerbEnds[] = {"-en",  "-ten", "-gen", "-len", "-nen",  "-ren",
                                          "-sen", "-ken", "-zen", "-eln", "-chen", "-ern"};
  static const char* const kAdjectiveEnds[] = {"-ig",  "-lich", "-isch", "-bar",
                                               "-sam", "-haft", "-los",  "-voll"};
  static const char* const kConsonantPrefixes[] = {"be-",  "ver-",  "zer-", "ge-", "mit-",
                                                   "vor-", "nach-", "zu-",  "weg-"};
  static const char* const kVowelPrefixes[] = {"an-",
                                               "auf-",
                                               "aus-",
                                               "ein-",
                                               "er-",
                                               "ent-",
                                               "um-",
                                               "\xFC"
                                               "ber-"};
  static const char* const kVowelNuclei[] = {"a",    "e",    "i",    "o",  "u",  "a",
                                             "\xE4", "\xF6", "\xFC", "ei", "au", "eu"};

  // A lexicon of stems of one or two syllables, half of them starting with a vowel, so that
  // compounds share their parts as German compounds do.
  constexpr std::size_t kStems = 20000;
  std::vector<QByteArray> consonantStems;
  std::vector<QByteArray> vowelStems;
  while (consonantStems.size() < kStems || vowelStems.size() < kStems) {
    const bool vowel = consonantStems.size() >= kStems;
    QByteArray stem;
    const int syllables = below(10) < 3 ? 1 : 2;
    for (int s = 0; s < syllables; ++s) {
      if (s > 0) stem += '-';
      if (s == 0 && vowel) {
        // A vowel alone is no stem: it takes a coda.
        stem += pick(kVowelNuclei);
        const char* coda = "";
        while (!*coda) coda = pick(kCodas);
        stem += coda;
      } else {
        stem += pick(kOnsets);
        stem += pick(kNuclei);
        stem += pick(kCodas);
      }
    }
    (vowel ? vowelStems : consonantStems).push_back(stem);
  }
  auto stem = [&](bool vowel) -> const QByteArray& {
    const auto& from = vowel ? vowelStems : consonantStems;
    return from[below(from.size())];
  };

  // A word is either new (a lemma) or a form of a lemma made earlier: an inflected form, or a
  // compound on it as its head. Forms of one lemma share its beginning, as "Kindergarten",
  // "Kindergartens" and "Kindergartenplatz" do, so that many words tie on the first bytes of
  // their keys, as they do in real German lists.
  enum class Kind : std::uint8_t { Noun, Verb, Adjective };
  struct Lemma {
    qsizetype start;  // in `words`
    int length;
    int stemLength;  // a verb's length without its ending
    Kind kind;
  };
  static const char* const kNounForms[] = {"s", "-en", "-e", "-es", "-er", "-n", "-ern"};
  static const char* const kVerbForms[] = {"-e",   "-est", "-et",  "-te", "-test",
                                           "-ten", "-tet", "-end", "-t",  "-ten-de"};
  static const char* const kAdjectiveForms[] = {"-e", "-en", "-er", "-es", "-em", "-e-re", "-s-te"};
  constexpr std::size_t kFormsPercent = 56;

  QByteArray words;
  words.reserve(qsizetype(count) * 20);
  std::vector<Lemma> lemmas;
  lemmas.reserve(std::size_t(count));
  std::vector<std::pair<std::uint32_t, std::uint32_t>> lines;  // start and length in `words`
  lines.reserve(std::size_t(count));
  for (int w = 0; w < count; ++w) {
    const qsizetype start = words.size();
    if (!lemmas.empty() && below(100) < kFormsPercent) {
      const Lemma& l = lemmas[below(lemmas.size())];
      // The lemma's bytes are copied first: `words` may grow under the view.
      const QByteArray base = words.mid(l.start, l.length);
      switch (l.kind) {
        case Kind::Noun:
          words += base;
          if (below(3) != 0) {
            words += pick(kNounForms);
          } else {
            words += pick(kLinks);
            words += '-';
            words += stem(below(8) == 0);
            words += pick(kNounEnds);
          }
          break;
        case Kind::Verb:
          words += base.left(l.stemLength);
          words += pick(kVerbForms);
          break;
        case Kind::Adjective:
          words += base;
          words += pick(kAdjectiveForms);
          break;
      }
    } else {
      const bool vowelStart = below(8) == 0;
      const std::size_t kind = below(100);
      Lemma lemma{start, 0, 0, Kind::Noun};
      if (kind < 60) {
        // A noun: one to three stems, the later ones joined with a linking element.
        const std::size_t roll = below(100);
        const int parts = roll < 35 ? 1 : roll < 85 ? 2 : 3;
        for (int p = 0; p < parts; ++p) {
          if (p > 0) {
            words += pick(kLinks);
            words += '-';
          }
          words += stem(p == 0 ? vowelStart : below(8) == 0);
        }
        words += pick(kNounEnds);
        unsigned char& c = reinterpret_cast<unsigned char&>(words[start]);
        if ((c >= 'a' && c <= 'z') || c == 0xE4 || c == 0xF6 || c == 0xFC)
          c = static_cast<unsigned char>(c - 32);
      } else if (kind < 85) {
        // A verb, often with a prefix.
        lemma.kind = Kind::Verb;
        if (below(2) == 0) {
          words += vowelStart ? pick(kVowelPrefixes) : pick(kConsonantPrefixes);
          words += stem(below(8) == 0);
        } else {
          words += stem(vowelStart);
        }
        lemma.stemLength = int(words.size() - start);
        words += pick(kVerbEnds);
      } else {
        lemma.kind = Kind::Adjective;
        words += stem(vowelStart);
        if (below(3) == 0) {
          words += '-';
          words += stem(below(8) == 0);
        }
        words += pick(kAdjectiveEnds);
      }
      lemma.length = int(words.size() - start);
      lemmas.push_back(lemma);
    }
    lines.emplace_back(std::uint32_t(start), std::uint32_t(words.size() - start));
  }

  // A lemma's forms were made after it; the file has them anywhere.
  for (std::size_t i = lines.size(); i > 1; --i) std::swap(lines[i - 1], lines[below(i)]);
  QByteArray out;
  out.reserve(words.size() + 2 * qsizetype(lines.size()));
  for (const auto& [at, length] : lines) {
    out.append(words.constData() + at, length);
    out.append("\r\n", 2);
  }
  return out;
}

// The same lines in German order, as the program writes its file.
inline QByteArray InGermanOrder(const QByteArray& file) {
  std::vector<QByteArrayView> lines;
  qsizetype start = 0;
  while (start < file.size()) {
    qsizetype lf = file.indexOf('\n', start);
    if (lf < 0) lf = file.size();
    qsizetype end = lf;
    if (end > start && file.at(end - 1) == '\r') --end;
    lines.emplace_back(file.constData() + start, end - start);
    start = lf + 1;
  }
  WordList list;
  list.AssignLines(lines);
  return list.ToFileBytes();
}

}  // namespace tbx::bench
