#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  // Windows are drawn without a screen, also when the test list is gathered.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Dates and numbers in the C locale wherever the tests run, so that the
  // texts they expect can be written out by hand.
  qputenv("LC_ALL", "C.UTF-8");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
