// The preview through the real window: the lamps on Panel1 are painted in
// the colours of the frame on show, and change as the clock runs on.
#include <QImage>

#include "main_window_fixture.h"
#include "editor/grid_map.h"

namespace hl::test {
namespace {

using QtPreviewTest = QtMainWindowFixture;

TEST_F(QtPreviewTest, LampColoursChangeAsTheClockAdvances) {
  form->ComboBox4->userSelect(1);  // two lamps
  // Lamp 1 red in frame 1, green in frame 2; each frame held one step.
  setGridCell(form->project, 0, 3, 2, 0x0000FF);
  setGridCell(form->project, 0, 3, 3, 0x00FF00);
  setGridFrameTime(form->project, 0, 2, 50, TimeUnit::Milliseconds);
  setGridFrameTime(form->project, 0, 3, 50, TimeUnit::Milliseconds);
  QTest::mouseClick(widget(form->BitBtn1), Qt::LeftButton);
  ASSERT_EQ(form->previewLamps.size(), 2u);
  const TShape* lamp = form->previewLamps.front();
  ASSERT_TRUE(QTest::qWaitFor([&] { return widget(lamp) != nullptr; }));
  EXPECT_TRUE(widget(form->Panel1)->isVisible());
  // The colour painted in the middle of the lamp's widget.
  auto painted = [&] { return widget(lamp)->grab().toImage().pixelColor(3, 3); };
  EXPECT_TRUE(QTest::qWaitFor([&] { return painted() == QColor(255, 0, 0); }, 5000)) << painted().name().toStdString();
  EXPECT_TRUE(QTest::qWaitFor([&] { return painted() == QColor(0, 255, 0); }, 5000)) << painted().name().toStdString();
  EXPECT_TRUE(QTest::qWaitFor([&] { return painted() == QColor(255, 0, 0); }, 5000)) << "frame 1 again";
  EXPECT_EQ(errorBoxes(), 0u);
}

}  // namespace
}  // namespace hl::test
