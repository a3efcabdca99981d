// Stores what an exercise window announces in the records.
#include "ui/progress/exerciserecording.h"

namespace tbx {

ExerciseRecording::ExerciseRecording(std::function<records::Recorder*()> recorder, QObject* parent)
    : QObject(parent), source_(std::move(recorder)) {}

void ExerciseRecording::Started(const records::SessionStart& start) {
  recorder_ = source_ ? source_() : nullptr;
  if (!recorder_) return;
  session_ = recorder_->StartSession(start);
}

void ExerciseRecording::Answered(const records::Turn& turn) {
  if (session_ == 0) return;
  recorder_->RecordTurn(session_, turn);
}

void ExerciseRecording::Ended(const records::SessionEnd& end) {
  if (session_ == 0) return;
  recorder_->EndSession(session_, end);
  session_ = 0;
}

}  // namespace tbx
