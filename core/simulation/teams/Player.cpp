/*
 * Keeps a player's state and the scene nodes that show it in step. The setters write straight to
 * the matching node and skip it when the scene has none. The two badges work the other way: their
 * fields are public and set directly, so every frame compares them with the icons.
 */
#include "core/simulation/teams/Player.h"

#include "core/simulation/teams/PlayerStrategy.h"
#include "core/util/CommonColors.h"
#include "engine/Node.h"
#include "engine/Resources.h"

#include <stdexcept>

namespace Core::Simulation {

namespace {
const char* ShirtPicture(TeamColor color) {
    switch (color) {
    case TeamColor::Black:
        return "Sprites/Player Icons/Black";
    case TeamColor::White:
        return "Sprites/Player Icons/White";
    case TeamColor::Green:
        return "Sprites/Player Icons/Green";
    case TeamColor::Yellow:
        return "Sprites/Player Icons/Yellow";
    case TeamColor::Red:
        return "Sprites/Player Icons/Red";
    case TeamColor::Blue:
        return "Sprites/Player Icons/Blue";
    }
    throw std::out_of_range("color");
}
} // namespace

Player::Player() = default;
// Defined here, where PlayerStrategy is a complete type, because the unique_ptr member has to be
// able to delete it.
Player::~Player() = default;

void Player::OnCreate() {
    if (!mover && GetNode()) mover = GetNode()->GetComponent<ObjectMover>();
    UpdateBadges();
}

void Player::OnFrame() {
    UpdateBadges();
}

void Player::UpdateBadges() {
    // Asked every frame of every player: the node is touched only when a badge changes.
    if (InjuryIcon && InjuryIcon->IsActiveSelf() != IsInjured()) InjuryIcon->SetActive(IsInjured());
    if (SuperStarIcon && SuperStarIcon->IsActiveSelf() != IsSuperStar) SuperStarIcon->SetActive(IsSuperStar);
}

// The counters restart on gaining and on losing the ball alike. IsTransitionPossession is left as
// it is, so the caller has to clear it, as Team::SetPossession does.
void Player::SetHasPossession(bool possession) {
    hasPossession = possession;
    StepsWithBall = 0;
    IdleTime = 0;
    if (TShirt) TShirt->opacity = possession ? FocusPlayerOpacity : NonFocusPlayerOpacity;
    if (Name)
        if (Engine::Text* text = Name->GetText())
            text->color = Util::CommonColors::White(std::uint8_t(possession ? FocusNameOpacity : NonFocusNameOpacity));
}

void Player::SetNumber(int value) {
    number = value;
    if (Number) Number->AddText().SetText(std::to_string(value));
}

void Player::SetName(const std::string& playerName) {
    name = playerName;
    if (Name) Name->AddText().SetText(playerName);
}

void Player::SetAvatar(const std::string& path) {
    AvatarPath = path;
    if (Type) Type->AddImage().sprite = Engine::Resources::LoadSprite(path);
}

void Player::UpdateTShirtColor(TeamColor color) {
    // Looked up before the node test, so a bad colour throws even for a player without a shirt
    // node.
    const char* picture = ShirtPicture(color);
    if (TShirt) TShirt->AddImage().sprite = Engine::Resources::LoadSprite(picture);
}

void Player::UpdateNumberTextColor(TeamColor color) {
    ShirtPicture(color); // rejects a value outside the enumeration
    // Black and blue shirts get white digits, the other four colours black ones.
    bool dark = color == TeamColor::Black || color == TeamColor::Blue;
    if (Number) Number->AddText().color = dark ? Util::CommonColors::White() : Util::CommonColors::Black();
}

Engine::Node* Player::GetBallPlace(MoveKind moveKind) const {
    Engine::Node* place = nullptr;
    switch (moveKind) {
    case MoveKind::None:
        place = CenterBallPlace;
        break;
    case MoveKind::Left:
        place = LeftMoveBallPlace;
        break;
    case MoveKind::Right:
        place = RightMoveBallPlace;
        break;
    case MoveKind::Top:
        place = TopMoveBallPlace;
        break;
    case MoveKind::Down:
        place = DownMoveBallPlace;
        break;
    default:
        throw std::out_of_range("moveKind");
    }
    // A place the scene leaves out falls back to the player's own node, so a valid move kind still
    // gives the ball somewhere to sit.
    return place ? place : GetNode();
}

} // namespace Core::Simulation
