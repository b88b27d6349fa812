#pragma once
// Assigns a loaded picture, or a sprite cut from it, to a component's field chosen by name through the
// reflection registry, including chosen positions of an array or list field.

#include "platform/reflect/Reflection.h"
#include "resources/AssetToLoad.h"
#include "resources/ObjectToAttach.h"

namespace ss {

class ReflectionLoader {
  public:
    /// The picture (texture fields) or its sprite named SpriteName (sprite fields), taken from the
    /// application's loader, into the target's field.
    static void SetImageWithReflection(const ObjectToAttach& objectToAttach, const AssetToLoad& asset);
    /// Clears what SetImageWithReflection assigned.
    static void ResetImageWithReflection(const ObjectToAttach& objectToAttach);

    /// For an array field of T: an array shorter than PositionsInCollection is replaced by a new one of
    /// that length with every element empty; the chosen positions get `image`; the rest keep theirs.
    template <class T>
    static void LoadArrayOfImages(const FieldInfo& field, const ObjectToAttach& target, Component& component,
                                  T* image) {
        if (field.kind != KindOf<T>() || field.growable) return;
        WritePositions<T>(field, target, component, image);
    }
    /// The same for a list field of T.
    template <class T>
    static void LoadListOfImages(const FieldInfo& field, const ObjectToAttach& target, Component& component,
                                 T* image) {
        if (field.kind != KindOf<T>() || !field.growable) return;
        WritePositions<T>(field, target, component, image);
    }

  private:
    template <class T>
    static constexpr FieldKind KindOf() {
        return std::is_same_v<T, Texture> ? FieldKind::TextureArray : FieldKind::SpriteArray;
    }
    template <class T>
    static void WritePositions(const FieldInfo& field, const ObjectToAttach& target, Component& component,
                               T* image) {
        const FieldValue current = field.get(component);
        const auto* held = std::get_if<std::vector<Handle<T>>>(&current);
        if (!held || !field.set) return;
        std::vector<Handle<T>> values = *held;
        const auto& positions = target.PositionsInCollection;
        if (values.size() < positions.size()) values.assign(positions.size(), Handle<T>());
        for (std::size_t i = 0; i < positions.size(); ++i)
            if (positions[i]) values[i] = Handle<T>(image);
        field.set(component, FieldValue(std::move(values)));
    }
};

}  // namespace ss
