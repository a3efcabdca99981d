// The series store: choices, pools and elements in, series and sheets out.
#include "data/series/seriesstore.h"

#include "data/collation.h"
#include "data/syllablelist.h"
#include "data/wordcandidates.h"
#include "data/wordseries.h"

namespace tbx {

SeriesStore::SeriesStore(const LearningWords& learning, Random& random, QObject* parent)
    : QObject(parent), learning_(learning), random_(random) {}

void SeriesStore::SetElements(const QStringList& elements) {
  elements_ = elements;
  // Announced also when unchanged: choosing a sequence again reads its stored text again, and
  // whoever shows the elements shows them afresh.
  emit elementsChanged(elements_);
}

void SeriesStore::SetPools(const Pools& pools) {
  // Assigned in place, so that views keep their pointers.
  pools_.vowels = pools.vowels;
  pools_.consonants = pools.consonants;
  emit poolsChanged();
}

void SeriesStore::FillPools(PoolSource source) {
  Pools filled;
  switch (source) {
    case PoolSource::AllLetters: FillPoolsAllLetters(&filled); break;
    case PoolSource::Sequence: FillPoolsFromSequence(elements_, &filled); break;
    case PoolSource::Random: FillPoolsRandom(random_, &filled); break;
  }
  SeriesOptions o = options_;
  o.pools = source;
  SetOptions(o);
  SetPools(filled);
}

void SeriesStore::SetOptions(const SeriesOptions& options) {
  if (options == options_) return;
  options_ = options;
  emit optionsChanged(options_);
}

void SeriesStore::SetMode(SeriesMode mode) {
  const bool changed = mode != mode_;
  mode_ = mode;
  if (mode == SeriesMode::Syllables) SetModeLabel(QStringLiteral("Silben"));
  if (changed) emit modeChanged(mode_);
}

void SeriesStore::SetModeLabel(const QString& label) {
  if (label == modeLabel_) return;
  modeLabel_ = label;
  emit modeLabelChanged(modeLabel_);
}

void SeriesStore::SetCurrent(ListLine series) {
  current_ = std::move(series);
  emit seriesChanged(current_);
}

SeriesStore::Outcome SeriesStore::Generate() {
  if (mode_ == SeriesMode::Words) {
    auto rows = SharedWordCandidateRows(options_, learning_);
    // The same rows of the same learning words: nobody needs to look again.
    if (rows != candidates_) {
      candidates_ = std::move(rows);
      emit candidatesChanged();
    }
    const WordSeriesResult r = BuildWordSeries(options_, learning_, random_);
    switch (r.status) {
      case WordSeriesResult::Status::NoLearningWords: SetMode(SeriesMode::Syllables); break;
      case WordSeriesResult::Status::NoCandidates:
        SetModeLabel(r.modeLabel);
        return Outcome::NoCandidates;
      case WordSeriesResult::Status::Built:
        SetModeLabel(r.modeLabel);
        SetCurrent({QString(), r.text, r.word});
        return Outcome::Built;
    }
  }
  SetCurrent({QString(), BuildSyllableSeries(options_, pools_, random_), QString()});
  return Outcome::Built;
}

QStringList SeriesStore::SheetTexts() const {
  QStringList texts;
  texts.reserve(sheet_.size());
  for (const ListLine& line : sheet_) texts.append(line.text());
  return texts;
}

SeriesStore::Outcome SeriesStore::BuildSheet(const std::function<void(int)>& line) {
  const int n = options_.sheetLines;
  QList<ListLine> lines;
  lines.reserve(n);
  for (int i = 1; i <= n; ++i) {
    if (line) line(i);
    // A sheet of copies of the old display would be worse than none: the list stays as it was.
    if (Generate() == Outcome::NoCandidates) return Outcome::NoCandidates;
    lines.append(current_);
  }
  for (int k = 1; k <= lines.size(); ++k) {
    ListLine& l = lines[k - 1];
    if (options_.numbering) l.prefix = LineNumberPrefix(k);
    // The series are in capitals already when the display shows them so; a sheet built with the
    // box ticked is in capitals whatever the series were.
    if (options_.capitals) l.series = ToUpperSimple(l.series);
  }
  SetSheet(lines);
  return Outcome::Built;
}

void SeriesStore::CollectCurrent() {
  ListLine line = current_;
  line.prefix = options_.numbering ? LineNumberPrefix(sheetSize() + 1) : QString();
  sheet_.append(std::move(line));
  emit sheetChanged(1);
}

void SeriesStore::SetSheet(const QList<ListLine>& lines) {
  sheet_ = lines;
  emit sheetChanged(0);
}

}  // namespace tbx
