// What the records of the exercises hold: sessions, turns, and the figures the progress window
// draws from them.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include "data/exercisetable.h"

namespace tbx::records {

// The database beside the four data files, so that a teacher's folder holds everything.
inline constexpr char kDatabaseFile[] = "tamborix.sqlite";
// The setting in tamborix.conf that makes every CSV of the records use commas and no byte order
// mark (the progress window's export and `--report`); off, they use semicolons and the mark.
inline const QString kCsvCommasKey = QStringLiteral("records/csvCommas");

// The exercises by the ids stored in the records (data/exercisetable.h).
inline constexpr const char* kSearch = Exercise(ExerciseId::Search).recordId;
inline constexpr const char* kGlance = Exercise(ExerciseId::Glance).recordId;
inline constexpr const char* kSeparation = Exercise(ExerciseId::Separation).recordId;
inline constexpr const char* kCarpet = Exercise(ExerciseId::Carpet).recordId;
inline constexpr const char* kMemory = Exercise(ExerciseId::Memory).recordId;
// Every exercise's record id, in the table's order.
QStringList ExerciseIds();
// The German name of the exercise stored under `id`; an id this program does not know is shown
// as it stands, so that an export leaves out nothing of what another program recorded.
QString ExerciseName(const QString& id);

// What shaped a session, known when it starts.
struct SessionStart {
  QString child;     // the user name of the main window
  QString exercise;  // one of the ids above
  QDateTime started;
  int sounds = 0;    // sound count slider; 0 where the exercise has none
  int speed = 0;     // speed slider (search: time bar, glance: flash in units of 10 ms)
  QString mode;      // "Silben" or "Wörter", empty where the exercise has no mode
  QString sequence;  // the syllable sequence the learning words came from
};

// One answer of a turn: a click on a candidate, a syllable, a card.
struct Turn {
  QDateTime at;
  QString target;
  QString answer;
  bool right = false;
  int reactionMs = -1;  // from the target appearing to the answer; -1 unknown
  int flashMs = 0;      // the glance training's flash time of this turn; 0 elsewhere
};

// The counters as the window shows them when the session ends.
struct SessionEnd {
  QDateTime ended;
  int right = 0;
  int wrong = 0;
  // The boards count plus and minus points instead; -1 where the exercise has none.
  int plus = -1;
  int minus = -1;
};

// A session as read back.
struct Session {
  qint64 id = 0;
  SessionStart start;
  QDateTime ended;  // invalid when the program ended before the session did
  int right = 0;
  int wrong = 0;
  int plus = -1;
  int minus = -1;
  int turns = 0;
};

// One day of one exercise in the charts.
struct DayFigures {
  QDate day;
  int right = 0;
  int wrong = 0;
  double shareRight = 0;      // 0..1; meaningful when right + wrong > 0
  int medianReactionMs = -1;  // -1: no timed turns that day
  int medianFlashMs = -1;     // -1: no glance turns that day
};

// A target the child missed.
struct Missed {
  QString target;
  int misses = 0;
  int tries = 0;
};

// A period of days, both ends included; an invalid end is open.
struct Period {
  QDate from;
  QDate to;
  bool Contains(const QDate& d) const {
    return (!from.isValid() || d >= from) && (!to.isValid() || d <= to);
  }
};

// The middle of the values (the mean of the two middle ones for an even count), -1 for none.
int Median(QList<int> values);

// How a child's share of right answers moved: the four weeks up to the child's last session
// against the four weeks before them.
enum class Trend { Unknown, Better, Same, Worse };

// One child of the class overview.
struct ChildOverview {
  QString child;
  int sessions = 0;
  QDateTime lastSession;
  // Right and wrong answers (the boards' points) of the four weeks up to the last session and of
  // the four weeks before.
  int recentRight = 0;
  int recentWrong = 0;
  int earlierRight = 0;
  int earlierWrong = 0;
  Trend trend = Trend::Unknown;
};

// The trend from the two periods' counts: a change of five points of the share either way, when
// both periods hold enough answers to tell.
Trend TrendOf(int recentRight, int recentWrong, int earlierRight, int earlierWrong);
// "↑ besser", "→ gleich", "↓ schlechter"; empty for an unknown trend.
QString TrendText(Trend trend);
// The share of right answers in whole percent, rounded; -1 without answers.
int SharePercent(int right, int wrong);

// One answer of a child, with the session it belongs to.
struct ChildAnswer {
  QString exercise;
  QDateTime sessionStarted;
  qint64 session = 0;
  Turn turn;
};

}  // namespace tbx::records
