/*
 * Checks how a settings list of pictures fills two kinds of canvas image: an exact Image goes
 * through an accessor made for that type, while a type derived from it is filled by reflection
 * under the field name in the target. The fixture writes one atlas with two named sprites to a
 * temporary folder and installs a default loader as the shared one. The test then drives loading
 * and clearing by switching the page node on and off.
 */
#include <gtest/gtest.h>

#include "TestFiles.h"
#include "platform/assets/Resources.h"
#include "platform/canvas/Image.h"
#include "platform/core/Engine.h"
#include "platform/reflect/Reflection.h"
#include "resources/ResourcesLoaderDefault.h"
#include "resources/ResourcesLoaderSettingsWidget.h"

namespace ss {
namespace {

/// Of a type derived from the canvas image: served by field name, not by the fixed accessor.
class BadgeImage : public Image {
    SS_COMPONENT(BadgeImage)
};

class IconList : public ResourcesLoaderSettingsWidget {
    SS_COMPONENT(IconList)
};

class CanvasImageAccessorTest : public ::testing::Test {
  protected:
    CanvasImageAccessorTest() : folder("canvas-image") {
        Reflection::Register<BadgeImage>("BadgeImage").Base("Image");
        Resources::SetFolder(folder.Path());
        folder.Write("Icons/apps.png", testing::Picture(8, 8));
        folder.Write("Icons/apps.png.meta", testing::Meta({{"icon_a", 0, 0, 4, 4}, {"icon_b", 4, 4, 4, 4}}));
        ResourcesLoaderBase::SetShared(std::make_unique<ResourcesLoaderDefault>());
    }
    // This body runs before the members are destroyed, so the engine and the temporary folder
    // still exist while the static state is put back for later tests.
    ~CanvasImageAccessorTest() override {
        ResourcesLoaderBase::ResetShared();
        Resources::Reset();
        Resources::SetFolder(STARSUMS_BUILD_RESOURCES);
        AssetStore::Clear();
    }
    static ObjectToAttach Target(Component& c, std::string field, std::string sprite) {
        ObjectToAttach o;
        o.Component = &c;
        o.FieldName = std::move(field);
        o.SpriteName = std::move(sprite);
        return o;
    }
    Engine engine;
    testing::TempFolder folder;
};

TEST_F(CanvasImageAccessorTest, TheCanvasImageIsServedByItsFixedAccessorAndADerivedOneByItsField) {
    Node& page = Node::Create("Page");
    // Kept inactive while the list is built, because activation is what starts the load.
    page.SetActive(false);
    Image& icon = page.CreateChild("Icon").AddComponent<Image>();
    BadgeImage& badge = page.CreateChild("Badge").AddComponent<BadgeImage>();
    IconList& list = page.AddComponent<IconList>();
    AssetToLoad entry;
    entry.Path = "Icons/apps.png";
    // The field name "unused" would fail by reflection: only the fixed accessor can fill the image.
    entry.ObjectsToLoading = {Target(icon, "unused", "icon_a"), Target(badge, "sprite", "icon_b")};
    list.ImagesToLoad = {entry};

    page.SetActive(true);
    EXPECT_EQ(list.ComponentsWithoutReflection.count(std::string(Image::kTypeName)), 1u);
    ASSERT_NE(icon.GetSprite(), nullptr);
    EXPECT_EQ(icon.GetSprite()->Name(), "icon_a");
    ASSERT_NE(badge.GetSprite(), nullptr);
    EXPECT_EQ(badge.GetSprite()->Name(), "icon_b");

    // Hiding the page must clear both images, the one filled by the accessor and the one filled by
    // field name.
    page.SetActive(false);
    EXPECT_EQ(icon.GetSprite(), nullptr);
    EXPECT_EQ(badge.GetSprite(), nullptr);
}

}  // namespace
}  // namespace ss
