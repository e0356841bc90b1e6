#pragma once
// The app store's in-app review flow. A desktop build has no store: the request is written to the
// log and completes at once, so a caller never waits on it.
#include <functional>

namespace eng {

class StoreReview {
 public:
  virtual ~StoreReview() = default;
  // Asks the store for a review flow; DONE runs with whether the request succeeded.
  virtual void RequestReviewFlow(std::function<void(bool ok)> done) = 0;
  virtual void LaunchReviewFlow() = 0;
};

class DesktopStoreReview : public StoreReview {
 public:
  void RequestReviewFlow(std::function<void(bool ok)> done) override;
  void LaunchReviewFlow() override;
};

}  // namespace eng
