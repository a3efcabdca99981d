// What the page for a child's parents says: the figures of each exercise over a period, how the
// first and the second half of it compare, the points of its chart and three plain sentences.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "data/records/database.h"

namespace tbx::records {

// One exercise of the period.
struct ExerciseSummary {
  QString exercise;  // the record id
  int sessions = 0;
  int right = 0;
  int wrong = 0;
  int medianReactionMs = -1;
  // The share right and the median reaction time of the earlier and the later half of the
  // exercise's sessions; -1 when a half has too little to tell.
  int earlierShare = -1;
  int laterShare = -1;
  int earlierMs = -1;
  int laterMs = -1;
  Trend trend = Trend::Unknown;
};

// The chart's line of one exercise: the share right per day, week or month.
struct ChartLine {
  QString exercise;
  QList<DayFigures> points;
};

struct ParentReport {
  QString child;
  Period period;
  int days = 0;  // days with at least one session
  int sessions = 0;
  int answers = 0;
  QList<ExerciseSummary> exercises;  // in the table's order, only those the child did
  QList<Missed> missed;
  // The chart's points: days for up to two weeks, weeks (under their Monday) for up to half a
  // year, months (under their first day) beyond.
  enum class Step { Day, Week, Month };
  Step step = Step::Day;
  QList<ChartLine> chart;
  // What went better, how fast or how much, what to practise next.
  QStringList sentences;
};

// The page's content for `child` over `period` (both ends needed) from the records.
ParentReport BuildParentReport(Database& db, const QString& child, const Period& period);

// The first day of the step that holds `day`; and the first day of the next one.
QDate StepStart(ParentReport::Step step, const QDate& day);
QDate NextStep(ParentReport::Step step, const QDate& start);

// "im Blicktraining", "in der Silbensuche": how a sentence names the exercise.
QString InExercise(const QString& exercise);

}  // namespace tbx::records
