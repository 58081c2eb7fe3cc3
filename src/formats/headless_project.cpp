#include "formats/headless_project.h"

#include "model/controller_profiles.h"

namespace hl {

void prepareHeadlessProject(Project& project, int model, int lampCount) {
  project.resetProject();
  project.initDefaultTimes();
  project.currentZone = 0;
  applyHeadlessModel(project, model, lampCount);
}

void applyHeadlessModel(Project& project, int model, int lampCount) {
  const ControllerProfile& profile = controllerProfile(model);
  project.familyMode = profile.familyMode;
  project.memoryBytes = profile.memoryBytes;
  project.blockSize = profile.blockSize;
  project.applyFrameCapacity(lampCount);
  project.pattern.model = model;
}

EncoderInputs headlessInputs(int model, int lampCount, int colourOrderIndex, int pixelChip) {
  EncoderInputs inputs;
  inputs.model = model;
  inputs.lampCount = lampCount;
  inputs.colourOrder = colourOrderAt(colourOrderIndex);
  inputs.pixelChip = pixelChip;
  return inputs;
}

}  // namespace hl
