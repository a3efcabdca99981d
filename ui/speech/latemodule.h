// Parts of the program that the first window never needs (the sound device, say) live in modules
// of their own, loaded the first time they are used: the start does not wait for their libraries.
#pragma once

#include <QString>
#include <QtGlobal>

namespace tbx {

// The function `symbol` of the program's module `name` (libtbx<name>.so), the module loaded on
// the first call and kept until the program ends. The module is looked for beside the
// executable, then in the folder it is installed to (<prefix>/lib/tamborix beside <prefix>/bin).
// Null when it cannot be found or loaded; `problem` then says why, in German.
QFunctionPointer LateModuleFunction(const char* name, const char* symbol, QString* problem);

}  // namespace tbx
