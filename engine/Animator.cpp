/*
 * Keeps named parameters and turns the bound ones into one visual transform for a given moment.
 * Setters record values, and a trigger also stamps its start time; Evaluate then multiplies alpha
 * and scale and adds offset and rotation, so effects can overlap. The spin angle is carried from
 * one Evaluate call to the next, unlike the other effects, which follow from the time passed in.
 */
#include "engine/Animator.h"

#include "engine/Time.h"

#include <cmath>

namespace Engine {

void Animator::SetBool(const std::string& name, bool value) {
    bools[name] = value;
}

bool Animator::GetBool(const std::string& name) const {
    // Uses find rather than the index operator, so reading an unknown name yields false without
    // creating an entry.
    auto it = bools.find(name);
    return it != bools.end() && it->second;
}

void Animator::SetFloat(const std::string& name, float value) {
    floats[name] = value;
}

float Animator::GetFloat(const std::string& name) const {
    auto it = floats.find(name);
    return it == floats.end() ? 0 : it->second;
}

void Animator::SetTrigger(const std::string& name) {
    triggers[name] = true;
    triggerStarts[name] = Time::Now();
}

void Animator::ResetTrigger(const std::string& name) {
    // The start time stays, so an effect already running plays to its end.
    triggers[name] = false;
}

bool Animator::IsTriggerSet(const std::string& name) const {
    auto it = triggers.find(name);
    return it != triggers.end() && it->second;
}

void Animator::BindTrigger(const std::string& name, Effect effect, float seconds) {
    triggerBindings[name] = {effect, seconds};
}

void Animator::BindBool(const std::string& name, Effect effect, float period) {
    boolBindings[name] = {effect, period};
}

void Animator::BindSpinSpeed(const std::string& name) {
    spinParameter = name;
}

Animator::Visual Animator::Evaluate(double now) const {
    Visual v;
    constexpr double Pi = 3.14159265358979;
    for (const auto& [name, binding] : triggerBindings) {
        auto start = triggerStarts.find(name);
        if (start == triggerStarts.end()) continue;
        // Progress from 0 to 1; the floor of 0.01 seconds keeps the divisor above zero.
        double t = (now - start->second) / std::max(0.01f, binding.seconds);
        if (t < 0 || t > 1) continue;
        switch (binding.effect) {
        case Effect::Fade:
            v.alpha *= float(t);
            break;
        case Effect::Pop:
            // Scale starts at 0.6, is about 1.03 halfway and ends at 1.
            v.scale *= float(0.6 + 0.4 * std::sin(t * Pi / 2) + 0.15 * std::sin(t * Pi));
            break;
        case Effect::Slide:
            // Starts at -120 and slows towards 0; halfway it is at -30.
            v.offset.y += float((1 - t) * (1 - t) * -120);
            break;
        case Effect::Pulse:
            v.scale *= float(1 + 0.1 * std::sin(t * Pi));
            break;
        case Effect::Spin:
            v.rotation += float(t * 360);
            break;
        }
    }
    for (const auto& [name, binding] : boolBindings) {
        if (!GetBool(name)) continue;
        // The phase comes from absolute time, so loops of equal period run in step whenever their
        // bools were set.
        double phase = std::fmod(now, double(binding.seconds)) / binding.seconds;
        switch (binding.effect) {
        case Effect::Pulse:
            v.scale *= float(1 + 0.06 * std::sin(phase * 2 * Pi));
            break;
        case Effect::Fade:
            // Swings between 0.2 and 1.
            v.alpha *= float(0.6 + 0.4 * std::sin(phase * 2 * Pi));
            break;
        case Effect::Spin:
            v.rotation += float(phase * 360);
            break;
        default:
            break;
        }
    }
    if (!spinParameter.empty()) {
        // The first call has no earlier time to measure from and only records now. After that, 90
        // degrees per second over half a second adds 45.
        if (lastEvaluated >= 0)
            spinAngle = std::fmod(spinAngle + GetFloat(spinParameter) * (now - lastEvaluated), 360.0);
        lastEvaluated = now;
        v.rotation += float(spinAngle);
    }
    return v;
}

} // namespace Engine
