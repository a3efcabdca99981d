// The class list on the window side: opened on first use, closed when records are switched off.
#include "ui/classlist/classlist.h"

#include <QDir>
#include <QFileInfo>

#include "data/records/database.h"
#include "data/records/records.h"
#include "ui/progress/recordssection.h"

namespace tbx {

namespace {

// A teacher waits for her change; another program's write takes a moment, a longer one is said.
constexpr int kListLockWaitMs = 2000;

QString Busy() {
  return QStringLiteral(
      "Die Klassenliste kann gerade nicht geändert werden, weil ein anderes Programm die "
      "Aufzeichnungen schreibt.\rBitte gleich noch einmal versuchen.");
}

}  // namespace

ClassList::ClassList(Preferences& preferences, QObject* parent)
    : QObject(parent), preferences_(preferences), lockWaitMs_(kListLockWaitMs) {
  connect(&preferences_, &Preferences::changed, this, [this](const QString& key) {
    if (key != kRecordsEnabled) return;
    if (!RecordsEnabled(preferences_)) db_.reset();
    openError_.clear();
    emit changed();
  });
}

ClassList::~ClassList() = default;

void ClassList::SetLockWait(int ms) {
  lockWaitMs_ = ms;
  if (db_) db_->setLockWait(ms);
}

records::Database* ClassList::Open() {
  if (!RecordsEnabled(preferences_)) {
    db_.reset();
    return nullptr;
  }
  if (db_) return db_.get();
  auto db =
      std::make_unique<records::Database>(QStringLiteral("tbx-classlist-%1").arg(quintptr(this)));
  db->setLockWait(lockWaitMs_);
  const QString path =
      QFileInfo(preferences_.path()).dir().filePath(QString::fromLatin1(records::kDatabaseFile));
  const records::OpenResult open = db->OpenForWriting(path);
  if (!open.ok()) {
    // Said by the records when an exercise starts; here the list is only missing.
    openError_ = open.message.isEmpty() ? Busy() : open.message;
    return nullptr;
  }
  openError_.clear();
  db_ = std::move(db);
  // The list was first to find the file damaged: the teacher hears of it as from the exercises.
  if (open.status == records::OpenResult::Status::SetAside) emit notice(open.message);
  return db_.get();
}

bool ClassList::available() { return Open() != nullptr; }

QString ClassList::Reason() const { return db_ && db_->busy() ? Busy() : db_->lastError(); }

QStringList ClassList::Names() {
  records::Database* db = Open();
  return db ? db->ClassList() : QStringList();
}

bool ClassList::Contains(const QString& name) {
  records::Database* db = Open();
  return db && db->InClassList(name);
}

int ClassList::CountSessions(const QString& name) {
  records::Database* db = Open();
  return db ? db->CountSessions(name) : 0;
}

std::optional<QString> ClassList::Add(const QString& name) {
  records::Database* db = Open();
  if (!db) return openError_;
  if (!db->AddChild(name)) return Reason();
  emit changed();
  return std::nullopt;
}

std::optional<QString> ClassList::Rename(const QString& from, const QString& to, bool join,
                                         bool* taken) {
  if (taken) *taken = false;
  records::Database* db = Open();
  if (!db) return openError_;
  switch (db->RenameChild(from, to, join)) {
    case records::Database::RenameOutcome::Renamed: break;
    case records::Database::RenameOutcome::Taken:
      if (taken) *taken = true;
      return db->lastError();
    case records::Database::RenameOutcome::Failed: return Reason();
  }
  emit renamed(from, to);
  emit changed();
  return std::nullopt;
}

std::optional<QString> ClassList::Remove(const QString& name, bool records) {
  records::Database* db = Open();
  if (!db) return openError_;
  const bool ok = records ? db->DeleteChild(name) >= 0 : db->RemoveFromClassList(name);
  if (!ok) return Reason();
  emit removed(name);
  emit changed();
  return std::nullopt;
}

QMap<QString, QString> ClassList::Settings(const QString& name) {
  records::Database* db = Open();
  return db ? db->ChildSettings(name) : QMap<QString, QString>();
}

std::optional<QString> ClassList::SetSettings(const QString& name,
                                              const QMap<QString, QString>& values) {
  records::Database* db = Open();
  if (!db) return openError_;
  if (!db->SetChildSettings(name, values)) return Reason();
  return std::nullopt;
}

}  // namespace tbx
