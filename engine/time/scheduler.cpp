#include "engine/time/scheduler.h"

#include "engine/core/component.h"

namespace eng {
// Placeholder until the coroutine scheduler lands.
Scheduler::Scheduler(Engine& engine) : engine_(engine) {}
Scheduler::~Scheduler() = default;
void Scheduler::Update(const Time&) {}
void Scheduler::CancelOwner(const Component*) {}
void Scheduler::StopCoroutinesOf(const Component*) {}
}  // namespace eng
