#pragma once

#include <string>
#include <string_view>

namespace kelvarra {

/// Opens web pages, and nothing but web pages.
class Links {
public:
    virtual ~Links() = default;

    /// Whether `address` is an http or https address and there is something to open it with.
    /// A control whose address cannot be opened should be hidden.
    bool CanOpen(std::string_view address) const;
    bool Open(std::string_view address);

private:
    virtual bool HasBrowser() const = 0;
    virtual bool Launch(const std::string& address) = 0;
};

}  // namespace kelvarra
