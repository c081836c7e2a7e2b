#pragma once

namespace Engine {
class Scene;
}

namespace Core {

// The "Interview" scene: the reporter's question and the two answers, then the result; registered by its file.
void BuildInterviewScene(Engine::Scene& scene);

} // namespace Core
