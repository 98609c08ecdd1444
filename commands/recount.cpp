/*
 * Refreshes the window's count texts from one count of the folder.
 */
#include "commands/recount.h"

#include "store/catalogue.h"
#include "store/installation.h"

namespace commands {

void Recount(LauncherWindow& window) {
  const auto texts = store::CountTextsFor(store::CatalogueCount(store::CurrentInstallDir()));
  window.SetButton2Caption(texts.count);
  // AdjustDigitRange and RunNumberedRebus convert this back to a number as their limit.
  window.SetStoredCount(texts.count);
  window.SetPanel1Caption(texts.panel);
}

}  // namespace commands
