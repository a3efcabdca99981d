// The one vocabulary every benchmark measures: made-up words built the way German builds them, in
// the word file's own format.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>
#include <vector>

#include "data/wordlist.h"

namespace tbx::bench {

// `count` hyphenated words as Windows-1252 lines ended by CR LF, in random order, as a file from
// elsewhere would come. About six in ten are nouns (capitalised, often compounds of two or three
// stems with a linking "s", "en" or "er" and a suffix such as "-ung" or "-chen"), a quarter verbs
// (often with a prefix such as "ver" or "auf"), the rest adjectives. One word in eight starts with
// a vowel; umlauts and "ß" occur as in German; a line is about 19 bytes on average. The same count
// and seed always give the same bytes, so every machine measures the same file.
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

  QByteArray out;
  out.reserve(qsizetype(count) * 20);
  for (int w = 0; w < count; ++w) {
    const qsizetype start = out.size();
    const bool vowelStart = below(8) == 0;
    const std::size_t kind = below(100);
    if (kind < 60) {
      // A noun: one to three stems, the later ones joined with a linking element.
      const std::size_t roll = below(100);
      const int parts = roll < 35 ? 1 : roll < 85 ? 2 : 3;
      for (int p = 0; p < parts; ++p) {
        if (p > 0) {
          out += pick(kLinks);
          out += '-';
        }
        out += stem(p == 0 ? vowelStart : below(8) == 0);
      }
      out += pick(kNounEnds);
      unsigned char& c = reinterpret_cast<unsigned char&>(out[start]);
      if ((c >= 'a' && c <= 'z') || c == 0xE4 || c == 0xF6 || c == 0xFC)
        c = static_cast<unsigned char>(c - 32);
    } else if (kind < 85) {
      // A verb, often with a prefix.
      if (below(2) == 0) {
        out += vowelStart ? pick(kVowelPrefixes) : pick(kConsonantPrefixes);
        out += stem(below(8) == 0);
      } else {
        out += stem(vowelStart);
      }
      out += pick(kVerbEnds);
    } else {
      out += stem(vowelStart);
      if (below(3) == 0) {
        out += '-';
        out += stem(below(8) == 0);
      }
      out += pick(kAdjectiveEnds);
    }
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
