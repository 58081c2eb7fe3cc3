// The encoder takes the pattern's facts from the project itself: no window,
// no inputs beside the project.
#include <gtest/gtest.h>

#include "formats/headless_project.h"
#include "formats/pattern_image.h"
#include "model/byte_fields.h"

namespace hl::test {
namespace {

TEST(ProjectFacts, TheEncoderReadsLampsModelOrderAndChipFromTheProject) {
  Project project;
  prepareHeadlessProject(project, 15, 5);  // the model with a chip choice
  for (int frame = 0; frame < 4; ++frame) project.setCell(0, frame, frame, 0x112233 * (frame + 1));
  EXPECT_EQ(project.pattern.lampCount, 5) << "applying the frame capacity keeps the lamp count";
  project.pattern.model = 15;
  project.pattern.colourOrder = ColourOrder::GRB;
  project.pattern.pixelChip = 2;

  const PatternImage own = EncodePatternImage(project, 0, ImagePurpose::Upload, true);
  EXPECT_EQ(own, EncodePatternImage(project, headlessInputs(15, 5, static_cast<int>(ColourOrder::GRB), 2), 0,
                                    ImagePurpose::Upload, true));
  EXPECT_EQ(getU16(own.data()), 5 * 3) << "channel bytes of five lamps";
  EXPECT_EQ(own[24], 15) << "the model byte";

  // Each fact changed in the project changes the image.
  project.pattern.colourOrder = ColourOrder::RGB;
  EXPECT_NE(EncodePatternImage(project, 0, ImagePurpose::Upload, true), own);
  project.pattern.colourOrder = ColourOrder::GRB;
  project.pattern.pixelChip = 3;
  EXPECT_NE(EncodePatternImage(project, 0, ImagePurpose::Upload, true), own);
  project.pattern.pixelChip = 2;
  project.applyFrameCapacity(4, 0);
  EXPECT_EQ(getU16(EncodePatternImage(project, 0, ImagePurpose::Upload, true).data()), 4 * 3);
}

}  // namespace
}  // namespace hl::test
