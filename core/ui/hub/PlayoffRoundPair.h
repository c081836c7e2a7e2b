#pragma once

#include "engine/Component.h"

namespace Engine {
class Node;
}

namespace Core {
struct PlayoffRoundSeries;
namespace Localization {
class LocalizationManager;
}
} // namespace Core

namespace Core::UI {

// One playoff series of the season panel: the two teams and the series score.
class PlayoffRoundPair : public Engine::Component {
public:
    Engine::Node* Title = nullptr;
    Engine::Node* SeriesResult = nullptr;

    void Set(const PlayoffRoundSeries& series, const Localization::LocalizationManager& localization);
};

} // namespace Core::UI
