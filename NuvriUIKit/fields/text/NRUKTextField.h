#pragma once

#include "NuvriUIKit/style/tokens/DesignToken.h"
#include "platform/controls/text/NSTextField.h"

namespace NuvriUIKit {

class NRUKTextFieldCell;

/// A text field that keeps room above and below its text, as much as the font in use asks for.
class NRUKTextField : public NSTextField {
public:
    using TextPadding = Callback<CGFloat(const NSFont&)>;

    /// What a cell starts with. The stock functions ask `NRUKFontConfig` at every call, and so follow its changes.
    static DesignToken<CGFloat(const NSFont&)> defaultTopTextPadding;
    static DesignToken<CGFloat(const NSFont&)> defaultBottomTextPadding;

    explicit NRUKTextField(CGRect frame = {});

    /// The cell's; a new one shows when the field is next measured and drawn. With a cell of another kind, the field
    /// answers the defaults and takes no others.
    TextPadding topTextPadding() const;
    virtual void setTopTextPadding(TextPadding padding);
    TextPadding bottomTextPadding() const;
    virtual void setBottomTextPadding(TextPadding padding);

private:
    NRUKTextFieldCell* nrukCell() const;
};

}  // namespace NuvriUIKit
