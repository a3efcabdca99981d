// Damages a small records database at the places the input chooses (bytes overwritten, the
// file cut short) and reads it as the progress window and the report do, then opens it for the
// exercises: nothing crashes or hangs, reading changes no byte, and a file set aside keeps every
// byte it had.
#include "fuzz/fuzzsupport.h"

#include <QCoreApplication>

#include "data/records/database.h"

using namespace tbx;
using namespace tbx::fuzz;
using namespace tbx::records;

namespace {

// A database of two children with a few turns each, made once.
const QByteArray& Template() {
  static const QByteArray bytes = [] {
    const QString path = ScratchFile("template.sqlite");
    {
      Database db(QStringLiteral("fuzz-template"));
      if (!db.OpenForWriting(path, QDate(2026, 12, 14)).ok()) std::abort();
      for (const char* child : {"Anna", "Ben"}) {
        SessionStart start;
        start.child = QString::fromLatin1(child);
        start.exercise = ExerciseIds().value(0);
        start.started = QDateTime(QDate(2026, 12, 14), QTime(9, 0));
        start.mode = QStringLiteral("Silben");
        const qint64 session = db.AddSession(start);
        for (int i = 0; i < 5; ++i) {
          Turn t;
          t.at = start.started.addSecs(10 * i);
          t.target = QStringLiteral("Ba-na-ne");
          t.answer = i % 2 ? QStringLiteral("Ba-na-ne") : QStringLiteral("Ba-ne");
          t.right = i % 2;
          t.reactionMs = 900 + i;
          db.AddTurn(session, t);
        }
        SessionEnd end;
        end.ended = start.started.addSecs(120);
        db.EndSession(session, end);
      }
    }
    return ReadRaw(path);
  }();
  return bytes;
}

void ReadEverything(Database& db) {
  const Period all;
  QStringList children = db.Children();
  children << QString();
  for (const QString& child : children) {
    db.Sessions(child);
    db.CountSessions(child);
    db.Span(child);
    db.MostMissed(child, QString(), all, 10);
    for (const QString& id : ExerciseIds()) db.Days(child, id, all);
  }
  for (const Session& s : db.Sessions(QString(), 20)) db.Turns(s.id);
  SessionsCsv(db.Sessions(QString()));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // The database driver is a plugin, found through the application.
  static QCoreApplication app(*argc, *argv);
  Template();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  QByteArray bytes = Template();
  if (in.ConsumeBool()) bytes.truncate(in.ConsumeIntegralInRange<qsizetype>(0, bytes.size()));
  const int changes = in.ConsumeIntegralInRange<int>(0, 16);
  for (int i = 0; i < changes && !bytes.isEmpty(); ++i) {
    const qsizetype at = in.ConsumeIntegralInRange<qsizetype>(0, bytes.size() - 1);
    bytes[at] = char(in.ConsumeIntegral<std::uint8_t>());
  }
  const QString path = ScratchFile(kDatabaseFile);
  QFile::remove(path + QStringLiteral("-journal"));
  WriteRaw(path, bytes);
  {
    Database db(QStringLiteral("fuzz-read"));
    const OpenResult open = db.OpenForReading(path);
    if (open.ok()) ReadEverything(db);
    FUZZ_CHECK(open.ok() || !open.message.isEmpty());
  }
  FUZZ_CHECK(ReadRaw(path) == bytes);
  // Opening for the exercises either works, or sets the damaged file aside whole, or says why.
  const QDate today(2026, 12, 15);
  Database db(QStringLiteral("fuzz-write"));
  const OpenResult open = db.OpenForWriting(path, today);
  if (open.status == OpenResult::Status::SetAside) {
    FUZZ_CHECK(ReadRaw(open.setAsideAs) == bytes);
    QFile::remove(open.setAsideAs);
  } else if (!open.ok()) {
    FUZZ_CHECK(!open.message.isEmpty());
  } else {
    ReadEverything(db);
  }
  db.Close();
  for (const QString& name : QDir(ScratchDir()).entryList({QStringLiteral("tamborix.sqlite*")}))
    QFile::remove(ScratchFile(name.toLocal8Bit().constData()));
  return 0;
}
