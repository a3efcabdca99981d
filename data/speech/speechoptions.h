// The teacher's choices for speech and for the feedback a child sees and hears.
#pragma once

#include <QString>

namespace tbx {

class Preferences;

// Keys in tamborix.conf.
inline const QString kSpeechEnabled = QStringLiteral("speech/enabled");
inline const QString kSpeechRate = QStringLiteral("speech/rate");  // words per minute
inline const QString kSpeechSyllables = QStringLiteral("speech/syllables");
inline const QString kSpeechGlanceFeedback = QStringLiteral("speech/glanceFeedback");
inline const QString kSpeechMemoryCards = QStringLiteral("speech/memoryCards");
inline const QString kSpeechFeedbackMode = QStringLiteral("speech/feedbackMode");
inline const QString kSpeechSearchListening = QStringLiteral("speech/searchListening");

// The slowest rate the voice accepts, the rate for children and the fastest offered.
inline constexpr int kSlowestSpeechRate = 80;
inline constexpr int kChildSpeechRate = 120;
inline constexpr int kFastestSpeechRate = 260;

// Everything is off until the teacher turns it on; the rate is slow.
bool SpeechEnabled(const Preferences& preferences);
int SpeechRate(const Preferences& preferences);  // clamped to the range above
bool SpeakSyllables(const Preferences& preferences);
bool SpeakGlanceFeedback(const Preferences& preferences);
bool SpeakMemoryCards(const Preferences& preferences);
bool FeedbackMode(const Preferences& preferences);
bool SearchListening(const Preferences& preferences);

}  // namespace tbx
