// Engine overhead of one headless frame: 60 nodes, 40 components with per-frame hooks, 20 suspended tasks.
#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Task.h"
#include "engine/headless/HeadlessPlatform.h"

#include <benchmark/benchmark.h>

namespace {

class Busy : public Engine::Component {
public:
    void OnFrame() override { benchmark::DoNotOptimize(++frames); }
    // Never finishes. At 1/60 s per frame the wait lasts 216,000 frames, so the task stays
    // suspended while frames are measured.
    Engine::Task Sleep() {
        for (;;)
            co_await Engine::WaitSeconds{3600};
    }
    int frames = 0;
};

// The scene and the tasks are set up before the timed loop, so only Step is measured.
void HeadlessFrame(benchmark::State& state) {
    Engine::HeadlessRuntime rt;
    rt.LoadSceneNow("Bench", [](Engine::Scene& scene) {
        Engine::Node* root = scene.Root();
        for (int i = 0; i < 20; ++i) {
            Engine::Node* group = root->AddChild("Group" + std::to_string(i));
            for (int k = 0; k < 2; ++k)
                group->AddChild("Item" + std::to_string(k))->AddComponent<Busy>();
        }
        // 20 + 40 = 60 nodes under the root, 40 components.
    });
    // Limits the tasks to the first 20 of the 40 components; the other 20 have just their frame
    // hook.
    int started = 0;
    for (Busy* busy : rt.FindAllComponents<Busy>(true))
        if (started++ < 20) busy->Start(busy->Sleep());
    for (auto _ : state)
        rt.Step();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(HeadlessFrame);

} // namespace
