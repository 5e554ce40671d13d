/*
 * Reads and writes a single preference through the device's store. The type picks text or integer
 * calls at compile time, and nothing is cached, so each Get asks the store again.
 */
#include "core/settings/setting.h"

#include "platform/device.h"

namespace kelvarra {

template <class T>
T Setting<T>::Get() const {
    const Preferences& preferences = *Device::Get().preferences;
    if constexpr (std::is_same_v<T, std::string>) {
        return preferences.GetText(key_, fallback_);
    } else if constexpr (std::is_same_v<T, bool>) {
        // Only 1 reads as true; a stored 2 or -1 reads as false.
        return preferences.GetInt(key_, fallback_) == 1;
    } else {
        return preferences.GetInt(key_, fallback_);
    }
}

template <class T>
void Setting<T>::Set(const T& value) const {
    Preferences& preferences = *Device::Get().preferences;
    if constexpr (std::is_same_v<T, std::string>) {
        preferences.SetText(key_, value);
    } else {
        preferences.SetInt(key_, value);
    }
    preferences.Save();
    if (onWritten_) onWritten_();
}

// The templates' bodies are in this file, so a further type needs its own line here or fails to
// link.
template class Setting<int>;
template class Setting<bool>;
template class Setting<std::string>;

}  // namespace kelvarra
