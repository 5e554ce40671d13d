#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <typeinfo>
#include <utility>

namespace kelvarra {

/// A stretch of time that others can watch without keeping its owner alive. Main thread only.
class Lifetime {
    struct State {
        bool alive = true;
        int holders = 0;
    };

public:
    class Watch {
    public:
        Watch() = default;
        Watch(const Watch& other) : Watch(other.state_) {}
        Watch(Watch&& other) noexcept : state_(std::exchange(other.state_, nullptr)) {}
        Watch& operator=(Watch other) noexcept {
            std::swap(state_, other.state_);
            return *this;
        }
        ~Watch() {
            if (state_ && --state_->holders == 0) delete state_;
        }

        bool IsAlive() const { return state_ && state_->alive; }

    private:
        friend class Lifetime;
        explicit Watch(State* state) : state_(state) {
            if (state_) ++state_->holders;
        }
        State* state_ = nullptr;
    };

    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime() { End(); }

    Watch Watched() const {
        if (!own_.state_) own_ = Watch(new State);
        return own_;
    }

    /// Ends every watch given out so far; later ones watch a new stretch.
    void End() {
        if (own_.state_) own_.state_->alive = false;
        own_ = {};
    }

private:
    mutable Watch own_;
};

/// Anything that a `Ref` can point to or that can own a subscription: objects, components, assets, services.
class Referable {
public:
    virtual ~Referable() = default;

    /// Where this is, for messages.
    virtual std::string Path() const { return {}; }
    Lifetime::Watch WatchExistence() const { return existence_.Watched(); }

private:
    Lifetime existence_;
};

[[noreturn]] void ThrowDeadReference(const std::type_info& pointerType);

/// A checked handle: it turns false when its target is destroyed, and throws if it is used after that.
/// `T` may be only declared where the handle is merely stored, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), watch_(target ? target->WatchExistence() : Lifetime::Watch()) {}
    Ref(T& target) : Ref(&target) {}
    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

    /// The target, or null. Not to be kept across a wait or a frame.
    T* Get() const { return watch_.IsAlive() ? target_ : nullptr; }
    explicit operator bool() const { return watch_.IsAlive(); }

    T& operator*() const {
        if (!watch_.IsAlive()) ThrowDeadReference(typeid(T*));
        return *target_;
    }
    T* operator->() const { return &**this; }

    /// The target as a kind derived from `T`; empty when it is not of that kind.
    template <class Derived>
    Ref<Derived> As() const {
        return dynamic_cast<Derived*>(Get());
    }

    template <class Other>
    bool operator==(const Ref<Other>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target_ = nullptr;
    Lifetime::Watch watch_;
};

}  // namespace kelvarra
