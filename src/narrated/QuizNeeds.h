#pragma once
// What the quiz scenes of every kind declare alike.
#include <string>

#include "runtime/ScreenNeeds.h"

namespace narrated {

// The right and wrong clips, placed in the scene.
void declareFeedbackIn(const std::string& scene, rt::ScreenNeeds& needs);
// Moves every element of `from` into `needs`, standing on the scene's span.
void declareIn(const std::string& scene, rt::ScreenNeeds from, rt::ScreenNeeds& needs);

}  // namespace narrated
