/*
 * Sets the rules' starting state: a 5 by 5 field, pattern 1.
 */
#include "RuleGlobals.h"

TPoint FieldSize{5, 5};
int32_t PatternType = 1;
