/*
 * Places needs gathered elsewhere in one scene: each element's span is replaced whole, and only
 * elements are carried over, not labels, sounds or the minimum frame count.
 */
#include "narrated/QuizNeeds.h"

#include "boards/FeedbackClips.h"

namespace narrated {

void declareIn(const std::string& scene, rt::ScreenNeeds from, rt::ScreenNeeds& needs) {
    for (rt::ElementNeed& e : from.elements) {
        e.span = {.scene = scene};
        needs.element(std::move(e));
    }
}

void declareFeedbackIn(const std::string& scene, rt::ScreenNeeds& needs) {
    rt::ScreenNeeds feedback;
    boards::FeedbackClips::declare(feedback);
    declareIn(scene, std::move(feedback), needs);
}

}  // namespace narrated
