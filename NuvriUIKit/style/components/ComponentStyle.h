#pragma once

#include "platform/core/NSObject.h"

namespace NuvriUIKit {

/// Marks a component that has a style object, which it gives out as `style()`.
class Styleable {
public:
    virtual ~Styleable() = default;
};

/// The base of a component's style object, which holds the component's design values. A style may outlive its
/// component; it then stores what it is given and does nothing else.
template <class Component> class ComponentStyle : public NSObject {
public:
    Ref<Component> component() const { return component_.lock(); }

    /// Called by the component when it makes its style.
    void setComponent(Component* component) { component_ = component; }

private:
    Weak<Component> component_;
};

}  // namespace NuvriUIKit
