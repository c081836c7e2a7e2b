#pragma once

namespace Core::Simulation {

// The end-of-match review as the driver opens it; the match screen implements it. Its continue control leads
// back to the driver's ContinueFromReview.
class GameEndReview {
public:
    virtual void Show() = 0;

protected:
    ~GameEndReview() = default;
};

} // namespace Core::Simulation
