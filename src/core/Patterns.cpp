/*
 * Finds a pattern row by scanning the table for its number, not by indexing.
 */
#include "Patterns.h"

const TPattern* FindPattern(int32_t number) {
  for (const TPattern& p : Patterns)
    if (p.Number == number) return &p;
  return nullptr;
}

const TPattern& PatternOrFirst(int32_t number) {
  const TPattern* p = FindPattern(number);
  return p ? *p : Patterns.front();
}
