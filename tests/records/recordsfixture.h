// Small fixtures of the records tests: sessions written straight into a database, and a way for
// a test running as root to meet file permissions as a teacher's account would.
#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "data/records/database.h"

namespace tbx::test {

// The first value `sql` reads from the database at `path`, through a connection of its own that
// is gone afterwards; invalid when nothing could be read.
inline QVariant Peek(const QString& path, const QString& sql) {
  QVariant v;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
    db.setDatabaseName(path);
    if (db.open()) {
      QSqlQuery q(db);
      if (q.exec(sql) && q.next()) v = q.value(0);
    }
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("peek"));
  return v;
}

// A CSV file read back as a spreadsheet reads it: a German one takes the file for UTF-8 only
// behind the byte order mark (`bom` tells whether it was there; the text is read as UTF-8
// either way), fields are split at `separator` outside quotes, doubled quotes are one, and CR LF
// ends a row.
inline QList<QStringList> ReadCsv(const QByteArray& bytes, QChar separator, bool* bom = nullptr) {
  const bool marked = bytes.startsWith("\xEF\xBB\xBF");
  if (bom) *bom = marked;
  const QString text = QString::fromUtf8(marked ? bytes.mid(3) : bytes);
  QList<QStringList> rows;
  QStringList row;
  QString field;
  bool quoted = false;
  for (qsizetype k = 0; k < text.size(); ++k) {
    const QChar c = text.at(k);
    if (quoted) {
      if (c == u'"' && k + 1 < text.size() && text.at(k + 1) == u'"') {
        field += u'"';
        ++k;
      } else if (c == u'"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == u'"') {
      quoted = true;
    } else if (c == separator) {
      row << field;
      field.clear();
    } else if (c == u'\r' && k + 1 < text.size() && text.at(k + 1) == u'\n') {
      row << field;
      field.clear();
      rows << row;
      row.clear();
      ++k;
    } else {
      field += c;
    }
  }
  if (!field.isEmpty() || !row.isEmpty()) rows << (row << field);
  return rows;
}

// While one lives, the process obeys file permissions even as root (the override capabilities
// are off in its effective set); they return when it goes.
class ObeyPermissions {
 public:
  ObeyPermissions() {
    header_.version = _LINUX_CAPABILITY_VERSION_3;
    if (syscall(SYS_capget, &header_, saved_) != 0) return;
    __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
    reduced[0].effective &=
        ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
    changed_ = syscall(SYS_capset, &header_, reduced) == 0;
  }
  ~ObeyPermissions() {
    if (changed_) syscall(SYS_capset, &header_, saved_);
  }
  ObeyPermissions(const ObeyPermissions&) = delete;
  ObeyPermissions& operator=(const ObeyPermissions&) = delete;

 private:
  __user_cap_header_struct header_{};
  __user_cap_data_struct saved_[2]{};
  bool changed_ = false;
};

// One session with its turns: `answers` holds 'r' for a right and 'f' for a wrong answer, each
// taking `reactionMs`; targets run through `targets` in turn.
inline qint64 AddSession(records::Database& db, const QString& child, const QString& exercise,
                         const QDateTime& at, const QString& answers,
                         const QStringList& targets = {QStringLiteral("ma")}, int reactionMs = 1000,
                         int flashMs = 0) {
  records::SessionStart s{
      child, exercise, at, 2, 25, QStringLiteral("Silben"), QStringLiteral("Laute")};
  const qint64 id = db.AddSession(s);
  int right = 0;
  for (int k = 0; k < answers.size(); ++k) {
    records::Turn t;
    t.at = at.addSecs(k + 1);
    t.target = targets.at(k % targets.size());
    t.right = answers.at(k) == QLatin1Char('r');
    t.answer = t.right ? t.target : QStringLiteral("xx");
    t.reactionMs = reactionMs;
    t.flashMs = flashMs;
    right += t.right;
    db.AddTurn(id, t);
  }
  records::SessionEnd e{at.addSecs(answers.size() + 10), right, int(answers.size()) - right};
  db.EndSession(id, e);
  return id;
}

}  // namespace tbx::test
