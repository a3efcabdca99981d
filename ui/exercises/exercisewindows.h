// How the window of each exercise of the table (data/exercisetable.h) is made.
#pragma once

#include <memory>
#include <span>

#include "data/exercisetable.h"

namespace tbx {

class ExerciseWindow;
class WindowHost;

struct ExerciseWindowMaker {
  ExerciseId exercise;
  std::unique_ptr<ExerciseWindow> (*make)(WindowHost& host);
};

// In the order of the exercise table, one line for each of its exercises.
std::span<const ExerciseWindowMaker> ExerciseWindowMakers();

}  // namespace tbx
