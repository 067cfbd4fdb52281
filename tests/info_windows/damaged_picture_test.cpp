// Both windows linked against a truncated copy of the side picture: they still open, with the
// picture's control left empty.
#include <gtest/gtest.h>

#include <QTest>

#include "info_windows/Unit2.h"
#include "info_windows/Unit3.h"
#include "info_windows/side_picture.h"
#include "platform/image_control.h"
#include "platform/jpeg_decode.h"
#include "platform/jpeg_image.h"

namespace {

TEST(DamagedSidePicture, BothWindowsOpenWithAnEmptyPicture) {
  ASSERT_FALSE(side_picture_jpeg().empty());
  ASSERT_FALSE(decode_jpeg(side_picture_jpeg()));

  Tform3 description(nullptr);
  description.show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&description));
  EXPECT_FALSE(description.Image2->has_picture());
  EXPECT_FALSE(description.RichEdit1->paragraphs().empty());

  Tform2 about(nullptr);
  about.show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&about));
  EXPECT_FALSE(about.Image1->has_picture());
}

}  // namespace
