#pragma once

#include "platform/links.h"
#include "platform/share_sheet.h"

namespace kelvarra {

/// Opens links in the desktop's browser.
class DesktopLinks final : public Links {
    bool HasBrowser() const override;
    bool Launch(const std::string& address) override;
};

/// Opens the picture in the desktop's viewer, from where the player can pass it on.
class DesktopShareSheet final : public ShareSheet {
public:
    bool IsAvailable() const override;
    void Share(const SharedPicture& picture, std::function<void()> done) override;
};

}  // namespace kelvarra
