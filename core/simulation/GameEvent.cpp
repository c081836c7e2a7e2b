#include "core/simulation/GameEvent.h"

#include "core/simulation/GameStatus.h"

#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

namespace Core::Simulation {

namespace {
constexpr float PausePollSeconds = 0.1f;
} // namespace

void GameEvent::Cancel() {
    cancelled = true;
}

Engine::Task GameEvent::Run(std::shared_ptr<GameEvent> self) {
    completed = false;
    while (gameStatus->GamePaused())
        co_await Engine::WaitSeconds{PausePollSeconds};
    if (cancelled) co_return;
    bodyStarted = true;
    Engine::Task body = DoRun();
    if (body.IsEmpty())
        co_await Engine::NextFrame{};
    else
        co_await Engine::Run(std::move(body));
    completed = true;
    (void)self;
}

std::string GameEvent::GetClassName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    if (auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
    return name;
}

} // namespace Core::Simulation
