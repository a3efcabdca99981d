// Feeds arbitrary texts to the word list window's two sequence parsers, the sequence text made
// from an element list, and the pool refill on closing.
#include "fuzz/fuzzsupport.h"

#include "data/settings.h"
#include "data/wordlistlogic.h"

using namespace tbx;
using namespace tbx::fuzz;

namespace {

bool OnlyLetters(const QString& s) {
  for (QChar c : s)
    if (!QStringView(kElementLetters).contains(c)) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const QStringList before = Texts(in, 4, 4);
  QString text;
  if (in.ConsumeBool()) {
    const std::string bytes = in.ConsumeRemainingBytesAsString();
    text = DecodeCp1252(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
  } else {
    const std::vector<std::uint8_t> bytes = in.ConsumeRemainingBytes<std::uint8_t>();
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
      text.append(QChar(char16_t(bytes[i] | (bytes[i + 1] << 8))));
  }
  const qsizetype hyphens = text.count(QLatin1Char('-'));

  // Stored: one element per hyphen, empty and repeated ones kept, in German order.
  const QStringList stored = ParseStoredSequence(text);
  FUZZ_CHECK(stored.size() == hyphens);
  FUZZ_CHECK(InGermanOrder(stored));
  for (const QString& e : stored) FUZZ_CHECK(OnlyLetters(e));

  // Typed: an empty text leaves the elements alone; otherwise distinct, non-empty letters only.
  QStringList typed = before;
  const bool replaced = ParseTypedSequence(text, &typed);
  FUZZ_CHECK(replaced == !text.isEmpty());
  if (!replaced) {
    FUZZ_CHECK(typed == before);
  } else {
    FUZZ_CHECK(typed.size() <= hyphens);
    FUZZ_CHECK(InGermanOrder(typed));
    QStringList unique = typed;
    FUZZ_CHECK(unique.removeDuplicates() == 0);
    for (const QString& e : typed) FUZZ_CHECK(!e.isEmpty() && OnlyLetters(e));
    // Every element the stored parser finds in the lower-cased text is typed once.
    QStringList fromStored = ParseStoredSequence(ToLowerSimple(text));
    fromStored.removeAll(QString());
    fromStored.removeDuplicates();
    QStringList a = fromStored, b = typed;
    a.sort();
    b.sort();
    FUZZ_CHECK(a == b);
    // The element list written back as a sequence text parses to itself.
    QStringList again;
    FUZZ_CHECK(ParseTypedSequence(SequenceTextOf(typed), &again) == !typed.isEmpty());
    if (!typed.isEmpty()) FUZZ_CHECK(again == typed);
  }

  // The pools on closing: every element in exactly one pool, by the whole entry.
  Pools pools;
  pools.vowels << QStringLiteral("alt");
  FillPoolsByWholeEntry(stored, &pools);
  FUZZ_CHECK(pools.vowels.size() + pools.consonants.size() == stored.size());
  for (const QString& v : pools.vowels) FUZZ_CHECK(QStringView(kVowelLetters).contains(v));
  for (const QString& c : pools.consonants) FUZZ_CHECK(!QStringView(kVowelLetters).contains(c));
  return 0;
}
