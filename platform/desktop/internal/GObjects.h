#pragma once

#include "platform/core/NSRunLoop.h"
#include "platform/core/internal/GLibPointers.h"

#include <glib-object.h>

#include <utility>
#include <vector>

namespace NuvriUIKit {

template <class T> using GObjectPointer = CPointer<T, g_object_unref>;

/// Connections from GObject signals to member functions, which end with this object.
class Signals {
public:
    Signals() = default;
    Signals(const Signals&) = delete;
    Signals& operator=(const Signals&) = delete;
    ~Signals() { disconnect(); }

    /// `member` takes the signal's arguments after the sender, or only the first few of them.
    template <auto member, class Receiver> void connect(gpointer sender, const char* signal, Receiver* receiver) {
        const gulong handler =
            g_signal_connect_swapped(sender, signal, G_CALLBACK(handlerFor<member>(member)), receiver);
        connections_.emplace_back(g_object_ref(sender), handler);
    }

    void disconnect() {
        for (const auto& [sender, handler] : std::exchange(connections_, {}))
            if (g_signal_handler_is_connected(sender.get(), handler))
                g_signal_handler_disconnect(sender.get(), handler);
    }

private:
    template <auto member, class Result, class Receiver, class... Arguments>
    static auto handlerFor(Result (Receiver::*)(Arguments...)) {
        return +[](Receiver* receiver, Arguments... arguments) { return (receiver->*member)(arguments...); };
    }

    std::vector<std::pair<GObjectPointer<void>, gulong>> connections_;
};

/// A call that waits for the run loop, and is dropped if its owner goes first.
///
/// Signal handlers never call into the application, which might close their window or run a loop of its own: they post
/// an event, or leave the rest to one of these.
class DeferredCall {
public:
    explicit DeferredCall(Callback<void()> call) : call_(std::move(call)) {}
    DeferredCall(const DeferredCall&) = delete;
    DeferredCall& operator=(const DeferredCall&) = delete;
    ~DeferredCall() { cancel(); }

    /// Does nothing while the call is already waiting.
    void schedule(NSTimeInterval delay = 0) {
        if (timer_)
            return;
        const auto fire = [this] {
            timer_ = nullptr;
            call_();
        };
        timer_ = NSTimer::scheduled({.interval = delay}, fire, NSRunLoopMode::common);
    }

    void cancel() {
        if (const auto timer = std::exchange(timer_, nullptr))
            timer->invalidate();
    }

private:
    Callback<void()> call_;
    Ref<NSTimer> timer_;
};

}  // namespace NuvriUIKit
