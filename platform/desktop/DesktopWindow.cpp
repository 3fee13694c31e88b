/*
 * Joins an NSWindow to a GTK shell with a single canvas in it, taking pixels out and events in.
 * present() receives the damage, prepares a shadow or a shape where one is needed, and queues
 * areas for which GTK later calls draw(). Events from the signals connected in the constructor go
 * on to the Pointer and Keyboard that the windows share. A registry lets of() find the
 * DesktopWindow of an NSWindow for as long as it lives. Whether the screen is composited decides
 * between a blended shadow, held in margin_ and shadowed_, and a hard shape_ with an outline.
 */
#include "platform/desktop/internal/DesktopWindow.h"

#include "platform/desktop/internal/AccessibilityTree.h"
#include "platform/desktop/internal/AttachedWindow.h"
#include "platform/desktop/internal/Keyboard.h"
#include "platform/desktop/internal/Pointer.h"
#include "platform/desktop/internal/Screen.h"
#include "platform/desktop/internal/TopLevelWindow.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/CGContext.h"
#include "platform/graphics/NSColor.h"
#include "platform/graphics/Region.h"
#include "platform/graphics/internal/Cairo.h"
#include "platform/views/NSWindow.h"

#include <algorithm>
#include <cmath>

namespace NuvriUIKit {
namespace {

using CairoRegion = CPointer<cairo_region_t, cairo_region_destroy>;
using CairoSurface = CPointer<cairo_surface_t, cairo_surface_destroy>;

constexpr int pointerEvents = GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK | GDK_POINTER_MOTION_MASK |
                              GDK_ENTER_NOTIFY_MASK | GDK_LEAVE_NOTIFY_MASK | GDK_SCROLL_MASK | GDK_SMOOTH_SCROLL_MASK;
constexpr CGColor outlineColor{0.5, 0.5, 0.5, 0.45};

// Borrows the bitmap's pixels without copying them.
void paint(cairo_t* cairo, const Bitmap& bitmap) {
    if (bitmap.isEmpty())
        return;
    // Cairo only reads a surface that is used as a source.
    auto* data = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(bitmap.pixels().data()));
    const CairoSurface surface(cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, bitmap.pixelWidth(),
                                                                   bitmap.pixelHeight(), bitmap.bytesPerRow()));
    // A bitmap 400 pixels wide at scale 2 covers 200 units of the canvas.
    cairo_surface_set_device_scale(surface.get(), bitmap.scale(), bitmap.scale());
    cairo_set_source_surface(cairo, surface.get(), 0, 0);
    cairo_paint(cairo);
    // The context may still hold the surface as its source after this returns. Finishing it cuts
    // its tie to pixels that the bitmap may free.
    cairo_surface_finish(surface.get());
}

}  // namespace

// A titled child gets a window of its own, and so does a sheet or menu whose parent has no
// DesktopWindow, as it has nothing to attach to.
std::unique_ptr<DesktopWindow> DesktopWindow::make(NSWindow& window, const DesktopParts& parts) {
    DesktopWindow* parent = of(window.parentWindow());
    if (parent && (window.sheetParent() || !window.styleMask().contains(NSWindow::Style::titled)))
        return std::make_unique<AttachedWindow>(window, parts, *parent);
    return std::make_unique<TopLevelWindow>(window, parts);
}

std::vector<DesktopWindow*>& DesktopWindow::registry() {
    // Never freed, so that windows destroyed during static destruction still find it.
    static auto& windows = *new std::vector<DesktopWindow*>;
    return windows;
}

// Compares addresses without following them, so null is allowed and finds nothing.
DesktopWindow* DesktopWindow::of(const NSWindow* window) {
    const auto found = std::ranges::find_if(all(), [&](DesktopWindow* each) { return &each->window_ == window; });
    return found == all().end() ? nullptr : *found;
}

DesktopWindow::DesktopWindow(NSWindow& window, const DesktopParts& parts, GtkWindowType type)
    : window_(window), parts_(parts), shell_(gtk_window_new(type)), canvas_(parts.accessibility.makeCanvas(window)),
      reportScale_([this] { window_.setBackingScaleFactor(gtk_widget_get_scale_factor(shell_)); }),
      reportClose_([this] { Ref(&window_)->performClose(); }) {
    // Without a compositor nothing can be blended, so margin_ stays unset by the shadow and the
    // canvas is just as large as the window.
    if (parts.screen.isComposited()) {
        margin_ = static_cast<int>(std::ceil(window.shadowMargin()));
        isTranslucent_ = margin_ > 0 || !window.isOpaque();
    }
    if (isTranslucent_) {
        // The visual must be chosen before the shell is realized, which AttachedWindow does in its
        // own constructor.
        gtk_widget_set_visual(shell_, gdk_screen_get_rgba_visual(gtk_widget_get_screen(shell_)));
        gtk_widget_set_app_paintable(shell_, true);
    }
    gtk_widget_add_events(canvas_, pointerEvents);
    gtk_widget_show(canvas_);
    gtk_container_add(GTK_CONTAINER(shell_), canvas_);

    signals_.connect<&DesktopWindow::draw>(canvas_, "draw", this);
    signals_.connect<&DesktopWindow::pointerEvent>(canvas_, "event", this);
    signals_.connect<&DesktopWindow::shellPressed>(shell_, "button-press-event", this);
    signals_.connect<&DesktopWindow::keyEvent>(shell_, "key-press-event", this);
    signals_.connect<&DesktopWindow::keyEvent>(shell_, "key-release-event", this);
    signals_.connect<&DesktopWindow::focusChanged>(shell_, "focus-in-event", this);
    signals_.connect<&DesktopWindow::focusChanged>(shell_, "focus-out-event", this);
    signals_.connect<&DesktopWindow::closeRequested>(shell_, "delete-event", this);
    signals_.connect<&DesktopWindow::scaleChanged>(shell_, "notify::scale-factor", this);
    registry().push_back(this);
}

DesktopWindow::~DesktopWindow() {
    // Gone from the registry first, so that of() cannot return a window that is being taken apart.
    std::erase(registry(), this);
    // Destroying the shell emits signals, which must not reach this object any more.
    signals_.disconnect();
    parts_.pointer.forget(*this);
    // Must come before the shell is destroyed, since the input method may still be attached to the
    // canvas's GDK window.
    parts_.keyboard.forget(*this);
    gtk_widget_destroy(shell_);
    // The application may not come back to its loop for a long time.
    gdk_display_flush(parts_.screen.display());
}

// In the window's coordinates: a window of 200 by 100 with a margin of 20 gives origin {-20, -20}
// and size 240 by 140.
CGRect DesktopWindow::canvasRect() const {
    return CGRect{{}, window_.frame().size}.insetBy(-margin_, -margin_);
}

// Canvas y runs down from the top. In the example above, {0, 0} becomes {-20, 120}, and {20, 20}
// becomes {0, 100}, the content's top left corner.
CGPoint DesktopWindow::convertFromCanvas(double x, double y) const {
    const CGRect canvas = canvasRect();
    return {canvas.minX() + x, canvas.maxY() - y};
}

void DesktopWindow::show() {
    gtk_widget_show(shell_);
    // The signal for the scale factor tells of changes alone, so the scale that the shell starts
    // with is reported here.
    reportScale_.schedule();
}

void DesktopWindow::present(const Region& damage) {
    Region changed;
    // A changed pixel changes the shadow up to a margin away. With a margin of 20, damage of 10 by
    // 10 at {0, 90} grows to 50 by 50 at {-20, 70}.
    for (const CGRect& rect : damage.rects())
        changed.add(rect.insetBy(-margin_, -margin_).integral());
    if (margin_ > 0)
        paintShadowed(changed);
    else if (!window_.isOpaque() && !isTranslucent_ && !gtk_window_get_decorated(gtkWindow()))
        cutToShape();

    // Shown after the shadow or shape is ready, so that the first draw() finds it.
    if (!gtk_widget_get_visible(shell_))
        show();
    for (const CGRect& rect : changed.rects()) {
        const GdkRectangle area = nativeRectWithin(canvasRect(), rect);
        gtk_widget_queue_draw_area(canvas_, area.x, area.y, area.width, area.height);
    }
}

// Text may change out of sight, where it changes no pixels.
void DesktopWindow::frameDidRun() {
    parts_.accessibility.windowDidChange();
}

void DesktopWindow::paintShadowed(const Region& damage) {
    const CGRect canvas = canvasRect().integral(window_.backingScaleFactor());
    const bool isNew =
        !shadowed_ || shadowed_->size() != canvas.size || shadowed_->scale() != window_.backingScaleFactor();
    // Qualified because make alone would name the static member of this class.
    if (isNew)
        shadowed_ = NuvriUIKit::make<Bitmap>(canvas.size, window_.backingScaleFactor());
    CGContext context(*shadowed_);
    context.translateBy(margin_, margin_);
    // A kept bitmap is cleared where it is damaged, or the translucent shadow would darken with
    // each repaint.
    if (!isNew) {
        context.clip(damage);
        context.clear(canvas);
    }
    window_.drawWithShadow(context);
}

// For a window with transparent parts on a screen that cannot blend. The mask has one bit per
// unit, so each is wholly inside or outside.
void DesktopWindow::cutToShape() {
    const GdkRectangle bounds = nativeRectWithin(canvasRect(), canvasRect());
    const CairoSurface mask(cairo_image_surface_create(CAIRO_FORMAT_A1, bounds.width, bounds.height));
    paint(CPointer<cairo_t, cairo_destroy>(cairo_create(mask.get())).get(), window_.pixels());
    CairoRegion shape(gdk_cairo_region_create_from_surface(mask.get()));
    if (shape_ && cairo_region_equal(shape.get(), shape_.get()))
        return;
    shape_ = std::move(shape);
    gtk_widget_shape_combine_region(shell_, shape_.get());
    // The background and outline follow the shape's edge, which may have moved outside the damage.
    gtk_widget_queue_draw(canvas_);
}

gboolean DesktopWindow::draw(cairo_t* cairo) {
    // This shows where the desktop has made the window larger than its pixels, and under the edge of a shape.
    if (!isTranslucent_) {
        const Ref color = window_.backgroundColor();
        // A translucent colour would let stale contents through, so the standard one takes its
        // place.
        const bool isSolid = color && color->alphaComponent() == 1;
        setSourceColor(cairo, (isSolid ? color : NSColor::windowBackgroundColor())->cgColor());
        cairo_paint(cairo);
    }
    paint(cairo, shadowed_ ? *shadowed_ : window_.pixels());
    if (window_.shadowMargin() > 0 && !isTranslucent_)
        drawOutline(cairo);
    return GDK_EVENT_STOP;
}

// Without its shadow, a white menu over a white window would have no edge.
void DesktopWindow::drawOutline(cairo_t* cairo) const {
    const GdkRectangle bounds = nativeRectWithin(canvasRect(), canvasRect());
    const CairoRegion outline(shape_ ? cairo_region_copy(shape_.get()) : cairo_region_create_rectangle(&bounds));
    const CairoRegion inside(cairo_region_copy(outline.get()));
    // Intersecting the shape with itself moved one unit each way leaves it one unit smaller on
    // every side. A 10 by 10 square keeps 8 by 8 inside, and subtracting that leaves a ring one
    // unit wide.
    for (const GdkPoint step : {GdkPoint{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const CairoRegion shifted(cairo_region_copy(outline.get()));
        cairo_region_translate(shifted.get(), step.x, step.y);
        cairo_region_intersect(inside.get(), shifted.get());
    }
    cairo_region_subtract(outline.get(), inside.get());
    gdk_cairo_region(cairo, outline.get());
    setSourceColor(cairo, outlineColor);
    cairo_fill(cairo);
}

// Stopping the event keeps GTK from destroying the shell. performClose() runs later, outside this
// handler, and leaves the decision to the window.
gboolean DesktopWindow::closeRequested() {
    reportClose_.schedule();
    return GDK_EVENT_STOP;
}

gboolean DesktopWindow::pointerEvent(GdkEvent* event) {
    // Crossings caused by a grab starting or ending have another mode, and do not mean that the
    // pointer has moved away.
    if (event->type == GDK_LEAVE_NOTIFY && event->crossing.mode == GDK_CROSSING_NORMAL)
        pointerDidLeave();
    return parts_.pointer.handle(*this, *event);
}

// The canvas keeps its own presses, so those that reach the shell fell on what GTK draws around it. The canvas lets
// GDK's second and third presses of a click through, which are not new clicks.
gboolean DesktopWindow::shellPressed(GdkEventButton* event) {
    if (event->type == GDK_BUTTON_PRESS)
        parts_.pointer.pressedBesideCanvas();
    return GDK_EVENT_PROPAGATE;
}

gboolean DesktopWindow::keyEvent(GdkEventKey* event) {
    parts_.keyboard.handle(*event);
    // Keeps GTK from applying key bindings of its own, such as moving the focus on Tab.
    return GDK_EVENT_STOP;
}

gboolean DesktopWindow::focusChanged(GdkEventFocus* event) {
    parts_.keyboard.focusChanged(*this, event->in);
    return GDK_EVENT_PROPAGATE;
}

}  // namespace NuvriUIKit
