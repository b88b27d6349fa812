#pragma once
// The kinds of asset the resources folder and the bundles hand out, and the kind of each asset class.

#include <cstdint>
#include <string_view>

namespace ss {

class TextAsset;
class Texture;
class Sprite;
class AudioClip;
class ObjectTemplate;

/// Stored in bundle indexes: the values never change.
enum class AssetType : std::uint8_t { Text = 1, Texture = 2, Sprite = 3, AudioClip = 4, Template = 5 };

template <class T>
struct AssetTypeOf;
template <>
struct AssetTypeOf<TextAsset> {
    static constexpr AssetType value = AssetType::Text;
};
template <>
struct AssetTypeOf<Texture> {
    static constexpr AssetType value = AssetType::Texture;
};
template <>
struct AssetTypeOf<Sprite> {
    static constexpr AssetType value = AssetType::Sprite;
};
template <>
struct AssetTypeOf<AudioClip> {
    static constexpr AssetType value = AssetType::AudioClip;
};
template <>
struct AssetTypeOf<ObjectTemplate> {
    static constexpr AssetType value = AssetType::Template;
};

constexpr std::string_view AssetTypeName(AssetType type) {
    switch (type) {
        case AssetType::Text:
            return "text";
        case AssetType::Texture:
            return "texture";
        case AssetType::Sprite:
            return "sprite";
        case AssetType::AudioClip:
            return "audio";
        case AssetType::Template:
            return "template";
    }
    return "unknown";
}

}  // namespace ss
