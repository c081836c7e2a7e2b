/*
 * Picks the ball carrier's action for one step by trying a fixed list in order until one succeeds.
 * Each attempt tests the position, draws its chances and, if it goes ahead, queues an event or a
 * move. Shots and passes clear the carrier's possession as they are queued, so a further step on
 * him does nothing. The methods share the player's StepsWithBall and IdleTime counters, which
 * MakePlayStep updates around the decision. Because chances are drawn along the way, reordering
 * the list changes both the priorities and the sequence of draws.
 */
#include "core/simulation/ai/AttackStrategy.h"

#include "core/simulation/GameTime.h"
#include "core/simulation/GameUtil.h"
#include "core/simulation/PassEvent.h"
#include "core/simulation/ShotEvent.h"
#include "core/simulation/court/Court.h"
#include "core/simulation/fouls/BackCourtButtonController.h"
#include "core/simulation/fouls/FoulEventBase.h"
#include "core/simulation/fouls/FoulEventProvider.h"
#include "core/simulation/teams/Player.h"
#include "core/simulation/teams/Team.h"
#include "core/simulation/teams/TeamsController.h"
#include "core/util/Percent.h"
#include "core/util/Utils.h"
#include "engine/PoolAllocator.h"

#include <algorithm>
#include <cstdlib>

namespace Core::Simulation {

namespace {
constexpr int SettledSteps = 2;
constexpr int OpeningClosePassChance = 60;
constexpr double TooCloseDistance = 3;
constexpr double ThreePointsReach = 10;
constexpr int StraightThreeRowMin = 6;
constexpr int StraightThreeRowMax = 12;
constexpr int StraightThreeChance = 25;
constexpr int CornerColumns = 5;
constexpr int CornerThreeChance = 40;
constexpr double ReboundReach = 5;
constexpr double RectBoundsDistance = 10;
constexpr int ShortRange = 4;
constexpr int MidRange = 6;
constexpr int LongThreeRange = 11;
constexpr double FurtherPassShortLimit = 3;
constexpr double PassShortLimit = 5;
constexpr double MediumPassLimit = 10;
constexpr double AdjacentDistance = 2;
constexpr std::size_t NearestReceivers = 3;
constexpr std::size_t NearestOpponents = 2;
constexpr int OpeningSeconds = 30;

// The limit is inclusive: 0:30 still belongs to the opening, 0:31 does not.
bool IsPeriodOpening(const GameTime& gameTime) {
    return gameTime.Minutes == 0 && gameTime.Seconds <= OpeningSeconds;
}
} // namespace

AttackStrategy::AttackStrategy(Player* player, StepKind stepKind, CourtRect rect, const MatchContext& context)
    : PlayerStrategyBase(player, stepKind, rect, context) {}

void AttackStrategy::MakePlayStep() {
    if (!myPlayer->HasPossession()) return;
    // Counted before the decision: a carrier who starts at 0 has 1 during his first step, and
    // IsSettled, which needs 2, still bars him from most shots and passes.
    ++myPlayer->StepsWithBall;
    if (DoMakePlayStep()) {
        myPlayer->IdleTime = 0;
        return;
    }
    ++myPlayer->IdleTime;
    TryIdle();
}

bool AttackStrategy::TryIdle() {
    ++myPlayer->IdleTime;
    if (myPlayer->IdleTime > MaxIdleTime) TryIncorrectPass(true);
    return true;
}

bool AttackStrategy::IsSettled() const {
    return myPlayer->StepsWithBall >= SettledSteps;
}

// Returns true as soon as one attempt has succeeded; later entries are then not tried and draw
// nothing. Shots, passes and the deliberate mistake need a settled carrier, while fouls, moves and
// dribbles are open to him from his first step.
bool AttackStrategy::DoMakePlayStep() {
    if (stepKind == StepKind::Start || stepKind == StepKind::Resume) {
        // In 60 of 100 cases one of the nearest team-mates is tried first. If that draw or the
        // pass itself fails, the ball goes to a random team-mate without any success draw.
        if (!(Percent::TakeChance(OpeningClosePassChance) && TryPassToAnyCloseTeamMate())) TryPassToAnyTeamMate();
        return true;
    }
    bool settled = IsSettled();
    // A free throw is taken whatever the draws say, since TryShot treats it as certain, so the
    // rest of the list is not reached in such a step.
    if (stepKind == StepKind::FreeThrow && TryShot(true)) return true;
    if (IsTooCloseToBasket() && settled && TryShot(false)) return true;
    // The availability tests draw their chances before the settled test.
    if (IsStraightThreePointsShotAvailable() && settled && TryShot(true)) return true;
    if (IsThreePointsCornerShotAvailable() && settled && TryShot(true)) return true;
    if (settled && TryPassToAnyFurtherTeamMate(true)) return true;
    if (TryOffensiveFoul()) return true;
    if (TryTravelling()) return true;
    if (TryFreeMove()) return true;
    if (settled && TryShot(false)) return true;
    if (settled && TryPassToAnyFurtherTeamMate(false)) return true;
    if (settled && TryBackCourtPass()) return true;
    if (settled && TryPassToAnyCloseTeamMate()) return true;
    if (settled && TryPassToFreeTeamMate()) return true;
    if (TryDribble()) return true;
    if (settled && TryIncorrectPass(false)) return true;
    return TryMoveAwayFromCloseTeamMate(CellTest::Any);
}

double AttackStrategy::DistanceToTarget() const {
    return myPlayer->Cell->GetDistance(*GetShotTargetPosition());
}

// The step kind outranks the position: in a free throw step the player's cell does not matter.
ShotKind AttackStrategy::GetShotKind() const {
    return stepKind == StepKind::FreeThrow ? ShotKind::FreeThrow : GameUtil::GetShotKind(*myPlayer);
}

bool AttackStrategy::IsTooCloseToBasket() const {
    return DistanceToTarget() < TooCloseDistance;
}

bool AttackStrategy::IsStraightThreePointsShotAvailable() const {
    int y = myPlayer->Cell->Y;
    // The chance comes after the row, kind, distance and freedom tests, so it is drawn only when
    // all of them pass.
    return y >= StraightThreeRowMin && y <= StraightThreeRowMax && GetShotKind() == ShotKind::ThreePoints &&
           DistanceToTarget() < ThreePointsReach && IsFree(*myPlayer) && Percent::TakeChance(StraightThreeChance) &&
           IsReboundPossible();
}

bool AttackStrategy::IsThreePointsCornerShotAvailable() const {
    // The corner columns next to either baseline, as wide on both sides.
    int x = std::min(myPlayer->Cell->X, Court::Width - 1 - myPlayer->Cell->X);
    // The smaller distance to either edge is compared, so column 2 and its mirror column both give
    // 2. Values from 0 to 5 count as the corner.
    return DistanceToTarget() < ThreePointsReach && x <= CornerColumns && GetShotKind() == ShotKind::ThreePoints &&
           Percent::TakeChance(CornerThreeChance) && IsReboundPossible();
}

// True if an uninjured player of either team stands closer than 5 to the target. The shooter
// himself counts too.
bool AttackStrategy::IsReboundPossible() const {
    const CourtCell* target = GetShotTargetPosition();
    for (const Team* team : context.Teams->GetTeams())
        for (const Player* player : team->Players)
            if (player->Injury == InjuryKind::None && player->Cell && player->Cell->GetDistance(*target) < ReboundReach)
                return true;
    return false;
}

// Unlike IsReboundPossible this sets no distance limit and does not look at injuries. The strict
// comparison keeps the first of equals, and the own team is walked first, so at equal distance the
// attacker gets the rebound. The result is null if nobody has a cell.
Player* AttackStrategy::GetReboundPlayer() const {
    const CourtCell* target = GetShotTargetPosition();
    Player* nearest = nullptr;
    double nearestDistance = 0;
    for (const Team* team : {OwnTeam(), OpponentTeam()})
        for (Player* player : team->Players) {
            if (!player->Cell) continue;
            double distance = player->Cell->GetDistance(*target);
            if (!nearest || distance < nearestDistance) {
                nearest = player;
                nearestDistance = distance;
            }
        }
    return nearest;
}

bool AttackStrategy::CanGenerateScoreEvent() const {
    // No basket in the first seconds of a period, but one up to the buzzer (a shot in the air then still
    // counts), and a free throw whatever the clock says.
    if (context.Time && stepKind != StepKind::FreeThrow && IsPeriodOpening(*context.Time)) return false;
    // A foul still waiting in the queue or a hard injured player of either team rules out a
    // basket. The shot may still be taken, but then as a miss.
    if (GameUtil::IsFoulEventInQueue(*context.Processor)) return false;
    for (const Team* team : context.Teams->GetTeams())
        for (const Player* player : team->Players)
            if (IsHardInjured(*player)) return false;
    return true;
}

bool AttackStrategy::ShouldCheckRectBounds() const {
    // TryFreeMove and TryDribble pass this on as the rectangle check of their cell search, so the
    // check is dropped once the carrier is within 10 of the target.
    return DistanceToTarget() > RectBoundsDistance;
}

// Chooses the percentages by range, then draws whether the ball goes in and whether the shot is
// tried at all. Range is measured per axis, so it forms a square: 3 columns and 2 rows away is
// short range, while 5 and 3 is mid range for a two-pointer. Returns false, with possession
// unchanged, if no shot is taken.
bool AttackStrategy::TryShot(bool force) {
    const CourtCell* target = GetShotTargetPosition();
    int dx = std::abs(myPlayer->Cell->X - target->X);
    int dy = std::abs(myPlayer->Cell->Y - target->Y);
    ShotKind kind = GetShotKind();
    const TeamInfo& info = myPlayer->Team->Info;

    Percent success;
    Percent attempt;
    bool certain = false;
    if (kind == ShotKind::FreeThrow) {
        success = info.FreeThrowSuccess;
        certain = true;
    } else if (dx <= ShortRange && dy <= ShortRange) {
        success = info.ShortRangeShotSuccess;
        attempt = info.ShotRangeShotAttemptSuccess;
        // A carrier at short range who cannot move forward shoots in any case; one who can needs
        // to win a draw or be forced.
        certain = !CanMoveForward();
    } else if (kind == ShotKind::TwoPoints && dx <= MidRange && dy <= MidRange) {
        success = info.MidRangeShotSuccess;
        attempt = info.MidRangeShotAttemptSuccess;
    } else {
        bool threeInReach = kind == ShotKind::ThreePoints && dx <= LongThreeRange && dy <= LongThreeRange;
        // Two-pointers more than 6 away on either axis also end up here, and are refused unless
        // the caller forces the shot.
        if (!force && !threeInReach) return false;
        success = info.ThreePointsShotSuccess;
        attempt = info.ThreePointsShotAttemptSuccess;
    }

    bool successWon = success.TakeChance();
    // A certain shot skips this draw, which is why the free throw branch can leave attempt unset.
    bool attemptWon = !certain && attempt.TakeChance();
    Player* rebound = GetReboundPlayer();
    bool scored = false;
    // A won success draw is not enough. At 0:12 of a period it leaves scored false, and the shot
    // then goes up as a miss only if it is certain, forced or the attempt draw was won.
    if (successWon && CanGenerateScoreEvent())
        scored = true;
    else if (!(certain || attemptWon || force))
        return false;

    myPlayer->SetHasPossession(false);
    Queue(Engine::MakePooled<ShotEvent>(myPlayer, kind, rebound, scored, context));
    return true;
}

// The draws add up: a near pass that loses the short draw still gets the medium and the long one.
// With 50 percent for each and a short limit of 5, a pass over 3 arrives in 87.5 percent of cases,
// one over 8 in 75 and one over 12 in 50.
bool AttackStrategy::IsPassMade(double distance, double shortLimit) const {
    const TeamInfo& info = myPlayer->Team->Info;
    if (distance <= shortLimit && info.ShortPassSuccess.TakeChance()) return true;
    if (distance <= MediumPassLimit && info.MediumPassSuccess.TakeChance()) return true;
    return info.LongPassSuccess.TakeChance();
}

// Every listed player must have a cell, as it is dereferenced here; the callers filter for that
// when they collect.
void AttackStrategy::SortByDistance(PlayerList& players) const {
    const CourtCell* own = myPlayer->Cell;
    players.StableSortBy([own](const Player* player) { return player->Cell->GetDistance(*own); });
}

void AttackStrategy::Pass(Player* receiver) {
    myPlayer->SetHasPossession(false);
    Queue(Engine::MakePooled<PassEvent>(myPlayer, receiver, 0.0f, context));
}

bool AttackStrategy::PassToOneOfNearest(PlayerList& receivers, double shortLimit) {
    if (receivers.Empty()) return false;
    SortByDistance(receivers);
    Player* receiver = PickFromFirst(receivers, NearestReceivers);
    // A lost draw means that no pass is thrown: the carrier keeps the ball and the next action in
    // the list gets its turn.
    if (!IsPassMade(receiver->Cell->GetDistance(*myPlayer->Cell), shortLimit)) return false;
    Pass(receiver);
    return true;
}

// Further means a higher role value than the carrier's, not a cell nearer the basket. The short
// limit is 3 here instead of 5, so a pass over 4 gets only the medium and long draws.
bool AttackStrategy::TryPassToAnyFurtherTeamMate(bool checkFree) {
    PlayerList receivers;
    for (Player* mate : OwnTeam()->Players)
        if (mate != myPlayer && mate->Cell && int(mate->Role) > int(myPlayer->Role) && !IsHardInjured(*mate) &&
            !IsBackCourtPass(*mate) && (!checkFree || IsFree(*mate)))
            receivers.PushBack(mate);
    return PassToOneOfNearest(receivers, FurtherPassShortLimit);
}

// Collects without a distance limit; closeness comes from PassToOneOfNearest, which sorts the list
// and picks among the first three.
bool AttackStrategy::TryPassToAnyCloseTeamMate() {
    PlayerList receivers;
    for (Player* mate : OwnTeam()->Players)
        if (mate != myPlayer && mate->Cell && !IsHardInjured(*mate) && !IsBackCourtPass(*mate))
            receivers.PushBack(mate);
    return PassToOneOfNearest(receivers, PassShortLimit);
}

bool AttackStrategy::TryPassToFreeTeamMate() {
    PlayerList receivers;
    // The receiver has to be ahead of the carrier, so no separate test for a pass back over the
    // centre line is needed.
    for (Player* mate : OwnTeam()->Players)
        if (mate != myPlayer && mate->Cell && Ahead(mate->Cell->X) > 0 && !IsHardInjured(*mate) && IsFree(*mate))
            receivers.PushBack(mate);
    return PassToOneOfNearest(receivers, PassShortLimit);
}

bool AttackStrategy::TryPassToAnyTeamMate() {
    PlayerList receivers;
    for (Player* mate : OwnTeam()->Players)
        if (mate != myPlayer && mate->Cell && !IsHardInjured(*mate) && !IsBackCourtPass(*mate))
            receivers.PushBack(mate);
    // With nobody eligible (every team-mate hurt or across the centre line) the opening pass still goes to
    // a team-mate, a fit one if there is any, rather than leaving the carrier without an action.
    for (bool fitOnly : {true, false}) {
        // The first round adds fit team-mates wherever they stand, also back over the centre line.
        // The second runs only if that found nobody, and accepts hard injured ones too.
        if (!receivers.Empty()) break;
        for (Player* mate : OwnTeam()->Players)
            if (mate != myPlayer && mate->Cell && (!fitOnly || !IsHardInjured(*mate))) receivers.PushBack(mate);
    }
    if (receivers.Empty()) return false;
    Pass(Util::Utils::TakeRandom(receivers));
    return true;
}

// Throws the ball to one of the two nearest opponents. With force the PassMistake draw is skipped,
// and no pass success is drawn in either case, so only a lack of opponents on the court stops it.
bool AttackStrategy::TryIncorrectPass(bool force) {
    if (!force && !myPlayer->Team->Info.PassMistake.TakeChance()) return false;
    PlayerList opponents;
    for (Player* opponent : OpponentTeam()->Players)
        if (opponent->Cell) opponents.PushBack(opponent);
    if (opponents.Empty()) return false;
    SortByDistance(opponents);
    Pass(PickFromFirst(opponents, NearestOpponents));
    return true;
}

bool AttackStrategy::IsBackCourtPass(const Player& targetPlayer) const {
    // Back over the centre line, between columns 14 and 15, towards the basket the team defends.
    int from = LeftFrameColumn(myPlayer->Cell->X);
    int to = LeftFrameColumn(targetPlayer.Cell->X);
    // From column 16 a pass to 13 counts and one to 15 does not; from 14 no pass counts, because
    // the carrier is not yet over the line.
    return from > 14 && to < 15;
}

// Looks for exactly the receivers that the further and close passes leave out. The skill draw
// comes first, and the foul provider must allow a back-court foul before anyone is collected.
bool AttackStrategy::TryBackCourtPass() {
    if (!myPlayer->Team->Info.BackCourtPassSuccess.TakeChance()) return false;
    if (!context.Fouls || !context.Fouls->CanGenerateFoul(FoulKind::BackCourt)) return false;
    PlayerList receivers;
    for (Player* mate : OwnTeam()->Players)
        if (mate != myPlayer && mate->Cell && !IsHardInjured(*mate) && IsBackCourtPass(*mate)) receivers.PushBack(mate);
    if (receivers.Empty()) return false;
    Pass(Util::Utils::TakeRandom(receivers));
    if (context.BackCourt) context.BackCourt->Show(myPlayer);
    return true;
}

bool AttackStrategy::TryOffensiveFoul() {
    if (!context.Fouls) return false;
    PlayerList defenders;
    for (Player* opponent : OpponentTeam()->Players)
        if (opponent->Cell && opponent->Cell->GetDistance(*myPlayer->Cell) < AdjacentDistance)
            defenders.PushBack(opponent);
    if (defenders.Empty()) return false;
    Player* defender = Util::Utils::TakeRandom(defenders);
    // The provider decides whether there is a foul at all. The technical foul is asked for only if
    // it returned no ordinary one, and takes the two players in the opposite order.
    std::shared_ptr<FoulEventBase> foul = context.Fouls->GenerateOffensiveFoul(defender, myPlayer);
    if (!foul) foul = context.Fouls->GenerateTechnicalOffensiveFoulEvent(myPlayer, defender);
    if (!foul) return false;
    Queue(std::move(foul));
    return true;
}

bool AttackStrategy::TryTravelling() {
    if (!context.Fouls) return false;
    std::shared_ptr<FoulEventBase> foul = context.Fouls->GenerateTravellingEvent(myPlayer);
    if (!foul) return false;
    Queue(std::move(foul));
    return true;
}

bool AttackStrategy::TryFreeMove() {
    if (!CanMoveForward() || !IsFree(*myPlayer)) return false;
    bool checkRect = ShouldCheckRectBounds();
    CourtCell* cell = GetForwardCellToMove(true, checkRect);
    if (!cell) cell = GetForwardCellToMove(false, checkRect);
    if (!cell) return false;
    QueueMove(cell);
    return true;
}

// Needs neither a free carrier nor CanMoveForward, unlike TryFreeMove, but has to win the dribble
// draw. The cell is sought first, so nothing is drawn when there is nowhere to go.
bool AttackStrategy::TryDribble() {
    CourtCell* cell = GetForwardCellToMove(false, ShouldCheckRectBounds());
    if (!cell) return false;
    if (!myPlayer->Team->Info.DribbleSuccess.TakeChance()) return false;
    QueueMove(cell);
    return true;
}

} // namespace Core::Simulation
