// Reading and writing the program's Windows-1252 text files with CR LF line ends.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstring>
#include <functional>
#include <vector>

namespace tbx {

// Longest line the program accepts in one of its files; a longer one marks the file as broken.
inline constexpr int kMaxLineLength = 4096;
// A file bigger than this cannot be one of the program's lists; refusing it keeps memory sane.
inline constexpr qint64 kMaxFileSize = qint64{1} << 30;

struct ReadResult {
  enum class Status { Ok, Missing, Failed };
  Status status = Status::Missing;
  QStringList lines;  // empty unless status is Ok
  QString reason;     // why the read failed, for the user
  bool ok() const { return status == Status::Ok; }
};

// Reads a whole file as lines. CR LF and LF-only ends are both accepted, a missing final line end
// too. A NUL byte, a line longer than kMaxLineLength or a read error makes the result Failed (no
// lines). A missing file, or a directory standing where the file should be, is Missing/Failed with
// a reason.
ReadResult ReadTextLines(const QString& path);

struct WriteResult {
  bool ok = false;
  QString reason;          // why the write failed, for the user
  bool withdrawn = false;  // written in full, but the caller chose to keep the old file
  // The failure's cause alone, for callers that name the file in words of their own.
  QString cause;
  // Nothing was tried: the target's folder is missing, or a folder, device or pipe stands in the
  // file's place (on the command line a wrong call rather than a failed write).
  bool refused = false;
};

// Writes every line followed by CR LF, whole or not at all (through WriteFileBytes).
// Fails without touching the file when a line holds a character Windows-1252 cannot store,
// or anything else FitsFileLine refuses.
WriteResult WriteTextLines(const QString& path, const QStringList& lines);

// The system's, the toolkit's and the database's error texts come in English; the user reads
// German. Known texts become German sentences (the toolkit's with the original in parentheses),
// an unknown English one is named as the system's report with the original in parentheses.
QString GermanReason(const QString& systemText);

// True when every character of the text can be stored in Windows-1252.
bool FitsCodePage(const QString& text);
// True when the text can be written as one line and read back unchanged: it fits the code page,
// holds no NUL or LF and is at most kMaxLineLength long (a CR inside a line survives). The writers
// refuse any other line, because the file would come back broken or split at the next start.
bool FitsFileLine(const QString& text);
// Empty when the bytes can stand as one line, else why not (for the user).
QString LineProblem(QByteArrayView cp1252);

// The lines of a text in memory, each without its line end: a line ends at LF, and one CR
// just before the LF belongs to the end. The last line needs no LF, and a CR that closes the
// text belongs to its end too; a text that ends with LF has no empty line after it. Every
// reader of the program's files splits them this way.
class TextLines {
 public:
  class iterator {
   public:
    iterator(const char* at, const char* end) : at_(at), end_(end) { FindEnd(); }
    QByteArrayView operator*() const {
      const char* e = lf_ > at_ && lf_[-1] == '\r' ? lf_ - 1 : lf_;
      return QByteArrayView(at_, e - at_);
    }
    iterator& operator++() {
      at_ = lf_ < end_ ? lf_ + 1 : end_;
      FindEnd();
      return *this;
    }
    bool operator==(const iterator& other) const { return at_ == other.at_; }
    bool operator!=(const iterator& other) const { return at_ != other.at_; }

   private:
    void FindEnd() {
      const void* hit = at_ < end_ ? std::memchr(at_, '\n', std::size_t(end_ - at_)) : nullptr;
      lf_ = hit ? static_cast<const char*>(hit) : end_;
    }
    const char* at_;
    const char* end_;
    const char* lf_ = nullptr;
  };

  TextLines(const char* begin, const char* end) : begin_(begin), end_(end) {}
  explicit TextLines(QByteArrayView text) : TextLines(text.data(), text.data() + text.size()) {}
  iterator begin() const { return iterator(begin_, end_); }
  iterator end() const { return iterator(end_, end_); }
  // The line that starts at `at`.
  static QByteArrayView LineAt(const char* at, const char* end) { return *iterator(at, end); }

 private:
  const char* begin_;
  const char* end_;
};

// The lines of a file as views into its bytes, for lists too big for a QString per line.
// Same rules as ReadTextLines; `lines` point into `data` and stay valid while it is not changed.
struct RawLines {
  ReadResult::Status status = ReadResult::Status::Missing;
  QByteArray data;
  std::vector<QByteArrayView> lines;
  QString reason;
  bool ok() const { return status == ReadResult::Status::Ok; }
};
RawLines ReadRawLines(const QString& path);
// The same checks on the file itself and its whole content in `data`, but neither split into
// lines nor searched for NUL bytes or long lines: for a caller that does both in one pass of its
// own.
RawLines ReadRawBytes(const QString& path);

// Asks for the memory of a big array that is about to be filled to come in pages of 2 MB where
// the system offers them. Loading millions of words reaches all over the file's bytes and the
// sort's arrays: with pages of 4 KB nearly every such access misses the processor's page cache.
// Nothing happens for small arrays or where the system has no such pages.
void PreferLargePages(void* data, std::size_t bytes);
// Gives the whole pages inside [data, data + bytes) back to the system, for an array whose part
// is done with while the rest is still read: those pages read as zeros if touched again. Where
// the system cannot, nothing happens.
void ReleasePages(void* data, std::size_t bytes);
// The reasons ReadRawLines gives for a NUL byte and for a line longer than kMaxLineLength.
QString NotTextFileReason(const QString& path);
QString LongLineReason(const QString& path);

// The one way the program writes a file, whatever it holds (lists, settings, PDF, sound):
// the content goes to a temporary file beside the target, is flushed, synced and checked
// complete, and only then takes the target's place; on any failure the old file stays byte for
// byte and the reason is German. A target that exists and is no regular file (folder, device,
// pipe, also behind a link) is refused and never replaced.
// Writes the bytes as the whole new content of the file: the new file or the old one.
WriteResult WriteFileBytes(const QString& path, const QByteArray& bytes);
// The same with the content in pieces written one after the other, so that a long list need not
// be copied into one block first.
// `mayReplace`, when given, decides after the new content is on the disk whether it replaces the
// file; when not, the file stays as it was and the result is `withdrawn`.
WriteResult WriteFilePieces(const QString& path, const std::vector<QByteArrayView>& pieces,
                            const std::function<bool()>& mayReplace = nullptr);
// The same with the pieces handed out one after the other by `next` until it gives an empty one
// (each valid until the next call), `total` bytes in all: a content gathered piece by piece into
// one small buffer never needs a block of its whole size.
WriteResult WriteFileFrom(const QString& path, qint64 total,
                          const std::function<QByteArrayView()>& next,
                          const std::function<bool()>& mayReplace = nullptr);

// Decodes Windows-1252 bytes; every byte maps to one character.
QString DecodeCp1252(QByteArrayView bytes);
// The Windows-1252 byte of a character, or -1 when the code page has none for it.
int Cp1252Byte(char16_t c);
// Encodes to Windows-1252; returns false (and leaves out) when a character does not fit.
bool EncodeCp1252(const QString& text, QByteArray* out);

}  // namespace tbx
