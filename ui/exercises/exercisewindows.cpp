#include "ui/exercises/exercisewindows.h"

#include "ui/exercises/carpet/syllablecarpet.h"
#include "ui/exercises/glance/glancetraining.h"
#include "ui/exercises/memory/syllablememory.h"
#include "ui/exercises/search/searchtraining.h"
#include "ui/exercises/separation/separationtraining.h"

namespace tbx {

namespace {

template <typename W>
std::unique_ptr<ExerciseWindow> Make(WindowHost& host) {
  return std::make_unique<W>(host);
}

constexpr ExerciseWindowMaker kMakers[] = {
    {ExerciseId::Search, &Make<SearchTraining>},
    {ExerciseId::Glance, &Make<GlanceTraining>},
    {ExerciseId::Separation, &Make<SeparationTraining>},
    {ExerciseId::Carpet, &Make<SyllableCarpet>},
    {ExerciseId::Memory, &Make<SyllableMemory>},
};

constexpr bool MatchesTable() {
  if (std::size(kMakers) != std::size(kExercises)) return false;
  for (std::size_t k = 0; k < std::size(kMakers); ++k)
    if (kMakers[k].exercise != kExercises[k].id) return false;
  return true;
}
static_assert(MatchesTable(), "every exercise has its window, in the table's order");

}  // namespace

std::span<const ExerciseWindowMaker> ExerciseWindowMakers() { return kMakers; }

}  // namespace tbx
