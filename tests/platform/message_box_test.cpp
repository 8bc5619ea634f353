/*
 * Checks how message boxes are answered without a user: a queued reply first, then the default
 * button, or a handler that decides from the box's text.
 */
#include <tavwin/message_box.h>

#include <gtest/gtest.h>

namespace {

TEST(MessageBoxTest, AnswersFromTheQueueThenWithTheDefaultButton) {
  tavwin::QueueMessageBoxReply(IDNO);
  EXPECT_EQ(MessageBoxA(nullptr, "first", "caption", MB_YESNO), IDNO);
  // The single queued reply is used up, so the second button of Yes and No answers: IDNO.
  EXPECT_EQ(MessageBoxA(nullptr, "second", nullptr, MB_YESNO | MB_DEFBUTTON2), IDNO);
  EXPECT_EQ(MessageBoxA(nullptr, "third", nullptr, MB_OKCANCEL), IDOK);
  EXPECT_EQ(MessageBoxA(nullptr, "fourth", nullptr, MB_ICONERROR), IDOK);
  const auto& boxes = tavwin::RecordedMessageBoxes();
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_EQ(boxes[0].caption, "caption");
  // A null caption is recorded as "Error".
  EXPECT_EQ(boxes[1].caption, "Error");
  EXPECT_EQ(boxes[3].style, MB_ICONERROR);
}

TEST(MessageBoxTest, AHandlerDecides) {
  tavwin::SetMessageBoxHandler([](const tavwin::MessageBoxRecord& box) { return box.text == "yes?" ? IDYES : IDNO; });
  EXPECT_EQ(AfxMessageBox("yes?", MB_YESNO), IDYES);
  EXPECT_EQ(AfxMessageBox("other", MB_YESNO), IDNO);
}

}  // namespace
