// The description window linked against a truncated copy of the side picture: it still opens, with the
// picture's control left empty.
#include <gtest/gtest.h>

#include <QTest>

#include "info_windows/Unit3.h"
#include "info_windows/side_picture.h"
#include "platform/image_control.h"
#include "platform/jpeg_image.h"

namespace {

TEST(DamagedSidePicture, TheWindowOpensWithAnEmptyPicture) {
  ASSERT_FALSE(side_picture_jpeg().empty());
  ASSERT_FALSE(decode_jpeg(side_picture_jpeg()));

  Tform3 description(nullptr);
  description.show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&description));
  EXPECT_FALSE(description.Image2->has_picture());
  EXPECT_FALSE(description.RichEdit1->paragraphs().empty());
}

}  // namespace
