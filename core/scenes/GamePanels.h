#pragma once

namespace Engine {
class Node;
}

namespace Core::UI {
class AchievementsOverlayPanel;
class EmailsOverlayPanel;
class GoalsOverlayPanel;
class NewspaperOverlayPanel;
class SeasonOverlayPanel;
class ShopOverlayPanel;
class SocialNetworkPanel;
class StatisticsOverlayPanel;
class WorldCupOverlayPanel;
} // namespace Core::UI

// The hub's career panels, each built over the hub under `root` with its component, dialogs and controls.
namespace Core::HubPanels {

UI::EmailsOverlayPanel* AddEmails(Engine::Node* root);
UI::NewspaperOverlayPanel* AddNewspaper(Engine::Node* root);
UI::SocialNetworkPanel* AddSocialNetwork(Engine::Node* root);
UI::ShopOverlayPanel* AddShop(Engine::Node* root);
UI::GoalsOverlayPanel* AddGoals(Engine::Node* root);
UI::SeasonOverlayPanel* AddSeason(Engine::Node* root);
UI::WorldCupOverlayPanel* AddWorldCup(Engine::Node* root);
UI::StatisticsOverlayPanel* AddStatistics(Engine::Node* root);
UI::AchievementsOverlayPanel* AddAchievements(Engine::Node* root);

} // namespace Core::HubPanels
