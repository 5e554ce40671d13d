#pragma once

#include <string>
#include <vector>

#include "platform/links.h"
#include "platform/rewarded_video.h"
#include "platform/share_sheet.h"

namespace kelvarra {

/// For automated runs: notes the links in place of opening them.
class RecordedLinks final : public Links {
public:
    std::vector<std::string> opened;

private:
    bool HasBrowser() const override { return true; }
    bool Launch(const std::string& address) override {
        opened.push_back(address);
        return true;
    }
};

/// For automated runs: notes the pictures and closes at once.
class RecordedShareSheet final : public ShareSheet {
public:
    std::vector<SharedPicture> shared;

    bool IsAvailable() const override { return true; }
    void Share(const SharedPicture& picture, std::function<void()> done) override {
        shared.push_back(picture);
        done();
    }
};

/// For automated runs: a video that ends at once, as `finishes` says.
class RecordedVideo final : public RewardedVideo {
public:
    bool finishes = true;
    int shown = 0;

    bool IsAvailable() const override { return true; }
    void Show(std::function<void(bool finished)> done) override {
        ++shown;
        done(finishes);
    }
};

}  // namespace kelvarra
