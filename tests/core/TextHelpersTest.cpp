/*
 * Pins down the text helpers with tables of inputs and exact results: splitting and joining on a
 * delimiter, seconds shown as a clock, and strict integer parsing. The tests share no state, and a
 * failing row prints its input.
 */
#include <gtest/gtest.h>

#include <climits>

#include "TextHelpers.h"

namespace {

TEST(SplitText, Cases) {
  struct Case {
    const char* text;
    const char* delimiter;
    TSplits expected;
  };
  // Empty text gives no pieces, yet a lone delimiter gives two empty ones. Matches are taken from
  // the left without overlap: "aaa" cut at "aa" leaves "" and "a". An empty delimiter leaves the
  // text whole.
  const Case cases[] = {
      {"", ",", {}},
      {"", "", {}},
      {",", ",", {"", ""}},
      {"a,b,", ",", {"a", "b", ""}},
      {"a,,b", ",", {"a", "", "b"}},
      {",a", ",", {"", "a"}},
      {"one<>two", "<>", {"one", "two"}},
      {"aaa", "aa", {"", "a"}},
      {"abc", "", {"abc"}},
      {"ab", "abc", {"ab"}},
      {"83,21,1,5,5,2008/01/23", ",", {"83", "21", "1", "5", "5", "2008/01/23"}},
      {"日付,時間", ",", {"日付", "時間"}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitText(c.text, c.delimiter), c.expected) << '"' << c.text << '"';
}

TEST(JoinText, CasesAndRoundTrip) {
  EXPECT_EQ(JoinText({}, ","), "");
  EXPECT_EQ(JoinText({"a"}, ","), "a");
  EXPECT_EQ(JoinText({"", ""}, ","), ",");
  EXPECT_EQ(JoinText({"a", "b", "c"}, "<>"), "a<>b<>c");
  // The round trip needs elements without the delimiter: "a,b" would come back as two.
  for (const TSplits& s : {TSplits{"a", "", "b"}, TSplits{"", ""}, TSplits{"x"}, TSplits{"1", "2", "3", "4", "5", "d"}})
    EXPECT_EQ(SplitText(JoinText(s, ","), ","), s);
  // The one array that does not come back: a single empty element.
  EXPECT_EQ(SplitText(JoinText({""}, ","), ","), TSplits{});
}

TEST(SecondsToClock, Cases) {
  struct Case {
    int32_t seconds;
    const char* text;
  };
  // Hours grow past two digits instead of wrapping. Negative parts appear as unsigned 32-bit
  // numbers: -3661 divides into -1, -1 and -1, each shown as 4294967295.
  const Case cases[] = {
      {0, "00:00:00"},         {59, "00:00:59"},        {75, "00:01:15"},
      {3661, "01:01:01"},      {359999, "99:59:59"},    {360000, "100:00:00"},
      {INT_MAX, "596523:14:07"}, {-5, "00:00:4294967291"}, {-3661, "4294967295:4294967295:4294967295"},
      {INT_MIN, "4294370773:4294967282:4294967288"},
  };
  for (const Case& c : cases) EXPECT_EQ(SecondsToClock(c.seconds), c.text) << c.seconds;
}

TEST(StrToInt, AcceptedForms) {
  struct Case {
    const char* text;
    int32_t value;
  };
  const Case cases[] = {
      {"0", 0},          {"83", 83},        {"007", 7},          {"-5", -5},           {"+12", 12},
      {"   42", 42},     {"  -7", -7},      {"$1F", 31},         {"$ff", 255},         {"x10", 16},
      {"X10", 16},       {"0x1a", 26},      {"0XAB", 171},       {"-$10", -16},        {"2147483647", INT_MAX},
      {"-2147483648", INT_MIN},             {"$7FFFFFFF", INT_MAX}, {"00000000000000000009", 9},
  };
  for (const Case& c : cases) {
    // No row expects -999, so a call that returns true without storing a value fails.
    int32_t v = -999;
    EXPECT_TRUE(TryStrToInt(c.text, v)) << c.text;
    EXPECT_EQ(v, c.value) << c.text;
  }
}

TEST(StrToInt, RejectedFormsGiveTheDefault) {
  // Out-of-range numbers are refused, not wrapped: "$80000000" does not become INT_MIN. Spaces may
  // lead but not trail, and a leading tab is refused.
  for (const char* text : {"", " ", "-", "+", "$", "x", "0x", "12 ", "1,5", "abc", "5a", "99999999999", "2147483648",
                           "-2147483649", "$80000000", "0x", "--1", "+-1", "1e3", "\t5", "٣", "１２", "$G",
                           "99999999999999999999999999999"}) {
    int32_t v = 123;
    EXPECT_FALSE(TryStrToInt(text, v)) << '"' << text << '"';
    EXPECT_EQ(StrToIntDef(text, 5), 5) << '"' << text << '"';
  }
}

}  // namespace
