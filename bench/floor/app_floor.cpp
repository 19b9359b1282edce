// SPDX-License-Identifier: MIT
// The floor for whole-process timings: creates and destroys the same application object, nothing else.
#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  return 0;
}
