// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QPixmap>

#include "keymap/preview.h"

namespace iruvr::keymap {
namespace {

// Checks the sizes of both previews for a wide, a tall and a small picture.
TEST(Preview, ATallPictureKeepsTheBoxWidthAndAWideOneFitsTheBox) {
  struct Case {
    const char* name;
    QSize image;
    QSize fitted;     // PreviewOf
    QSize scrolling;  // ScrollingPreviewOf
  };
  // The stacked pages are three times as tall as wide: fitted to 454 rows they are 151 wide, while
  // at the full width of 404 they need 1212 rows. The small square is enlarged.
  const Case cases[] = {
      {"a keyboard page", {2480, 1570}, {404, 255}, {404, 255}},
      {"four pages stacked", {2480, 7440}, {151, 454}, {404, 1212}},
      {"small and square", {200, 200}, {404, 404}, {404, 404}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QPixmap image(c.image);
    image.fill(Qt::darkBlue);
    EXPECT_EQ(PreviewOf(image).size(), c.fitted);
    EXPECT_EQ(ScrollingPreviewOf(image).size(), c.scrolling);
  }
  EXPECT_TRUE(ScrollingPreviewOf(QPixmap()).isNull());
}

}  // namespace
}  // namespace iruvr::keymap
