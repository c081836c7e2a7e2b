#pragma once

namespace Core::Simulation {

// The end-of-match review as the end-of-match sequence opens it; the match screen implements it. Its continue
// control leads back to MatchEnd::ContinueFromReview.
class GameEndReview {
public:
    virtual void Show() = 0;

protected:
    ~GameEndReview() = default;
};

} // namespace Core::Simulation
