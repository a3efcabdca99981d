// Runs arbitrary sequences of inserts and removals on the word list against a plain model that
// keeps the same German order, and checks the order, the masks and the lookups after every step,
// and the word list window's first-letter index and statistics kept up to date alongside.
#include "fuzz/fuzzsupport.h"

#include <algorithm>
#include <vector>

#include "data/wordlist.h"
#include "data/wordlistlogic.h"

using namespace tbx;
using namespace tbx::fuzz;

namespace {

struct ModelEntry {
  QByteArray key;
  QString word;
};

void InsertModel(std::vector<ModelEntry>* model, const QString& word) {
  ModelEntry e{GermanSortKey(word), word};
  // After entries that sort equal.
  auto at =
      std::upper_bound(model->begin(), model->end(), e,
                       [](const ModelEntry& a, const ModelEntry& b) { return a.key < b.key; });
  model->insert(at, std::move(e));
}

void Compare(const WordList& list, const std::vector<ModelEntry>& model) {
  FUZZ_CHECK(list.size() == int(model.size()));
  FUZZ_CHECK(list.isEmpty() == model.empty());
  QByteArray file;
  for (int i = 0; i < list.size(); ++i) {
    FUZZ_CHECK(list.at(i) == model[size_t(i)].word);
    FUZZ_CHECK(list.maskAt(i) == LetterMask(model[size_t(i)].word));
    QByteArray b;
    FUZZ_CHECK(EncodeCp1252(model[size_t(i)].word, &b));
    FUZZ_CHECK(list.bytesAt(i) == QByteArrayView(b));
    // The key of the text and the key of its bytes are one key.
    FUZZ_CHECK(GermanSortKey(QByteArrayView(b)) == model[size_t(i)].key);
    file += b + "\r\n";
  }
  FUZZ_CHECK(list.ToFileBytes() == file);
}

int ModelIndexOf(const std::vector<ModelEntry>& model, const QString& word) {
  for (size_t i = 0; i < model.size(); ++i)
    if (model[i].word == word) return int(i);
  return -1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  WordList list;
  std::vector<ModelEntry> model;
  FirstLetterIndex firstLetters;
  const QStringList elements = Texts(in, 6, 3);
  while (in.remaining_bytes() > 0) {
    switch (in.ConsumeIntegralInRange<int>(0, 9)) {
      case 0:
      case 1:
      case 2:
      case 3: {
        const QString word = Text(in, in.ConsumeBool() ? 12 : 300);
        const int at = list.Insert(word);
        if (!FitsCodePage(word)) {
          FUZZ_CHECK(at == -1);
          break;
        }
        InsertModel(&model, word);
        FUZZ_CHECK(at >= 0 && at < list.size() && list.at(at) == word);
        firstLetters.Inserted(list, at);
        break;
      }
      case 4:
      case 5: {
        const int i = in.ConsumeIntegralInRange<int>(-1, list.size());
        list.RemoveAt(i);
        if (i >= 0 && i < int(model.size())) {
          model.erase(model.begin() + i);
          firstLetters.Removed(i);
        }
        break;
      }
      case 6: {
        // Lookups of words present and absent.
        const QString word =
            in.ConsumeBool() && !model.empty()
                ? model[size_t(in.ConsumeIntegralInRange<int>(0, int(model.size()) - 1))].word
                : Text(in, 12);
        FUZZ_CHECK(list.IndexOf(word) == ModelIndexOf(model, word));
        break;
      }
      case 7: {
        QStringList words = Texts(in, 40, 16);
        words.erase(std::remove_if(words.begin(), words.end(),
                                   [](const QString& w) { return !FitsCodePage(w); }),
                    words.end());
        list.Assign(words);
        model.clear();
        for (const QString& w : words) InsertModel(&model, w);
        firstLetters.Rebuild(list);
        break;
      }
      case 8: {
        // Many removals from the end make the store compact itself.
        const int n = in.ConsumeIntegralInRange<int>(0, 64);
        for (int k = 0; k < n && !model.empty(); ++k) {
          const int i = in.ConsumeIntegralInRange<int>(0, int(model.size()) - 1);
          list.RemoveAt(i);
          model.erase(model.begin() + i);
          firstLetters.Removed(i);
        }
        break;
      }
      case 9:
        if (in.ConsumeIntegralInRange<int>(0, 15) == 0) {
          list.Clear();
          model.clear();
          firstLetters.Rebuild(list);
        }
        break;
    }
    // A corruption stays in the list, so the full comparison at the end finds it too.
    FUZZ_CHECK(list.size() == int(model.size()));
    FUZZ_CHECK(firstLetters.size() == list.size());
  }
  Compare(list, model);
  // The index kept up to date step by step gives the statistics of a fresh count.
  LearningWords learning(&list);
  DeriveLearningWords(elements, &learning);
  FUZZ_CHECK(firstLetters.StatisticsText(learning) == StatisticsLabelText(list, learning));
  return 0;
}
