#pragma once

#include "platform/core/NSRunLoop.h"
#include "platform/layers/CAMediaTimingFunction.h"
#include "platform/layers/CAValue.h"

#include <optional>
#include <string>

namespace NuvriUIKit {

/// Describes how one property moves between two values. Whoever runs it reads it once, at the start.
class CABasicAnimation final : public NSObject {
public:
    explicit CABasicAnimation(std::string keyPath = {}) : keyPath_(std::move(keyPath)) {}

    /// The property to animate; when empty, the one named by the key under which the animation is added.
    const std::string& keyPath() const { return keyPath_; }

    /// When absent, the value that is presented at the start.
    const CAValue& fromValue() const { return fromValue_; }
    void setFromValue(CAValue value) { fromValue_ = std::move(value); }

    /// When absent, the property's own value.
    const CAValue& toValue() const { return toValue_; }
    void setToValue(CAValue value) { toValue_ = std::move(value); }

    /// Of one run; when 0, that of the current group or transaction.
    NSTimeInterval duration() const { return duration_; }
    void setDuration(NSTimeInterval duration) { duration_ = duration; }

    /// When absent, that of the current group or transaction, and failing that a steady pace.
    const std::optional<CAMediaTimingFunction>& timingFunction() const { return timingFunction_; }
    void setTimingFunction(std::optional<CAMediaTimingFunction> function) { timingFunction_ = function; }

    /// How many runs it makes, which may be infinite; 0 stands for one.
    float repeatCount() const { return repeatCount_; }
    void setRepeatCount(float count) { repeatCount_ = count; }

private:
    std::string keyPath_;
    CAValue fromValue_;
    CAValue toValue_;
    NSTimeInterval duration_ = 0;
    std::optional<CAMediaTimingFunction> timingFunction_;
    float repeatCount_ = 0;
};

}  // namespace NuvriUIKit
