#pragma once
// Where work that finishes off the main thread (a scene read in the background, a service's
// answer) is taken in by the frame. Without a journal, work is taken in on the first frame that
// finds it finished, which depends on how busy the machine is. A recorded run's journal notes
// that frame; a played-back run's journal takes the work in on the frame noted, waiting for it
// there if it has not finished yet, so the game sees it at the same moment.
#include <functional>
#include <string_view>

namespace eng {

class CompletionJournal {
 public:
  virtual ~CompletionJournal() = default;
  // Whether the work named WHAT is taken in on this frame. READY says whether it has finished;
  // WAIT blocks until it has and says whether it did (false: it never will).
  virtual bool Take(std::string_view what, bool ready, const std::function<bool()>& wait) = 0;
};

}  // namespace eng
