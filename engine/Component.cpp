/*
 * Forwards a component's requests to the runtime that registered it and to that runtime's
 * scheduler, where tasks are filed under the component as owner. Destroy stops the tasks at once
 * and leaves the removal to the runtime; without a runtime the calls start nothing and find
 * nothing.
 */
#include "engine/Component.h"

#include "engine/Node.h"
#include "engine/Runtime.h"
#include "engine/Scheduler.h"

namespace Engine {

Component::~Component() {
    if (!runtime) return;
    // A component can be deleted without Destroy, so its tasks are stopped here as well.
    runtime->GetScheduler().StopOwnedBy(this);
    runtime->Unregister(this);
}

Scene* Component::GetScene() const {
    return runtime ? runtime->GetScene() : nullptr;
}

TaskHandle Component::Start(Task task) {
    if (destroyed || !runtime) return {};
    return runtime->GetScheduler().Start(std::move(task), this);
}

void Component::Stop(TaskHandle handle) {
    if (runtime) runtime->GetScheduler().Stop(handle);
}

bool Component::IsRunning(TaskHandle handle) const {
    return runtime && runtime->GetScheduler().IsRunning(handle);
}

void Component::StopAllTasks() {
    if (runtime) runtime->GetScheduler().StopOwnedBy(this);
}

void Component::MarkPersistent() {
    if (persistent) return;
    if (runtime) runtime->MakePersistent(this);
}

void Component::Destroy() {
    if (destroyed) return;
    // Set before anything else, so a Start from here on returns an empty handle and a second
    // Destroy queues nothing.
    destroyed = true;
    if (!runtime) return;
    runtime->GetScheduler().StopOwnedBy(this);
    runtime->DeferDestroy(this);
}

void Component::SetFrameDue(bool due) {
    if (frameDue == due) return;
    frameDue = due;
    if (runtime) runtime->FrameDueChanged(this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled && !destroyed && node && node->IsActiveInHierarchy();
}

} // namespace Engine
