#pragma once

#include <string>
#include <type_traits>
#include <utility>

namespace kelvarra {

/// An int, a bool or a text in the preferences that reads and assigns like a variable. Assigning saves at once.
/// A bool is stored as 0 or 1. It holds nothing itself, so one may be made on the spot: `Setting<bool>(key) = true`.
template <class T>
class Setting {
public:
    /// `onWritten` runs after every assignment, changed or not, once it is saved.
    explicit Setting(std::string key, T fallback = {}, void (*onWritten)() = nullptr)
        : key_(std::move(key)), fallback_(std::move(fallback)), onWritten_(onWritten) {}
    Setting(const Setting&) = delete;

    T Get() const;
    void Set(const T& value) const;

    operator T() const { return Get(); }
    void operator=(const T& value) const { Set(value); }
    void operator=(const Setting& other) const { Set(other.Get()); }
    void operator+=(int step) const
        requires std::is_same_v<T, int>
    {
        Set(Get() + step);
    }
    void operator-=(int step) const
        requires std::is_same_v<T, int>
    {
        Set(Get() - step);
    }
    bool operator==(const std::string& text) const
        requires std::is_same_v<T, std::string>
    {
        return Get() == text;
    }

private:
    std::string key_;
    T fallback_;
    void (*onWritten_)();
};

/// A setting that is written like any other but never read back: every launch starts it afresh.
template <class T>
class LaunchSetting {
public:
    explicit LaunchSetting(const char* key) : key_(key) {}

    T Get() const { return value_; }
    void Set(const T& value) {
        value_ = value;
        Setting<T>(key_).Set(value);
    }
    /// Gives it a value without storing that.
    void StartAs(const T& value) { value_ = value; }

    operator T() const { return value_; }
    void operator=(const T& value) { Set(value); }

private:
    const char* key_;
    T value_{};
};

}  // namespace kelvarra
