// Made-up German-looking vocabularies for the benchmarks, in the word file's own format.
#pragma once

#include <QByteArray>
#include <cstdint>

namespace tbx::bench {

// `count` hyphenated words of two to five syllables, as Windows-1252 lines ended by CR LF, in
// random (unsorted) order. About half start with a capital; umlauts and "ß" occur as in German.
// The same count and seed always give the same bytes, so every machine measures the same file.
inline QByteArray GenerateVocabulary(int count, std::uint64_t seed = 20261222) {
  // Syllable parts, spelled in Windows-1252 ("\xE4" is "ä", "\xDF" is "ß").
  static const char* const kOnsets[] = {
      "",   "",   "",     "b",    "d",    "f",   "g",   "h",  "k",  "l",  "m",  "n",
      "p",  "r",  "s",    "t",    "w",    "z",   "sch", "st", "sp", "br", "dr", "fr",
      "gr", "kr", "pr",   "tr",   "bl",   "fl",  "gl",  "kl", "pl", "pf", "qu", "ch",
      "j",  "v",  "schl", "schn", "schw", "str", "spr", "ge", "be", "ver"};
  static const char* const kNuclei[] = {"a",  "e",  "i",  "o",    "u",    "a",    "e",
                                        "e",  "i",  "o",  "\xE4", "\xF6", "\xFC", "ei",
                                        "au", "eu", "ie", "a",    "e",    "u"};
  static const char* const kCodas[] = {"",   "",   "",   "",   "n",    "r",  "l",  "s",
                                       "t",  "m",  "ch", "ck", "nd",   "ng", "st", "tz",
                                       "ns", "rt", "lt", "ft", "\xDF", "x",  "ld", "mp"};
  constexpr int kOnsetCount = sizeof(kOnsets) / sizeof(kOnsets[0]);
  constexpr int kNucleusCount = sizeof(kNuclei) / sizeof(kNuclei[0]);
  constexpr int kCodaCount = sizeof(kCodas) / sizeof(kCodas[0]);

  std::uint64_t state = seed;
  // splitmix64: small, fast and identical on every platform.
  auto next = [&state]() {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  };
  auto below = [&next](int n) { return int(next() % std::uint64_t(n)); };

  QByteArray out;
  out.reserve(qsizetype(count) * 18);
  for (int w = 0; w < count; ++w) {
    const int roll = below(100);
    const int syllables = roll < 50 ? 2 : roll < 75 ? 3 : roll < 90 ? 4 : 5;
    const qsizetype start = out.size();
    for (int s = 0; s < syllables; ++s) {
      if (s > 0) out.append('-');
      out.append(kOnsets[below(kOnsetCount)]);
      out.append(kNuclei[below(kNucleusCount)]);
      out.append(kCodas[below(kCodaCount)]);
    }
    if (below(100) < 45) {
      // A noun: capital first letter, the umlauts of the code page included.
      unsigned char& c = reinterpret_cast<unsigned char&>(out[start]);
      if (c >= 'a' && c <= 'z')
        c = static_cast<unsigned char>(c - 32);
      else if (c == 0xE4 || c == 0xF6 || c == 0xFC)
        c = static_cast<unsigned char>(c - 32);
    }
    out.append("\r\n", 2);
  }
  return out;
}

}  // namespace tbx::bench
