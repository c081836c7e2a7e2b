#pragma once

#include "core/simulation/MatchContext.h"
#include "core/simulation/teams/TeamStrategy.h"

#include <memory>
#include <span>

namespace Core::Audio {
class AudioController;
}

namespace Core::Simulation {

class Ball;
class Court;
class CourtCell;
class FoulEventBase;
class FoulEventProvider;
class InjuryProvider;
class GameEventProcessor;
class GameStatus;
class GameTime;
class Player;
class ScoringFlow;
class TeamsController;

// A plain team AI: the carrier dribbles towards the basket, passes or shoots by distance and the team's
// chances, his team-mates move up, and the defenders mark their men and sometimes tackle. It lines the team
// up for every restart as the full AI does, so a whole match can be played and watched with it.
class SimpleTeamStrategy : public TeamStrategy {
public:
    // Without the context's foul provider and injury provider the team raises no foul situation or injury.
    SimpleTeamStrategy(Team* team, const MatchContext& match);

    void GenerateStartLineUp(bool isGameStart) override;
    void GenerateScoreResumeLineUp() override;
    void GenerateOffensivePossession() override;
    void GenerateFreeThrowPossession() override;
    void MakePlayStep() override;
    StepKind GetStepKind() const override { return stepKind; }

private:
    int Mirror(int column) const;
    void Place(Player* player, int column, int row);
    void LineUpPlayersInRow(std::span<Player* const> players, int column);
    void GenerateScoreResumePlayerLineUp();
    Team* Opponent() const;
    CourtCell* AttackedBasket() const;
    CourtCell* DefendedBasket() const;

    void CarrierStep(Player* carrier);
    void SupportStep(Player* player, int index);
    void DefendStep(Player* player, int index);
    void Shoot(Player* carrier, bool freeThrow);
    bool Pass(Player* carrier, bool forwardOnly);
    bool Tackle(Player* defender);
    // A foul situation from the generator, queued when it gives one.
    bool Foul(std::shared_ptr<FoulEventBase> foul);
    bool TryDefensiveFoul(Player* defender);
    bool TryInjury(Player* player);
    // One step towards (x, y), or a free neighbour around it; false when boxed in.
    bool MoveTowards(Player* player, int x, int y);
    Player* PickReboundPlayer() const;

    MatchContext match;
    Court* court;
    Ball* ball;
    GameEventProcessor* eventProcessor;
    GameStatus* gameStatus;
    GameTime* gameTime;
    TeamsController* teamsController;
    ScoringFlow* simulationController;
    Audio::AudioController* audioController;
    FoulEventProvider* foulEventProvider;
    InjuryProvider* injuryProvider;
    StepKind stepKind = StepKind::Other;
};

} // namespace Core::Simulation
