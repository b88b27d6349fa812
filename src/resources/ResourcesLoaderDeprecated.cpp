/*
 * Fills a texture widget with a texture, or a sprite widget with the atlas held by a template, and
 * empties it again. Load runs on enable and Unload on disable; between them two handles remember
 * what was loaded. Load works from PathForLoading, which UpdatePathForLoad derives from FullPath.
 */
#include "resources/ResourcesLoaderDeprecated.h"

#include "platform/assets/Resources.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "resources/AtlasComponent.h"
#include "resources/ResourcesWrapper.h"

namespace ss {
namespace {

// Null when the prototype has no AtlasComponent or its handle is empty; SetAtlas then receives
// null.
Atlas* AtlasOf(const ObjectTemplate& tpl) {
    const auto* holder = tpl.Prototype().GetComponent<AtlasComponent>();
    return holder ? holder->Atlas.Get() : nullptr;
}

}  // namespace

std::string ResourcesLoaderDeprecated::Prefix() const {
    return "ResourcesLoaderDeprecated on " + GetNode().Name();
}

void ResourcesLoaderDeprecated::InitTypeOfResource() {
    if (TargetSprite) {
        TypeOfResource = ResourceType::Template;
    } else if (TargetTexture) {
        TypeOfResource = ResourceType::Texture;
    }
}

void ResourcesLoaderDeprecated::Load() {
    InitTypeOfResource();
    if (!TextureOrSpriteAssigned()) {
        // Missing targets are reported only while playing; an empty path below is reported in
        // either mode.
        if (Application::IsPlaying()) Log::Error(Prefix() + ": set TargetTexture or TargetSprite.");
        return;
    }
    if (PathForLoading.empty()) {
        Log::Error(Prefix() + ": get correct PathForLoading.");
        return;
    }
    if (TextureWidget* widget = TargetTexture.Get()) {
        Texture* texture =
            ResourcesWrapper::Load(PathForLoading, TextureFormat::RGBA32, FilterMode::Bilinear);
        if (!texture) {
            Log::Error(Prefix() + ": Can not load Texture. Get correct PathForLoading.");
            return;
        }
        // Remembered apart from the widget, so Unload can release this texture even if the widget
        // shows another by then.
        loadedTexture = texture;
        widget->SetTexture(texture);
        return;
    }
    ObjectTemplate* tpl = Resources::Load<ObjectTemplate>(PathForLoading);
    if (!tpl) {
        Log::Error(Prefix() + ": Can not load ObjectTemplate. Get correct PathForLoading.");
        return;
    }
    loadedTemplate = tpl;
    TargetSprite->SetAtlas(AtlasOf(*tpl));
}

// Widgets and handles are emptied before UnloadUnusedAssets, so this component's references are
// gone when unused assets are collected. The template has no release call of its own and relies on
// that last step.
void ResourcesLoaderDeprecated::Unload() {
    if (TextureWidget* widget = TargetTexture.Get()) {
        widget->SetTexture(nullptr);
    } else if (SpriteWidget* sprite = TargetSprite.Get()) {
        sprite->SetAtlas(nullptr);
    }
    if (Texture* texture = loadedTexture.Get()) ResourcesWrapper::UnloadAsset(texture);
    loadedTexture.Reset();
    loadedTemplate.Reset();
    Resources::UnloadUnusedAssets();
}

void ResourcesLoaderDeprecated::UpdatePathForLoad() {
    std::string full = FullPath;
    for (char& c : full)
        if (c == '\\') c = '/';
    const std::size_t slash = full.rfind('/');
    const std::string directory = slash == std::string::npos ? std::string() : full.substr(0, slash);
    const std::string fileName = slash == std::string::npos ? full : full.substr(slash + 1);
    std::vector<std::string> parts;
    // The bound is inclusive, so an empty directory still yields one empty part; start then passes
    // the size and the loop ends.
    for (std::size_t start = 0; start <= directory.size();) {
        std::size_t end = directory.find('/', start);
        if (end == std::string::npos) end = directory.size();
        parts.push_back(directory.substr(start, end - start));
        start = end + 1;
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Matches a whole folder name, case included. "Assets\Resources\Menu\bg.png" becomes
        // "Menu/bg"; a file directly in the folder gives just "bg".
        if (parts[i] != "Resources") continue;
        std::string path;
        for (std::size_t j = i + 1; j < parts.size(); ++j) path += parts[j] + "/";
        PathForLoading = path + Resources::FileNameWithoutExtension(fileName);
        CurrentPathStatus = PathStatus::CorrectPath;
        return;
    }
    Log::Error(Prefix() + " Please place the file " + fileName + " inside the 'Resources' folder");
    // An empty path makes a later Load stop with an error instead of using a stale one.
    PathForLoading.clear();
    CurrentPathStatus = PathStatus::OutsideOfResources;
}

// Clears only the widgets; the loaded handles stay, so Unload can still release the texture.
void ResourcesLoaderDeprecated::RemoveResourceFromInspector() {
    if (TextureWidget* widget = TargetTexture.Get()) widget->SetTexture(nullptr);
    if (SpriteWidget* sprite = TargetSprite.Get()) sprite->SetAtlas(nullptr);
}

// A resource that is no texture blanks the texture widget, while one that is no template leaves
// the sprite widget's atlas alone. Nothing is recorded for Unload.
void ResourcesLoaderDeprecated::SetResource(Asset* resource) {
    if (TextureWidget* widget = TargetTexture.Get()) widget->SetTexture(dynamic_cast<Texture*>(resource));
    if (SpriteWidget* sprite = TargetSprite.Get())
        if (auto* tpl = dynamic_cast<ObjectTemplate*>(resource)) sprite->SetAtlas(AtlasOf(*tpl));
}

}  // namespace ss
