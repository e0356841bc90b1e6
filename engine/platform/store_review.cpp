/*
 * Logs both review steps; a callback, if given, receives true before RequestReviewFlow returns.
 */
#include "engine/platform/store_review.h"

#include "engine/core/log.h"

namespace eng {

void DesktopStoreReview::RequestReviewFlow(std::function<void(bool ok)> done) {
  log::Info("Store review requested");
  if (done) done(true);
}

void DesktopStoreReview::LaunchReviewFlow() { log::Info("Store review flow shown"); }

}  // namespace eng
