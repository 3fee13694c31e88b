#pragma once

#include "NuvriUIKit/fields/text/NRUKInputField.h"

namespace NuvriUIKit {

/// The typing area of the search field. It keeps the plain cell, so its owner colours each new editor.
class NRUKBasicInputTextField final : public NRUKInputField<NSTextField> {
public:
    explicit NRUKBasicInputTextField(CGRect frame = {}) : NRUKInputField(frame) {}
};

}  // namespace NuvriUIKit
