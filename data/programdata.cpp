// Choices on the program's data that more than one window starts.
#include "data/programdata.h"

#include "data/wordlistlogic.h"

namespace tbx {

void ChooseSequence(ProgramData* data, int i) {
  if (i < 0 || i >= data->sequences().size()) return;
  data->series.SetElements(ParseStoredSequence(data->sequences().strings.at(i)));
  DeriveLearningWords(data->series.elements(), &data->learning);
  data->state.SetSelectedSequence(i);
}

}  // namespace tbx
