#pragma once

namespace ss {

/// Marks what the navigation controller can navigate to; pages implement it.
class IPageBaseLink {
  public:
    virtual ~IPageBaseLink() = default;
};

}  // namespace ss
