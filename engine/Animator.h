#pragma once

#include "engine/Math.h"

#include <map>
#include <string>

namespace Engine {

// Named parameters and triggers, as the game's screens set them. Bound effects (fade, pulse, slide, spin) are
// purely visual: drawing reads them, game logic never does, and the headless backend only records calls.
class Animator {
public:
    enum class Effect { Fade, Pulse, Slide, Spin, Pop };

    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const;

    // A trigger starts a one-shot effect; a bool plays a looping effect while true; a float sets a spin speed
    // in degrees per second.
    void BindTrigger(const std::string& name, Effect effect, float seconds);
    void BindBool(const std::string& name, Effect effect, float period = 1);
    void BindSpinSpeed(const std::string& name);

    struct Visual {
        float alpha = 1;
        float scale = 1;
        float rotation = 0;
        Vec2 offset;
    };
    Visual Evaluate(double now) const;

private:
    struct Binding {
        Effect effect;
        float seconds;
    };

    std::map<std::string, bool> bools;
    std::map<std::string, float> floats;
    std::map<std::string, bool> triggers;
    std::map<std::string, Binding> triggerBindings;
    std::map<std::string, Binding> boolBindings;
    std::string spinParameter;
    std::map<std::string, double> triggerStarts;
    mutable double spinAngle = 0;
    mutable double lastEvaluated = -1;
};

} // namespace Engine
