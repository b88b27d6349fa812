#pragma once
// Base of loaded content (textures, sprites, clips, text, templates) and the store that owns it all.
// Everything else refers to an asset through a Handle, which reads empty once the asset is destroyed.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Handle.h"

namespace ss {

class Asset : public Object {
  public:
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

  private:
    std::string name;
};

class AssetStore {
  public:
    /// Creates an asset owned by the store; it lives until Destroy.
    template <class T, class... A>
    static T& Create(A&&... args) {
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T& asset = *owned;
        Owned().push_back(std::move(owned));
        return asset;
    }
    /// Destroys at once: every handle to it reads empty afterwards.
    static void Destroy(Asset& asset);
    static bool Contains(const Asset& asset);
    static std::size_t Count();
    /// Calls `f` with every live asset of type T (T may be a base type).
    template <class T, class F>
    static void ForEach(F&& f) {
        for (const auto& owned : Owned())
            if (T* t = dynamic_cast<T*>(owned.get())) f(*t);
    }
    /// Destroys every asset (tests, shutdown).
    static void Clear();

  private:
    static std::vector<std::unique_ptr<Asset>>& Owned();
};

}  // namespace ss
