#pragma once
// A scene component that drives bundle loading for the streaming-assets loader: which bundles to load
// and when, and what to do as pages are navigated.

#include "platform/core/Component.h"

namespace ss {

class NavigationControllerBase;
class ResourcesLoaderStreamingAssets;

class StreamingAssetsHelperBase : public Component {
    SS_COMPONENT(StreamingAssetsHelperBase)
    virtual void Init(ResourcesLoaderStreamingAssets& loader) = 0;
    virtual void InitNavigationControllerActions(NavigationControllerBase* controller) = 0;
};

}  // namespace ss
