// Names of the program's data files in the working directory.
#pragma once

namespace tbx {

inline constexpr char kWordListFile[] = "TBXSILBE.LST";
inline constexpr char kSettingsFile[] = "TBXSILBE.INI";
inline constexpr char kFontListFile[] = "TBXSILBE.OUT";
inline constexpr char kSyllableListFile[] = "TBXSILBE.TXT";

}  // namespace tbx
