// Every read and every write of the program's four files fails once, in each way a file can
// fail: a folder in its place, a device or a pipe in its place, a file that vanishes before it is
// opened, a read error, a full disk, a failing sync or rename. Each failure is reported with a
// reason, the lists hold a whole, known content, and the file on disk keeps its old content.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "data/files.h"
#include "data/fontlist.h"
#include "data/settings.h"
#include "data/textfile.h"
#include "data/wordlist.h"
#include "support/datasupport.h"
#include "tests/robust/faultinjection.h"

using namespace tbx;

namespace {

enum class Setup {
  Plain,       // an ordinary file with old content
  Folder,      // a folder where the file should be
  DeviceLink,  // a link to /dev/full where the file should be
  Pipe,        // a named pipe where the file should be
  SmallDisk,   // the working folder is a file system with almost no room left
};

const QStringList kOldWords = {"Au-to", "Ba-na-ne", "Zie-ge"};
const QStringList kOldSettings = {"Alt", "a-b-c-", "Zwei", "e-i-"};
const QStringList kOldFonts = {"Arial", "Verdana"};

QStringList OldContent(const QString& file) {
  if (file == QLatin1String(kWordListFile)) return kOldWords;
  if (file == QLatin1String(kSettingsFile)) return kOldSettings;
  return kOldFonts;
}

// A small file system of its own, where mounting is allowed; unmounted when the test ends.
class SmallDisk {
 public:
  explicit SmallDisk(const QString& where) : path_(where) {
    QDir().mkpath(where);
    mounted_ = mount("tmpfs", where.toLocal8Bit().constData(), "tmpfs", 0, "size=16k") == 0;
  }
  ~SmallDisk() {
    if (mounted_) umount2(path_.toLocal8Bit().constData(), MNT_DETACH);
  }
  bool mounted() const { return mounted_; }

 private:
  QString path_;
  bool mounted_ = false;
};

// The content a file must keep, checked after every failure.
QByteArray Bytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

}  // namespace

class FailingFilesTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { fault::Disarm(); }

  void readFailureIsReported_data();
  void readFailureIsReported();
  void writeFailureKeepsTheOldFile_data();
  void writeFailureKeepsTheOldFile();
  void missingSettingsThatCannotBeCreatedStillGiveTheDefault();

 private:
  // Puts the file (or what stands in its place) into the working folder.
  bool Prepare(const QString& file, Setup setup);
};

bool FailingFilesTest::Prepare(const QString& file, Setup setup) {
  switch (setup) {
    case Setup::Plain:
    case Setup::SmallDisk: return WriteTextLines(file, OldContent(file)).ok;
    case Setup::Folder: return QDir().mkdir(file);
    case Setup::DeviceLink: return QFile::link(QStringLiteral("/dev/full"), file);
    case Setup::Pipe: return mkfifo(file.toLocal8Bit().constData(), 0644) == 0;
  }
  return false;
}

void FailingFilesTest::readFailureIsReported_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<int>("setup");
  QTest::addColumn<int>("fault");
  const struct {
    const char* name;
    Setup setup;
    fault::Kind fault;
  } ways[] = {
      {"folder in its place", Setup::Folder, fault::Kind::None},
      {"link to /dev/full", Setup::DeviceLink, fault::Kind::None},
      {"named pipe in its place", Setup::Pipe, fault::Kind::None},
      {"vanishes before it is opened", Setup::Plain, fault::Kind::VanishOnOpen},
      {"read error", Setup::Plain, fault::Kind::ReadError},
  };
  for (const char* file : {kWordListFile, kSettingsFile, kFontListFile}) {
    for (const auto& w : ways) {
      QTest::addRow("%s, %s", file, w.name)
          << QString::fromLatin1(file) << int(w.setup) << int(w.fault);
    }
  }
}

void FailingFilesTest::readFailureIsReported() {
  QFETCH(QString, file);
  QFETCH(int, setup);
  QFETCH(int, fault);
  test::WorkDir dir;
  QVERIFY(Prepare(file, Setup(setup)));
  const QFileInfo before(file);
  fault::Arm(fault::Kind(fault), file.toLatin1());

  // Reads return (a device or a pipe could keep them waiting for ever) with a reason.
  QString reason;
  if (file == QLatin1String(kWordListFile)) {
    WordList list;
    list.Insert(QStringLiteral("vor-her"));
    const WordListLoad load = LoadWordList(file, &list);
    QVERIFY(!load.ok);
    QVERIFY(!load.reason.isEmpty());
    reason = load.reason;
    // Never a mixture of what was held, what was read and the built-in words.
    WordList builtIn;
    builtIn.Assign(BuiltInWords());
    QCOMPARE(list.ToStringList(), builtIn.ToStringList());
  } else if (file == QLatin1String(kSettingsFile)) {
    Sequences seq;
    seq.names << "vorher";
    seq.strings << "a-";
    const SettingsLoad load = LoadSettings(file, &seq);
    QCOMPARE(int(load.status), int(SettingsLoad::Status::Failed));
    QVERIFY(!load.reason.isEmpty());
    reason = load.reason;
    QCOMPARE(seq.names.size(), seq.strings.size());
    QCOMPARE(seq.size(), 0);
  } else {
    const FontListLoad load = LoadFontList(file);
    QVERIFY(!load.failure.isEmpty());
    reason = load.failure;
    QCOMPARE(load.names, BuiltInFontNames());
  }
  if (fault != int(fault::Kind::None)) QCOMPARE(fault::Hits(), 1);
  if (fault == int(fault::Kind::ReadError))
    QVERIFY(reason.contains(QStringLiteral("Lesefehler")) ||
            reason.contains(QStringLiteral("Lese-")));

  // What stood there is left as it was (a vanished file stays gone: nothing writes it back).
  const QFileInfo after(file);
  if (Setup(setup) == Setup::Plain && fault::Kind(fault) == fault::Kind::ReadError) {
    QCOMPARE(ReadTextLines(file).lines, OldContent(file));
  }
  QCOMPARE(after.isDir(), before.isDir() && fault != int(fault::Kind::VanishOnOpen));
  QCOMPARE(after.isSymLink(), before.isSymLink());
}

void FailingFilesTest::writeFailureKeepsTheOldFile_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<int>("setup");
  QTest::addColumn<int>("fault");
  QTest::addColumn<int>("lineCount");
  const struct {
    const char* name;
    Setup setup;
    fault::Kind fault;
    int lines;
  } ways[] = {
      {"folder in its place", Setup::Folder, fault::Kind::None, 4},
      {"named pipe in its place", Setup::Pipe, fault::Kind::None, 4},
      {"disk full while writing a long list", Setup::Plain, fault::Kind::NoSpace, 4000},
      // A short content is written only when the file is closed.
      {"disk full while writing a short list", Setup::Plain, fault::Kind::NoSpace, 4},
      {"sync fails", Setup::Plain, fault::Kind::SyncError, 4},
      {"rename fails", Setup::Plain, fault::Kind::RenameError, 4},
      {"small file system runs full", Setup::SmallDisk, fault::Kind::None, 4000},
  };
  for (const char* file : {kWordListFile, kSettingsFile, kFontListFile, kSyllableListFile}) {
    for (const auto& w : ways) {
      QTest::addRow("%s, %s", file, w.name)
          << QString::fromLatin1(file) << int(w.setup) << int(w.fault) << w.lines;
    }
  }
}

void FailingFilesTest::writeFailureKeepsTheOldFile() {
  QFETCH(QString, file);
  QFETCH(int, setup);
  QFETCH(int, fault);
  QFETCH(int, lineCount);
  test::WorkDir dir;
  std::unique_ptr<SmallDisk> disk;
  if (Setup(setup) == Setup::SmallDisk) {
    const QString where = QDir(dir.path()).filePath(QStringLiteral("klein"));
    disk = std::make_unique<SmallDisk>(where);
    if (!disk->mounted()) QSKIP("mounting a small file system is not permitted here");
    QDir::setCurrent(where);
  }
  QVERIFY(Prepare(file, Setup(setup)));
  const QByteArray before = QFileInfo(file).isFile() ? Bytes(file) : QByteArray();
  const QStringList entriesBefore =
      QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);

  // A long new content is bigger than the small file system can hold.
  QStringList lines;
  for (int i = 0; i < lineCount; ++i) lines << QStringLiteral("Neu-es-wort-%1").arg(i);
  fault::Arm(fault::Kind(fault), file.toLatin1());
  WriteResult written;
  if (file == QLatin1String(kWordListFile)) {
    WordList list;
    list.Assign(lines);
    written = SaveWordList(file, list);
  } else if (file == QLatin1String(kSettingsFile)) {
    Sequences seq;
    for (int i = 0; i + 1 < lines.size(); i += 2) {
      seq.names << lines.at(i);
      seq.strings << lines.at(i + 1);
    }
    written = SaveSettings(file, seq);
  } else if (file == QLatin1String(kFontListFile)) {
    written = SaveFontList(file, lines);
  } else {
    written = WriteTextLines(file, lines);
  }
  if (fault != int(fault::Kind::None)) QCOMPARE(fault::Hits(), 1);
  QVERIFY(!written.ok);
  QVERIFY(!written.reason.isEmpty());
  QVERIFY2(written.reason.contains(file), qPrintable(written.reason));
  // The reason is told in German, not in the system's English.
  const char* expected = Setup(setup) == Setup::SmallDisk || fault == int(fault::Kind::NoSpace)
                             ? "kein Platz mehr frei"
                         : fault != int(fault::Kind::None) ? "Lese- oder Schreibfehler"
                                                           : "an ihrer Stelle steht";
  QVERIFY2(written.reason.contains(QString::fromUtf8(expected)), qPrintable(written.reason));

  // The old content, or what stood in the file's place, is still there, and no temporary file
  // is left behind.
  const QFileInfo after(file);
  QCOMPARE(after.isDir(), Setup(setup) == Setup::Folder);
  if (Setup(setup) == Setup::Pipe) {
    QVERIFY(!after.isFile());
    QVERIFY(after.exists());
  }
  if (!before.isEmpty()) QCOMPARE(Bytes(file), before);
  QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), entriesBefore);
  QDir::setCurrent(dir.path());
}

void FailingFilesTest::missingSettingsThatCannotBeCreatedStillGiveTheDefault() {
  test::WorkDir dir;
  fault::Arm(fault::Kind::NoSpace, QByteArray(kSettingsFile));
  Sequences seq;
  const SettingsLoad load = LoadSettings(QString::fromLatin1(kSettingsFile), &seq);
  QCOMPARE(fault::Hits(), 1);
  QCOMPARE(int(load.status), int(SettingsLoad::Status::Created));
  QVERIFY(!load.reason.isEmpty());
  QCOMPARE(seq.names, QStringList{QString::fromLatin1(kDefaultSequenceName)});
  QCOMPARE(seq.strings, QStringList{DefaultSequenceString()});
  QVERIFY(!dir.Exists(QString::fromLatin1(kSettingsFile)));
}

QTEST_GUILESS_MAIN(FailingFilesTest)
#include "test_failingfiles.moc"
