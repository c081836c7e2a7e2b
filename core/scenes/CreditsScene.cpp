/*
 * Lays out the credits screen: a title, a back button to the main menu, and a card with an emblem
 * and the credits text. Starting the screen scene supplies the loader that the button needs, so it
 * comes first; the finishing call takes the same services once all nodes stand.
 */
#include "core/navigation/SceneLoader.h"
#include "core/scenes/SceneBuilders.h"
#include "core/scenes/ScreenScene.h"
#include "core/ui/HyperLink.h"
#include "core/ui/Palette.h"
#include "core/ui/Style.h"
#include "engine/Node.h"

namespace Core {

namespace {

namespace Palette = UI::Palette;
namespace Style = UI::Style;
using Engine::Node;

} // namespace

void BuildCreditsScene(Engine::Scene& scene) {
    SceneServices services = BeginScreenScene(scene, "Sprites/Backgrounds/Hub", 0.25f);
    Node* root = scene.Root();
    SceneLoader* loader = services.Loader;

    Style::Title(root, "Title", "CREDITS_TITLE", {0, 48, 1920, 110}, Style::TitleSize, Engine::TextAlign::Center);
    // The listener copies the loader pointer, because the local services are gone by the time the
    // button is pressed.
    AddBackButton(root)->GetButton()->AddListener([loader] { loader->LoadMainMenu(); });

    Node* card = Style::Card(root, "Card", {0, 0, 1440, 700}, Palette::Navy);
    card->Anchor({0.5f, 0}, {0, 590}, {1440, 700});
    Style::Picture(card, "Emblem", "Sprites/UI/LogoEmblem", {60, 60, 220, 220});
    Node* text = Style::KeyLabel(card, "Text", "CREDITS_TEXT", {330, 50, 1060, 600});
    text->GetText()->valign = Engine::TextVAlign::Top;
    text->GetText()->lineSpacing = 1.15f;
    text->AddComponent<UI::HyperLink>();

    FinishScreenScene(services);
}

} // namespace Core
