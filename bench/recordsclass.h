// A class of 30 children over three school years, as a teacher's folder would hold it: about
// 20,000 sessions and 400,000 answers, each child getting better at its own pace, with holidays.
// Written in one transaction straight into the tables, since committing 400,000 answers one by
// one (as the exercises do) would take hours.
#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <random>

#include "data/records/database.h"

namespace tbx::bench {

struct ClassSummary {
  QStringList children;
  int sessions = 0;
  int turns = 0;
  QDate first;
  QDate last;
};

inline ClassSummary GenerateClass(const QString& path, const QDate& lastDay, unsigned seed = 11) {
  ClassSummary sum;
  {
    records::Database schema(QStringLiteral("class-schema"));
    if (!schema.OpenForWriting(path).ok()) return sum;
  }
  const QStringList first = {"Anna",   "Ben",   "Cem",  "Dana",  "Emil", "Fiona", "Gül",  "Hannes",
                             "Ida",    "Jonas", "Kira", "Lukas", "Mia",  "Noah",  "Ömer", "Paula",
                             "Quirin", "Rosa",  "Sami", "Tilda", "Ugur", "Vera",  "Wim",  "Xenia",
                             "Yusuf",  "Zoë",   "Lea",  "Max",   "Nele", "Ole"};
  const QStringList words = {"Ba-na-ne",   "Au-to", "To-ma-te",   "Lo-ko-mo-ti-ve", "Ma-ma",
                             "Sch-ne-cke", "Ho-se", "Kro-ko-dil", "Li-mo",          "Spr-in-gen",
                             "Bü-cher",    "Kä-se", "Ro-se",      "Tü-te",          "Fen-ster"};
  const QStringList exercises = records::ExerciseIds();
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> unit(0, 1);
  const QDate start = lastDay.addDays(-3 * 365 + 1);
  sum.first = start;
  sum.last = lastDay;

  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("class"));
    db.setDatabaseName(path);
    if (db.open()) {
      QSqlQuery q(db);
      q.exec(QStringLiteral("PRAGMA synchronous=OFF"));
      q.exec(QStringLiteral("BEGIN"));
      QSqlQuery session(db);
      session.prepare(QStringLiteral(
          "INSERT INTO sessions (id, child, exercise, started, ended, sounds, speed, mode, "
          "sequence, right_count, wrong_count, plus_points, minus_points) "
          "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)"));
      QSqlQuery turn(db);
      turn.prepare(QStringLiteral(
          "INSERT INTO turns (session, at, target, answer, is_right, reaction_ms, flash_ms) VALUES "
          "(?,?,?,?,?,?,?)"));
      qint64 id = 0;
      for (int c = 0; c < first.size(); ++c) {
        const QString child = first.at(c);
        sum.children << child;
        const double talent = 0.45 + 0.015 * c;
        for (QDate day = start; day <= lastDay; day = day.addDays(1)) {
          // School days only: no weekends, six weeks in summer, two at Christmas.
          if (day.dayOfWeek() >= 6) continue;
          if (day.month() == 8 || (day.month() == 7 && day.day() > 20)) continue;
          if ((day.month() == 12 && day.day() > 22) || (day.month() == 1 && day.day() < 6))
            continue;
          // About one session a school day and child.
          const int today = unit(rng) < 0.10 ? 2 : (unit(rng) < 0.10 ? 0 : 1);
          const double progress = double(start.daysTo(day)) / start.daysTo(lastDay);
          QDateTime t(day, QTime(8 + c % 5, 5 + c));
          for (int k = 0; k < today; ++k) {
            const QString exercise = exercises.at(int(unit(rng) * exercises.size()));
            const bool timed = exercise == QLatin1String(records::kSearch) ||
                               exercise == QLatin1String(records::kGlance);
            const bool glance = exercise == QLatin1String(records::kGlance);
            const int turns = 12 + int(unit(rng) * 16);
            const qint64 sessionId = ++id;
            int right = 0;
            QDateTime at = t;
            for (int n = 0; n < turns; ++n) {
              const QString target = words.at(int(unit(rng) * words.size()));
              const double hard =
                  target.contains(QStringLiteral("Sch")) || target.contains(QStringLiteral("Spr"))
                      ? 0.2
                      : 0;
              const bool ok = unit(rng) < std::clamp(talent + 0.4 * progress - hard, 0.05, 0.97);
              at = at.addMSecs(2000 + qint64(unit(rng) * 4000));
              turn.addBindValue(sessionId);
              turn.addBindValue(at.toMSecsSinceEpoch());
              turn.addBindValue(target);
              turn.addBindValue(ok ? target : QStringLiteral("Ba-na-ni"));
              turn.addBindValue(ok ? 1 : 0);
              turn.addBindValue(timed ? QVariant(int(2800 - 1200 * progress + unit(rng) * 900))
                                      : QVariant(QMetaType(QMetaType::Int)));
              turn.addBindValue(glance ? int(400 - 200 * progress) : 0);
              turn.exec();
              right += ok;
              ++sum.turns;
            }
            session.addBindValue(sessionId);
            session.addBindValue(child);
            session.addBindValue(exercise);
            session.addBindValue(t.toMSecsSinceEpoch());
            session.addBindValue(at.addSecs(20).toMSecsSinceEpoch());
            session.addBindValue(timed ? 3 : 0);
            session.addBindValue(glance ? 30 : (timed ? 8 : 0));
            session.addBindValue(timed ? QStringLiteral("Silben") : QString(QStringLiteral("")));
            session.addBindValue(QStringLiteral("Laute"));
            session.addBindValue(right);
            session.addBindValue(turns - right);
            session.addBindValue(timed ? QVariant(QMetaType(QMetaType::Int)) : QVariant(right));
            session.addBindValue(timed ? QVariant(QMetaType(QMetaType::Int))
                                       : QVariant(turns - right));
            session.exec();
            ++sum.sessions;
            t = at.addSecs(60 * (10 + int(unit(rng) * 90)));
          }
        }
      }
      q.exec(QStringLiteral("COMMIT"));
      q.finish();
      session.finish();
      turn.finish();
      db.close();
    }
  }
  QSqlDatabase::removeDatabase(QStringLiteral("class"));
  return sum;
}

}  // namespace tbx::bench
