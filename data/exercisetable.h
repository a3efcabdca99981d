// The program's exercises in one table: what the records store, what the windows and the
// progress charts call them and how they look. A new exercise is one line here and one in the
// table of exercise windows (ui/exercises/exercisewindows.cpp).
#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <span>

namespace tbx {

// In the order of the table below, which is also the order of the progress charts.
enum class ExerciseId { Search, Glance, Separation, Carpet, Memory };

struct ExerciseInfo {
  ExerciseId id;
  const char* recordId;     // stored in the records: never renamed
  const char* name;         // UTF-8; in the records' exports, the charts and the report
  const char* tileCaption;  // UTF-8; the caption of its tile in the main window
  // The tile's picture is :/icons/<iconFolder>.svg, the window's own under :/icons/<iconFolder>/.
  const char* iconFolder;
  // 0xRRGGBB, the same in both charts and in the report: from a palette that readers with any
  // common colour blindness still tell apart (black is the flash time's).
  quint32 colour;
};

inline constexpr ExerciseInfo kExercises[] = {
    {ExerciseId::Search, "search", "Silbensuche", "Silbensuche", "search", 0x0072B2},
    {ExerciseId::Glance, "glance", "Blicktraining", "Silbenblick", "glance", 0xE69F00},
    {ExerciseId::Separation, "separation", "Silbentrennung", "Silbentrennung", "separation",
     0x009E73},
    {ExerciseId::Carpet, "carpet", "Silbenteppich", "Silbenteppich", "carpet", 0xCC79A7},
    {ExerciseId::Memory, "memory", "Silbenmemory", "Silbenmemory", "memory", 0xD55E00},
};

constexpr std::span<const ExerciseInfo> Exercises() { return kExercises; }

// Every id has its line: the table is in the order of the ids.
constexpr const ExerciseInfo& Exercise(ExerciseId id) { return kExercises[int(id)]; }

// The exercise stored under `recordId`; null for an id this program does not know (a newer
// program's exercise, a damaged file). Nothing is made up for it.
const ExerciseInfo* FindExercise(QStringView recordId);

QString ExerciseName(const ExerciseInfo& exercise);

}  // namespace tbx
