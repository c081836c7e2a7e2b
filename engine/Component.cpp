#include "engine/Component.h"

#include "engine/Node.h"
#include "engine/Runtime.h"

namespace Engine {

Component::~Component() {
    Scheduler::Instance().StopOwnedBy(this);
    if (Runtime::Exists()) Runtime::Get().Unregister(this);
}

Scene* Component::GetScene() const {
    return Runtime::Exists() ? Runtime::Get().GetScene() : nullptr;
}

TaskHandle Component::Start(Task task) {
    if (destroyed) return {};
    return Scheduler::Instance().Start(std::move(task), this);
}

void Component::Stop(TaskHandle handle) {
    Scheduler::Instance().Stop(handle);
}

bool Component::IsRunning(TaskHandle handle) const {
    return Scheduler::Instance().IsRunning(handle);
}

void Component::StopAllTasks() {
    Scheduler::Instance().StopOwnedBy(this);
}

void Component::MarkPersistent() {
    if (persistent) return;
    if (Runtime::Exists()) Runtime::Get().MakePersistent(this);
}

void Component::Destroy() {
    if (destroyed) return;
    destroyed = true;
    Scheduler::Instance().StopOwnedBy(this);
    if (Runtime::Exists()) Runtime::Get().DeferDestroy(this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled && !destroyed && node && node->IsActiveInHierarchy();
}

} // namespace Engine
