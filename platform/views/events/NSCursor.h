#pragma once

namespace NuvriUIKit {

/// The pointer's shapes; see `NSApplication::setCursor`.
enum class NSCursor { arrow, pointingHand, iBeam };

}  // namespace NuvriUIKit
