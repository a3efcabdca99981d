// What the main window says for the series it shows: each pseudo-word of a syllable series, or
// the learning word of a word series, with its syllable breaks.
#pragma once

#include <QString>
#include <QStringList>

namespace tbx::speech {

// `display` is the text of the series display. In syllable mode every group is said, broken
// into syllables where the voice is to say them one by one. In word mode the learning word is
// said: the longest group that is a learning word without its hyphens (in any case, as
// " Großtext" shows it), with its hyphens; `learningWords` are hyphenated. A word series of
// beginnings ("T Ti Tig Tige Tiger") thus says the word. Empty when there is nothing to say.
QString SeriesSpeechText(const QString& display, bool wordMode, const QStringList& learningWords);

}  // namespace tbx::speech
