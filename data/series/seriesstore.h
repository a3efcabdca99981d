// What the child practises: the elements of the chosen sequence, the letter pools, the options,
// the mode, the series on display and the syllable sheet collected from series.
//
// The store is the only holder of this state. Windows write into it and show what its signals
// announce; nothing is read back from a control. Building a series or a sheet happens here too,
// so the main window, the command line and any later window that prepares material for a child
// get the same series from the same choices.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "data/random.h"
#include "data/syllableengine.h"
#include "data/wordlist.h"

namespace tbx {

// Pseudo-words from the pools, or a learning word with its look-alike variants.
enum class SeriesMode { Syllables, Words };

// One series with what it was made of. The series on display is one (without prefix); every line
// of the sheet is one, so that a worksheet can mark the syllables of each line without guessing.
struct ListLine {
  QString prefix;  // "01 " with numbering, else empty
  QString series;  // the series as shown, in capitals when " Großtext" is ticked
  QString word;    // word series: the learning word with its hyphens; empty for pseudo-words
  QString text() const { return prefix + series; }
  bool operator==(const ListLine&) const = default;
};

class SeriesStore : public QObject {
  Q_OBJECT
 public:
  // Word series come from `learning`; every draw from `random`. Both outlive the store.
  SeriesStore(const LearningWords& learning, Random& random, QObject* parent = nullptr);

  // The elements ("Laute") of the chosen sequence, in their order.
  const QStringList& elements() const { return elements_; }
  void SetElements(const QStringList& elements);

  // The vowel and the consonant pool. The lists stay at their address for the store's life, so a
  // view may keep a pointer to them and refresh on poolsChanged.
  const Pools& pools() const { return pools_; }
  void SetPools(const Pools& pools);
  // Fills both pools as the "ABC" choice `source` does (from the elements for Sequence) and makes
  // it the choice.
  void FillPools(PoolSource source);

  const SeriesOptions& options() const { return options_; }
  // Announced only when something differs; builds nothing (call Generate when a new series
  // should follow).
  void SetOptions(const SeriesOptions& options);

  SeriesMode mode() const { return mode_; }
  // Switching to syllables sets the mode label back to "Silben"; in word mode the next word
  // series writes the number of candidates there.
  void SetMode(SeriesMode mode);
  // "Silben", or " 1 Wort" / " n Wörter" after a word series.
  const QString& modeLabel() const { return modeLabel_; }

  // The series on display; empty before the first one.
  const ListLine& current() const { return current_; }
  // Positions in the learning words of the last word series' candidates. Shared with the series
  // and kept while the learning words and the filtering options stay the same: a million
  // candidates copied as texts would cost 100 MB for each series.
  const std::shared_ptr<const std::vector<int>>& candidateRows() const { return candidates_; }

  enum class Outcome {
    Built,
    // Word mode, and no learning word passes the options: the current series stays, the mode
    // label shows 0 words. Whoever asked tells the user (NoCandidatesMessage()).
    NoCandidates,
  };
  // A new series in the current mode. Word mode without any learning word switches to
  // syllables first, silently.
  Outcome Generate();

  // The sheet ("Silbenliste"): lines in their order.
  const QList<ListLine>& sheet() const { return sheet_; }
  int sheetSize() const { return int(sheet_.size()); }
  // The lines as text, as the list, the clipboard, the printer and TBXSILBE.TXT take them.
  QStringList SheetTexts() const;
  // Replaces the sheet by options().sheetLines fresh series, numbered and in capitals as the
  // options say. `line` is told the number of each line before it is built. NoCandidates stops at
  // once and leaves the sheet as it was.
  Outcome BuildSheet(const std::function<void(int line)>& line = {});
  // Appends the series on display, with the next number when numbering is ticked. Builds no new
  // series.
  void CollectCurrent();
  void SetSheet(const QList<ListLine>& lines);
  void ClearSheet() { SetSheet({}); }

 signals:
  void elementsChanged(const QStringList& elements);
  void poolsChanged();
  void optionsChanged(const SeriesOptions& options);
  void modeChanged(SeriesMode mode);
  void modeLabelChanged(const QString& label);
  // Every new series, also one that reads like the one before.
  void seriesChanged(const ListLine& series);
  void candidatesChanged();
  // `appended` lines were added at the end; 0 when the sheet was replaced or cleared.
  void sheetChanged(int appended);

 private:
  void SetModeLabel(const QString& label);
  void SetCurrent(ListLine series);

  const LearningWords& learning_;
  Random& random_;
  QStringList elements_;
  Pools pools_;
  SeriesOptions options_;
  SeriesMode mode_ = SeriesMode::Syllables;
  QString modeLabel_ = QStringLiteral("Silben");
  ListLine current_;
  std::shared_ptr<const std::vector<int>> candidates_ = std::make_shared<std::vector<int>>();
  QList<ListLine> sheet_;
};

}  // namespace tbx
