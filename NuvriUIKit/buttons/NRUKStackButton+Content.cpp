/*
 * Fills a stack button with content and reads it back. The other `init` overloads end in the one
 * for `WithContent`, which applies the style, replaces the content and sets the identifier and the
 * action. The accessors for title, assets and image keep no copy of their own: they look up the
 * first label or image view in the content stack at each call, so they follow whatever was
 * inserted or removed since.
 */
#include "NuvriUIKit/buttons/NRUKStackButton.h"
#include "platform/graphics/NSImage.h"

#include <utility>

namespace NuvriUIKit {
namespace {

constexpr auto centre = NSStackView::Gravity::center;

template <class View> View* firstOf(const NSStackView& stack) {
    // Asks the stack itself and not the virtual `views()` of the button, so an override of that
    // does not change which label or image counts as first.
    for (const auto& view : stack.views())
        if (auto* found = as<View>(view))
            return found;
    return nullptr;
}

}  // namespace

void NRUKStackButton::init(const WithContent& button) {
    // The look goes first, so that the content is styled only once.
    apply({.style = button.style, .size = button.size, .kind = button.kind});
    setContent(button.content);
    setAccessibilityIdentifier(button.accessibilityId.rawValue);
    // The block receives the general view type, so the sender is cast back before the call.
    // `action` is copied into the closure because `button` may be a temporary, as it is when
    // `Titled` is converted.
    setActionBlock([action = button.action](NRUKStatefulView& sender) {
        if (auto* stackButton = as<NRUKStackButton>(&sender))
            action(*stackButton);
    });
}

void NRUKStackButton::init(const Titled& button) {
    init(WithContent{.content = {NRUKStackContentWrapper::label(button.title)},
                     .style = button.style,
                     .size = button.size,
                     .kind = Control::Kind::titledButton,
                     .accessibilityId = button.accessibilityId,
                     .action = button.action});
}

// Without a size, the kind is `arbitrary`, which frees both sides, and the style's present size is
// passed on unchanged. With one, the kind is `imageButton` and both sides are fixed by that size.
template <class Image> void NRUKStackButton::initPictured(const Pictured<Image>& button) {
    init(WithContent{.content = {NRUKStackContentWrapper::image(button.image)},
                     .style = button.style,
                     .size = button.size.value_or(stackStyle_->size()),
                     .kind = button.size ? Control::Kind::imageButton : Control::Kind::arbitrary,
                     .accessibilityId = button.accessibilityId,
                     .action = button.action});
    if (button.style == Control::Style::plain)
        setFocusRingToFirstImage();
}

void NRUKStackButton::init(const WithImage& button) {
    initPictured(button);
}

void NRUKStackButton::init(const WithAssets& button) {
    initPictured(button);
}

void NRUKStackButton::init(const WithVectorImage& button) {
    initPictured(button);
}

// `removeAll` and the `insert` reached for each item are virtual, so a subclass can follow both
// steps. An empty list leaves the button without content.
void NRUKStackButton::setContent(const std::vector<NRUKStackContentWrapper>& content) {
    removeAll();
    for (const auto& item : content)
        insert(item, InsertMode::append, centre);
}

// Goes through the virtual overload for a plain view, which also styles it, and returns the view
// so that the caller can go on configuring it.
NSView& NRUKStackButton::insert(const NRUKStackContentWrapper& content, InsertMode option,
                                NSStackView::Gravity gravity) {
    insert(&content.view(), option, gravity);
    return content.view();
}

NRUKStatefulLabel* NRUKStackButton::firstTitleLabel() const {
    return firstOf<NRUKStatefulLabel>(*contentStack_);
}

NRUKStatefulImageView* NRUKStackButton::firstImageView() const {
    return firstOf<NRUKStatefulImageView>(*contentStack_);
}

std::optional<std::string> NRUKStackButton::title() const {
    const auto* label = firstTitleLabel();
    return label ? std::optional(label->stringValue()) : std::nullopt;
}

// An absent title empties an existing label but does not remove it: after "Save",
// `setTitle(std::nullopt)` leaves a label with an empty text, so `title()` still returns a value
// and not `std::nullopt`.
void NRUKStackButton::setTitle(const std::optional<std::string>& title) {
    if (auto* label = firstTitleLabel()) {
        label->setStringValue(title.value_or(""));
        NSAccessibility::post(this, NSAccessibilityNotification::titleChanged);
    } else if (title) {
        insert(NRUKStackContentWrapper::label(*title), InsertMode::append, centre);
    }
}

std::optional<NRUKAssetSettings> NRUKStackButton::assets() const {
    const auto* imageView = firstImageView();
    return imageView ? imageView->assets() : std::nullopt;
}

void NRUKStackButton::setAssets(std::optional<NRUKAssetSettings> assets) {
    if (auto* imageView = firstImageView())
        imageView->setAssets(std::move(assets));
    else if (assets)
        insert(NRUKStackContentWrapper::image(std::move(*assets)), InsertMode::append, centre);
}

Ref<NSImage> NRUKStackButton::image() const {
    const auto shown = assets();
    return shown ? shown->assets.normal() : nullptr;
}

// The settings handed on are present even if the image is null, so an image view is appended
// whenever there is none.
void NRUKStackButton::setImage(Ref<NSImage> image) {
    setAssets(NRUKAssetSettings{.assets = std::move(image)});
}

// Both closures look up the image view on each call, so the ring needs no new setup when the
// content is replaced. Without an image view they give an empty rectangle and null. They hold the
// button weakly, so they do not keep it alive.
void NRUKStackButton::setFocusRingToFirstImage() {
    const auto frame = [](NRUKStackButton& self) {
        const auto* imageView = self.firstImageView();
        return imageView ? imageView->convertTo(imageView->imageRect(), &self) : CGRect{};
    };
    const auto image = [](NRUKStackButton& self) {
        const auto* imageView = self.firstImageView();
        return Ref<NSImage>(imageView ? imageView->image() : nullptr);
    };
    focus().setRingFrame(weakly(this, frame));
    focus().setRingImage(weakly(this, image));
}

}  // namespace NuvriUIKit
