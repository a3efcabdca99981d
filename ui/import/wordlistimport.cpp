// The import window adding to the word list's store, with the program busy while it saves.
#include "ui/import/wordlistimport.h"

#include <QFileInfo>

#include "data/stores.h"
#include "data/wordimport.h"
#include "ui/import/importwindow.h"
#include "ui/kit/platform/dialogs.h"
#include "ui/kit/widgets/busywork.h"

namespace tbx {

namespace {

class StoreImportHost : public WordImportHost {
 public:
  StoreImportHost(WordListStore& store, QWidget* window) : store_(store), window_(window) {}
  const WordList& importTarget() const override { return store_.words(); }
  BulkAddResult AddImportedWords(const QStringList& words) override {
    const widgets::BusyScope busy(window_, widgets::WordListSavingText());
    const WriteResult r = store_.AddMany(words);
    return BulkAddResult{r.ok, r.reason, r.ok ? int(words.size()) : 0};
  }

 private:
  WordListStore& store_;
  QWidget* window_;
};

}  // namespace

bool ImportIntoWordList(WordListStore& store, Dialogs& dialogs, const QString& path,
                        QWidget* over) {
  StoreImportHost host(store, over);
  ImportWindow window(host, dialogs, over);
  return window.Run(path) == QDialog::Accepted;
}

bool ImportDamagedIntoWordList(WordListStore& store, Dialogs& dialogs, const QString& path,
                               QWidget* over) {
  const ImportText text = ReadDamagedWordList(path);
  if (!text.ok) {
    dialogs.Message(text.problem + QStringLiteral("\r\r"), QStringLiteral("Wörter übernehmen"));
    return false;
  }
  StoreImportHost host(store, over);
  ImportWindow window(host, dialogs, over);
  return window.Run(text, QFileInfo(path).fileName()) == QDialog::Accepted;
}

}  // namespace tbx
