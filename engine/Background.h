#pragma once

namespace Engine {

class Runtime;

// A component that also derives from this hears when the app goes to the background (a browser's tab hidden): the
// match pauses, the career is saved, before the page may be frozen or closed.
class BackgroundListener {
public:
    virtual ~BackgroundListener() = default;
    virtual void OnBackground() = 0;
};

// Tells every such component of the running scenes, persistent ones first, each in creation order; a listener's
// exception is logged and the others still hear it.
void NotifyBackground(Runtime& runtime);

} // namespace Engine
