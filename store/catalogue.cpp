#include "store/catalogue.h"

#include "platform/conversion.h"
#include "platform/directory_search.h"
#include "store/installation.h"

namespace store {

std::int32_t CatalogueCount(const std::string& install_dir) {
  std::int32_t counter = 0;
  platform::DirectorySearch search;
  if (search.FindFirst(CataloguePattern(install_dir))) {
    // The first entry is not counted, and one more comes off below: "." and "..".
    while (search.FindNext()) ++counter;
  }
  search.Close();
  return counter - 1;
}

CountTexts CountTextsFor(std::int32_t count) {
  const std::string text = platform::IntToStr(count);
  return {text, text + " REBUS PRESENTI"};
}

}  // namespace store
