// Prints a saved document's window objects, one per line (path, class,
// region, text; see document_lister.hpp).
#include <cstdio>

#include "document_lister.hpp"
#include "foundation/HuxI18n.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vrn_lister FILE.vrn\n");
    return 2;
  }
  std::string listing;
  const int32_t failed = lister::ListDocument(argv[1], listing);
  if (failed != 0) std::fprintf(stderr, "vrn_lister: %s cannot be opened as a data file\n", argv[1]);
  std::fputs(listing.c_str(), stdout);
  RunI18nHandlers(1);  // the texts read started the internationalisation service
  return failed == 0 ? 0 : 1;
}
