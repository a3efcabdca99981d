// The teacher's choices in tamborix.conf: reading with defaults, writing at once, refusing quietly
// broken values.
#include "data/preferences/preferences.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace tbx {

namespace {

// Accepts "#" plus six hex digits in either case; short forms such as "#f00" and names such as
// "red" fail, and FirstColour and SecondColour then use their defaults.
bool IsColour(const QString& text) {
  static const QRegularExpression kColour(QStringLiteral("^#[0-9a-fA-F]{6}$"));
  return kColour.match(text).hasMatch();
}

}  // namespace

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
    : QObject(parent), settings_(std::make_unique<QSettings>(path, QSettings::IniFormat)) {}

Preferences::~Preferences() = default;

QString Preferences::path() const { return settings_->fileName(); }

QVariant Preferences::Value(const QString& key, const QVariant& fallback) const {
  return settings_->value(key, fallback);
}

// "True" and " false " count after trimming and lowering, while "1" or "yes" gives the fallback
// just as a missing key does.
bool Preferences::Bool(const QString& key, bool fallback) const {
  const QVariant v = settings_->value(key);
  if (!v.isValid()) return fallback;
  // The file holds text; only the two words QSettings writes count.
  const QString text = v.toString().trimmed().toLower();
  if (text == QLatin1String("true")) return true;
  if (text == QLatin1String("false")) return false;
  return fallback;
}

// A missing key yields an empty text, which toInt refuses, so absent and malformed values such as
// "12pt" share the one fallback path.
int Preferences::Int(const QString& key, int fallback) const {
  bool ok = false;
  const int n = settings_->value(key).toString().trimmed().toInt(&ok);
  return ok ? n : fallback;
}

// A key stored with an empty text is present and comes back empty; the fallback stands in for an
// absent key alone.
QString Preferences::String(const QString& key, const QString& fallback) const {
  const QVariant v = settings_->value(key);
  return v.isValid() ? v.toString() : fallback;
}

std::optional<QString> Preferences::SetValue(const QString& key, const QVariant& value) {
  return Write(key, value);
}

std::optional<QString> Preferences::Remove(const QString& key) { return Write(key, std::nullopt); }

// The one path for all changes: a value stores the key, nullopt removes it.
std::optional<QString> Preferences::Write(const QString& key,
                                          const std::optional<QVariant>& value) {
  const QVariant old = settings_->value(key);
  const bool had = settings_->contains(key);
  // Storing an equal value or removing an absent key ends here, without touching the file or
  // emitting changed().
  if (value ? (had && old == *value) : !had) return std::nullopt;
  if (value) {
    settings_->setValue(key, *value);
  } else {
    settings_->remove(key);
  }
  // setValue and remove change memory only; status() can report a failed write once sync() has
  // tried it.
  settings_->sync();
  if (settings_->status() != QSettings::NoError) {
    // Put the old value back so that what the program uses matches the file it could not change.
    if (had) {
      settings_->setValue(key, old);
    } else {
      settings_->remove(key);
    }
    settings_->sync();
    return QStringLiteral("Die Einstellungen konnten nicht in \"%1\" gespeichert werden.")
        .arg(QDir::toNativeSeparators(path()));
  }
  // Emitted after the write, so a slot that reads the key gets the new value.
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
