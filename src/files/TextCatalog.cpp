/*
 * Looks texts up through one shared translator pointer and fills in their numbered placeholders.
 */
#include "TextCatalog.h"

#include <atomic>

namespace {

std::atomic<TTranslateFn> translator{nullptr};

}  // namespace

void SetTextTranslator(TTranslateFn fn) { translator.store(fn); }

std::string Tr(const char* context, const char* sourceText) {
  // Loaded once, so the null test and the call use the same pointer.
  const TTranslateFn fn = translator.load();
  return fn ? fn(context, sourceText) : std::string(sourceText);
}

std::string Substitute(const std::string& text, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Reads a single digit: %12 with one argument gives that argument, then 2.
    if (c == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      const auto n = static_cast<std::size_t>(text[i + 1] - '1');
      if (n < args.size()) {
        out += args[n];
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}
