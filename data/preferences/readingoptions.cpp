// The child's reading options as tamborix.conf keeps them.
#include "data/preferences/readingoptions.h"

#include "data/preferences/preferences.h"

namespace tbx {

QString ReadingFontName(ReadingFont font) {
  switch (font) {
    case ReadingFont::Andika: return QStringLiteral("andika");
    case ReadingFont::OpenDyslexic: return QStringLiteral("opendyslexic");
    case ReadingFont::Design: break;
  }
  return QStringLiteral("design");
}

std::optional<ReadingFont> ReadingFontFromName(const QString& name) {
  for (ReadingFont f : {ReadingFont::Design, ReadingFont::Andika, ReadingFont::OpenDyslexic}) {
    if (name == ReadingFontName(f)) return f;
  }
  return std::nullopt;
}

QString ReadingFontFamily(ReadingFont font) {
  switch (font) {
    case ReadingFont::Andika: return QStringLiteral("Andika");
    case ReadingFont::OpenDyslexic: return QStringLiteral("OpenDyslexic");
    case ReadingFont::Design: break;
  }
  return QString();
}

ReadingOptions ReadingOptions::FromPreferences(const Preferences& preferences) {
  ReadingOptions o;
  const int spacing = preferences.Int(kReadingLetterSpacing, 0);
  // A hand-edited value beyond the range is not half obeyed: the letters stay as they were.
  o.extraLetterSpacing = spacing >= 0 && spacing <= kMaxExtraLetterSpacing ? spacing : 0;
  o.font = ReadingFontFromName(preferences.String(kReadingFont)).value_or(ReadingFont::Design);
  o.lightBackground = preferences.Bool(kReadingLightBackground, false);
  return o;
}

bool ReadingOptions::IsReadingKey(const QString& key) {
  return key == kReadingLetterSpacing || key == kReadingFont || key == kReadingLightBackground;
}

}  // namespace tbx
