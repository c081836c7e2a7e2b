#pragma once

#include "core/simulation/fouls/model/FoulDecisionOverview.h"

#include <memory>
#include <optional>

namespace Core::Simulation {

class FoulEventBase;

// What the decision flow asks of the referee's decision panel. The match screen implements it; a match without
// a screen has none, and a scripted referee or the ignore decides instead.
class FoulDecisionPanel {
public:
    // A new situation: the previous record is dropped and the panel reset (it stays hidden).
    virtual void SetFoulEvent(std::shared_ptr<FoulEventBase> foulEvent) = 0;
    virtual void Show() = 0;
    virtual bool IsActive() const = 0;
    virtual void Ignore() = 0;
    // The current situation has been ignored or finished (the record below is set).
    virtual bool IsDecided() const = 0;
    virtual const std::optional<FoulDecisionOverview>& GetPlayerDecisionOverview() const = 0;
    virtual FoulEventBase* GetCurrentEvent() const = 0;

protected:
    ~FoulDecisionPanel() = default;
};

} // namespace Core::Simulation
