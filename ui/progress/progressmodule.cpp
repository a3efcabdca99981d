// The entry of the progress module (libtbxprogress.so): the program loads it when "Fortschritt"
// is first opened, so that Qt Charts and the OpenGL libraries it brings are not loaded at every
// start.
#include "ui/progress/progresswindow.h"

extern "C" Q_DECL_EXPORT tbx::ProgressWindow* tbx_make_progress_window(tbx::Dialogs* dialogs,
                                                                       const QString* databasePath,
                                                                       QWidget* parent) {
  return new tbx::ProgressWindow(*dialogs, *databasePath, parent);
}
