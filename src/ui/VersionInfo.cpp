/*
 * Holds the compiled-in version data and looks blocks and strings up in it. Readers get a table
 * from VersionTable, pick a block by name and then a value by key. A single file-wide pointer
 * decides which table they get.
 */
#include "VersionInfo.h"

#include "VersionConfig.h"

const TVersionTable& BuiltInVersionTable() {
  // Built on the first call and kept until the program ends, so references and pointers into it
  // stay valid.
  static const TVersionTable table{
      {LUMO_VERSION_MAJOR, LUMO_VERSION_MINOR, LUMO_VERSION_PATCH, LUMO_VERSION_TWEAK},
      {LUMO_VERSION_MAJOR, LUMO_VERSION_MINOR, LUMO_VERSION_PATCH, LUMO_VERSION_TWEAK},
      0x0411,
      0x03A4,
      {{std::string(JapaneseVersionBlock),
        {{"CompanyName", LUMO_COMPANY_NAME},
         {"FileDescription", LUMO_FILE_DESCRIPTION},
         {"FileVersion", LUMO_VERSION},
         {"InternalName", LUMO_INTERNAL_NAME},
         {"LegalCopyright", LUMO_COPYRIGHT},
         {"LegalTrademarks", ""},
         {"OriginalFilename", LUMO_ORIGINAL_FILENAME},
         {"ProductName", LUMO_PRODUCT_NAME},
         {"ProductVersion", LUMO_VERSION},
         {"Comments", ""}}}}};
  return table;
}

namespace {
const TVersionTable* swapped = nullptr;
}  // namespace

const TVersionTable& VersionTable() { return swapped ? *swapped : BuiltInVersionTable(); }

void SetVersionTableForTesting(const TVersionTable* table) { swapped = table; }

// Linear search, first match wins; the pointer leads into `table` and lives no longer than it
// does.
const TVersionBlock* FindVersionBlock(const TVersionTable& table, std::string_view name) {
  for (const TVersionBlock& block : table.Blocks)
    if (block.Name == name) return &block;
  return nullptr;
}

// Keys compare exactly, upper and lower case included.
const std::string* FindVersionString(const TVersionBlock& block, std::string_view key) {
  for (const TVersionString& s : block.Strings)
    if (s.Key == key) return &s.Value;
  return nullptr;
}
