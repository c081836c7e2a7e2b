/*
 * Decides how a team acts in play and where its players stand at a restart. A line-up method sets
 * the step kind and puts the players on grid cells. The next play step compares the step kind, the
 * carrier and the period with those of the last rebuild and, if one differs, gives the players new
 * strategies before they act. After the players and the coach have acted, the step kind goes back
 * to Other.
 */
#include "core/simulation/ai/TeamStrategyImpl.h"

#include "core/simulation/GameTime.h"
#include "core/simulation/ai/AttackStrategy.h"
#include "core/simulation/ai/DefendStrategy.h"
#include "core/simulation/ai/SupportAttackStrategy.h"
#include "core/simulation/court/Court.h"
#include "core/simulation/teams/Coach.h"
#include "core/simulation/teams/Player.h"
#include "core/simulation/teams/Team.h"
#include "core/simulation/teams/TeamsController.h"
#include "core/util/Percent.h"
#include "core/util/Utils.h"
#include "engine/Log.h"
#include "engine/Random.h"

#include <array>
#include <stdexcept>

namespace Core::Simulation {

namespace {
struct AreaRow {
    int XMin, XMax, YMin, YMax;
    // Index in the opponents' list. The marks go in pairs, so when both teams use this table two
    // men mark each other: 0 with 3, 2 with 4, and 1 with 1.
    int Marks;
};

// Working area and marked opponent of each player, for a team placed Left.
constexpr std::array<AreaRow, 5> Areas = {{
    {0, 22, 0, 7, 3},
    {0, 22, 7, 14, 1},
    {0, 22, 5, 19, 4},
    {6, 29, 0, 10, 0},
    {6, 29, 10, 19, 2},
}};

// Columns a player keeps to when defending, by role; his rows come from his own working area.
constexpr int ForwardDefendXMin = 8, ForwardDefendXMax = 15;
constexpr int DefenderDefendXMin = 1, DefenderDefendXMax = 8;
constexpr int DefenderColumn = 5;
constexpr int ForwardColumn = 14;
constexpr int MiddleX = 14, MiddleY = 10;
constexpr int BaselineColumn = 0;
constexpr int ScoreResumeChance = 50;
constexpr int SidelineX = 20, SidelineY = 0;

TeamPlacement Opposite(TeamPlacement placement) {
    return placement == TeamPlacement::Left ? TeamPlacement::Right : TeamPlacement::Left;
}

// Its own inverse on the 30 columns of the court: 5 gives 24, and 24 gives 5.
int MirrorFor(int column, TeamPlacement placement) {
    return placement == TeamPlacement::Left ? column : 29 - column;
}

constexpr int MaxFreeCellDraws = 100;

// A random cell without a player in an area given for a team placed Left, drawn as for that team and mirrored
// for `placement`, so that both sides draw mirrored cells from the same numbers.
CourtCell* FreeCellInRect(const Court& court, const CourtRect& rect, TeamPlacement placement) {
    CourtCell* last = nullptr;
    for (int i = 0; i < MaxFreeCellDraws; ++i) {
        // The column is drawn in a statement of its own, before the row, so the order of the two
        // draws is fixed. Mirrored cells for both sides depend on that.
        int x = Engine::Random::Range(rect.XMin, rect.XMax);
        last = court.GetCell(MirrorFor(x, placement), Engine::Random::Range(rect.YMin, rect.YMax));
        if (!last->HasPlayer()) return last;
    }
    // Range leaves out its upper bound, while this scan includes it: for columns 5 to 14 the draws
    // reach 13 and the scan also tries 14.
    for (int x = rect.XMin; x <= rect.XMax; ++x)
        for (int y = rect.YMin; y <= rect.YMax; ++y)
            if (CourtCell* cell = court.GetCell(MirrorFor(x, placement), y); !cell->HasPlayer()) return cell;
    // With the whole area taken the caller still gets a cell, the last one drawn, and Place then
    // moves its occupant aside.
    Engine::Log::Error("Cannot find free cell in target pitch rect");
    return last;
}

// The free cell nearest to `from` for a player pushed off it; on equal distances the one first in his team's
// attacking direction, for both sides alike.
CourtCell* NearestFreeCell(const Court& court, const CourtCell& from, TeamPlacement placement) {
    // The strict comparison below keeps the first of equally distant cells, so the loop order,
    // starting at the team's own baseline, settles ties. The result is null when no other cell is
    // free.
    CourtCell* best = nullptr;
    double bestDistance = 0;
    for (int column = 0; column < Court::Width; ++column)
        for (int y = 0; y < Court::Height; ++y) {
            CourtCell* cell = court.GetCell(MirrorFor(column, placement), y);
            if (cell == &from || cell->HasPlayer() || cell->Busy) continue;
            double distance = cell->GetDistance(from);
            if (!best || distance < bestDistance) {
                best = cell;
                bestDistance = distance;
            }
        }
    return best;
}
} // namespace

// The order matters: the defend areas read the roles, and the strategies are given the step kind
// that the start line-up sets. The court must already be built, since GetCell throws on an empty
// grid.
TeamStrategyImpl::TeamStrategyImpl(Team* team, const MatchContext& context) : TeamStrategy(team), context(context) {
    SetPlayerRoles();
    GenerateStartLineUp(true);
    GeneratePlayerStrategies();
    GenerateCoachStrategy();
}

TeamStrategyImpl::~TeamStrategyImpl() = default;

CourtRect TeamStrategyImpl::GetPlayerRect(int index, TeamPlacement placement) {
    if (index < 0 || index >= int(Areas.size())) throw std::out_of_range("index");
    const AreaRow& row = Areas[std::size_t(index)];
    return CourtRect(MirrorFor(row.XMin, placement), MirrorFor(row.XMax, placement), row.YMin, row.YMax);
}

int TeamStrategyImpl::GetMarkedOpponentIndex(int index) {
    if (index < 0 || index >= int(Areas.size())) throw std::out_of_range("index");
    return Areas[std::size_t(index)].Marks;
}

// For a forward, a team placed Left gets columns 8 and 15 and a team placed Right gets 21 and 14,
// so mirrored bounds are passed with the larger one first.
CourtRect TeamStrategyImpl::GetDefendRect(CourtRect rect, PlayerRole role, TeamPlacement placement) {
    bool forward = role == PlayerRole::Forward;
    int xMin = forward ? ForwardDefendXMin : DefenderDefendXMin;
    int xMax = forward ? ForwardDefendXMax : DefenderDefendXMax;
    return CourtRect(MirrorFor(xMin, placement), MirrorFor(xMax, placement), rect.YMin, rect.YMax);
}

CourtRect TeamStrategyImpl::GetDefendRect(CourtRect rect, const Player& player) const {
    return GetDefendRect(rect, player.Role, myTeam->Placement);
}

int TeamStrategyImpl::Mirror(int column) const {
    return context.Court->GetIceRinkRow(column, *myTeam);
}

void TeamStrategyImpl::Place(Player* player, int x, int y) {
    // One player per cell: whoever stands on the spot steps to the nearest free cell, and the player leaves
    // his old cell empty.
    CourtCell* target = context.Court->GetCell(x, y);
    Player* occupant = target->GetPlayer();
    // An occupant whose own Cell points elsewhere is not moved. The arriving player still holds
    // his old cell during this search, so the displaced man is not sent there.
    if (occupant && occupant != player && occupant->Cell == target) {
        TeamPlacement side = occupant->Team ? occupant->Team->Placement : TeamPlacement::Left;
        if (CourtCell* free = NearestFreeCell(*context.Court, *target, side)) free->SetPlayer(occupant);
    }
    // The old cell may record someone else by now, and he must not be wiped from it.
    if (player->Cell && player->Cell != target && player->Cell->GetPlayer() == player) player->Cell->MakeFree();
    target->SetPlayer(player);
}

Team* TeamStrategyImpl::Opponent() const {
    return context.Teams->GetOpponentTeam(myTeam);
}

void TeamStrategyImpl::SetPlayerRoles() {
    for (Player* player : GetDefenders())
        player->Role = PlayerRole::Defender;
    for (Player* player : GetForwards())
        player->Role = PlayerRole::Forward;
}

void TeamStrategyImpl::GenerateCoachStrategy() {
    // The coach strategy lives as long as this team strategy, which the team owns.
    coachStrategy = std::make_unique<CoachStrategy>(myTeam->Coach, stepKind, context);
}

void TeamStrategyImpl::MakePlayStep() {
    ++playSteps;
    GeneratePlayerStrategiesIncrementally();
    // Players without the ball act first. The carrier is looked up only after this loop, so a
    // change of possession during it decides who acts last.
    for (Player* player : myTeam->Players)
        if (!player->HasPossession() && player->Strategy) player->Strategy->MakePlayStep();
    Player* carrier = nullptr;
    for (Player* player : myTeam->Players)
        if (player->HasPossession()) carrier = player;
    if (carrier && carrier->Strategy) carrier->Strategy->MakePlayStep();
    if (myTeam->Coach && !myTeam->Coach->IsDeleted && coachStrategy) coachStrategy->MakePlayStep();
    // A restart kind lasts for one play step. Going back to Other also makes the next step replace
    // the strategies that were made for the restart.
    stepKind = StepKind::Other;
}

void TeamStrategyImpl::GeneratePlayerStrategiesIncrementally() {
    Team* withBall = context.Teams->GetTeamWithBall();
    Player* carrier = withBall ? withBall->GetPlayerWithBall() : nullptr;
    int period = context.Time ? context.Time->PeriodNumber : 1;
    // No carrier counts as a state of its own: a ball that leaves one player and reaches another
    // causes two rebuilds if a play step falls in between.
    if (carrier == cachedPlayerWithBall && stepKind == cachedStepKind && period == cachedPeriodNumber) return;
    cachedPlayerWithBall = carrier;
    cachedStepKind = stepKind;
    cachedPeriodNumber = period;
    GeneratePlayerStrategies();
}

// The assignment releases a player's previous strategy, so this must not run while one of them is
// making its step; MakePlayStep rebuilds before its loop. A player beyond the fifth keeps what he
// has, and a mark missing from a short opponents' list gives a null cover.
void TeamStrategyImpl::GeneratePlayerStrategies() {
    Team* opponent = Opponent();
    for (std::size_t i = 0; i < myTeam->Players.size() && i < Areas.size(); ++i) {
        Player* player = myTeam->Players[i];
        int marked = GetMarkedOpponentIndex(int(i));
        Player* cover =
            opponent && marked < int(opponent->Players.size()) ? opponent->Players[std::size_t(marked)] : nullptr;
        player->Strategy = GenerateStrategy(player, cover, GetPlayerRect(int(i), myTeam->Placement));
    }
}

std::unique_ptr<PlayerStrategy> TeamStrategyImpl::GenerateStrategy(Player* player, Player* playerToCover,
                                                                   CourtRect playerRect) {
    // The player is tested before the team: the carrier's team has possession too, and he would
    // otherwise be given the supporter's strategy.
    if (player->HasPossession()) return std::make_unique<AttackStrategy>(player, stepKind, playerRect, context);
    if (myTeam->HasPossession()) return std::make_unique<SupportAttackStrategy>(player, stepKind, playerRect, context);
    return std::make_unique<DefendStrategy>(player, playerToCover, stepKind, playerRect,
                                            GetDefendRect(playerRect, *player), context);
}

void TeamStrategyImpl::LineUpPlayersInRow(std::span<Player* const> players, int row) {
    static const std::array<std::vector<int>, 3> rowsByCount = {{{10}, {5, 14}, {5, 10, 14}}};
    // The empty case must be refused before the lookup, because size() - 1 is unsigned and would
    // wrap around. Two players, for example, take rows 5 and 14.
    if (players.empty() || players.size() > rowsByCount.size()) throw std::out_of_range("players");
    const std::vector<int>& rows = rowsByCount[players.size() - 1];
    for (std::size_t i = 0; i < players.size(); ++i)
        Place(players[i], row, rows[i]);
}

// Both lines are set first, then one man is pulled out of his line, which leaves a gap there.
// After a score that is the inbounding player of the team with the ball, and nobody is sent to the
// middle.
void TeamStrategyImpl::GenerateStartLineUp(bool isGameStart) {
    stepKind = StepKind::Start;
    LineUpPlayersInRow(GetDefenders(), Mirror(DefenderColumn));
    LineUpPlayersInRow(GetForwards(), Mirror(ForwardColumn));
    if (!isGameStart) {
        GenerateScoreResumePlayerLineUp();
        return;
    }
    // The carrier, or the other team's last player facing him, on the column of his own half next to the
    // centre line: (14, 10) for a team placed Left, (15, 10) for one placed Right.
    if (myTeam->HasPossession()) {
        if (Player* carrier = myTeam->GetPlayerWithBall()) Place(carrier, Mirror(MiddleX), MiddleY);
        return;
    }
    Place(myTeam->Players.back(), Mirror(MiddleX), MiddleY);
}

void TeamStrategyImpl::GenerateScoreResumeLineUp() {
    if (Percent::TakeChance(ScoreResumeChance))
        GenerateStartLineUp(false);
    else
        GenerateScoreResumePlayerLineUp();
    // Set last, because the full line-up leaves Start behind.
    stepKind = StepKind::Resume;
}

void TeamStrategyImpl::GenerateScoreResumePlayerLineUp() {
    if (!myTeam->HasPossession()) return;
    // The inbound from behind the baseline of the basket the team defends.
    Player* inbound = myTeam->Players.front();
    // The first player gets the ball whoever held it before. He stands on column 0 for a team
    // placed Left, 29 for one placed Right.
    myTeam->SetPossession(true, inbound);
    Place(inbound, Mirror(BaselineColumn), Util::Utils::TakeRandom({8, 12}));
}

void TeamStrategyImpl::GenerateOffensivePossession() {
    stepKind = StepKind::Resume;
    bool hasBall = myTeam->HasPossession();
    // The attacking team stands in the half it attacks, the other in front of its own basket.
    const CourtRect ownHalf(5, 14, 5, 15);
    const CourtRect farHalf(15, 25, 5, 15);
    // Players are placed one at a time, so each draw sees the team-mates already moved. Both teams
    // share one half: for a Right team with the ball, columns 15 to 25 mirror to 14 to 4, against
    // 5 to 14 for the defending Left team.
    for (Player* player : myTeam->Players) {
        const CourtCell* cell = FreeCellInRect(*context.Court, hasBall ? farHalf : ownHalf, myTeam->Placement);
        Place(player, cell->X, cell->Y);
    }
    if (!hasBall) return;
    Player* carrier = Util::Utils::TakeRandom(myTeam->Players);
    myTeam->SetPossession(true, carrier);
    // The carrier leaves the cell he was just given and starts from (20, 0), or (9, 0) for a team
    // placed Right.
    Place(carrier, Mirror(SidelineX), SidelineY);
}

void TeamStrategyImpl::GenerateFreeThrowPossession() {
    stepKind = StepKind::FreeThrow;
    if (myTeam->Players.size() < Areas.size()) throw std::out_of_range("players");
    bool shooting = myTeam->HasPossession();
    // Both teams line up around the basket that the shooting team attacks.
    TeamPlacement side = shooting ? Opposite(myTeam->Placement) : myTeam->Placement;
    auto r = [side](int column) { return MirrorFor(column, side); };
    const std::vector<Player*>& p = myTeam->Players;
    // The columns interleave the two teams on rows 13 and 7. When the team placed Left shoots, its
    // men stand on 24 and 22 and the defenders on 25 and 23; the fifth defender waits on 19,
    // behind the shooter on 22.
    int nearColumn = shooting ? 5 : 4;
    int farColumn = shooting ? 7 : 6;
    Place(p[0], r(nearColumn), 13);
    Place(p[1], r(farColumn), 13);
    Place(p[2], r(nearColumn), 7);
    Place(p[3], r(farColumn), 7);
    if (!shooting) {
        Place(p[4], r(10), 10);
        return;
    }
    myTeam->SetPossession(true, p[4]);
    const CourtInfo& info = context.Court->Info();
    const CourtCell* spot =
        myTeam->Placement == TeamPlacement::Left ? info.RightFreeThrowPosition.get() : info.LeftFreeThrowPosition.get();
    // The grid cell of the spot, so that the shooter is registered on the court like everyone else.
    Place(p[4], spot->X, spot->Y);
}

} // namespace Core::Simulation
