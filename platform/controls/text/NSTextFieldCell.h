#pragma once

#include "platform/text/TextLayout.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace NuvriUIKit {

class NSTextField;
class NSTextView;
class NSView;

/// The text of a field and its look. The cell measures and draws the field, also while that is being edited, so a
/// subclass that moves the text moves caret and selection with it. y points down.
class NSTextFieldCell : public NSObject {
public:
    /// At first editable, bezeled, wrapping and in the system font.
    explicit NSTextFieldCell(std::string_view text = {});

    NSTextField* controlView() const { return controlView_.get(); }

    /// Takes over all of another cell's settings, but not its text.
    void copySettings(const NSTextFieldCell& other);

    /// Always the text as it has been edited so far. Setting it tells no delegate, and leaves selection and composition
    /// alone if the length stays the same; otherwise the caret goes to the end.
    const std::string& stringValue() const { return value_.string(); }
    void setStringValue(std::string_view text);

    /// Where the text has no font, colour or paragraph style of its own, it has the cell's.
    NSAttributedString attributedStringValue() const;
    void setAttributedStringValue(const NSAttributedString& text);

    /// Shows while the text is empty.
    const std::optional<NSAttributedString>& placeholderAttributedString() const { return settings_.placeholder; }
    void setPlaceholderAttributedString(std::optional<NSAttributedString> placeholder);

    /// A new font or colour reaches the runs of an attributed text that had the old one, or none.
    const Ref<NSFont>& font() const { return settings_.font; }
    void setFont(Ref<NSFont> font);
    Ref<NSColor> textColor() const;
    void setTextColor(Ref<NSColor> color);

    /// The setters of the paragraph's values reach all of an attributed text.
    const NSParagraphStyle& paragraphStyle() const { return settings_.paragraphStyle; }
    void setAlignment(NSTextAlignment alignment);
    void setLineBreakMode(NSLineBreakMode mode);

    /// Whether the line-break mode is one that wraps. Turned off, it clips.
    bool wraps() const { return paragraphStyle().wraps(); }
    void setWraps(bool wraps);

    /// A scrollable cell keeps its text on one line, line breaks included. Scrolling and wrapping end each other.
    bool isScrollable() const { return settings_.isScrollable; }
    void setScrollable(bool scrollable);

    /// 0 sets no limit, and editing knows none.
    std::size_t maximumNumberOfLines() const { return settings_.maximumNumberOfLines; }
    void setMaximumNumberOfLines(std::size_t count);

    /// What is editable is selectable too.
    bool isEditable() const { return settings_.access == Access::editable; }
    void setEditable(bool editable);
    bool isSelectable() const { return settings_.access != Access::none; }
    void setSelectable(bool selectable);

    /// A bezel and a plain border end each other.
    bool isBezeled() const { return settings_.border == Border::bezel; }
    void setBezeled(bool bezeled) { setBorder(Border::bezel, bezeled); }
    bool isBordered() const { return settings_.border == Border::line; }
    void setBordered(bool bordered) { setBorder(Border::line, bordered); }

    bool drawsBackground() const { return settings_.drawsBackground; }
    void setDrawsBackground(bool draws);
    Ref<NSColor> backgroundColor() const;
    void setBackgroundColor(Ref<NSColor> color);

    /// Masked text shows as one bullet for each character, and is given neither to the clipboard nor to screen readers.
    virtual bool isMasked() const { return false; }

    /// The size that shows all the text that has room in `bounds`. A side of 0 sets no limit.
    virtual CGSize cellSizeForBounds(const CGRect& bounds) const;

    virtual void drawWithFrame(const CGRect& frame, NSView& view);

    /// Called as editing starts, with the editor in place.
    virtual void setUpFieldEditorAttributes(NSTextView&) {}

protected:
    ~NSTextFieldCell() override;

private:
    friend class NSTextField;
    friend class NSTextView;

    enum class Access : std::uint8_t { none, selectable, editable };
    enum class Border : std::uint8_t { none, line, bezel };
    enum class Change { look, size };

    struct Settings {
        Ref<NSFont> font = NSFont::systemFont();
        CompactRef<NSColor> textColor{};
        CompactRef<NSColor> backgroundColor{};
        std::optional<NSAttributedString> placeholder{};
        NSParagraphStyle paragraphStyle{.allowsDefaultTighteningForTruncation = false};
        std::size_t maximumNumberOfLines = 0;
        Access access = Access::editable;
        Border border = Border::bezel;
        bool drawsBackground = true;
        bool isScrollable = false;
    };

    template <class T> void update(T& setting, T value, Change change);
    template <class T> void updateParagraphs(T NSParagraphStyle::*member, T value);
    void setBorder(Border border, bool isOn);
    void didChange(Change change);

    NSTextView* editor() const;
    NSTextAttributes defaultAttributes() const;
    NSAttributedString fitted(const NSAttributedString& text, const NSTextAttributes& defaults) const;
    const NSAttributedString& shownText() const;
    NSAttributedString maskedText() const;
    std::span<const std::size_t> bulletOffsets() const;
    NSAttributedString shownPlaceholder() const;

    CGSize insets() const;
    CGFloat cornerRadius() const { return isBezeled() ? 4 : 0; }
    CGRect textRect(const CGRect& frame) const;
    TextLayout::Options layoutOptions(CGSize frameSize) const;
    TextLayout layOut(const NSAttributedString& text, CGSize frameSize) const;
    const TextLayout& textLayout(CGSize frameSize) const;
    void drawBorderAndBackground(CGContext& context, const CGRect& frame) const;

    Weak<NSTextField> controlView_;
    Settings settings_;
    NSAttributedString value_;

    mutable std::optional<NSAttributedString> shownText_;

    /// Of masked text: where the character behind each bullet starts, and last where the text ends.
    mutable std::vector<std::size_t> bulletOffsets_;
    mutable std::unique_ptr<TextLayout> layout_;
};

/// The cell of a password.
class NSSecureTextFieldCell : public NSTextFieldCell {
public:
    using NSTextFieldCell::NSTextFieldCell;

    bool isMasked() const override { return true; }
};

}  // namespace NuvriUIKit
