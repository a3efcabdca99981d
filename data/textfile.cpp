// Windows-1252 text files with CR LF line ends: tolerant reading, whole-or-nothing writing.
#include "data/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <random>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "data/parallel.h"

namespace tbx {
namespace {

// Bytes 80..9F are where the code page differs from Latin-1. The five bytes it leaves undefined
// map to the control characters of the same number, so that every byte survives a round trip.
constexpr char16_t kHighHalf[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

// Byte for a character, or -1 when the code page cannot hold it.
inline int ByteFor(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
  for (int i = 0; i < 32; ++i) {
    if (kHighHalf[i] == c) return 0x80 + i;
  }
  return -1;
}

QString FileLabel(const QString& path) {
  const QString name = QFileInfo(path).fileName();
  return name.isEmpty() ? path : name;
}

RawLines Fail(const QString& reason) {
  RawLines r;
  r.status = ReadResult::Status::Failed;
  r.reason = reason;
  return r;
}

}  // namespace

QString GermanReason(const QString& systemText) {
  static const struct {
    int code;
    const char* text;
  } kTexts[] = {
      {ENOSPC, "Auf dem Datenträger ist kein Platz mehr frei."},
      {EDQUOT, "Der zugeteilte Speicherplatz ist aufgebraucht."},
      {EFBIG, "Die Datei wird zu groß."},
      {EIO, "Der Datenträger meldet einen Lese- oder Schreibfehler."},
      {EACCES, "Der Zugriff wird verweigert."},
      {EPERM, "Der Zugriff ist nicht erlaubt."},
      {EROFS, "Der Datenträger ist schreibgeschützt."},
      {ENOENT, "Die Datei oder ihr Ordner ist nicht vorhanden."},
      {EISDIR, "An dieser Stelle steht ein Ordner."},
      {ENOTDIR, "Ein Teil des Pfades ist kein Ordner."},
      {ENAMETOOLONG, "Der Name ist zu lang."},
      {ELOOP, "Die Verknüpfungen verweisen im Kreis."},
      {EMFILE, "Das Programm hat zu viele Dateien geöffnet."},
      {ENFILE, "Im System sind zu viele Dateien geöffnet."},
      {EBUSY, "Die Datei wird gerade benutzt."},
      {ETXTBSY, "Die Datei wird gerade benutzt."},
      {EXDEV, "Die Datei kann nicht auf einen anderen Datenträger verschoben werden."},
      {ESTALE, "Die Verbindung zur Netzwerkfreigabe ist veraltet."},
  };
  for (const auto& t : kTexts) {
    if (systemText == qt_error_string(t.code)) return QString::fromUtf8(t.text);
  }
  // The toolkit's own texts, and the database's, which come inside longer sentences of the
  // toolkit's. The original stays in parentheses: it is what a technician searches for.
  static const struct {
    const char* english;
    const char* german;
  } kPhrases[] = {
      {"Filename refers to a directory", "An dieser Stelle steht ein Ordner."},
      {"Is a directory", "An dieser Stelle steht ein Ordner."},
      {"Partial write. Partition full?", "Auf dem Datenträger ist kein Platz mehr frei."},
      {"Writing canceled by application", "Das Schreiben wurde abgebrochen."},
      {"Existing file", "Die vorhandene Datei darf nicht überschrieben werden."},
      {"No file engine available", "Die Datei kann nicht geöffnet werden."},
      {"Cannot create", "Die Datei kann nicht angelegt werden."},
      {"Cannot open", "Die Datei kann nicht geöffnet werden."},
      {"attempt to write a readonly database",
       "Die Aufzeichnungen sind schreibgeschützt und können nicht geändert werden."},
      {"readonly database", "Die Aufzeichnungen sind schreibgeschützt."},
      {"database is locked",
       "Die Aufzeichnungen werden gerade von einem anderen Programm benutzt."},
      {"database or disk is full", "Auf dem Datenträger ist kein Platz mehr frei."},
      {"disk I/O error", "Der Datenträger meldet einen Lese- oder Schreibfehler."},
      {"unable to open database file", "Die Aufzeichnungen können nicht geöffnet werden."},
      {"file is not a database", "Die Datei der Aufzeichnungen ist beschädigt."},
      {"file is encrypted or is not a database", "Die Datei der Aufzeichnungen ist beschädigt."},
      {"database disk image is malformed", "Die Datei der Aufzeichnungen ist beschädigt."},
      {"no such table", "Die Datei der Aufzeichnungen ist unvollständig."},
      {"Driver not loaded", "Die Datenbank lässt sich nicht laden."},
  };
  const QString trimmed = systemText.trimmed();
  for (const auto& p : kPhrases) {
    if (trimmed.contains(QLatin1String(p.english), Qt::CaseInsensitive)) {
      return QStringLiteral("%1 (%2)").arg(QString::fromUtf8(p.german), trimmed);
    }
  }
  if (trimmed.isEmpty() || trimmed == QLatin1String("Unknown error")) {
    return QStringLiteral("Der Grund ist nicht bekannt.");
  }
  // Every text of the system or the toolkit is plain ASCII; a German sentence handed through
  // (or one with umlauts) stays as it is.
  bool ascii = true;
  for (QChar c : trimmed) ascii = ascii && c.unicode() < 0x80;
  const bool german = !ascii || trimmed.startsWith(QLatin1String("Die ")) ||
                      trimmed.startsWith(QLatin1String("Der ")) ||
                      trimmed.startsWith(QLatin1String("Das "));
  if (german) return systemText;
  return QStringLiteral("Das System meldet einen Fehler (%1).").arg(trimmed);
}

namespace {

// Reads a big file whole in parts on several threads. The first write to fresh memory costs more
// than copying the bytes into it, and it runs in parallel. False (nothing read, the file where
// it was) when the file is small, changes size while it is read, or cannot be read so: the
// caller then reads it the plain way, which also reports the error.
bool ReadInParts(QFile& file, QByteArray* out) {
#ifdef Q_OS_UNIX
  constexpr qint64 kPart = qint64{4} << 20;
  constexpr int kMaxParts = 8;
  const qint64 size = file.size();
  const int fd = file.handle();
  const int parts = PartsFor(std::size_t(size), std::size_t(kPart), kMaxParts);
  if (parts < 2 || fd < 0 || file.pos() != 0) return false;
  // With room for what is added later: the first word added to a big list then copies none of
  // it, and room never written takes no memory.
  QByteArray data;
  data.reserve(size + size / 16 + 4096);
  data.resize(size);
  PreferLargePages(data.data(), std::size_t(size));
  std::vector<char> ok(std::size_t(parts), 0);
  auto readPart = [&](qint64 p) {
    qint64 at = size * p / parts;
    const qint64 end = size * (p + 1) / parts;
    while (at < end) {
      const ssize_t got = ::pread(fd, data.data() + at, std::size_t(end - at), off_t(at));
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) return;
      at += got;
    }
    ok[std::size_t(p)] = 1;
  };
  RunParts(parts, [&](int p) { readPart(p); });
  if (std::find(ok.begin(), ok.end(), 0) != ok.end() || file.size() != size) return false;
  // Reads as far as the plain way would: nothing is left behind the bytes read.
  char probe;
  if (::pread(fd, &probe, 1, off_t(size)) != 0) return false;
  *out = std::move(data);
  return true;
#else
  Q_UNUSED(file);
  Q_UNUSED(out);
  return false;
#endif
}

}  // namespace

int Cp1252Byte(char16_t c) { return ByteFor(c); }

QString DecodeCp1252(QByteArrayView bytes) {
  QString out(bytes.size(), Qt::Uninitialized);
  char16_t* d = reinterpret_cast<char16_t*>(out.data());
  const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const unsigned char b = s[i];
    d[i] = (b >= 0x80 && b < 0xA0) ? kHighHalf[b - 0x80] : char16_t(b);
  }
  return out;
}

bool EncodeCp1252(const QString& text, QByteArray* out) {
  QByteArray bytes(text.size(), Qt::Uninitialized);
  char* d = bytes.data();
  const char16_t* s = reinterpret_cast<const char16_t*>(text.constData());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const int b = ByteFor(s[i]);
    if (b < 0) return false;
    d[i] = char(b);
  }
  *out = std::move(bytes);
  return true;
}

bool FitsCodePage(const QString& text) {
  const char16_t* s = reinterpret_cast<const char16_t*>(text.constData());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (ByteFor(s[i]) < 0) return false;
  }
  return true;
}

bool FitsFileLine(const QString& text) {
  if (text.size() > kMaxLineLength) return false;
  for (QChar c : text) {
    if (c == u'\0' || c == u'\n') return false;
  }
  return FitsCodePage(text);
}

QString LineProblem(QByteArrayView cp1252) {
  if (cp1252.size() > kMaxLineLength) {
    return QStringLiteral("ein Eintrag ist länger als %1 Zeichen").arg(kMaxLineLength);
  }
  // memchr: a save checks every word of the list.
  const size_t n = size_t(cp1252.size());
  if (n == 0) return QString();
  const void* nul = std::memchr(cp1252.data(), '\0', n);
  const void* lf = std::memchr(cp1252.data(), '\n', n);
  // The first of the two names the problem, as reading would meet it.
  if (nul && (!lf || nul < lf)) return QStringLiteral("ein Eintrag enthält ein Nullzeichen");
  if (lf) return QStringLiteral("ein Eintrag enthält einen Zeilenumbruch");
  return QString();
}

void PreferLargePages(void* data, std::size_t bytes) {
#ifdef MADV_HUGEPAGE
  constexpr std::uintptr_t kSmallPage = 4096;
  constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;
  const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(data);
  const std::uintptr_t from = (start + kSmallPage - 1) & ~(kSmallPage - 1);
  const std::uintptr_t to = (start + bytes) & ~(kSmallPage - 1);
  // Only worth it where whole large pages fit; a refusal changes nothing.
  if (to > from + 2 * kLargePage) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#else
  Q_UNUSED(data);
  Q_UNUSED(bytes);
#endif
}

void ReleasePages(void* data, std::size_t bytes) {
#ifdef MADV_DONTNEED
  constexpr std::uintptr_t kSmallPage = 4096;
  const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(data);
  const std::uintptr_t from = (start + kSmallPage - 1) & ~(kSmallPage - 1);
  const std::uintptr_t to = (start + bytes) & ~(kSmallPage - 1);
  if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
#else
  Q_UNUSED(data);
  Q_UNUSED(bytes);
#endif
}

RawLines ReadRawBytes(const QString& path) {
  const QString label = FileLabel(path);
  const QFileInfo info(path);
  if (!info.exists()) {
    RawLines r;
    r.status = ReadResult::Status::Missing;
    r.reason = QStringLiteral("Die Datei %1 ist nicht vorhanden.").arg(label);
    return r;
  }
  if (info.isDir()) {
    return Fail(QStringLiteral("Die Datei %1 kann nicht gelesen werden: "
                               "an ihrer Stelle steht ein Ordner.")
                    .arg(label));
  }
  if (!info.isFile()) {
    // A pipe or device could block the program or never end.
    return Fail(QStringLiteral("Die Datei %1 kann nicht gelesen werden: "
                               "sie ist keine gewöhnliche Datei.")
                    .arg(label));
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return Fail(QStringLiteral("Die Datei %1 kann nicht geöffnet werden: %2")
                    .arg(label, GermanReason(file.errorString())));
  }
  if (file.size() > kMaxFileSize) {
    return Fail(QStringLiteral("Die Datei %1 ist zu groß.").arg(label));
  }
  RawLines r;
  if (!ReadInParts(file, &r.data)) r.data = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    return Fail(QStringLiteral("Die Datei %1 kann nicht gelesen werden: %2")
                    .arg(label, GermanReason(file.errorString())));
  }
  r.status = ReadResult::Status::Ok;
  return r;
}

QString NotTextFileReason(const QString& path) {
  return QStringLiteral("Die Datei %1 ist keine Textdatei.").arg(FileLabel(path));
}

QString LongLineReason(const QString& path) {
  return QStringLiteral(
             "Die Datei %1 ist keine Textdatei: eine Zeile ist länger "
             "als %2 Zeichen.")
      .arg(FileLabel(path))
      .arg(kMaxLineLength);
}

RawLines ReadRawLines(const QString& path) {
  RawLines r = ReadRawBytes(path);
  if (!r.ok()) return r;
  const char* begin = r.data.constData();
  const qsizetype size = r.data.size();
  if (size > 0 && std::memchr(begin, '\0', size_t(size)) != nullptr) {
    return Fail(NotTextFileReason(path));
  }
  for (const QByteArrayView line : TextLines(begin, begin + size)) {
    if (line.size() > kMaxLineLength) return Fail(LongLineReason(path));
    r.lines.push_back(line);
  }
  return r;
}

ReadResult ReadTextLines(const QString& path) {
  RawLines raw = ReadRawLines(path);
  ReadResult r;
  r.status = raw.status;
  r.reason = raw.reason;
  if (raw.ok()) {
    r.lines.reserve(qsizetype(raw.lines.size()));
    for (QByteArrayView line : raw.lines) r.lines.append(DecodeCp1252(line));
  }
  return r;
}

WriteResult WriteFileBytes(const QString& path, const QByteArray& bytes) {
  return WriteFilePieces(path, {QByteArrayView(bytes)});
}

namespace {

// The temporary file of one save: beside the target (a rename never crosses disks), named
// "TARGET.xxxxxx" with six letters of both cases, which is how the clean-up at start recognises
// what a killed save left. Removed when the save does not complete.
class SaveTemp {
 public:
  ~SaveTemp() { Discard(); }

  // False with errno set when no such file can be made in the folder. `keepMode`: the old
  // file's permissions, kept exactly; without one a new file gets what the user's mask allows.
  bool Create(const QString& target, std::optional<mode_t> keepMode) {
    static std::atomic<quint32> counter{0};
    std::mt19937 random(std::random_device{}() ^ (quint32(::getpid()) << 8) ^ counter++);
    for (int attempt = 0; attempt < 100; ++attempt) {
      char suffix[7] = {};
      // Upper case at even places and lower case at odd ones, or the other way round.
      const bool flip = random() % 2 == 0;
      for (int i = 0; i < 6; ++i) {
        const bool upper = (i % 2 == 0) != flip;
        suffix[i] = char((upper ? 'A' : 'a') + int(random() % 26));
      }
      path_ = QFile::encodeName(target) + '.' + suffix;
      fd_ = ::open(path_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd_ >= 0) {
        if (keepMode) ::fchmod(fd_, *keepMode);
        return true;
      }
      if (errno != EEXIST) break;
    }
    path_.clear();
    return false;
  }

  // Writes every byte; false with errno set.
  bool Write(QByteArrayView piece) {
    const char* at = piece.data();
    qsizetype left = piece.size();
    while (left > 0) {
      const ssize_t n = ::write(fd_, at, size_t(left));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        if (n == 0) errno = ENOSPC;
        return false;
      }
      at += n;
      left -= n;
    }
    return true;
  }

  int fd() const { return fd_; }
  const QByteArray& path() const { return path_; }

  // Closes the file; false with errno set (some network file systems report errors only here).
  bool Close() {
    const int fd = std::exchange(fd_, -1);
    return ::close(fd) == 0;
  }

  // Gives the file up: it stays as the target.
  void Keep() { path_.clear(); }

  void Discard() {
    if (fd_ >= 0) ::close(std::exchange(fd_, -1));
    if (!path_.isEmpty()) ::unlink(path_.constData());
    path_.clear();
  }

 private:
  QByteArray path_;
  int fd_ = -1;
};

}  // namespace

WriteResult WriteFilePieces(const QString& path, const std::vector<QByteArrayView>& pieces,
                            const std::function<bool()>& mayReplace) {
  qint64 total = 0;
  for (const QByteArrayView piece : pieces) total += piece.size();
  std::size_t at = 0;
  return WriteFileFrom(
      path, total,
      [&]() -> QByteArrayView {
        // Empty pieces are left out: an empty view ends the content.
        while (at < pieces.size() && pieces[at].isEmpty()) ++at;
        return at < pieces.size() ? pieces[at++] : QByteArrayView();
      },
      mayReplace);
}

WriteResult WriteFileFrom(const QString& path, qint64 total,
                          const std::function<QByteArrayView()>& next,
                          const std::function<bool()>& mayReplace) {
  const QString label = FileLabel(path);
  WriteResult r;
  const auto fail = [&](const QString& why) {
    r.cause = why;
    r.reason = QStringLiteral("Die Datei %1 kann nicht gespeichert werden: %2").arg(label, why);
    return r;
  };
  const auto failErrno = [&](int error) { return fail(GermanReason(qt_error_string(error))); };
  const auto refuse = [&](const QString& why) {
    r.refused = true;
    return fail(why);
  };
  const QFileInfo info(path);
  if (info.isDir()) return refuse(QStringLiteral("an ihrer Stelle steht ein Ordner."));
  // The save puts a new file in the old one's place; a device or a named pipe standing there
  // (also behind a link: the link's target would be replaced) is never replaced.
  if (info.exists() && !info.isFile())
    return refuse(QStringLiteral("an ihrer Stelle steht keine gewöhnliche Datei."));
  if (!QFileInfo(info.absolutePath()).isDir()) {
    return refuse(QStringLiteral("Der Ordner %1 ist nicht vorhanden.")
                      .arg(QDir::toNativeSeparators(info.absolutePath())));
  }
  // A link stays a link: its target gets the new content, beside the target.
  const QString target = info.isSymLink() ? info.canonicalFilePath() : info.absoluteFilePath();
  // The new file keeps the old one's permissions; a new one gets what the user's mask allows.
  std::optional<mode_t> mode;
  struct stat old;
  if (::stat(QFile::encodeName(target).constData(), &old) == 0) mode = old.st_mode & 07777;
  SaveTemp temp;
  if (!temp.Create(target, mode)) return failErrno(errno);
  for (QByteArrayView piece = next(); !piece.isEmpty(); piece = next()) {
    if (!temp.Write(piece)) return failErrno(errno);
  }
  // Some file systems report a full disk only at the sync.
  if (::fdatasync(temp.fd()) != 0) return failErrno(errno);
  // What the disk holds now is what replaces the file: a short file never does, whatever the
  // calls above claimed.
  struct stat onDisk;
  if (::fstat(temp.fd(), &onDisk) != 0 || qint64(onDisk.st_size) != total)
    return fail(QStringLiteral("Sie wurde nicht vollständig geschrieben."));
  if (!temp.Close()) return failErrno(errno);
  if (mayReplace && !mayReplace()) {
    r.withdrawn = true;
    return r;
  }
  if (::rename(temp.path().constData(), QFile::encodeName(target).constData()) != 0)
    return failErrno(errno);
  temp.Keep();
  // The rename itself reaches the disk with the folder's sync; a failure there no longer
  // matters for the content, which is whole either way.
  const int dir = ::open(QFile::encodeName(QFileInfo(target).absolutePath()).constData(),
                         O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  r.ok = true;
  return r;
}

WriteResult WriteTextLines(const QString& path, const QStringList& lines) {
  qsizetype total = 0;
  for (const QString& line : lines) total += line.size() + 2;
  QByteArray bytes;
  bytes.reserve(total);
  QByteArray encoded;
  for (const QString& line : lines) {
    if (!EncodeCp1252(line, &encoded)) {
      // Name the first character that cannot be stored, so the user knows what to change.
      QString bad;
      for (qsizetype i = 0; i < line.size(); ++i) {
        if (!FitsCodePage(line.mid(i, 1))) {
          bad =
              line.at(i).isHighSurrogate() && i + 1 < line.size() ? line.mid(i, 2) : line.mid(i, 1);
          break;
        }
      }
      WriteResult r;
      r.reason = QStringLiteral(
                     "Die Datei %1 wurde nicht gespeichert: das Zeichen \"%2\" "
                     "in \"%3\" kann darin nicht gespeichert werden.")
                     .arg(FileLabel(path), bad, line);
      return r;
    }
    const QString problem = LineProblem(encoded);
    if (!problem.isEmpty()) {
      WriteResult r;
      r.reason =
          QStringLiteral("Die Datei %1 wurde nicht gespeichert: %2.").arg(FileLabel(path), problem);
      return r;
    }
    bytes += encoded;
    bytes += "\r\n";
  }
  return WriteFileBytes(path, bytes);
}

}  // namespace tbx
