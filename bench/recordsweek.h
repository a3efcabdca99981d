// A week of generated sessions for three children, as a teacher would have after a week of use:
// the figures improve over the days, the glance training's flash time falls, a few words stay hard.
#pragma once

#include <QDate>
#include <QStringList>
#include <random>

#include "data/flashstaircase.h"
#include "data/records/database.h"

namespace tbx::bench {

// The counts go up by one as each session and turn is handed to the database, so they cover a
// single GenerateWeek call and not what the database held before it.
struct WeekSummary {
  int sessions = 0;
  int turns = 0;
};

// The database must already be open for writing, and a second call adds another week beside the
// first. All choices draw from one generator in sequence, so the same seed and last day repeat the
// same week, while one extra draw changes everything after it.
inline WeekSummary GenerateWeek(records::Database& db, const QDate& lastDay, unsigned seed = 7) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> unit(0, 1);
  const QStringList children = {QStringLiteral("Anna"), QStringLiteral("Ben"),
                                QStringLiteral("Özlem")};
  const QStringList words = {QStringLiteral("Ba-na-ne"), QStringLiteral("Au-to"),
                             QStringLiteral("To-ma-te"), QStringLiteral("Lo-ko-mo-ti-ve"),
                             QStringLiteral("Ma-ma"),    QStringLiteral("Sch-ne-cke"),
                             QStringLiteral("Ho-se"),    QStringLiteral("Kro-ko-dil"),
                             QStringLiteral("Li-mo"),    QStringLiteral("Spr-in-gen")};
  // Words with clusters are missed more often, as they are in class.
  auto hardness = [](const QString& w) {
    // The match is case-sensitive: Sch-ne-cke, Spr-in-gen and Kro-ko-dil lose 0.25, but the lone
    // syllable "spr" loses nothing.
    return w.contains(QStringLiteral("Sch")) || w.contains(QStringLiteral("Spr")) ||
                   w.contains(QStringLiteral("Kro"))
               ? 0.25
               : 0.0;
  };
  const QStringList syllables = {QStringLiteral("ma"), QStringLiteral("lo"),  QStringLiteral("spr"),
                                 QStringLiteral("ke"), QStringLiteral("dru"), QStringLiteral("ne")};
  WeekSummary sum;
  for (int c = 0; c < children.size(); ++c) {
    const double talent = 0.55 + 0.12 * c;
    // Declared outside the day loop so that the staircase carries on from day to day; each child
    // starts at slider value 40, which is 400 ms.
    FlashStep flash{40, 0};
    for (int day = 0; day < 7; ++day) {
      const QDate date = lastDay.addDays(day - 6);
      // Seven days in a row hold exactly one Sunday, so each child gets six school days.
      if (date.dayOfWeek() == 7) continue;  // no school on Sunday
      const double progress = day / 6.0;
      QDateTime t(date, QTime(8 + c, 10));
      const int sessionsToday = 2 + int(unit(rng) * 2);
      // Later sessions have k of 1 or 2, so the rotation shifts with the day and the child: on day
      // 0 the first child goes on to separation, then carpet.
      for (int k = 0; k < sessionsToday; ++k) {
        // The glance training opens each day; the others take turns after it.
        const QString exercise = k == 0 ? QString::fromLatin1(records::kGlance)
                                        : QStringList{QString::fromLatin1(records::kSearch),
                                                      QString::fromLatin1(records::kSeparation),
                                                      QString::fromLatin1(records::kCarpet),
                                                      QString::fromLatin1(records::kMemory)}
                                              .at((day + k + c) % 4);
        const bool timed = exercise == QLatin1String(records::kSearch) ||
                           exercise == QLatin1String(records::kGlance);
        const bool wordsMode = unit(rng) < 0.5;
        // Whole-number division makes the steps: days 0 to 6 give 2, 2, 2, 3, 3, 3, 4 for timed
        // exercises, and "Laute 1" on the first two days up to "Laute 4" on the last.
        records::SessionStart start{
            children.at(c),
            exercise,
            t,
            timed ? 2 + day / 3 : 0,
            exercise == QLatin1String(records::kGlance) ? flash.sliderValue
            : timed                                     ? 8
                                                        : 0,
            timed ? (wordsMode ? QStringLiteral("Wörter") : QStringLiteral("Silben")) : QString(),
            QStringLiteral("Laute %1").arg(1 + day / 2)};
        const qint64 id = db.AddSession(start);
        ++sum.sessions;
        int right = 0;
        int wrong = 0;
        const int turns = 10 + int(unit(rng) * 10);
        for (int n = 0; n < turns; ++n) {
          const QString target = wordsMode || !timed
                                     ? words.at(int(unit(rng) * words.size()))
                                     : syllables.at(int(unit(rng) * syllables.size()));
          // A longer flash is easier to read; the staircase finds the time where the child
          // is right about four times in five.
          const double flashBonus = exercise == QLatin1String(records::kGlance)
                                        ? 0.25 + (10.0 * flash.sliderValue - 300) / 1200
                                        : 0;
          // For the first child on day 0, an easy word flashed for 400 ms gives 0.55 + 0 + 0.33,
          // about 0.88, less up to 0.05 at random. The limits keep both a right and a wrong answer
          // possible.
          const double pRight =
              std::clamp(talent + 0.3 * progress + flashBonus - hardness(target) - 0.05 * unit(rng),
                         0.05, 0.97);
          const bool isRight = unit(rng) < pRight;
          records::Turn turn;
          t = t.addMSecs(2500 + qint64(unit(rng) * 4000));
          turn.at = t;
          turn.target = target;
          turn.answer = isRight ? target : syllables.at(int(unit(rng) * syllables.size()));
          turn.right = isRight;
          // Ranges from 2600 to 3499 ms for the first child on day 0 down to 700 to 1599 ms for
          // the third on day 6, so it stays positive.
          if (timed) turn.reactionMs = int(2600 - 900 * progress - 500 * c + unit(rng) * 900);
          if (exercise == QLatin1String(records::kGlance)) {
            // Stored before the staircase moves on, so the turn keeps the time it was shown with.
            turn.flashMs = 10 * flash.sliderValue;
            flash = NextFlashStep(flash, isRight);
          }
          db.AddTurn(id, turn);
          ++sum.turns;
          (isRight ? right : wrong) += 1;
        }
        records::SessionEnd end;
        end.ended = t.addSecs(20);
        end.right = right;
        end.wrong = wrong;
        if (!timed) {
          end.plus = right;
          end.minus = wrong;
        }
        db.EndSession(id, end);
        // The next session starts 5 to 64 minutes after this one ended, so one child's sessions
        // never overlap.
        t = end.ended.addSecs(60 * (5 + int(unit(rng) * 60)));
      }
    }
  }
  return sum;
}

}  // namespace tbx::bench
