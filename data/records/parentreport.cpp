// What the page for a child's parents says, computed from the records.
#include "data/records/parentreport.h"

#include <QHash>
#include <QLocale>
#include <algorithm>

#include "data/exercisetable.h"

namespace tbx::records {

namespace {

// Below this a half of the period says more about chance than about the child.
constexpr int kEnoughAnswers = 10;
constexpr int kEnoughTimes = 5;

QString Count(int n, const QString& one, const QString& many) {
  return QStringLiteral("%1 %2").arg(QLocale(QLocale::German).toString(n), n == 1 ? one : many);
}

QString Seconds(int ms) {
  return QLocale(QLocale::German).toString(ms / 1000.0, 'f', 1) + QStringLiteral(" Sekunden");
}

QString Capitalised(QString s) {
  if (!s.isEmpty()) s[0] = s.at(0).toUpper();
  return s;
}

QString Quoted(const QString& s) { return QStringLiteral("„%1“").arg(s); }

// "„A“", "„A“ und „B“", "„A“, „B“ und „C“".
QString Listed(const QStringList& items) {
  if (items.size() <= 1) return items.value(0);
  return QStringList(items.mid(0, items.size() - 1)).join(QStringLiteral(", ")) +
         QStringLiteral(" und ") + items.last();
}

struct Half {
  int right = 0;
  int wrong = 0;
  QList<int> times;
};

QString BetterSentence(const ParentReport& r) {
  const ExerciseSummary* gained = nullptr;
  const ExerciseSummary* surest = nullptr;
  for (const ExerciseSummary& e : r.exercises) {
    if (e.earlierShare >= 0 && e.laterShare >= 0 &&
        (!gained || e.laterShare - e.earlierShare > gained->laterShare - gained->earlierShare))
      gained = &e;
    if (e.right + e.wrong >= kEnoughAnswers &&
        (!surest || SharePercent(e.right, e.wrong) > SharePercent(surest->right, surest->wrong)))
      surest = &e;
  }
  if (gained && gained->laterShare - gained->earlierShare >= 5) {
    return QStringLiteral(
               "%1 hat %2 sich verbessert: Zuerst waren %3 % der Antworten richtig, "
               "zuletzt %4 %.")
        .arg(Capitalised(InExercise(gained->exercise)), r.child)
        .arg(gained->earlierShare)
        .arg(gained->laterShare);
  }
  if (surest) {
    return QStringLiteral("Am sichersten ist %1 %2: %3 % der Antworten waren richtig.")
        .arg(r.child, InExercise(surest->exercise))
        .arg(SharePercent(surest->right, surest->wrong));
  }
  if (r.answers > 0) {
    return QStringLiteral(
               "%1 hat mit dem Üben angefangen; für einen Vergleich sind es noch zu "
               "wenige Antworten.")
        .arg(r.child);
  }
  return QStringLiteral("%1 hat in diesem Zeitraum noch keine Aufgabe beantwortet.").arg(r.child);
}

QString PaceSentence(const ParentReport& r) {
  const ExerciseSummary* faster = nullptr;
  for (const ExerciseSummary& e : r.exercises) {
    if (e.earlierMs <= 0 || e.laterMs < 0) continue;
    if (!faster || double(e.laterMs) / e.earlierMs < double(faster->laterMs) / faster->earlierMs)
      faster = &e;
  }
  if (faster && faster->laterMs * 10 <= faster->earlierMs * 9) {
    return QStringLiteral("%1 antwortet schneller: %2 dauerte eine Antwort zuerst %3, zuletzt %4.")
        .arg(r.child, InExercise(faster->exercise), Seconds(faster->earlierMs),
             Seconds(faster->laterMs));
  }
  return QStringLiteral("%1 hat %2 geübt: %3 mit %4.")
      .arg(r.child,
           r.days == 1 ? QStringLiteral("an einem Tag")
                       : QStringLiteral("an ") + Count(r.days, QString(), QStringLiteral("Tagen")),
           Count(r.sessions, QStringLiteral("Übung"), QStringLiteral("Übungen")),
           Count(r.answers, QStringLiteral("Antwort"), QStringLiteral("Antworten")));
}

QString NextSentence(const ParentReport& r) {
  QStringList targets;
  for (const Missed& m : r.missed) targets << Quoted(m.target);
  if (!targets.isEmpty()) {
    return QStringLiteral("Als Nächstes lohnt es sich, %1 zu üben: %2 am häufigsten falsch.")
        .arg(Listed(targets),
             targets.size() == 1 ? QStringLiteral("Das war") : QStringLiteral("Sie waren"));
  }
  const ExerciseSummary* weakest = nullptr;
  for (const ExerciseSummary& e : r.exercises) {
    if (e.right + e.wrong < kEnoughAnswers) continue;
    if (!weakest || SharePercent(e.right, e.wrong) < SharePercent(weakest->right, weakest->wrong))
      weakest = &e;
  }
  if (weakest && SharePercent(weakest->right, weakest->wrong) < 70)
    return QStringLiteral("Als Nächstes hilft mehr Übung %1.").arg(InExercise(weakest->exercise));
  return QStringLiteral(
      "Als Nächstes darf es schwerer werden, zum Beispiel mit mehr Lauten oder einer kürzeren "
      "Blickzeit.");
}

}  // namespace

QDate StepStart(ParentReport::Step step, const QDate& day) {
  switch (step) {
    case ParentReport::Step::Day: return day;
    case ParentReport::Step::Week: return day.addDays(1 - day.dayOfWeek());
    case ParentReport::Step::Month: return QDate(day.year(), day.month(), 1);
  }
  return day;
}

QDate NextStep(ParentReport::Step step, const QDate& start) {
  switch (step) {
    case ParentReport::Step::Day: return start.addDays(1);
    case ParentReport::Step::Week: return start.addDays(7);
    case ParentReport::Step::Month: return start.addMonths(1);
  }
  return start.addDays(1);
}

QString InExercise(const QString& exercise) {
  const ExerciseInfo* info = FindExercise(exercise);
  if (!info) return QStringLiteral("in der Übung %1").arg(Quoted(exercise));
  switch (info->id) {
    case ExerciseId::Search: return QStringLiteral("in der Silbensuche");
    case ExerciseId::Glance: return QStringLiteral("im Blicktraining");
    case ExerciseId::Separation: return QStringLiteral("in der Silbentrennung");
    case ExerciseId::Carpet: return QStringLiteral("im Silbenteppich");
    case ExerciseId::Memory: return QStringLiteral("im Silbenmemory");
  }
  return {};
}

ParentReport BuildParentReport(Database& db, const QString& child, const Period& period) {
  ParentReport r;
  r.child = child;
  r.period = period;
  const qint64 length =
      period.from.isValid() && period.to.isValid() ? period.from.daysTo(period.to) : 0;
  r.step = length < 14    ? ParentReport::Step::Day
           : length < 183 ? ParentReport::Step::Week
                          : ParentReport::Step::Month;

  // Oldest first, only the period's.
  QList<Session> sessions = db.SessionsIn(child, period);
  std::reverse(sessions.begin(), sessions.end());
  const QHash<qint64, QList<int>> times = db.ReactionTimes(child);

  QList<QDate> days;
  for (const Session& s : sessions) days << s.start.started.date();
  days.erase(std::unique(days.begin(), days.end()), days.end());
  r.days = int(days.size());
  r.sessions = int(sessions.size());

  QStringList ids = ExerciseIds();
  for (const Session& s : sessions)
    if (!ids.contains(s.start.exercise)) ids << s.start.exercise;
  for (const QString& id : ids) {
    QList<const Session*> own;
    for (const Session& s : sessions)
      if (s.start.exercise == id) own << &s;
    if (own.isEmpty()) continue;
    ExerciseSummary e;
    e.exercise = id;
    e.sessions = int(own.size());
    Half halves[2];
    QList<int> all;
    for (qsizetype k = 0; k < own.size(); ++k) {
      const Session& s = *own.at(k);
      const bool points = s.plus >= 0;
      Half& half = halves[own.size() >= 2 && 2 * k >= own.size() ? 1 : 0];
      half.right += points ? s.plus : s.right;
      half.wrong += points ? s.minus : s.wrong;
      half.times += times.value(s.id);
    }
    for (const Half& h : halves) {
      e.right += h.right;
      e.wrong += h.wrong;
      all += h.times;
    }
    e.medianReactionMs = Median(all);
    if (own.size() >= 2) {
      if (halves[0].right + halves[0].wrong >= kEnoughAnswers &&
          halves[1].right + halves[1].wrong >= kEnoughAnswers) {
        e.earlierShare = SharePercent(halves[0].right, halves[0].wrong);
        e.laterShare = SharePercent(halves[1].right, halves[1].wrong);
      }
      if (halves[0].times.size() >= kEnoughTimes && halves[1].times.size() >= kEnoughTimes) {
        e.earlierMs = Median(halves[0].times);
        e.laterMs = Median(halves[1].times);
      }
      e.trend = TrendOf(halves[1].right, halves[1].wrong, halves[0].right, halves[0].wrong);
    }
    r.answers += e.right + e.wrong;
    r.exercises << e;
    // The share of a week or month is the sum of its days' answers.
    ChartLine line{id, {}};
    for (const DayFigures& d : db.Days(child, id, period)) {
      if (d.right + d.wrong == 0) continue;
      const QDate start = StepStart(r.step, d.day);
      if (line.points.isEmpty() || line.points.last().day != start) {
        line.points.append(DayFigures{});
        line.points.last().day = start;
      }
      DayFigures& bucket = line.points.last();
      bucket.right += d.right;
      bucket.wrong += d.wrong;
      bucket.shareRight = double(bucket.right) / (bucket.right + bucket.wrong);
    }
    if (!line.points.isEmpty()) r.chart << line;
  }
  r.missed = db.MostMissed(child, QString(), period, 3);
  r.sentences = {BetterSentence(r), PaceSentence(r), NextSentence(r)};
  return r;
}

}  // namespace tbx::records
