// German order for the sorted lists, from a table over Windows-1252 bytes so that a million
// words sort without calling the collator once per word.
#include "data/collation.h"

#include <QChar>
#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "data/textfile.h"

namespace tbx {
namespace {

// The key is the base letters (first level) and, when any character carries a mark, a zero byte
// and one mark weight per base letter (second level). Trailing plain marks are left out: they are
// the smallest mark, so comparing the shortened keys gives the same result.
constexpr unsigned char kPlain = kPlainMark;
// A character outside the code page: its first-level weight is this byte and three more.
constexpr unsigned char kForeign = 0xFF;

using Weight = KeyWeight;

struct Table {
  std::array<Weight, 256> byte;
};

const Table& Weights() {
  static const Table table = [] {
    Table t;
    // First-level classes: other characters by code, then digits, then letters.
    enum Kind { Ignored, Other, Digit, Letter };
    struct Info {
      Kind kind = Other;
      char base[2] = {0, 0};
      int extra = -1;  // letters after "z"
      unsigned char mark = kPlain;
    };
    std::array<Info, 256> info{};
    for (int b = 0; b < 256; ++b) {
      const char c = char(b);
      const char16_t u = DecodeCp1252(QByteArrayView(&c, 1)).at(0).unicode();
      const char16_t lower = QChar(u).toLower().unicode();
      Info& in = info[size_t(b)];
      auto letter = [&](const char* base, unsigned char mark) {
        in.kind = Letter;
        in.base[0] = base[0];
        in.base[1] = base[1];
        in.mark = mark;
      };
      if (u == u'-' || u == 0x00AD) {
        in.kind = Ignored;
      } else if (u >= u'0' && u <= u'9') {
        in.kind = Digit;
      } else if (lower >= u'a' && lower <= u'z') {
        const char base[2] = {char(lower), 0};
        letter(base, kPlain);
      } else if (lower == 0x00DF) {
        letter("ss", 0x7F);
      } else if (lower == 0x00E6) {
        letter("ae", 0x7F);
      } else if (lower == 0x0153) {
        letter("oe", 0x7F);
      } else if (lower == 0x00F8) {
        letter("o", 0x7E);
      } else if (lower == 0x00F0) {
        letter("d", 0x7D);
      } else if (lower == 0x0192) {
        letter("f", 0x7C);
      } else if (lower == 0x00AA) {
        letter("a", 0x7B);
      } else if (lower == 0x00BA) {
        letter("o", 0x7B);
      } else if (lower == 0x00FE) {
        in.kind = Letter;
        in.extra = 0;
      } else if (lower == 0x00B5) {
        in.kind = Letter;
        in.extra = 1;
      } else {
        const QString d = QChar(lower).decomposition();
        if (d.size() == 2 && d.at(0).unicode() >= u'a' && d.at(0).unicode() <= u'z' &&
            d.at(1).unicode() >= 0x0300 && d.at(1).unicode() < 0x0370) {
          const char base[2] = {char(d.at(0).unicode()), 0};
          // Every accent after the plain letter; the umlaut dots among them by their code.
          letter(base, static_cast<unsigned char>(2 + (d.at(1).unicode() - 0x0300)));
        }
      }
    }
    int next = 1;
    std::array<int, 256> otherWeight{};
    for (int b = 0; b < 256; ++b) {
      if (info[size_t(b)].kind == Other) otherWeight[size_t(b)] = next++;
    }
    const int digitBase = next;
    const int letterBase = digitBase + 10;
    for (int b = 0; b < 256; ++b) {
      const Info& in = info[size_t(b)];
      Weight& w = t.byte[size_t(b)];
      w.mark = in.mark;
      switch (in.kind) {
        case Ignored: w.count = 0; break;
        case Other:
          w.count = 1;
          w.primary[0] = static_cast<unsigned char>(otherWeight[size_t(b)]);
          break;
        case Digit:
          w.count = 1;
          w.primary[0] = static_cast<unsigned char>(digitBase + (b - '0'));
          break;
        case Letter:
          if (in.extra >= 0) {
            w.count = 1;
            w.primary[0] = static_cast<unsigned char>(letterBase + 26 + in.extra);
          } else {
            w.count = in.base[1] ? 2 : 1;
            w.primary[0] = static_cast<unsigned char>(letterBase + (in.base[0] - 'a'));
            if (in.base[1])
              w.primary[1] = static_cast<unsigned char>(letterBase + (in.base[1] - 'a'));
          }
          break;
      }
    }
    Q_ASSERT(letterBase + 28 < kForeign);
    return t;
  }();
  return table;
}

}  // namespace

const KeyWeight* GermanKeyWeights() { return Weights().byte.data(); }

std::size_t WriteGermanSortKey(QByteArrayView cp1252, unsigned char* out) {
  const Table& t = Weights();
  const std::size_t n = std::size_t(cp1252.size());
  const auto* s = reinterpret_cast<const unsigned char*>(cp1252.data());
  // Most words carry no mark: the base letters first, and the marks only for a word that has one.
  // The second weight byte is written even where a character has one; the room covers it.
  unsigned char* p = out;
  bool marked = false;
  for (std::size_t i = 0; i < n; ++i) {
    const Weight& w = t.byte[s[i]];
    if (w.count == 0) continue;
    p[0] = w.primary[0];
    p[1] = w.primary[1];
    p += w.count;
    marked |= w.mark != kPlain;
  }
  if (marked) {
    *p++ = 0;
    unsigned char* lastMark = p;
    for (std::size_t i = 0; i < n; ++i) {
      const Weight& w = t.byte[s[i]];
      if (w.count == 0) continue;
      p[0] = w.mark;
      p[1] = w.mark;
      p += w.count;
      if (w.mark != kPlain) lastMark = p;
    }
    p = lastMark;
  }
  return std::size_t(p - out);
}

std::size_t WriteGermanSortKeyPrefix(QByteArrayView cp1252, unsigned char* out, std::size_t limit) {
  const Table& t = Weights();
  const std::size_t n = std::size_t(cp1252.size());
  const auto* s = reinterpret_cast<const unsigned char*>(cp1252.data());
  std::size_t k = 0;
  for (std::size_t i = 0; i < n && k < limit; ++i) {
    const Weight& w = t.byte[s[i]];
    for (int j = 0; j < w.count && k < limit; ++j) out[k++] = w.primary[j];
  }
  if (k < limit) {
    // The base letters were shorter than the limit: the rest of the whole key decides.
    thread_local std::vector<unsigned char> whole;
    if (whole.size() < 4 * n + 2) whole.resize(4 * n + 2);
    const std::size_t len = WriteGermanSortKey(cp1252, whole.data());
    k = std::min(len, limit);
    std::memcpy(out, whole.data(), k);
  }
  return k;
}

int CompareGerman(QByteArrayView a, QByteArrayView b) {
  const Table& t = Weights();
  const auto* sa = reinterpret_cast<const unsigned char*>(a.data());
  const auto* sb = reinterpret_cast<const unsigned char*>(b.data());
  const std::size_t na = std::size_t(a.size());
  const std::size_t nb = std::size_t(b.size());
  // The base letters side by side; most words differ there within a few letters.
  std::size_t ia = 0;
  std::size_t ib = 0;
  int ja = 0;
  int jb = 0;
  bool markedA = false;
  bool markedB = false;
  for (;;) {
    while (ia < na && ja >= t.byte[sa[ia]].count) {
      markedA |= t.byte[sa[ia]].count && t.byte[sa[ia]].mark != kPlain;
      ++ia;
      ja = 0;
    }
    while (ib < nb && jb >= t.byte[sb[ib]].count) {
      markedB |= t.byte[sb[ib]].count && t.byte[sb[ib]].mark != kPlain;
      ++ib;
      jb = 0;
    }
    const bool endA = ia == na;
    const bool endB = ib == nb;
    // A key that runs out of base letters goes on with its marks' zero or ends: before any
    // base letter of the other.
    if (endA || endB) {
      if (!endA) return 1;
      if (!endB) return -1;
      break;
    }
    const unsigned char pa = t.byte[sa[ia]].primary[ja++];
    const unsigned char pb = t.byte[sb[ib]].primary[jb++];
    if (pa != pb) return pa < pb ? -1 : 1;
  }
  if (!markedA && !markedB) return 0;
  // The same base letters: the marks decide, as in the whole keys.
  const QByteArray ka = GermanSortKey(a);
  const QByteArray kb = GermanSortKey(b);
  const int c = ka.compare(kb);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

void AppendGermanSortKey(QByteArrayView cp1252, QByteArray* out) {
  const qsizetype old = out->size();
  out->resize(old + 4 * cp1252.size() + 1);
  const std::size_t len =
      WriteGermanSortKey(cp1252, reinterpret_cast<unsigned char*>(out->data()) + old);
  out->resize(old + qsizetype(len));
}

QByteArray GermanSortKey(QByteArrayView cp1252) {
  QByteArray key;
  AppendGermanSortKey(cp1252, &key);
  return key;
}

QByteArray GermanSortKey(const QString& text) {
  QByteArray bytes;
  if (EncodeCp1252(text, &bytes)) return GermanSortKey(QByteArrayView(bytes));
  // Text from outside the program's files (font names): characters the code page lacks sort
  // after every letter, by their code.
  const Table& t = Weights();
  QByteArray key;
  std::string marks;
  std::size_t lastMark = 0;
  for (QChar ch : text) {
    const int b = Cp1252Byte(ch.unicode());
    if (b < 0) {
      const char16_t c = ch.unicode();
      key.append(char(kForeign));
      key.append(char(1 + (c >> 10)));
      key.append(char(1 + ((c >> 5) & 31)));
      key.append(char(1 + (c & 31)));
      marks.push_back(char(kPlain));
      continue;
    }
    const Weight& w = t.byte[size_t(b)];
    for (int i = 0; i < w.count; ++i) {
      key.append(char(w.primary[i]));
      marks.push_back(char(w.mark));
    }
    if (w.count && w.mark != kPlain) lastMark = marks.size();
  }
  if (lastMark) {
    key.append('\0');
    key.append(marks.data(), qsizetype(lastMark));
  }
  return key;
}

int GermanCompare(const QString& a, const QString& b) {
  const QByteArray ka = GermanSortKey(a);
  const QByteArray kb = GermanSortKey(b);
  const int c = ka.compare(kb);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

QString ToUpperSimple(const QString& text) {
  QString out = text;
  for (QChar& c : out) c = c.toUpper();
  return out;
}

QString ToLowerSimple(const QString& text) {
  QString out = text;
  for (QChar& c : out) c = c.toLower();
  return out;
}

}  // namespace tbx
