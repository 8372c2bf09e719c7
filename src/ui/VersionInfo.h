// The version resource of the game, as a table compiled into the program so
// that every platform has one. A Windows build also carries the same values
// as a real version resource (res/lumo.rc.in).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TVersionString {
  std::string Key;
  std::string Value;
};

// A string block, named by language and code page in hex ("041103A4").
struct TVersionBlock {
  std::string Name;
  std::vector<TVersionString> Strings;  // in resource order
};

struct TVersionTable {
  std::array<uint16_t, 4> FileVersion{};
  std::array<uint16_t, 4> ProductVersion{};
  uint16_t Language = 0;
  uint16_t CodePage = 0;
  std::vector<TVersionBlock> Blocks;
};

// The block every reader of the table looks in: Japanese, code page 932.
inline constexpr std::string_view JapaneseVersionBlock = "041103A4";

// The game's own table.
const TVersionTable& BuiltInVersionTable();

// The table in force: the built-in one unless a test swapped it.
const TVersionTable& VersionTable();
// Puts `table` (not owned; it must outlive its use) in force; nullptr brings
// back the built-in one.
void SetVersionTableForTesting(const TVersionTable* table);

// nullptr when the table has no block of that name.
const TVersionBlock* FindVersionBlock(const TVersionTable& table, std::string_view name);
// nullptr when the block has no such key.
const std::string* FindVersionString(const TVersionBlock& block, std::string_view key);
