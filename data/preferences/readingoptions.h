// What the teacher chose for the child's eyes: wider letters, a font made for beginning readers,
// a light background behind what the child reads. All off until chosen.
#pragma once

#include <QString>
#include <optional>

namespace tbx {

class Preferences;

// Keys in tamborix.conf.
inline const QString kReadingLetterSpacing = QStringLiteral("reading/letterSpacing");
inline const QString kReadingFont = QStringLiteral("reading/font");
inline const QString kReadingLightBackground = QStringLiteral("reading/lightBackground");

// Letter spacing added to the reading fields, in percent of the font's own.
inline constexpr int kMaxExtraLetterSpacing = 50;

// The font of the exercises' reading fields.
enum class ReadingFont {
  Design,        // each field keeps its own font (the chosen syllable font, the form font)
  Andika,        // fonts-sil-andika
  OpenDyslexic,  // fonts-opendyslexic
};

// "design", "andika", "opendyslexic": the words of the conf file.
QString ReadingFontName(ReadingFont font);
std::optional<ReadingFont> ReadingFontFromName(const QString& name);
// The family the toolkit is asked for; empty for the design's fonts.
QString ReadingFontFamily(ReadingFont font);

struct ReadingOptions {
  int extraLetterSpacing = 0;  // 0 ... kMaxExtraLetterSpacing
  ReadingFont font = ReadingFont::Design;
  bool lightBackground = false;

  // Nothing chosen: every window looks as it always did.
  bool IsDefault() const { return *this == ReadingOptions(); }
  // A value out of range or unknown reads as its default.
  static ReadingOptions FromPreferences(const Preferences& preferences);
  // Whether `key` is one of the options, so that a window knows to look again.
  static bool IsReadingKey(const QString& key);

  bool operator==(const ReadingOptions&) const = default;
};

}  // namespace tbx
