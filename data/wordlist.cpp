// The vocabulary held as Windows-1252 bytes in one block, the learning-word rule over per-word
// letter masks, the built-in list and the statistics text.
#include "data/wordlist.h"

#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

#include "data/collation.h"
#include "data/settings.h"

namespace tbx {
namespace {

constexpr char16_t kVowelTestLetters[] = u"AEIOUÄÖÜaeiouäöü";

int ElementLetterIndex(char16_t c) {
  for (int i = 0; kElementLetters[i]; ++i) {
    if (kElementLetters[i] == c) return i;
  }
  return -1;
}

std::uint64_t CharMask(QChar c) {
  const char16_t lower = c.toLower().unicode();
  if (lower == u'-') return 0;
  const int i = ElementLetterIndex(lower);
  return i >= 0 ? std::uint64_t{1} << i : kOtherLetterBit;
}

// The mask contribution of every byte, so that a word's mask needs no QString.
const std::array<std::uint64_t, 256>& ByteMasks() {
  static const std::array<std::uint64_t, 256> table = [] {
    std::array<std::uint64_t, 256> t{};
    for (int b = 0; b < 256; ++b) {
      const char c = char(b);
      t[size_t(b)] = CharMask(DecodeCp1252(QByteArrayView(&c, 1)).at(0));
    }
    return t;
  }();
  return table;
}

std::uint64_t BytesMask(QByteArrayView bytes) {
  const auto& table = ByteMasks();
  std::uint64_t m = 0;
  const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
  for (qsizetype i = 0; i < bytes.size(); ++i) m |= table[s[i]];
  return m;
}

std::uint8_t FirstByte(QByteArrayView bytes) {
  return bytes.isEmpty() ? 0 : static_cast<std::uint8_t>(bytes.front());
}

int CompareKeys(QByteArrayView a, QByteArrayView b) {
  const std::size_t common = std::size_t(std::min(a.size(), b.size()));
  const int c = common ? std::memcmp(a.data(), b.data(), common) : 0;
  if (c != 0) return c;
  return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

}  // namespace

std::uint64_t LetterMask(const QString& text) {
  std::uint64_t m = 0;
  for (QChar c : text) m |= CharMask(c);
  return m;
}

QString WordList::at(int i) const {
  if (i < 0 || i >= size()) return {};
  return DecodeCp1252(bytesAt(i));
}

int WordList::InsertionRow(const QString& word) const {
  QByteArray bytes;
  if (!EncodeCp1252(word, &bytes)) return -1;
  // Insert compacts the removed entries' bytes away before it gives up for room.
  if (std::size_t(store_.size()) - garbage_ + std::size_t(bytes.size()) >
      std::numeric_limits<std::uint32_t>::max())
    return -1;
  return SortedRow(bytes);
}

int WordList::SortedRow(const QByteArray& bytes) const {
  const QByteArray key = GermanSortKey(QByteArrayView(bytes));
  QByteArray probe;
  // After every entry that sorts equal, so that equal entries keep the order they came in.
  int lo = 0;
  int hi = size();
  while (lo < hi) {
    const int mid = lo + (hi - lo) / 2;
    probe.resize(0);
    AppendGermanSortKey(bytesAt(mid), &probe);
    if (CompareKeys(key, probe) < 0) {
      hi = mid;
    } else {
      lo = mid + 1;
    }
  }
  return lo;
}

int WordList::Insert(const QString& word) {
  QByteArray bytes;
  if (!EncodeCp1252(word, &bytes)) return -1;
  if (std::size_t(store_.size()) + std::size_t(bytes.size()) >
      std::numeric_limits<std::uint32_t>::max()) {
    Compact();
    if (std::size_t(store_.size()) + std::size_t(bytes.size()) >
        std::numeric_limits<std::uint32_t>::max())
      return -1;
  }
  const int lo = SortedRow(bytes);
  const Entry e{std::uint32_t(store_.size()), std::uint32_t(bytes.size())};
  store_.append(bytes);
  order_.insert(order_.begin() + lo, e);
  masks_.insert(masks_.begin() + lo, BytesMask(bytes));
  firsts_.insert(firsts_.begin() + lo, FirstByte(bytes));
  return lo;
}

void WordList::RemoveAt(int i) {
  if (i < 0 || i >= size()) return;
  garbage_ += order_[size_t(i)].length;
  order_.erase(order_.begin() + i);
  masks_.erase(masks_.begin() + i);
  firsts_.erase(firsts_.begin() + i);
  if (order_.empty()) {
    Clear();
  } else if (garbage_ > 4096 && garbage_ > std::size_t(store_.size()) / 2) {
    Compact();
  }
}

void WordList::Clear() {
  store_ = QByteArray();
  order_.clear();
  order_.shrink_to_fit();
  masks_.clear();
  masks_.shrink_to_fit();
  firsts_.clear();
  firsts_.shrink_to_fit();
  garbage_ = 0;
}

void WordList::Compact() {
  QByteArray fresh;
  fresh.reserve(store_.size() - qsizetype(garbage_));
  for (Entry& e : order_) {
    const std::uint32_t offset = std::uint32_t(fresh.size());
    fresh.append(store_.constData() + e.offset, e.length);
    e.offset = offset;
  }
  store_ = std::move(fresh);
  garbage_ = 0;
}

void WordList::Assign(const QStringList& words) {
  std::vector<QByteArray> encoded;
  encoded.reserve(size_t(words.size()));
  for (const QString& w : words) {
    QByteArray b;
    // Texts outside the code page cannot be held; callers check them before (FitsCodePage).
    if (EncodeCp1252(w, &b)) encoded.push_back(std::move(b));
  }
  std::vector<QByteArrayView> views(encoded.begin(), encoded.end());
  AssignLines(views);
}

namespace {

// A growing byte buffer that does not zero what it hands out, for the keys of a whole list.
class KeyBuffer {
 public:
  explicit KeyBuffer(std::size_t capacity) { Grow(capacity); }
  ~KeyBuffer() { std::free(data_); }
  KeyBuffer(const KeyBuffer&) = delete;
  KeyBuffer& operator=(const KeyBuffer&) = delete;
  // Room for `need` more bytes at the end.
  unsigned char* Reserve(std::size_t need) {
    if (size_ + need > capacity_) Grow(std::max(capacity_ * 2, size_ + need));
    return data_ + size_;
  }
  void Commit(std::size_t n) { size_ += n; }
  std::size_t size() const { return size_; }
  const unsigned char* data() const { return data_; }

 private:
  void Grow(std::size_t capacity) {
    auto* grown =
        static_cast<unsigned char*>(std::realloc(data_, std::max<std::size_t>(capacity, 64)));
    if (!grown) throw std::bad_alloc();
    data_ = grown;
    capacity_ = std::max<std::size_t>(capacity, 64);
  }
  unsigned char* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

std::uint64_t BigEndian8(const unsigned char* s, std::size_t n) {
  std::uint64_t p = 0;
  for (std::size_t i = 0; i < 8; ++i) p = (p << 8) | (i < n ? s[i] : 0);
  return p;
}

}  // namespace

void WordList::AssignLines(const std::vector<QByteArrayView>& lines) {
  Clear();
  const std::size_t n = lines.size();
  if (n == 0) return;
  std::size_t total = 0;
  for (QByteArrayView l : lines) total += std::size_t(l.size());
  if (total > std::numeric_limits<std::uint32_t>::max()) return;

  // One key per word, all in one buffer.
  KeyBuffer keys(total + total / 4 + n);
  std::vector<std::size_t> keyEnd(n);
  // Masks while the lines are read in order: afterwards they would be fetched all over memory.
  std::vector<std::uint64_t> masks(n);
  for (std::size_t i = 0; i < n; ++i) {
    const QByteArrayView line = lines[i];
    masks[i] = BytesMask(line);
    unsigned char* out = keys.Reserve(4 * std::size_t(line.size()) + 1);
    keys.Commit(WriteGermanSortKey(line, out));
    keyEnd[i] = keys.size();
  }
  auto keyOf = [&](std::size_t i) {
    const std::size_t begin = i == 0 ? 0 : keyEnd[i - 1];
    return QByteArrayView(reinterpret_cast<const char*>(keys.data()) + begin,
                          qsizetype(keyEnd[i] - begin));
  };

  // A file the program wrote itself is already in order; only other files need sorting.
  bool sorted = true;
  for (std::size_t i = 1; i < n && sorted; ++i) sorted = CompareKeys(keyOf(i - 1), keyOf(i)) <= 0;

  // The list order as positions in the file.
  std::vector<std::uint32_t> position(n);
  if (sorted) {
    for (std::size_t i = 0; i < n; ++i) position[i] = std::uint32_t(i);
  } else {
    // The first sixteen key bytes as two numbers settle almost every comparison; ties fall
    // back to the whole key and then to the input position, which makes the order stable.
    struct Item {
      std::uint64_t high;
      std::uint64_t low;
      std::uint32_t index;
    };
    std::vector<Item> items(n);
    for (std::size_t i = 0; i < n; ++i) {
      const QByteArrayView k = keyOf(i);
      const auto* b = reinterpret_cast<const unsigned char*>(k.data());
      const std::size_t len = std::size_t(k.size());
      items[i] =
          Item{BigEndian8(b, len), len > 8 ? BigEndian8(b + 8, len - 8) : 0, std::uint32_t(i)};
    }
    std::sort(items.begin(), items.end(), [&](const Item& a, const Item& b) {
      if (a.high != b.high) return a.high < b.high;
      if (a.low != b.low) return a.low < b.low;
      const int c = CompareKeys(keyOf(a.index), keyOf(b.index));
      if (c != 0) return c < 0;
      return a.index < b.index;
    });
    for (std::size_t k = 0; k < n; ++k) position[k] = items[k].index;
  }

  // The bytes are stored in list order, so that every pass over the list in its order (the
  // filters of each series, the statistics, saving) reads memory front to back.
  store_.resize(qsizetype(total));
  char* dst = store_.data();
  order_.resize(n);
  masks_.resize(n);
  firsts_.resize(n);
  std::uint32_t offset = 0;
  // The words are fetched in list order from all over the file's bytes: asking for them a few
  // steps ahead keeps the memory busy instead of waiting for each one.
  constexpr std::size_t kAhead = 8;
  for (std::size_t k = 0; k < n; ++k) {
    if (k + 2 * kAhead < n) __builtin_prefetch(&lines[position[k + 2 * kAhead]]);
    if (k + kAhead < n) {
      __builtin_prefetch(lines[position[k + kAhead]].data());
      __builtin_prefetch(&masks[position[k + kAhead]]);
    }
    const QByteArrayView line = lines[position[k]];
    std::memcpy(dst + offset, line.data(), size_t(line.size()));
    order_[k] = Entry{offset, std::uint32_t(line.size())};
    masks_[k] = masks[position[k]];
    firsts_[k] = FirstByte(line);
    offset += std::uint32_t(line.size());
  }
}

int WordList::IndexOf(const QString& word) const {
  QByteArray bytes;
  if (!EncodeCp1252(word, &bytes)) return -1;
  const QByteArray key = GermanSortKey(QByteArrayView(bytes));
  QByteArray probe;
  int lo = 0;
  int hi = size();
  while (lo < hi) {
    const int mid = lo + (hi - lo) / 2;
    probe.resize(0);
    AppendGermanSortKey(bytesAt(mid), &probe);
    if (CompareKeys(probe, key) < 0) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  for (int i = lo; i < size(); ++i) {
    const QByteArrayView b = bytesAt(i);
    if (b == QByteArrayView(bytes)) return i;
    probe.resize(0);
    AppendGermanSortKey(b, &probe);
    if (CompareKeys(probe, key) != 0) break;
  }
  return -1;
}

QStringList WordList::ToStringList() const {
  QStringList out;
  out.reserve(size());
  for (int i = 0; i < size(); ++i) out.append(at(i));
  return out;
}

QByteArray WordList::ToFileBytes() const {
  // Every word is saved after each change: copied straight into a buffer of the final size,
  // as two appends per word of a million cost more than the copying itself.
  std::size_t total = 0;
  for (const Entry& e : order_) total += e.length + 2;
  QByteArray out(qsizetype(total), Qt::Uninitialized);
  char* p = out.data();
  const char* store = store_.constData();
  for (const Entry& e : order_) {
    std::memcpy(p, store + e.offset, e.length);
    p += e.length;
    *p++ = '\r';
    *p++ = '\n';
  }
  return out;
}

std::size_t WordList::MemoryBytes() const {
  return sizeof(*this) + std::size_t(store_.capacity()) + order_.capacity() * sizeof(Entry) +
         masks_.capacity() * sizeof(std::uint64_t) + firsts_.capacity();
}

QStringList LearningWords::ToStringList() const {
  QStringList out;
  out.reserve(size());
  for (int i = 0; i < size(); ++i) out.append(at(i));
  return out;
}

void DeriveLearningWords(const QStringList& elements, LearningWords* learning) {
  learning->indices_.clear();
  const WordList& words = *learning->words_;
  const QString allowed = elements.join(QString());
  std::uint64_t allowedMask = 0;
  bool allowsOther = false;
  for (QChar c : allowed) {
    const int i = ElementLetterIndex(c.unicode());
    if (i >= 0) {
      allowedMask |= std::uint64_t{1} << i;
    } else {
      allowsOther = true;
    }
  }
  const std::uint64_t forbidden = ~allowedMask & ~kOtherLetterBit;
  const int n = words.size();
  if (!allowsOther) {
    // The usual case (elements come from the 30 letters): one mask test per word, written
    // without a branch, because whether a word passes is as good as random for the processor.
    const std::uint64_t reject = forbidden | kOtherLetterBit;
    std::vector<int>& out = learning->indices_;
    out.resize(std::size_t(n));
    int* dst = out.data();
    std::size_t k = 0;
    for (int i = 0; i < n; ++i) {
      dst[k] = i;
      k += (words.maskAt(i) & reject) == 0;
    }
    out.resize(k);
    return;
  }
  for (int i = 0; i < n; ++i) {
    const std::uint64_t m = words.maskAt(i);
    if (m & forbidden) continue;
    if (m & kOtherLetterBit) {
      // Rare: a character outside the 30 letters passes only if the elements hold it exactly.
      if (!allowsOther) continue;
      bool pass = true;
      for (QChar c : words.at(i)) {
        const QChar lower = c.toLower();
        if (lower == u'-' || ElementLetterIndex(lower.unicode()) >= 0) continue;
        if (!allowed.contains(lower)) {
          pass = false;
          break;
        }
      }
      if (!pass) continue;
    }
    learning->indices_.push_back(i);
  }
}

const QStringList& BuiltInWords() {
  // Grouped by initial as the program has always listed them; the list sorts them on loading.
  // clang-format off
  static const char16_t* const kWords[] = {
      // A
      u"a-ber", u"A-ber-glau-be", u"al-le", u"Au-to", u"Au-to-mat", u"A-lu-mi-ni-um",
      u"an-ge-ben",
      // B
      u"Ba-by", u"Bag-ger", u"Ba-na-ne", u"bas-teln", u"Be-du-i-ne", u"Be-ne-dik-ti-ner",
      u"bit-ten", u"Bla-se", u"brem-sen", u"bun-te",
      // C
      u"cam-pen", u"cle-ver", u"Cow-boy-hut", u"Com-pu-ter-maus", u"Co-cker-spa-ni-el",
      // D
      u"Da-me", u"Del-fin-flos-se", u"den-ken", u"De-zi-mal-sys-tem", u"die-nen", u"Dis-tel",
      u"Do-se", u"Do-ku-ment", u"düm-mer",
      // E
      u"E-sel", u"ei-ne", u"ein-fach", u"El-fen-bein", u"Ei-er-li-kör", u"ein-bal-sa-mie-ren",
      u"En-te", u"e-lend", u"En-gel",
      // F
      u"Fahr-rad", u"Fan-ta-sie", u"feh-len", u"Fe-ri-en-haus", u"Fle-xi-bi-li-tät",
      u"Fo-to-al-bum", u"Frei-heit", u"fra-gen", u"Frosch-laich",
      // G
      u"Ga-bel", u"Gar-ten-haus", u"Ge-burts-tag", u"gra-ben", u"gra-tu-lie-ren",
      u"Groß-bri-tan-ni-en", u"grun-zen",
      // H
      u"Hals-weh", u"He-fe-ku-chen", u"hin-ter-ein-an-der", u"Hun-de", u"hur-tig",
      u"Hus-ten-saft",
      // I
      u"I-gel", u"Ig-lu", u"im-mer", u"In-sel-strand", u"In-di-a-ner", u"In-du-strie",
      u"ins-be-son-de-re", u"In-sel-strand",
      // J
      u"Ja-pan", u"Jagd-hüt-te", u"jau-len", u"Ju-we-len-dieb", u"ju-beln", u"Jo-han-nis-bee-re",
      u"Jo-jo",
      // K
      u"kau-fen", u"Kuh-stall", u"Ka-len-der", u"Ka-no-ne", u"Ko-kos-nüs-se", u"Krab-be",
      u"krab-beln", u"Kraft-fahr-zeug-steu-er", u"Kuh-stall", u"küs-sen",
      // L
      u"la-chen", u"Las-so", u"Last-au-to", u"le-gen", u"lei-der", u"Le-go", u"Lie-der-buch",
      u"Li-no-le-um", u"Lo-ko-mo-ti-ve", u"lüf-ten", u"lus-tig",
      // M
      u"Ma-ma", u"Mar-me-la-de", u"Ma-schi-nen-scha-den", u"Mäus-lein", u"me-ckern", u"mel-den",
      u"mei-ne", u"mi-schen", u"mu-tig", u"Mut-ter-tag",
      // N
      u"na-gen", u"Na-se", u"Nach-rich-ten", u"ne-ben", u"Ni-be-lun-gen", u"nie-mals",
      u"noch-mal", u"Nu-gat-pra-li-ne",
      // O
      u"O-fen-rohr", u"of-fen", u"oh-ne", u"O-pa", u"Om-ni-bus", u"Os-ter-ha-se",
      u"O-ri-en-tie-rung",
      // P
      u"pas-sen", u"Pau-se", u"Pis-to-le", u"pin-seln", u"pol-tern", u"Pus-te-blu-me",
      u"pur-zeln",
      // Q
      u"Qua-drat", u"quä-len", u"quer-feld-ein", u"quie-ken", u"Qua-ran-tä-ne",
      u"qua-li-täts-be-wusst", u"quas-seln",
      // R
      u"ra-sen", u"re-den", u"Rie-se", u"Ro-se", u"röt-lich", u"Ra-ke-te", u"Ret-tich-sa-lat",
      u"Rha-bar-ber-ku-chen", u"ru-fen",
      // S
      u"sa-gen", u"So-fa", u"so-was", u"sa-gen-haft", u"Sa-la-mi-brot", u"Se-kun-den-zei-ger",
      u"sie-gen", u"sin-gen", u"Sucht-ge-fahr", u"su-per",
      // T
      u"Ta-fel", u"täg-lich", u"tan-ken", u"Te-le-fon", u"Tin-ten-fass", u"Ti-ger",
      u"Tor-ten-ga-bel", u"Trans-plan-ta-ti-on", u"ty-pisch",
      // U
      u"U-hu", u"U-fer-rand", u"ul-kig", u"un-gern", u"un-ser", u"un-ter", u"Un-ver-schämt-heit",
      u"un-an-ge-mel-det",
      // V
      u"Va-se", u"Vul-kan", u"ver-lau-fen", u"Ven-ti-la-tor", u"Ve-ge-ta-ri-er", u"Vor-rat",
      u"vor-sa-gen", u"Vul-kan",
      // W
      u"wa-rum", u"wes-halb", u"we-gen", u"Wes-ten", u"wich-tig", u"Wa-gen-rad",
      u"Wich-tel-kö-nig", u"wei-ter-ar-bei-ten", u"woh-nen", u"Wohn-zim-mer", u"wo-zu",
      // X
      u"Xa-ver", u"Xy-lo-fon",
      // Y
      u"Yan-kee", u"Yp-si-lon",
      // Z
      u"zag-haft", u"zäh-len", u"Zie-ge", u"Zim-mer", u"Zoo-hand-lung", u"Ze-bra-strei-fen",
      u"Zu-sam-men-ar-beit", u"Zun-ge",
  };
  // clang-format on
  static const QStringList words = [] {
    QStringList w;
    for (const char16_t* word : kWords) w.append(QString::fromUtf16(word));
    return w;
  }();
  return words;
}

WordListLoad LoadWordList(const QString& path, WordList* list) {
  RawLines raw = ReadRawLines(path);
  WordListLoad result;
  if (raw.ok()) {
    list->AssignLines(raw.lines);
    result.ok = true;
    return result;
  }
  // Never a mixture: whatever was read is dropped in favour of the built-in words.
  list->Assign(BuiltInWords());
  result.reason = raw.reason;
  return result;
}

WriteResult SaveWordList(const QString& path, const WordList& list) {
  // An entry the reader would refuse would cost the whole list at the next start.
  for (int i = 0; i < list.size(); ++i) {
    const QString problem = LineProblem(list.bytesAt(i));
    if (!problem.isEmpty()) {
      WriteResult r;
      r.reason = QStringLiteral("Die Datei %1 wurde nicht gespeichert: %2 (\"%3\").")
                     .arg(QFileInfo(path).fileName(), problem, list.at(i).left(40));
      return r;
    }
  }
  return WriteFileBytes(path, list.ToFileBytes());
}

QString WordListRepairMessage() {
  return QStringLiteral("Die Wörterliste enthielt einen\rFehler und wurde neu erstellt.\r\r");
}

QString LearningWordStatisticsText(const LearningWords& learning) {
  int capital = 0;
  int small = 0;
  int consonant = 0;
  int vowel = 0;
  const QString vowels = QString::fromUtf16(kVowelTestLetters);
  for (int i = 0; i < learning.size(); ++i) {
    const QString word = learning.at(i);
    // An empty entry has no first character; like an empty text it equals both its case forms
    // and is found in every text, so it counts as capital, small and vowel start.
    if (word.isEmpty()) {
      ++capital;
      ++small;
      ++vowel;
      continue;
    }
    const QChar c = word.at(0);
    if (c == c.toUpper()) ++capital;
    if (c == c.toLower()) ++small;
    if (vowels.contains(c)) {
      ++vowel;
    } else {
      ++consonant;
    }
  }
  auto num = [](int n) { return QLatin1Char(' ') + QString::number(n); };
  return num(learning.size()) + QStringLiteral(" Wörter insgesamt:     \r\r") + num(capital) +
         QStringLiteral(" mit großem Anfang,\r") + num(small) +
         QStringLiteral(" mit kleinem Anfang;\r\r") + num(consonant) +
         QStringLiteral(" mit Mitlautanfang,\r") + num(vowel) +
         QStringLiteral(" mit Selbstlautanfang;\r\r");
}

}  // namespace tbx
