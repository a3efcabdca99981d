// The teacher's choices in tamborix.conf beside the data files: typed values with defaults.
#pragma once

#include <QMap>
#include <QObject>
#include <QSettings>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

namespace tbx {

// How the syllables of a word are made visible to a child.
enum class SyllableMarking { Off, Colours, Arcs };
// How the syllable list is laid out on paper.
enum class WorksheetLayout { Classic, Children };

// "off", "colours", "arcs": the words of the conf file and of the command line.
QString MarkingName(SyllableMarking marking);
std::optional<SyllableMarking> MarkingFromName(const QString& name);
QString LayoutName(WorksheetLayout layout);
std::optional<WorksheetLayout> LayoutFromName(const QString& name);

// The whole text of tamborix.conf for these values, keys "group/name", as the toolkit's INI
// reader reads it back.
QByteArray PreferencesFileText(const QMap<QString, QVariant>& values);

// Every window and command reads its choices here and follows changed() instead of re-reading
// the file. Features keep their keys under a group of their own ("speech/…", "records/…").
class Preferences : public QObject {
  Q_OBJECT
 public:
  inline static const QString kFileName = QStringLiteral("tamborix.conf");

  // The keys of this program's own choices.
  inline static const QString kMarking = QStringLiteral("syllables/marking");
  inline static const QString kFirstColour = QStringLiteral("syllables/firstColour");
  inline static const QString kSecondColour = QStringLiteral("syllables/secondColour");
  inline static const QString kLayout = QStringLiteral("worksheet/layout");
  inline static const QString kRestoreFont = QStringLiteral("main/restoreFont");
  inline static const QString kLastFontName = QStringLiteral("main/lastFontName");
  inline static const QString kLastFontSize = QStringLiteral("main/lastFontSize");

  inline static const QString kDefaultFirstColour = QStringLiteral("#0000ff");
  inline static const QString kDefaultSecondColour = QStringLiteral("#ff0000");

  // tamborix.conf in the current directory, which is always the data folder.
  explicit Preferences(QObject* parent = nullptr);
  explicit Preferences(const QString& path, QObject* parent = nullptr);
  ~Preferences() override;

  QString path() const;

  // A missing or unreadable key gives the fallback.
  QVariant Value(const QString& key, const QVariant& fallback = {}) const;
  bool Bool(const QString& key, bool fallback) const;
  int Int(const QString& key, int fallback) const;
  QString String(const QString& key, const QString& fallback = {}) const;

  // Stores and writes the file at once. When the file cannot be written the old value stays
  // (in memory as on disk), nothing is announced, and the German reason is returned.
  std::optional<QString> SetValue(const QString& key, const QVariant& value);
  std::optional<QString> Remove(const QString& key);

  SyllableMarking Marking() const;
  std::optional<QString> SetMarking(SyllableMarking marking);
  // "#rrggbb"; anything that is not such a colour reads as the default.
  QString FirstColour() const;
  QString SecondColour() const;
  WorksheetLayout Layout() const;
  std::optional<QString> SetLayout(WorksheetLayout layout);
  bool RestoreFont() const;
  QString LastFontName() const;
  // 0 when none was stored.
  int LastFontSize() const;

 signals:
  void changed(const QString& key);

 private:
  std::optional<QString> Write(const QString& key, const std::optional<QVariant>& value);

  // The reader of a plain tamborix.conf, or of none yet; none while something else stands there.
  void OpenSettings();

  QString path_;
  std::unique_ptr<QSettings> settings_;
};

}  // namespace tbx
