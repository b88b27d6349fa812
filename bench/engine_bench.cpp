// One engine frame over a scene of 1,000 nodes with two components each.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace {

// A frame here runs one Update and one LateUpdate for each of the 1,000 nodes: Spinner shifts its
// node along x, and Counter only counts.
class Spinner : public ss::Component {
    SS_COMPONENT(Spinner)
  protected:
    void Update() override {
        auto& t = GetTransform();
        t.SetLocalPosition(t.LocalPosition() + ss::Vec3{0.01f, 0, 0});
    }
};

class Counter : public ss::Component {
    SS_COMPONENT(Counter)
    int frames = 0;

  protected:
    void LateUpdate() override { ++frames; }
};

void BM_EngineFrame1000Nodes(benchmark::State& state) {
    ss::Engine engine;
    ss::Node& root = engine.CreateNode("root");
    for (int i = 0; i < 1000; ++i) {
        // Nodes 0, 10, 20 and so on hang on the root, and the nine after each go under the root's
        // newest child, giving 100 groups of ten.
        ss::Node& n = (i % 10 == 0 ? root : root.Child(root.ChildCount() - 1)).CreateChild("n");
        n.AddComponent<Spinner>();
        n.AddComponent<Counter>();
    }
    for (auto _ : state) engine.Step(1.0f / 60);
}
BENCHMARK(BM_EngineFrame1000Nodes);

}  // namespace
