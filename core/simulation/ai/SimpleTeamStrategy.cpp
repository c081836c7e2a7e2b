/*
 * Plays a whole team from one object: it places the players for each kind of restart and then
 * decides every player's action step by step. The line-up methods leave a step kind behind, which
 * the next MakePlayStep consumes to choose between a free throw, a restart pass and ordinary play.
 * With possession the team-mates act first and the carrier last; without it each player defends in
 * list order. Choices are random draws, many weighted by the team's percentages, and shots,
 * passes, tackles, fouls and moves are handed to the event processor. Shots, passes and tackles
 * take possession from the carrier before their event is queued.
 */
#include "core/simulation/ai/SimpleTeamStrategy.h"

#include "core/simulation/GameEventProcessor.h"
#include "core/simulation/GameUtil.h"
#include "core/simulation/MovePlayerEvent.h"
#include "core/simulation/PassEvent.h"
#include "core/simulation/ShotEvent.h"
#include "core/simulation/TackleEvent.h"
#include "core/simulation/court/Court.h"
#include "core/simulation/fouls/FoulEventBase.h"
#include "core/simulation/fouls/FoulEventProvider.h"
#include "core/simulation/fouls/InjuryProvider.h"
#include "core/simulation/teams/Player.h"
#include "core/simulation/teams/Team.h"
#include "core/simulation/teams/TeamsController.h"
#include "core/util/Percent.h"
#include "engine/PoolAllocator.h"
#include "engine/Random.h"

#include <algorithm>
#include <array>

namespace Core::Simulation {

namespace {
// Whom each player marks, by index in the opponents' list.
constexpr std::array<int, 5> MarkedOpponent = {3, 1, 4, 0, 2};
// Where team-mates of the carrier wait for the ball, for a team attacking to the right.
constexpr std::array<std::array<int, 2>, 5> SupportSpots = {{{19, 4}, {18, 10}, {19, 15}, {23, 6}, {23, 13}}};
// Distances to the attacked basket. The ranges are nested, not separate bands: a carrier at
// distance 3 is within all of the first three.
constexpr double ShortRange = 4;
constexpr double MidRange = 10;
constexpr double LongRange = 12;
constexpr double ReboundRange = 8;

bool Chance(int percent) {
    return Percent::TakeChance(percent);
}
} // namespace

// Building the strategy already changes the match: it assigns the roles and puts the players on
// their cells for the opening, so the court and the team's player list must be ready beforehand.
SimpleTeamStrategy::SimpleTeamStrategy(Team* team, const MatchContext& match)
    : TeamStrategy(team), match(match), court(match.Court), ball(match.Ball), eventProcessor(match.Processor),
      gameStatus(match.Status), gameTime(match.Time), teamsController(match.Teams), simulationController(match.Scoring),
      audioController(match.Audio), foulEventProvider(match.Fouls), injuryProvider(match.Injuries) {
    for (Player* player : GetDefenders())
        player->Role = PlayerRole::Defender;
    for (Player* player : GetForwards())
        player->Role = PlayerRole::Forward;
    GenerateStartLineUp(true);
}

// GetIceRinkRow is given a column here and its result is used as a column. The line-ups state
// their columns once and get the team's own side from this call.
int SimpleTeamStrategy::Mirror(int column) const {
    return court->GetIceRinkRow(column, *myTeam);
}

void SimpleTeamStrategy::Place(Player* player, int column, int row) {
    court->GetCell(column, row)->SetPlayer(player);
}

Team* SimpleTeamStrategy::Opponent() const {
    return teamsController->GetOpponentTeam(myTeam);
}

CourtCell* SimpleTeamStrategy::AttackedBasket() const {
    return court->Info().GetShotTargetPosition(*Opponent());
}

CourtCell* SimpleTeamStrategy::DefendedBasket() const {
    return court->Info().GetShotTargetPosition(*myTeam);
}

// The number of players selects the set of rows: two stand on rows 5 and 14, three on 5, 10 and
// 14. An empty group or one of more than three is left unplaced.
void SimpleTeamStrategy::LineUpPlayersInRow(std::span<Player* const> players, int column) {
    static const std::vector<std::vector<int>> rows = {{10}, {5, 14}, {5, 10, 14}};
    if (players.empty() || players.size() > rows.size()) return;
    for (std::size_t i = 0; i < players.size(); ++i)
        Place(players[i], column, rows[players.size() - 1][i]);
}

void SimpleTeamStrategy::GenerateStartLineUp(bool isGameStart) {
    stepKind = StepKind::Start;
    LineUpPlayersInRow(GetDefenders(), Mirror(5));
    LineUpPlayersInRow(GetForwards(), Mirror(14));
    if (!isGameStart) {
        GenerateScoreResumePlayerLineUp();
        return;
    }
    // At the opening the carrier takes cell (14, 10). The team without a carrier sends its last
    // player to the column beside it, 13 or 15 depending on its placement, so the two face each
    // other.
    if (Player* carrier = myTeam->GetPlayerWithBall())
        Place(carrier, 14, 10);
    else if (!myTeam->Players.empty())
        Place(myTeam->Players.back(), myTeam->Placement == TeamPlacement::Left ? 13 : 15, 10);
}

// Half of the time the whole team lines up again; otherwise only the player who brings the ball in
// is placed and the others keep their positions. The step kind is set last because
// GenerateStartLineUp sets it to Start.
void SimpleTeamStrategy::GenerateScoreResumeLineUp() {
    if (Chance(50))
        GenerateStartLineUp(false);
    else
        GenerateScoreResumePlayerLineUp();
    stepKind = StepKind::Resume;
}

// Does nothing for a team without possession. Otherwise the first player in the list becomes the
// carrier, whoever held the ball before, and starts from row 8 or 12 with equal chance.
void SimpleTeamStrategy::GenerateScoreResumePlayerLineUp() {
    if (!myTeam->HasPossession() || myTeam->Players.empty()) return;
    Player* inbound = myTeam->Players.front();
    myTeam->SetPossession(true, inbound);
    Place(inbound, Mirror(0), Engine::Random::Range(0, 2) == 0 ? 8 : 12);
}

void SimpleTeamStrategy::GenerateOffensivePossession() {
    stepKind = StepKind::Resume;
    bool hasBall = myTeam->HasPossession();
    bool left = myTeam->Placement == TeamPlacement::Left;
    // Both areas are named as a team placed Left sees them. When that team has the ball, `hasBall
    // == left` holds for both teams (true and true, false and false), so all players go to columns
    // 15 to 25; when the other team has it, the comparison fails for both and they share columns 5
    // to 14.
    CourtRect own(5, 14, 5, 15);
    CourtRect attacked(15, 25, 5, 15);
    for (Player* player : myTeam->Players)
        court->GetAnyFreeCellInRect(hasBall == left ? attacked : own)->SetPlayer(player);
    if (hasBall && !myTeam->Players.empty()) {
        // The carrier is drawn after everyone has been placed and is then put on row 0, outside
        // the rows 5 to 15 used for the others.
        Player* carrier = myTeam->Players[Engine::Random::Range(0, int(myTeam->Players.size()))];
        myTeam->SetPossession(true, carrier);
        Place(carrier, left ? 20 : 10, 0);
    }
}

void SimpleTeamStrategy::GenerateFreeThrowPossession() {
    stepKind = StepKind::FreeThrow;
    if (myTeam->Players.size() < 5) return;
    bool shooting = myTeam->HasPossession();
    TeamPlacement side = myTeam->Placement;
    // The shooting team takes its columns from the opponents' side, so both teams line up at the
    // same end. Their columns interleave: 4 and 6 for the defending team, 5 and 7 for the shooting
    // team, on rows 7 and 13.
    if (shooting) side = side == TeamPlacement::Left ? TeamPlacement::Right : TeamPlacement::Left;
    auto r = [this, side](int column) { return court->GetIceRinkRow(column, side); };
    const auto& p = myTeam->Players;
    int near = shooting ? 5 : 4;
    int far = shooting ? 7 : 6;
    Place(p[0], r(near), 13);
    Place(p[1], r(far), 13);
    Place(p[2], r(near), 7);
    Place(p[3], r(far), 7);
    // The last of the five takes the shot, from the free throw position at the end his team
    // attacks. His counterpart waits further out, at column 10.
    if (shooting) {
        myTeam->SetPossession(true, p[4]);
        const CourtInfo& info = court->Info();
        (myTeam->Placement == TeamPlacement::Left ? info.RightFreeThrowPosition : info.LeftFreeThrowPosition)
            ->SetPlayer(p[4]);
    } else {
        Place(p[4], r(10), 10);
    }
}

void SimpleTeamStrategy::MakePlayStep() {
    // The kind is read and reset at once, so a line-up influences only the first step after it.
    // Later steps run as ordinary play until another line-up method sets the kind again.
    StepKind kind = stepKind;
    stepKind = StepKind::Other;
    Player* carrier = myTeam->GetPlayerWithBall();
    // During a free throw nobody but the carrier acts; a team without a carrier lets the step
    // pass.
    if (kind == StepKind::FreeThrow) {
        if (carrier) Shoot(carrier, true);
        return;
    }
    if (myTeam->HasPossession()) {
        for (std::size_t i = 0; i < myTeam->Players.size(); ++i)
            if (myTeam->Players[i] != carrier) SupportStep(myTeam->Players[i], int(i));
        // There may be possession without a carrier; the team-mates have moved by then, and there
        // is nothing more to decide.
        if (!carrier) return;
        // A restart begins with a pass, as an inbound or a tip-off does.
        if ((kind == StepKind::Start || kind == StepKind::Resume) && (Pass(carrier, true) || Pass(carrier, false)))
            return;
        // Also reached on a restart when neither kind of pass found a receiver.
        CarrierStep(carrier);
        return;
    }
    for (std::size_t i = 0; i < myTeam->Players.size(); ++i)
        DefendStep(myTeam->Players[i], int(i));
}

// Options are tried in order of preference and the first that succeeds ends the step: shot,
// forward pass, foul, move towards the basket, pass to anyone.
void SimpleTeamStrategy::CarrierStep(Player* carrier) {
    if (!carrier->Cell) return;
    const TeamInfo& info = myTeam->Info;
    double distance = carrier->Cell->GetDistance(*AttackedBasket());
    ShotKind zone = GameUtil::GetShotKind(*carrier);
    // Each range makes its own draw, so a carrier near the basket who declines the short shot may
    // still take the mid-range one. The added 20 and 15 are percentage points: a mid-range value
    // of 30 gives a 50 percent chance.
    if (distance <= ShortRange && info.ShotRangeShotAttemptSuccess.TakeChance()) return Shoot(carrier, false);
    if (distance <= MidRange && Chance(info.MidRangeShotAttemptSuccess.Value() + 20)) return Shoot(carrier, false);
    if (distance <= LongRange && zone == ShotKind::ThreePoints &&
        Chance(info.ThreePointsShotAttemptSuccess.Value() + 15))
        return Shoot(carrier, false);
    if (Chance(85) && Pass(carrier, true)) return;
    if (foulEventProvider) {
        for (Player* defender : Opponent()->Players)
            if (defender->Cell && defender->Cell->GetDistance(*carrier->Cell) < 1.5 &&
                Foul(foulEventProvider->GenerateOffensiveFoul(defender, carrier)))
                return;
        // Reached only if no close defender drew an offensive foul; when the provider returns no
        // event, Foul gives false and the carrier plays on.
        if (Foul(foulEventProvider->GenerateTravellingEvent(carrier))) return;
    }
    CourtCell* basket = AttackedBasket();
    if (MoveTowards(carrier, basket->X, basket->Y)) return;
    Pass(carrier, false);
}

// The outcome is settled before the ball leaves: both the score and the rebounder are drawn here
// and travel with the event. A three-point shot uses its own percentage whatever the distance;
// other shots are split at ShortRange. A carrier without a cell counts as distance 0.
void SimpleTeamStrategy::Shoot(Player* carrier, bool freeThrow) {
    const TeamInfo& info = myTeam->Info;
    ShotKind kind = freeThrow ? ShotKind::FreeThrow : GameUtil::GetShotKind(*carrier);
    double distance = carrier->Cell ? carrier->Cell->GetDistance(*AttackedBasket()) : 0;
    const Percent& chance = freeThrow                       ? info.FreeThrowSuccess
                            : kind == ShotKind::ThreePoints ? info.ThreePointsShotSuccess
                            : distance <= ShortRange        ? info.ShortRangeShotSuccess
                                                            : info.MidRangeShotSuccess;
    bool scored = chance.TakeChance();
    // After a free throw the rebound goes to the opponents' third player, who lines up at their
    // nearer column; with fewer than three opponents it is drawn as for any other shot.
    Player* rebound = freeThrow && Opponent()->Players.size() > 2 ? Opponent()->Players[2] : PickReboundPlayer();
    carrier->SetHasPossession(false);
    eventProcessor->ProcessEvent(Engine::MakePooled<ShotEvent>(carrier, kind, rebound, scored, match));
}

// Returns false, with possession untouched, when nobody qualifies, so the caller can try something
// else. A forward pass must gain more than 2: from distance 12, a team-mate at 9.5 qualifies and
// one at 10 does not.
bool SimpleTeamStrategy::Pass(Player* carrier, bool forwardOnly) {
    if (!carrier->Cell) return false;
    CourtCell* basket = AttackedBasket();
    double own = carrier->Cell->GetDistance(*basket);
    std::vector<Player*> candidates;
    for (Player* mate : myTeam->Players)
        if (mate != carrier && mate->Cell && (!forwardOnly || mate->Cell->GetDistance(*basket) + 2 < own))
            candidates.push_back(mate);
    if (candidates.empty()) return false;
    // Forward passes look for the man nearest the basket, with a little doubt between the best two.
    if (forwardOnly) {
        std::stable_sort(candidates.begin(), candidates.end(), [basket](const Player* a, const Player* b) {
            return a->Cell->GetDistance(*basket) < b->Cell->GetDistance(*basket);
        });
        candidates.resize(std::min<std::size_t>(2, candidates.size()));
    }
    // The upper bound of Range is exclusive, so each candidate left in the list has the same
    // chance.
    Player* target = candidates[Engine::Random::Range(0, int(candidates.size()))];
    carrier->SetHasPossession(false);
    eventProcessor->ProcessEvent(Engine::MakePooled<PassEvent>(carrier, target, 0.0f, match));
    return true;
}

void SimpleTeamStrategy::SupportStep(Player* player, int index) {
    // A new injury uses up the step, and one step in ten the player simply stands still.
    if (!player->Cell || TryInjury(player) || !Chance(90)) return;
    const auto& spot = SupportSpots[std::size_t(index) % SupportSpots.size()];
    // The offsets run from -2 to 2, so the player drifts around his spot instead of stopping on
    // it. The row is kept off the outermost rows. The point is only a direction for MoveTowards,
    // so it may be an occupied cell.
    int x = Mirror(spot[0]) + Engine::Random::Range(-2, 3);
    int y = std::clamp(spot[1] + Engine::Random::Range(-2, 3), 1, Court::Height - 2);
    MoveTowards(player, x, y);
}

// A foul is tried before a tackle, and only a player who did neither goes on to mark his man.
void SimpleTeamStrategy::DefendStep(Player* player, int index) {
    if (!player->Cell || TryInjury(player)) return;
    if (TryDefensiveFoul(player) || Tackle(player)) return;
    const auto& opponents = Opponent()->Players;
    if (opponents.empty() || !Chance(75)) return;
    // The inner remainder keeps the table index in range, the outer one the opponent index.
    // Against three opponents, the entry 3 becomes 3 % 3 = 0, so two players may mark the same
    // man.
    Player* marked =
        opponents[std::size_t(MarkedOpponent[std::size_t(index) % MarkedOpponent.size()]) % opponents.size()];
    if (!marked->Cell) return;
    // Stand between the man and the basket being defended.
    int towardsBasket = DefendedBasket()->X > marked->Cell->X ? 1 : -1;
    MoveTowards(player, marked->Cell->X + towardsBasket, marked->Cell->Y);
}

bool SimpleTeamStrategy::Tackle(Player* defender) {
    Player* carrier = Opponent()->GetPlayerWithBall();
    if (!carrier || !carrier->Cell || defender->Cell->GetDistance(*carrier->Cell) > 1.5) return false;
    const TeamInfo& info = myTeam->Info;
    // The percentage is cut to a third with integer division: a value of 50 gives 16 percent for
    // each attempt. A failed attempt changes nothing, and the defender still gets to mark his man.
    int success =
        defender->Role == PlayerRole::Forward ? info.ForwardTackleSuccess.Value() : info.DefenderTackleSuccess.Value();
    if (!Chance(success / 3)) return false;
    carrier->SetHasPossession(false);
    eventProcessor->ProcessEvent(Engine::MakePooled<TackleEvent>(carrier, defender, match));
    return true;
}

// Accepts the provider's result directly: a null event means that no foul happened and gives
// false, which lets callers chain their attempts.
bool SimpleTeamStrategy::Foul(std::shared_ptr<FoulEventBase> foul) {
    if (!foul) return false;
    eventProcessor->ProcessEvent(std::move(foul));
    return true;
}

// A shooting foul needs the carrier closer than 1.5 and the defender within 10 of his own basket.
// After that, the first uninjured opponent within 2, in list order, decides the result even if no
// personal foul comes of it, so a technical foul is asked for only when no such opponent is near.
bool SimpleTeamStrategy::TryDefensiveFoul(Player* defender) {
    if (!foulEventProvider) return false;
    Player* carrier = Opponent()->GetPlayerWithBall();
    if (carrier && carrier->Cell && defender->Cell->GetDistance(*carrier->Cell) < 1.5 &&
        defender->Cell->GetDistance(*DefendedBasket()) < 10 &&
        Foul(foulEventProvider->GenerateShootingFoul(defender, carrier)))
        return true;
    for (Player* opponent : Opponent()->Players)
        if (!opponent->IsInjured() && opponent->Cell && defender->Cell->GetDistance(*opponent->Cell) <= 2)
            return Foul(foulEventProvider->GeneratePersonalDefensiveFoul(defender, opponent));
    return Foul(foulEventProvider->GenerateTechnicalFoul(defender));
}

// A player who is already injured gives false and goes on with his step; only a new injury ends
// it.
bool SimpleTeamStrategy::TryInjury(Player* player) {
    if (!injuryProvider || player->IsInjured()) return false;
    InjuryKind injury = injuryProvider->ProvideInjury(player);
    if (injury == InjuryKind::None) return false;
    player->Injury = injury;
    return true;
}

// Takes the free neighbouring cell nearest to the point, and only if it is strictly nearer than
// the current cell. A player who has arrived or is blocked gets false instead of stepping sideways
// or back.
bool SimpleTeamStrategy::MoveTowards(Player* player, int x, int y) {
    if (!player->Cell) return false;
    double best = player->Cell->GetDistance(x, y);
    CourtCell* target = nullptr;
    for (CourtCell* cell : court->GetNeighbourCells(*player->Cell))
        if (!cell->HasPlayer() && !cell->Busy && cell->GetDistance(x, y) < best) {
            best = cell->GetDistance(x, y);
            target = cell;
        }
    if (!target) return false;
    eventProcessor->ProcessEvent(Engine::MakePooled<MovePlayerEvent>(player, target, match));
    return true;
}

// Needs at least one player on a cell. The final draw is uniform, so listing the opponents first
// gives them no extra weight near the basket; it matters only in the fallback, where the stable
// sort keeps them ahead at equal distance when the list is cut to three.
Player* SimpleTeamStrategy::PickReboundPlayer() const {
    CourtCell* basket = AttackedBasket();
    std::vector<Player*> near;
    std::vector<Player*> all;
    // Defenders stand between the shooters and the basket, so they come first.
    for (Team* team : {Opponent(), myTeam})
        for (Player* player : team->Players) {
            if (!player->Cell) continue;
            all.push_back(player);
            if (player->Cell->GetDistance(*basket) <= ReboundRange) near.push_back(player);
        }
    if (near.empty()) {
        // Nobody under the basket: one of the three nearest runs for the ball.
        std::stable_sort(all.begin(), all.end(), [basket](const Player* a, const Player* b) {
            return a->Cell->GetDistance(*basket) < b->Cell->GetDistance(*basket);
        });
        all.resize(std::min<std::size_t>(3, all.size()));
        near = all;
    }
    return near[Engine::Random::Range(0, int(near.size()))];
}

} // namespace Core::Simulation
