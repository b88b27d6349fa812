/*
 * Builds the screen where a child is chosen and decides the name a profile is shown with. Build
 * makes one tree under an inactive root: the sky in a panel at depth 0, then a panel at depth 10
 * with the title and the cards. A profile's place in the picker order fixes its grid cell and its
 * node name, while childId on the card says whose card it is. The picture's button calls Pick on
 * the ChildCard of its own card.
 */
#include "game/scene/PickerSceneBuilder.h"

#include <algorithm>
#include <vector>

#include "game/ChildPicker.h"
#include "game/Localized.h"
#include "game/Scaler.h"
#include "game/scene/GameSceneBuilder.h"
#include "game/scene/SceneKit.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/Screen.h"
#include "platform/widgets/Atlas.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/TextureWidget.h"
#include "platform/widgets/WidgetCamera.h"
#include "platform/widgets/WidgetRoot.h"
#include "tasks/ChildProfiles.h"

namespace ss {
namespace {

constexpr Vec2 kDesign{1024, 769};
constexpr int kPerRow = 4;
constexpr float kColumnPitch = 230;
constexpr float kRowPitch = 290;
constexpr float kNameBelow = 112;

/// The children, the last chosen first and the others in the order they were added.
std::vector<ChildProfile> InPickerOrder() {
    std::vector<ChildProfile> children = ChildProfiles::Instance().List();
    const int32_t last = ChildProfiles::Instance().LastChosen();
    // Keeps the relative order on both sides: ids 1, 2, 3 with 2 last chosen become 2, 1, 3. An id
    // that matches no child leaves the list as it was.
    std::stable_partition(children.begin(), children.end(),
                          [last](const ChildProfile& c) { return c.id == last; });
    return children;
}

void BuildSky(Node& root) {
    Node& cover = root.CreateChild("Background");
    cover.AddComponent<Panel>().SetDepth(0);
    cover.AddComponent<game::Scaler>().InitScreenSize = kDesign;
    if (Texture* picture = Resources::Load<Texture>("Textures/background")) {
        TextureWidget& sky = cover.CreateChild("Sky").AddComponent<TextureWidget>();
        sky.SetTexture(picture);
        sky.SetSize(kDesign);
        sky.SetDepth(0);
    }
}

}  // namespace

std::string PickerSceneBuilder::NameOf(const ChildProfile& child) {
    if (!child.name.empty()) return child.name;
    // Uses the id, not the place in the grid: an unnamed child with id 3 is "Child 3" even when
    // shown first.
    return Localized::Text(Tr("Child")) + " " + std::to_string(child.id);
}

void PickerSceneBuilder::Build(Engine& engine) {
    Node& root = engine.CreateNode("Picker");
    root.SetActive(false);
    root.AddComponent<WidgetRoot>().scaling = WidgetRoot::Scaling::PixelPerfect;
    root.AddComponent<WidgetCamera>();
    BuildSky(root);

    Panel& layer = SceneKit::Layer(root, "Children", 10);
    Node& page = layer.GetNode();
    const float fit = GameSceneBuilder::FitFactor(static_cast<float>(Screen::Width()),
                                                  static_cast<float>(Screen::Height()));
    page.GetTransform().SetLocalScale({fit, fit, 1});
    page.AddComponent<ChildPicker>();
    Label& title = SceneKit::Text(page, "Title", Tr("Who is playing?"), 56, Color::White(), {0, 300}, 3);
    title.SetEffect(Label::Effect::Outline, SceneKit::Deep, {3, 3});
    Localized::Caption(title);

    const std::vector<ChildProfile> children = InPickerOrder();
    Atlas* animals = Atlas::Load("Atlases/Animals");
    const int count = static_cast<int>(children.size());
    // Rounds up: 5 children need (5 + 3) / 4 = 2 rows. An empty list gives 0 rows, and the loop
    // adds no card.
    const int rows = (count + kPerRow - 1) / kPerRow;
    for (int i = 0; i < count; ++i) {
        const int row = i / kPerRow;
        // A short last row is centred by its own length: with 5 children the first row stands at x
        // -345, -115, 115 and 345, the fifth child at 0.
        const int inRow = std::min(kPerRow, count - row * kPerRow);
        const float x = (static_cast<float>(i % kPerRow) - static_cast<float>(inRow - 1) / 2) * kColumnPitch;
        // Rows spread evenly about y = 40, the first on top: two rows lie at 185 and -105.
        const float y = 40 + (static_cast<float>(rows - 1) / 2 - static_cast<float>(row)) * kRowPitch;
        const ChildProfile& child = children[static_cast<std::size_t>(i)];
        Node& card = SceneKit::Child(page, "Child" + std::to_string(i), {x, y});
        card.SetActive(false);
        ChildCard& pick = card.AddComponent<ChildCard>();
        // Set while the card is inactive, so the card is switched on with its id in place.
        pick.childId = child.id;
        card.SetActive(true);
        Node& picture = SceneKit::Button(card, "Picture", animals, child.picture, {0, 0}, 4, &pick, "Pick");
        Captions::Same(
            SceneKit::Text(picture, "Name", NameOf(child), 32, SceneKit::Ink, {0, -kNameBelow}, 5));
    }
    root.SetActive(true);
}

}  // namespace ss
