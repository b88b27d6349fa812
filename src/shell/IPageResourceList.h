#pragma once
// What a page needs from the resource list on its node: the three switches and the two calls. The
// resource loading subsystem's page resource list implements it; a page finds it at creation.

namespace ss {

class IPageResourceList {
  public:
    virtual ~IPageResourceList() = default;
    virtual bool PageLoadOnEnable() const = 0;
    virtual bool PageUnloadOnDisable() const = 0;
    virtual bool PageUnloadOnNavigateFromCompleted() const = 0;
    virtual void PageLoadAssets() = 0;
    virtual void PageUnloadAssets() = 0;
};

}  // namespace ss
