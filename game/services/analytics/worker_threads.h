#pragma once
// Threads a local service runs its asynchronous tasks on, all joined when the service goes, so no
// task outlives what it works on.
#include <functional>
#include <thread>
#include <vector>

namespace game {

class WorkerThreads {
 public:
  // Called from the main thread only.
  void Run(std::function<void()> task) { threads_.emplace_back(std::move(task)); }

 private:
  std::vector<std::jthread> threads_;
};

}  // namespace game
