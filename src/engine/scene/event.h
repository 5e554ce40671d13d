#pragma once

#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/faults.h"
#include "engine/scene/ref.h"

namespace kelvarra {

/// A list of handlers, called in the order they subscribed. A subscription ends with its owner.
///
/// A handler is a member function of the owner or a lambda, and takes the whole payload, only its first value, or
/// nothing. It may subscribe, unsubscribe or raise again; one that subscribes during a raise hears the next.
template <class... Payload>
class Event {
public:
    template <class Owner, class Handler>
    void Subscribe(Owner* owner, Handler handler) {
        Add(owner, owner->WatchExistence(), std::move(handler));
    }

    /// As `Subscribe`, but ends already when the owning component is next disabled.
    template <class Owner, class Handler>
    void SubscribeWhileEnabled(Owner* owner, Handler handler) {
        Add(owner, owner->WatchEnabled(), std::move(handler));
    }

    /// Ends every subscription of `owner`.
    void Unsubscribe(const Referable* owner) {
        for (const auto& subscription : subscriptions_) {
            if (subscription->owner == owner) subscription->span = {};
        }
    }

    void Clear() {
        for (const auto& subscription : subscriptions_) subscription->span = {};
    }

    bool HasSubscribers() const {
        for (const auto& subscription : subscriptions_) {
            if (subscription->span.IsAlive()) return true;
        }
        return false;
    }

    void Raise(Payload... payload) const {
        const auto listeners = subscriptions_;
        for (const auto& listener : listeners) {
            if (listener->span.IsAlive()) Faults::Contain(listener->owner, [&] { listener->handler(payload...); });
        }
    }

private:
    struct Subscription {
        const Referable* owner;
        Lifetime::Watch span;
        std::function<void(Payload...)> handler;
    };

    template <class Handler, class... Bound>
    static void Deliver(Handler& handler, std::tuple<Payload&...> payload, Bound... bound) {
        if constexpr (std::is_invocable_v<Handler&, Bound..., Payload&...>) {
            std::apply([&](auto&... values) { std::invoke(handler, bound..., values...); }, payload);
        } else if constexpr (std::is_invocable_v<Handler&, Bound...>) {
            std::invoke(handler, bound...);
        } else {
            std::invoke(handler, bound..., std::get<0>(payload));
        }
    }

    template <class Owner, class Handler>
    void Add(Owner* owner, Lifetime::Watch span, Handler handler) {
        auto call = [=](Payload... payload) mutable {
            if constexpr (std::is_member_function_pointer_v<Handler>) {
                Deliver(handler, {payload...}, owner);
            } else {
                Deliver(handler, {payload...});
            }
        };
        std::erase_if(subscriptions_, [](const auto& old) { return !old->span.IsAlive(); });
        subscriptions_.push_back(std::make_shared<Subscription>(Subscription{owner, std::move(span), std::move(call)}));
    }

    std::vector<std::shared_ptr<Subscription>> subscriptions_;
};

}  // namespace kelvarra
