/*
 * Builds windowless projects and their encoder inputs for a controller model.
 * prepareHeadlessProject resets the project and its default times, then hands over to
 * applyHeadlessModel for zone 0. That copies the model profile's family, memory and block size
 * onto the project before sizing its frame capacity.
 */
#include "formats/headless_project.h"

#include "model/controller_profiles.h"

namespace hl {

void prepareHeadlessProject(Project& project, int model, int lampCount) {
  project.resetProject();
  project.initDefaultTimes();
  applyHeadlessModel(project, model, lampCount, 0);
}

void applyHeadlessModel(Project& project, int model, int lampCount, int zone) {
  const ControllerProfile& profile = controllerProfile(model);
  project.familyMode = profile.familyMode;
  project.memoryBytes = profile.memoryBytes;
  project.blockSize = profile.blockSize;
  // Called only after the profile's family, memory and block size are on the project.
  project.applyFrameCapacity(lampCount, zone);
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
