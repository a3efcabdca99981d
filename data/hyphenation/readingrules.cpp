#include "data/hyphenation/readingrules.h"

#include <QChar>
#include <QString>
#include <algorithm>
#include <array>
#include <string_view>
#include <unordered_map>

#include "data/hyphenation/tables.h"

namespace tbx::hyphenation {
namespace {

bool IsVowelLetter(char16_t c) {
  static const auto table = [] {
    std::array<bool, 256> t{};
    for (char16_t v : std::u16string_view(u"aeiouyäöüàáâéèêëíìîïóòôúùûÿæ")) t[v] = true;
    return t;
  }();
  return c < 256 ? table[c] : c == u'œ';
}

// As read: the "u" of "qu" is none, nor a "y" before a vowel at the start or after a vowel.
bool IsVowelAt(const std::u16string_view w, std::size_t i) {
  if (i >= w.size() || !IsVowelLetter(w[i])) return false;
  if (w[i] == u'u' && i > 0 && w[i - 1] == u'q') return false;
  if (w[i] == u'y' && i + 1 < w.size() && IsVowelLetter(w[i + 1]) &&
      (i == 0 || IsVowelLetter(w[i - 1]))) {
    return false;
  }
  return true;
}

bool HasVowel(std::u16string_view w, std::size_t from, std::size_t to) {
  for (std::size_t i = from; i < to && i < w.size(); ++i) {
    if (IsVowelAt(w, i)) return true;
  }
  return false;
}

// The consonant sound that ends at `end` (exclusive): "sch", "ch", "ck", "ph" count as one.
std::size_t UnitBefore(std::u16string_view w, std::size_t end) {
  if (end == 0 || IsVowelAt(w, end - 1)) return 0;
  auto at = [&](std::size_t k) { return k < w.size() ? w[k] : u'\0'; };
  if (end >= 3 && at(end - 3) == u's' && at(end - 2) == u'c' && at(end - 1) == u'h') return 3;
  if (end >= 2 && at(end - 2) == u'c' && (at(end - 1) == u'h' || at(end - 1) == u'k')) return 2;
  if (end >= 2 && at(end - 2) == u'p' && at(end - 1) == u'h') return 2;
  return 1;
}

std::string ToLatin1(std::u16string_view w) {
  std::string out;
  out.reserve(w.size());
  for (char16_t c : w) {
    if (c <= 0xFF) {
      out.push_back(char(c));
      continue;
    }
    const QString base = QChar(c).decomposition();
    out.push_back(!base.isEmpty() && base.at(0).unicode() <= 0xFF
                      ? char(QChar(base.at(0)).toLower().unicode())
                      : 'x');
  }
  return out;
}

bool IsStemWord(const Tables* t, std::string_view w) {
  return t && w.size() >= 3 && StemFlags(*t, w) != 0;
}

// Particles that, before a vowel, give their last consonant to the next syllable as read
// aloud ("da-rauf", "he-raus", "hi-nein", "vo-ran", "wa-rum", "wo-ran").
struct Particle {
  std::u16string_view start;
  std::array<std::u16string_view, 10> before;  // what may follow; empty: any vowel
};
constexpr Particle kParticles[] = {
    {u"dar", {}}, {u"her", {}},      {u"hin", {}},
    {u"wor", {}}, {u"war", {u"um"}}, {u"vor", {u"an", u"aus", u"über", u"ue"}},
};

// Prefixes whose seam stays where it is before a vowel ("ver-ei-nen", "un-ar-tig").
constexpr std::u16string_view kPrefixes[] = {
    u"ab",   u"an",   u"auf", u"aus", u"bei", u"ein", u"ent",   u"er",     u"miss",    u"mit",
    u"nach", u"un",   u"ur",  u"ver", u"vor", u"zer", u"um",    u"über",   u"durch",   u"weg",
    u"los",  u"fort", u"emp", u"zu",  u"be",  u"ge",  u"unter", u"wieder", u"zusammen"};

bool IsPrefix(std::u16string_view w) {
  return std::find(std::begin(kPrefixes), std::end(kPrefixes), w) != std::end(kPrefixes);
}

}  // namespace

bool IsKnownStem(const Tables* t, std::u16string_view lower, bool asFirstPart) {
  if (!t || !t->ok || lower.size() < 3) return false;
  // Called for every seam of every word: the letters go into a buffer on the stack, and each
  // form below walks on from the node its base reached instead of from the root.
  char small[48];
  std::string large;
  char* letters = small;
  if (lower.size() > sizeof small) {
    large = ToLatin1(lower);
    letters = large.data();
  } else {
    for (std::size_t i = 0; i < lower.size(); ++i) {
      const char16_t c = lower[i];
      letters[i] = c <= 0xFF ? char(c) : ToLatin1(lower.substr(i, 1))[0];
    }
  }
  const std::string_view w(letters, lower.size());
  const Trie& stems = t->stems;
  auto isUmlaut = [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u == 0xE4 || u == 0xF6 || u == 0xFC;
  };
  auto plainOf = [&](char c) -> unsigned char {
    const auto u = static_cast<unsigned char>(c);
    return u == 0xE4 ? 'a' : u == 0xF6 ? 'o' : u == 0xFC ? 'u' : u;
  };
  const bool hasUmlaut = std::any_of(w.begin(), w.end(), isUmlaut);
  // node: where a walk along w[0, len) ends (-1: no stem starts so); depth: letters walked.
  auto walk = [&](bool plain, std::size_t len, std::size_t* depth) {
    int node = 0;
    std::size_t d = 0;
    for (; d < len; ++d) {
      const int next = stems.Child(node, plain ? plainOf(w[d]) : static_cast<unsigned char>(w[d]));
      if (next < 0) {
        node = -1;
        break;
      }
      node = next;
    }
    if (depth) *depth = d;
    return node;
  };
  auto on = [&](int node, std::string_view more) {
    for (char c : more) {
      if (node < 0) return -1;
      node = stems.Child(node, static_cast<unsigned char>(c));
    }
    return node;
  };
  auto isStem = [&](int node) {
    std::uint32_t flags = 0;
    return node >= 0 && stems.Value(node, &flags) && flags != 0;
  };
  // Every form below keeps all but the last five letters of a stem (or of its umlaut-free
  // form): most words are ruled out by one walk down the stems.
  std::size_t depth = 0;
  const int whole = walk(false, w.size(), &depth);
  if (depth + 5 < w.size()) {
    std::size_t plainDepth = depth;
    if (hasUmlaut) walk(true, w.size(), &plainDepth);
    if (plainDepth + 5 < w.size()) return false;
  }
  if (isStem(whole)) return true;
  // Inflections and derivations of a stem; a verb's stem with its infinitive ending.
  static constexpr std::string_view kEndings[] = {"ungen", "ung", "en", "er", "ern", "es", "e",
                                                  "n",     "s",   "el", "em", "ens", "ers"};
  static constexpr std::string_view kJoins[] = {"s", "es", "n", "en", "er", "e"};
  auto tryBase = [&](std::size_t len) {
    if (len < 3) return false;
    const int node = len == w.size() ? whole : walk(false, len, nullptr);
    if (isStem(node)) return true;
    if (isStem(on(node, "en"))) return true;
    // A plural with umlaut: "unfäll(e)" from "unfall".
    return std::any_of(w.begin(), w.begin() + std::ptrdiff_t(len), isUmlaut) &&
           isStem(walk(true, len, nullptr));
  };
  auto endsWith = [&](std::string_view e) {
    return w.size() >= e.size() && w.substr(w.size() - e.size()) == e;
  };
  if (asFirstPart) {
    for (std::string_view j : kJoins) {
      if (w.size() >= j.size() + 4 && endsWith(j) && tryBase(w.size() - j.size())) return true;
    }
    // "Schul", "Erd", "Oster": the first part of a compound without its ending.
    return w.size() >= 4 &&
           (isStem(on(whole, "e")) || isStem(on(whole, "n")) || isStem(on(whole, "en")));
  }
  if (tryBase(w.size())) return true;
  for (std::string_view e : kEndings) {
    if (w.size() >= e.size() + 4 && endsWith(e) && tryBase(w.size() - e.size())) return true;
  }
  return false;
}

namespace {

// Whether a known word starts the rest of a word (of three letters or more).
bool StartsWithKnown(const Tables* t, std::u16string_view rest, int depth = 0) {
  if (!t) return false;
  // One walk down the stems: any stem of three letters or more that starts the rest.
  int node = 0;
  for (std::size_t i = 0; i < rest.size() && i < 16; ++i) {
    const std::string letter = ToLatin1(rest.substr(i, 1));
    node = t->stems.Child(node, static_cast<unsigned char>(letter[0]));
    if (node < 0) break;
    std::uint32_t flags = 0;
    if (i >= 2 && t->stems.Value(node, &flags)) return true;
  }
  // "un-an-ge-mel-det": prefixes before the known word.
  if (depth < 2) {
    for (std::u16string_view p : kPrefixes) {
      if (rest.size() > p.size() + 2 && rest.substr(0, p.size()) == p &&
          StartsWithKnown(t, rest.substr(p.size()), depth + 1)) {
        return true;
      }
    }
  }
  return false;
}

// A known word, or two known words in a row.
bool IsKnownWhole(const Tables* t, std::u16string_view w) {
  if (IsKnownStem(t, w, false)) return true;
  for (std::size_t s = 3; s + 3 <= w.size(); ++s) {
    if (IsKnownStem(t, w.substr(0, s), true) && IsKnownStem(t, w.substr(s), false)) return true;
  }
  return false;
}

bool IsKnownSplit(const Tables* t, std::u16string_view w, std::size_t at) {
  const std::u16string_view left = w.substr(0, at);
  return (IsPrefix(left) || IsKnownStem(t, left, true)) && IsKnownStem(t, w.substr(at), false);
}

}  // namespace

void MarkKnownSeams(const Tables* t, const std::u16string& w, std::vector<bool>* breaks) {
  std::vector<bool>& b = *breaks;
  const std::size_t n = w.size();
  if (!t || n < 6) return;
  std::size_t from = 0;
  for (std::size_t to = 1; to <= n; ++to) {
    if (to < n && !b[to]) continue;
    // A piece the patterns left whole although it holds two vowel sounds and two known words.
    for (std::size_t s = from + 2; s + 2 <= to; ++s) {
      if (!IsVowelAt(w, s) || IsVowelAt(w, s - 1) || !HasVowel(w, from, s - 1)) continue;
      const std::u16string_view left = std::u16string_view(w).substr(0, s);
      if ((IsPrefix(left) || IsKnownStem(t, left, true)) &&
          IsKnownStem(t, std::u16string_view(w).substr(s, to - s), false)) {
        b[s] = true;
        break;
      }
    }
    from = to;
  }
}

std::size_t CompoundSeam(const Tables* t, const std::u16string& lower, const std::vector<bool>& b) {
  const std::size_t n = lower.size();
  if (!t || n < 6 || n > 40) return 0;
  // A word of the dictionary as it stands is left to the patterns.
  if (IsStemWord(t, ToLatin1(lower))) return 0;
  for (std::size_t s = 3; s + 3 <= n; ++s) {
    if (b[s]) continue;
    // The patterns break one or two letters from here.
    std::size_t near = 0;
    for (std::size_t p : {s - 1, s + 1, s - 2, s + 2}) {
      if (p > 0 && p < n && b[p]) near = p;
    }
    if (near == 0) continue;
    // A seam inside "ch", "ck", "sch" or between two vowels that are one sound is none.
    if (!HasVowel(lower, 0, s) || !HasVowel(lower, s, n)) continue;
    const std::u16string_view w(lower);
    if (s < 4 && !IsStemWord(t, ToLatin1(w.substr(0, s)))) continue;
    if (!IsKnownStem(t, w.substr(0, s), true) || !IsKnownWhole(t, w.substr(s))) continue;
    // The seam beats the patterns' break only when theirs is not two known parts as well.
    bool nearKnown = false;
    for (std::size_t p : {s - 1, s + 1, s - 2, s + 2}) {
      if (p > 0 && p < n && b[p]) nearKnown = nearKnown || IsKnownSplit(t, lower, p);
    }
    if (nearKnown) continue;
    return s;
  }
  return 0;
}

bool ExceptionBreaks(const std::u16string& lower, std::vector<bool>* breaks) {
  // Loanwords and names that keep the syllables of their own language, and German words whose
  // vowel pair no spelling rule tells apart; written as read in a German classroom.
  static const auto* const table = [] {
    static constexpr std::u16string_view kWords[] = {
        u"team",         u"teams",          u"jeans",         u"beat",         u"steak",
        u"break",        u"green-peace",    u"pea-nuts",      u"toast",        u"blues",
        u"skate-board",  u"snow-board",     u"team-work",     u"smart-phone",  u"on-line",
        u"down-load",    u"up-date",        u"face-book",     u"game",         u"games",
        u"sweat-shirt",  u"snea-ker",       u"snea-kers",     u"base-cap",     u"make-up",
        u"ser-vice",     u"bar-be-cue",     u"corn-flakes",   u"ket-chup",     u"mousse",
        u"bis-kuit",     u"cake",           u"cup-cake",      u"home-page",    u"life-style",
        u"mike",         u"ni-cole",        u"jo-sé",         u"steve",        u"dave",
        u"kate",         u"jane",           u"shake",         u"shakes",       u"milch-shake",
        u"time",         u"like",           u"likes",         u"e-mail",       u"mail",
        u"mails",        u"cool",           u"foot-ball",     u"base-ball",    u"ba-by-sit-ter",
        u"coach",        u"lea-der",        u"spea-ker",      u"tea-cher",     u"rea-der",
        u"mee-ting",     u"trai-ner",       u"trai-ning",     u"trai-nings",   u"en-gine",
        u"shop-ping",    u"cae-sar",        u"maes-tro",      u"ko-ka-in",     u"stu-di-e",
        u"se-ri-e",      u"ko-mö-di-e",     u"tra-gö-di-e",   u"ar-te-ri-e",   u"a-ka-zi-e",
        u"ge-ra-ni-e",   u"be-go-ni-e",     u"a-ri-e",        u"li-li-e",      u"li-ni-e",
        u"fa-mi-li-e",   u"pe-ter-si-li-e", u"kas-ta-ni-e",   u"ho-sti-e",     u"gra-zi-e",
        u"fo-li-e",      u"ak-ti-e",        u"mu-mi-e",       u"ka-mil-le",    u"hi-nab",
        u"ein-ei-ig",    u"pi-o-nier",      u"ju-ni-or",      u"se-ni-or",     u"me-lo-die",
        u"cou-sin",      u"cou-si-ne",      u"jon-gleur",     u"res-tau-rant", u"pul-lo-ver",
        u"o-rang-u-tan", u"mik-ro-fon",     u"he-li-kop-ter", u"ket-chup",     u"ta-blet",
        u"lap-top",      u"ap-ple",         u"zoe",           u"chloe",        u"re-né",
        u"an-dré",       u"ca-fé",
    };
    auto* map = new std::unordered_map<std::u16string, std::vector<bool>>;
    for (std::u16string_view w : kWords) {
      std::u16string letters;
      std::vector<bool> b{false};
      for (char16_t c : w) {
        if (c == u'-') {
          b.back() = true;
        } else {
          letters.push_back(c);
          b.push_back(false);
        }
      }
      // b[i]: break before letter i.
      std::vector<bool> before(letters.size() + 1, false);
      for (std::size_t i = 0; i + 1 < b.size(); ++i) before[i] = b[i];
      map->emplace(std::move(letters), std::move(before));
    }
    return map;
  }();
  const auto it = table->find(lower);
  if (it == table->end()) return false;
  *breaks = it->second;
  breaks->resize(lower.size() + 1, false);
  return true;
}

Certainty ApplyReadingRules(const Tables* t, const std::u16string& w, std::vector<bool>* breaks) {
  std::vector<bool>& b = *breaks;
  const std::size_t n = w.size();
  bool guessed = false;
  if (n < 2) return Certainty::Sure;

  // "einander" as read: "ei-nan-der", also after a prefix ("auf-ei-nan-der").
  for (std::size_t p = w.find(u"einander"); p != std::u16string::npos;
       p = w.find(u"einander", p + 1)) {
    for (std::size_t k = p + 1; k < p + 8; ++k) b[k] = false;
    b[p + 2] = true;
    b[p + 5] = true;
  }

  // Particles before a vowel.
  for (const Particle& pt : kParticles) {
    const std::size_t len = pt.start.size();
    if (n <= len + 1 || w.compare(0, len, pt.start) != 0 || !IsVowelAt(w, len)) continue;
    bool follows = pt.before[0].empty();
    for (std::u16string_view f : pt.before) {
      if (!f.empty() && w.compare(len, f.size(), f) == 0) follows = true;
    }
    if (!follows || !b[len]) continue;
    b[len] = false;
    b[len - 1] = true;
  }

  // A word-initial "gu" before e or i: the u is no vowel of its own ("Gui-do", "Gue-ril-la").
  if (n > 3 && w[0] == u'g' && w[1] == u'u' && (w[2] == u'i' || w[2] == u'e') && !IsVowelAt(w, 3)) {
    b[2] = false;
  }

  // "ie" before a final "nt" stays one sound ("Pa-tient", "Pa-tien-tin"; not "O-ri-en-tie-rung").
  for (std::size_t k = 1; k + 2 < n; ++k) {
    if (!b[k] || w[k - 1] != u'i' || w[k] != u'e' || w[k + 1] != u'n' || w[k + 2] != u't') continue;
    const std::u16string_view rest = std::u16string_view(w).substr(k + 3);
    if (rest.empty() || rest == u"en" || rest == u"in" || rest == u"innen" || rest == u"s") {
      b[k] = false;
    }
  }

  // A final "ia" after a consonant is one syllable ("Ju-lia", "Ma-ria"), after one before it.
  if (n >= 4 && w[n - 2] == u'i' && w[n - 1] == u'a' && !IsVowelAt(w, n - 3) && b[n - 1] &&
      HasVowel(w, 0, n - 3)) {
    b[n - 1] = false;
  }

  // A break after one consonant sound and before a vowel is a seam only where a prefix or a
  // known word ends there and a known word goes on; elsewhere the consonant opens the
  // syllable ("A-bi-tur", "e-xakt"), and of two equal consonants the second ("Al-ler-gie").
  for (std::size_t k = 2; k < n; ++k) {
    if (!b[k] || !IsVowelAt(w, k)) continue;
    const std::size_t unit = UnitBefore(w, k);
    if (unit == 0 || unit >= k) continue;
    const std::size_t c = k - unit;  // first letter of the consonant sound
    const bool single = IsVowelAt(w, c - 1);
    const bool doubled = !single && unit == 1 && c >= 2 && w[c - 1] == w[c] && IsVowelAt(w, c - 2);
    if (!single && !doubled) continue;
    const std::u16string_view left = std::u16string_view(w).substr(0, k);
    const std::u16string_view right = std::u16string_view(w).substr(k);
    std::size_t from = k - 1;
    while (from > 0 && !b[from]) --from;
    const bool prefix = IsPrefix(left) || IsPrefix(left.substr(from));
    const bool leftKnown =
        prefix || IsKnownStem(t, left.substr(from), true) || IsKnownStem(t, left, true);
    const bool seam = leftKnown && StartsWithKnown(t, right);
    if (seam) continue;
    b[k] = false;
    b[c] = true;
    if (single && c > 0 && !HasVowel(w, 0, c)) b[c] = false;
    guessed = true;
  }

  // A final syllable of one vowel (and a consonant after it) takes the consonant sound before
  // it ("Lu-na", "Aa-le", "hal-ben", "kur-zer").
  std::size_t last = n - 1;
  while (last > 0 && !b[last]) --last;
  if (last > 0) {
    const std::u16string_view tail = std::u16string_view(w).substr(last);
    const bool vowelTail = IsVowelAt(w, last) && !IsVowelAt(w, last + 1) &&
                           (tail.size() == 1 ||
                            (tail.size() == 2 && std::u16string_view(u"nrslm").find(tail[1]) !=
                                                     std::u16string_view::npos) ||
                            tail == u"ern" || tail == u"ers" || tail == u"ens" || tail == u"est");
    const std::size_t unit = UnitBefore(w, last);
    std::size_t prev = last - 1;
    while (prev > 0 && !b[prev]) --prev;
    if (vowelTail && unit > 0 && unit < last - prev && HasVowel(w, prev, last - unit)) {
      b[last] = false;
      b[last - unit] = true;
      guessed = true;
    }
  }
  return guessed ? Certainty::Guess : Certainty::Sure;
}

}  // namespace tbx::hyphenation
