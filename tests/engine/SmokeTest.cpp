/*
 * Passes if a headless runtime can load an empty scene and step one frame without failing.
 */
#include "engine/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

TEST(Smoke, RuntimeStarts) {
    Engine::HeadlessRuntime rt;
    rt.LoadSceneNow("T", [](Engine::Scene&) {});
    rt.Step();
    SUCCEED();
}
