// The settings reader and writer, fed arbitrary bytes.
//
// The first twelve bytes (when there are that many) give the three values the
// game writes at close; the rest is the file. Whatever the file held, writing
// the three keys and reading the written text back must give those values,
// and the written text must be stable under another read and write.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "FuzzCheck.h"
#include "IniFile.h"

namespace {

struct TKey {
  const char* section;
  const char* key;
  int32_t fallback;
};
constexpr TKey kKeys[] = {{"Field", "Width", 5}, {"Field", "Height", 5}, {"Pattern", "Type", 1}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  int32_t values[3] = {7, 12, 3};
  if (size >= sizeof values) {
    std::memcpy(values, data, sizeof values);
    data += sizeof values;
    size -= sizeof values;
  }
  const std::string text(reinterpret_cast<const char*>(data), size);

  TMemIniFile ini("");
  ini.SetText(text);
  for (const TKey& k : kKeys) (void)ini.ReadInteger(k.section, k.key, k.fallback);

  for (int i = 0; i < 3; ++i) ini.WriteInteger(kKeys[i].section, kKeys[i].key, values[i]);
  for (int i = 0; i < 3; ++i) FUZZ_CHECK(ini.ReadInteger(kKeys[i].section, kKeys[i].key, kKeys[i].fallback) == values[i]);

  const std::string written = ini.Text();
  TMemIniFile back("");
  back.SetText(written);
  for (int i = 0; i < 3; ++i) FUZZ_CHECK(back.ReadInteger(kKeys[i].section, kKeys[i].key, kKeys[i].fallback) == values[i]);
  FUZZ_CHECK(back.Text() == written);
  for (int i = 0; i < 3; ++i) back.WriteInteger(kKeys[i].section, kKeys[i].key, values[i]);
  FUZZ_CHECK(back.Text() == written);
  return 0;
}
