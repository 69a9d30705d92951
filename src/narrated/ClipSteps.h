#pragma once
// The few clip steps every narrated and scene screen takes on its named clips: play from a frame,
// park at a frame. A missing element, or one that is no clip, gets one line in the debug log and
// the step is skipped, so the handler's other steps still run.
#include <string_view>

#include "runtime/Clip.h"

namespace narrated {

// The clip placed on the screen under that name, or null with a line in the debug log.
rt::ClipPtr clipNamed(rt::Clip& screen, std::string_view name);
void playClip(rt::Clip& screen, std::string_view name, int frame);
void parkClip(rt::Clip& screen, std::string_view name, int frame);
// Stops every sound of the program: tunes, timeline sounds and the sounds inside clips.
void stopAllSounds(rt::Clip& screen);

}  // namespace narrated
