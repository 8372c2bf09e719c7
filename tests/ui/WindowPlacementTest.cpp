#include <gtest/gtest.h>

#include "WindowPlacement.h"

namespace {

TEST(CenterMainForm, CentresWithoutClamping) {
  const struct {
    QSize work, form;
    QPoint expected;
  } cases[] = {
      {{1024, 738}, {250, 300}, {387, 219}},
      {{1024, 738}, {249, 300}, {387, 219}},   // 775 / 2 truncates
      {{1024, 738}, {250, 801}, {387, -31}},   // taller than the work area
      {{1024, 738}, {1363, 300}, {-169, 219}}, // -339 / 2 truncates toward zero
  };
  for (const auto& c : cases) EXPECT_EQ(CenterMainFormPos(c.work, c.form), c.expected) << c.form.width();
}

TEST(CenterOnMainForm, CentresOverTheMainWindowInsideTheWorkArea) {
  const QSize work(1024, 738);
  const struct {
    QPoint mainPos;
    QSize main, form;
    QPoint expected;
  } cases[] = {
      {{387, 219}, {250, 300}, {197, 150}, {413, 294}},
      {{-50, -40}, {100, 100}, {197, 150}, {0, 0}},         // left of and above the screen
      {{950, 700}, {250, 300}, {197, 150}, {827, 588}},     // past the right and bottom edges
      {{0, 0}, {100, 100}, {1100, 800}, {0, 0}},            // larger, centred negative: to 0
      {{600, 500}, {1000, 1000}, {1100, 800}, {-76, -62}},  // larger, centred positive: right edge on the work area
  };
  for (const auto& c : cases)
    EXPECT_EQ(CenterOnMainFormPos(work, c.mainPos, c.main, c.form), c.expected) << c.mainPos.x() << "," << c.mainPos.y();
}

}  // namespace
