// Every writer of the program on a real full disk and in a write-protected folder: a small memory
// file system mounted for the test (as root, which CI is; skipped otherwise), filled to the last
// byte or remounted read-only. Each writer must say why in German, leave the old file byte for
// byte and leave nothing beside it; the command line must exit 1. A folder, a pipe or a device in
// a file's place is never replaced.
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "data/fontlist.h"
#include "data/preferences/preferences.h"
#include "data/settings.h"
#include "data/speech/wavfile.h"
#include "data/stores.h"
#include "data/syllablelist.h"
#include "ui/kit/worksheet/worksheet.h"

using namespace tbx;

namespace {

// What one writer does: writes new content to `file` in the current folder and returns
// whether it worked and what it said.
struct Attempt {
  bool ok = false;
  QString message;
};

struct Writer {
  const char* name;
  const char* file;
  std::function<Attempt()> write;
};

Attempt Of(const WriteResult& r) { return {r.ok, r.reason}; }

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(nicht lesbar)");
}

QString ProgramPath() { return QCoreApplication::applicationDirPath() + "/tamborix"; }

Attempt RunProgram(const QStringList& args, int* exitCode) {
  QProcess p;
  p.setWorkingDirectory(QDir::currentPath());
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove("QT_QPA_PLATFORM");
  env.remove("DISPLAY");
  p.setProcessEnvironment(env);
  p.start(ProgramPath(), args);
  if (!p.waitForFinished(60000)) return {false, QStringLiteral("hängt")};
  *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  return {*exitCode == 0, QString::fromUtf8(p.readAllStandardError())};
}

int lastExit = 0;

const QList<Writer>& Writers() {
  static const QList<Writer> writers = {
      {"word list", "TBXSILBE.LST",
       [] {
         WordListStore store;
         store.Load();
         int row = -1;
         return Of(store.Add(QStringLiteral("Sa-la-man-der"), &row));
       }},
      {"sequences", "TBXSILBE.INI",
       [] {
         SequenceStore store;
         store.Load();
         return Of(store.Add(QStringLiteral("Neu"), QStringLiteral("m-a-s-")));
       }},
      {"font list", "TBXSILBE.OUT",
       [] {
         return Of(SaveFontList(QStringLiteral("TBXSILBE.OUT"),
                                {QStringLiteral("Arial"), QStringLiteral("Verdana")}));
       }},
      {"syllable sheet", "TBXSILBE.TXT",
       [] {
         return Of(SaveSyllableSheet({QStringLiteral("Ma-ma"), QStringLiteral("Pa-pa")}));
       }},
      {"settings", "tamborix.conf",
       [] {
         Preferences prefs(QStringLiteral("tamborix.conf"));
         const std::optional<QString> refused = prefs.SetMarking(SyllableMarking::Arcs);
         return Attempt{!refused, refused.value_or(QString())};
       }},
      {"worksheet from the window", "blatt.pdf",
       [] {
         Worksheet sheet;
         sheet.lines.append(SyllableText::FromHyphenated(QStringLiteral("Ba-na-ne")));
         sheet.date = QDate(2027, 1, 1);
         const WorksheetWrite w = WriteWorksheetPdf(QStringLiteral("blatt.pdf"), sheet, {});
         return Attempt{w.error.isEmpty(), w.error};
       }},
      {"sound", "ton.wav",
       [] {
         speech::Pcm pcm;
         pcm.samples.fill(1000, 44100);
         QString error;
         const bool ok = speech::WriteWav(QStringLiteral("ton.wav"), pcm, &error);
         return Attempt{ok, error};
       }},
      {"worksheet from the command line", "blatt.pdf",
       [] {
         return RunProgram({"--worksheet", "blatt.pdf"}, &lastExit);
       }},
  };
  return writers;
}

const QByteArray kOld = "alter Inhalt\r\n";

// A memory file system of its own, in a folder that is the current one while it lives.
class SmallDisk {
 public:
  SmallDisk() {
    if (::geteuid() != 0) return;
    const QByteArray at = QFile::encodeName(dir_.path());
    mounted_ = ::mount("tbxtest", at.constData(), "tmpfs", 0, "size=2m") == 0;
    if (mounted_) QDir::setCurrent(dir_.path());
  }
  ~SmallDisk() {
    QDir::setCurrent(QDir::tempPath());
    if (mounted_) ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
  }
  bool mounted() const { return mounted_; }

  // Takes every byte that is left.
  void Fill() {
    QFile filler(QStringLiteral(".filler"));
    QVERIFY(filler.open(QIODevice::WriteOnly));
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    // The last bytes of a page that the block did not fit.
    while (filler.write("x", 1) == 1 && filler.flush()) {
    }
  }
  bool ReadOnly() {
    return ::mount(nullptr, QFile::encodeName(dir_.path()).constData(), nullptr,
                   MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  }
  QStringList Files() const {
    return QDir(dir_.path())
        .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
  }

 private:
  QTemporaryDir dir_;
  bool mounted_ = false;
};

bool IsGerman(const QString& message) {
  // Neither the system's nor the toolkit's English words come through bare.
  static const char* const kEnglish[] = {"No space", "Read-only", "Permission",   "denied",
                                         "Filename", "directory", "Unknown error"};
  for (const char* e : kEnglish) {
    if (message.contains(QLatin1String(e)) && !message.contains(u'(')) return false;
  }
  return message.contains(QStringLiteral("Datei")) ||
         message.contains(QStringLiteral("Einstellungen"));
}

}  // namespace

class WritersOnDiskTest : public QObject {
  Q_OBJECT
 private slots:
  void failingDiskKeepsTheOldFile_data() {
    QTest::addColumn<int>("writer");
    QTest::addColumn<bool>("full");
    for (int i = 0; i < Writers().size(); ++i) {
      QTest::addRow("%s, full disk", Writers()[i].name) << i << true;
      QTest::addRow("%s, read-only folder", Writers()[i].name) << i << false;
    }
  }
  void failingDiskKeepsTheOldFile() {
    QFETCH(int, writer);
    QFETCH(bool, full);
    const Writer& w = Writers()[writer];
    SmallDisk disk;
    if (!disk.mounted()) QSKIP("mounting a small memory file system needs root (CI runs as root)");
    {
      QFile old(QString::fromLatin1(w.file));
      QVERIFY(old.open(QIODevice::WriteOnly));
      old.write(kOld);
    }
    if (full) {
      disk.Fill();
    } else {
      QVERIFY(disk.ReadOnly());
    }
    const QStringList before = disk.Files();
    lastExit = 0;
    const Attempt a = w.write();
    QVERIFY2(!a.ok, w.name);
    QVERIFY2(IsGerman(a.message), qPrintable(a.message));
    QCOMPARE(ReadAll(QString::fromLatin1(w.file)), kOld);
    // No temporary file stays beside it.
    QCOMPARE(disk.Files(), before);
    if (QByteArray(w.name).contains("command line")) QCOMPARE(lastExit, 1);
  }

  // A pipe, a device or a folder where the file should be stays what it is.
  void specialFileInThePlaceIsRefused_data() {
    QTest::addColumn<int>("writer");
    QTest::addColumn<QString>("kind");
    for (int i = 0; i < Writers().size(); ++i) {
      for (const char* kind : {"pipe", "device", "folder"})
        QTest::addRow("%s, %s", Writers()[i].name, kind) << i << QString::fromLatin1(kind);
    }
  }
  void specialFileInThePlaceIsRefused() {
    QFETCH(int, writer);
    QFETCH(QString, kind);
    const Writer& w = Writers()[writer];
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    const QByteArray file(w.file);
    if (kind == "pipe") QCOMPARE(::mkfifo(file.constData(), 0600), 0);
    if (kind == "device")
      QVERIFY(QFile::link(QStringLiteral("/dev/null"), QString::fromLatin1(file)));
    if (kind == "folder") QVERIFY(QDir().mkdir(QString::fromLatin1(file)));
    lastExit = 0;
    const Attempt a = w.write();
    QDir::setCurrent(QDir::tempPath());
    QVERIFY2(!a.ok, w.name);
    QVERIFY2(IsGerman(a.message), qPrintable(a.message));
    const QString path = dir.filePath(QString::fromLatin1(file));
    struct stat st;
    QCOMPARE(::lstat(QFile::encodeName(path).constData(), &st), 0);
    if (kind == "pipe") QVERIFY(S_ISFIFO(st.st_mode));
    if (kind == "device") QVERIFY(S_ISLNK(st.st_mode));
    if (kind == "folder") QVERIFY(S_ISDIR(st.st_mode));
    if (QByteArray(w.name).contains("command line")) QVERIFY(lastExit != 0);
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  WritersOnDiskTest t;
  return QTest::qExec(&t, argc, argv);
}

#include "test_writersondisk.moc"
