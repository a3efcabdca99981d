#include "data/exercisetable.h"

namespace tbx {

namespace {

constexpr bool InOrderOfIds() {
  for (std::size_t k = 0; k < std::size(kExercises); ++k)
    if (int(kExercises[k].id) != int(k)) return false;
  return true;
}
static_assert(InOrderOfIds(), "Exercise(id) reads the line of an id by its number");

}  // namespace

const ExerciseInfo* FindExercise(QStringView recordId) {
  for (const ExerciseInfo& e : kExercises)
    if (recordId == QLatin1String(e.recordId)) return &e;
  return nullptr;
}

QString ExerciseName(const ExerciseInfo& exercise) { return QString::fromUtf8(exercise.name); }

}  // namespace tbx
