// The teacher's choices in tamborix.conf: reading with defaults, writing at once, refusing quietly
// broken values.
#include "data/preferences/preferences.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

#include "data/sharedfile.h"
#include "data/textfile.h"

namespace tbx {

namespace {

// Accepts "#" plus six hex digits in either case; short forms such as "#f00" and names such as
// "red" fail, and FirstColour and SecondColour then use their defaults.
bool IsColour(const QString& text) {
  static const QRegularExpression kColour(QStringLiteral("^#[0-9a-fA-F]{6}$"));
  return kColour.match(text).hasMatch();
}

// A key's part as the INI format spells it: letters, digits and "-_." stand for themselves,
// anything else as %XX or %UXXXX.
QString IniKeyPart(QStringView part) {
  QString out;
  for (QChar c : part) {
    const char16_t u = c.unicode();
    const bool plain = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
                       u == '-' || u == '_' || u == '.';
    if (plain) {
      out += c;
    } else if (u < 0x100) {
      // arg() knows no "%%": the percent sign is put in by hand.
      out +=
          QLatin1Char('%') + QString::number(u, 16).rightJustified(2, QLatin1Char('0')).toUpper();
    } else {
      out += QStringLiteral("%U") +
             QString::number(u, 16).rightJustified(4, QLatin1Char('0')).toUpper();
    }
  }
  return out;
}

QString IniString(const QString& text) {
  QString body;
  bool quote = !text.isEmpty() && (text.front().isSpace() || text.back().isSpace());
  for (QChar c : text) {
    switch (c.unicode()) {
      case ';':
      case ',':
      case '=':
        quote = true;
        body += c;
        break;
      case '\\': body += QStringLiteral("\\\\"); break;
      case '"': body += QStringLiteral("\\\""); break;
      case '\a': body += QStringLiteral("\\a"); break;
      case '\b': body += QStringLiteral("\\b"); break;
      case '\f': body += QStringLiteral("\\f"); break;
      case '\n': body += QStringLiteral("\\n"); break;
      case '\r': body += QStringLiteral("\\r"); break;
      case '\t': body += QStringLiteral("\\t"); break;
      case '\v': body += QStringLiteral("\\v"); break;
      // Other control characters are refused before (the reader's numeric escapes run on
      // into the digits after them).
      default: body += c;
    }
  }
  // A leading @ marks a typed value for the reader; doubled it stands for itself.
  if (text.startsWith(QLatin1Char('@'))) body.prepend(QLatin1Char('@'));
  return quote ? QLatin1Char('"') + body + QLatin1Char('"') : body;
}

QString IniValue(const QVariant& value) {
  if (!value.isValid()) return QStringLiteral("@Invalid()");
  switch (value.typeId()) {
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::QStringList: {
      const QStringList items = value.toStringList();
      if (items.isEmpty()) return QStringLiteral("@Invalid()");
      QStringList out;
      for (const QString& item : items) out << IniString(item);
      return out.join(QStringLiteral(", "));
    }
    default: return IniString(value.toString());
  }
}

}  // namespace

QByteArray PreferencesFileText(const QMap<QString, QVariant>& values) {
  // Keys without a group live in [General], as the toolkit's reader expects; a group of that
  // name (in any case) is written [%General], or its keys would come back without a group.
  QMap<QString, QStringList> sections;
  for (auto it = values.cbegin(); it != values.cend(); ++it) {
    // The reader lists keys with an empty part ("a/", "/b", "a//b") from a damaged file, but
    // looks them up as another key or as none: they are no setting, and are left out.
    if (it.key().startsWith(QLatin1Char('/')) || it.key().endsWith(QLatin1Char('/')) ||
        it.key().contains(QLatin1String("//")))
      continue;
    const qsizetype slash = it.key().indexOf(QLatin1Char('/'));
    QString header = QStringLiteral("General");
    if (slash >= 0) {
      header = IniKeyPart(QStringView(it.key()).left(slash));
      if (header.compare(QLatin1String("general"), Qt::CaseInsensitive) == 0)
        header.prepend(QLatin1Char('%'));
    }
    const QStringList rest = it.key().mid(slash + 1).split(QLatin1Char('/'));
    QStringList parts;
    for (const QString& part : rest) parts << IniKeyPart(part);
    sections[header] << parts.join(QLatin1Char('\\')) + QLatin1Char('=') + IniValue(it.value());
  }
  QString text;
  for (auto it = sections.cbegin(); it != sections.cend(); ++it) {
    if (!text.isEmpty()) text += QLatin1Char('\n');
    text += QLatin1Char('[') + it.key() + QStringLiteral("]\n");
    for (const QString& line : it.value()) text += line + QLatin1Char('\n');
  }
  return text.toUtf8();
}

// Off leaves the switch for the shared return, so a value outside the enum is also written as
// "off".
QString MarkingName(SyllableMarking marking) {
  switch (marking) {
    case SyllableMarking::Colours: return QStringLiteral("colours");
    case SyllableMarking::Arcs: return QStringLiteral("arcs");
    case SyllableMarking::Off: break;
  }
  return QStringLiteral("off");
}

// Compares against MarkingName, so both directions share one set of words. A new marking has to
// join the list below as well, or its stored name reads as nullopt. Case counts: "Arcs" is not
// found.
std::optional<SyllableMarking> MarkingFromName(const QString& name) {
  for (SyllableMarking m :
       {SyllableMarking::Off, SyllableMarking::Colours, SyllableMarking::Arcs}) {
    if (name == MarkingName(m)) return m;
  }
  return std::nullopt;
}

QString LayoutName(WorksheetLayout layout) {
  return layout == WorksheetLayout::Children ? QStringLiteral("children")
                                             : QStringLiteral("classic");
}

std::optional<WorksheetLayout> LayoutFromName(const QString& name) {
  for (WorksheetLayout l : {WorksheetLayout::Classic, WorksheetLayout::Children}) {
    if (name == LayoutName(l)) return l;
  }
  return std::nullopt;
}

// The folder is resolved here, once; a later change of the current directory does not move the
// file.
Preferences::Preferences(QObject* parent)
    : Preferences(QDir::current().filePath(kFileName), parent) {}

Preferences::Preferences(const QString& path, QObject* parent)
    : QObject(parent), path_(QFileInfo(path).absoluteFilePath()) {
  OpenSettings();
}

Preferences::~Preferences() = default;

void Preferences::OpenSettings() {
  // Only a plain file is read: opening a pipe in its place would wait for a writer for ever, and
  // a device is nobody's settings. Then every choice has its default.
  const QFileInfo info(path_);
  if (info.exists() && !info.isFile()) {
    settings_.reset();
    return;
  }
  if (!settings_) settings_ = std::make_unique<QSettings>(path_, QSettings::IniFormat);
}

QString Preferences::path() const { return path_; }

QVariant Preferences::Value(const QString& key, const QVariant& fallback) const {
  return settings_ ? settings_->value(key, fallback) : fallback;
}

bool Preferences::Bool(const QString& key, bool fallback) const {
  const QVariant v = Value(key);
  if (!v.isValid()) return fallback;
  // The file holds text; only the two words QSettings writes count.
  const QString text = v.toString().trimmed().toLower();
  if (text == QLatin1String("true")) return true;
  if (text == QLatin1String("false")) return false;
  return fallback;
}

int Preferences::Int(const QString& key, int fallback) const {
  bool ok = false;
  const int n = Value(key).toString().trimmed().toInt(&ok);
  return ok ? n : fallback;
}

QString Preferences::String(const QString& key, const QString& fallback) const {
  const QVariant v = Value(key);
  return v.isValid() ? v.toString() : fallback;
}

std::optional<QString> Preferences::SetValue(const QString& key, const QVariant& value) {
  return Write(key, value);
}

std::optional<QString> Preferences::Remove(const QString& key) { return Write(key, std::nullopt); }

std::optional<QString> Preferences::Write(const QString& key,
                                          const std::optional<QVariant>& value) {
  const QString file = path();
  // The file is UTF-8: half of a character pair (from a broken paste) would come back as "?",
  // and an invisible control character as something else.
  if (value) {
    const QString text = value->toString();
    const bool control = std::any_of(text.cbegin(), text.cend(), [](QChar c) {
      return c.unicode() < 0x20 && !QStringView(u"\a\b\f\n\r\t\v").contains(c);
    });
    if (control || QString::fromUtf8(text.toUtf8()) != text) {
      return QStringLiteral(
          "Die Einstellung enthält ein Zeichen, das nicht gespeichert werden kann.");
    }
  }
  // Held like every other save of the data folder, so that two programs changing a choice each
  // keep the other's.
  SaveLock lock(file);
  if (lock.Acquire() == SaveLock::Outcome::Busy) return lock.reason();
  // What another program saved meanwhile comes in first; only this key changes.
  OpenSettings();
  // The toolkit's reader keeps what it read and reads again only when the file's size or its
  // time (to the millisecond) has changed; both are noted as the reader sees them now.
  const QFileInfo seen(file);
  const qint64 seenSize = seen.exists() ? seen.size() : -1;
  const QDateTime seenTime = seen.lastModified();
  QMap<QString, QVariant> values;
  if (settings_) {
    settings_->sync();
    for (const QString& k : settings_->allKeys()) values.insert(k, settings_->value(k));
  }
  const bool had = values.contains(key);
  if (value ? (had && values.value(key) == *value) : !had) return std::nullopt;
  if (value) {
    values.insert(key, *value);
  } else {
    values.remove(key);
  }
  const WriteResult written = WriteFileBytes(file, PreferencesFileText(values));
  if (!written.ok) {
    // What the program uses stays what the file it could not change holds.
    return QStringLiteral("Die Einstellungen konnten nicht in \"%1\" gespeichert werden.\r%2")
        .arg(QDir::toNativeSeparators(file), written.cause);
  }
  // A rewrite of the same size within the same millisecond would go unnoticed by the reader,
  // which would then go on giving the old values (a slider's quick steps, "12" after "14"):
  // its time is moved on by a millisecond.
  if (QFileInfo now(file); now.size() == seenSize && now.lastModified() == seenTime) {
    QFile written(file);
    if (written.open(QIODevice::ReadOnly))
      written.setFileTime(seenTime.addMSecs(1), QFileDevice::FileModificationTime);
  }
  // Read back as the next start will read it (a number comes back as text).
  OpenSettings();
  if (settings_) settings_->sync();
  emit changed(key);
  return std::nullopt;
}

// An absent key reads as an empty text, which matches no name and so becomes Off, like an unknown
// word.
SyllableMarking Preferences::Marking() const {
  return MarkingFromName(String(kMarking)).value_or(SyllableMarking::Off);
}

std::optional<QString> Preferences::SetMarking(SyllableMarking marking) {
  return SetValue(kMarking, MarkingName(marking));
}

// Lower case gives one spelling per colour: "#FF8800" in the file comes back as "#ff8800".
QString Preferences::FirstColour() const {
  const QString c = String(kFirstColour);
  return IsColour(c) ? c.toLower() : kDefaultFirstColour;
}

QString Preferences::SecondColour() const {
  const QString c = String(kSecondColour);
  return IsColour(c) ? c.toLower() : kDefaultSecondColour;
}

WorksheetLayout Preferences::Layout() const {
  return LayoutFromName(String(kLayout)).value_or(WorksheetLayout::Classic);
}

std::optional<QString> Preferences::SetLayout(WorksheetLayout layout) {
  return SetValue(kLayout, LayoutName(layout));
}

bool Preferences::RestoreFont() const { return Bool(kRestoreFont, false); }

QString Preferences::LastFontName() const { return String(kLastFontName); }

// A stored text that is not a number reads as 0 too.
int Preferences::LastFontSize() const { return Int(kLastFontSize, 0); }

}  // namespace tbx
