// The program font list of TBXSILBE.OUT.
#include "data/fontlist.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "data/collation.h"

namespace tbx {

// Font names pass through SortGerman on loading as well as on saving, so a file edited by hand
// still gives an ordered list. When reading yields no lines, the built-in names stand in. They
// skip the sort because they are already written in German order.
const QStringList& BuiltInFontNames() {
  static const QStringList names = {
      QStringLiteral("Arial"),       QStringLiteral("Comic Sans MS"),
      QStringLiteral("Courier New"), QStringLiteral("MS Sans Serif"),
      QStringLiteral("Verdana"),
  };
  return names;
}

void SortGerman(QStringList* list) {
  std::vector<QByteArray> keys;
  keys.reserve(size_t(list->size()));
  for (const QString& s : *list) keys.push_back(GermanSortKey(s));
  // Sorting indices keeps names and keys paired and builds each key once: "b", "A", "a" gives 1,
  // 2, 0, the equal keys staying in input order.
  std::vector<qsizetype> order(keys.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](qsizetype a, qsizetype b) { return keys[size_t(a)] < keys[size_t(b)]; });
  QStringList sorted;
  sorted.reserve(list->size());
  for (qsizetype i : order) sorted.append(list->at(i));
  *list = std::move(sorted);
}

FontListLoad LoadFontList(const QString& path) {
  FontListLoad result;
  ReadResult read = ReadTextLines(path);
  if (read.ok() && !read.lines.isEmpty()) {
    result.names = std::move(read.lines);
    SortGerman(&result.names);
    return result;
  }
  if (read.status == ReadResult::Status::Failed) result.failure = read.reason;
  result.names = BuiltInFontNames();
  return result;
}

WriteResult SaveFontList(const QString& path, const QStringList& names) {
  // Sorts a copy; the caller's list keeps its order.
  QStringList sorted = names;
  SortGerman(&sorted);
  return WriteTextLines(path, sorted);
}

}  // namespace tbx
