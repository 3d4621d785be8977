#pragma once
// A presentation without a window or a sound card, for the headless game: it keeps what it
// is told and records each change in order, fits the scales a desktop of the given size
// takes, can be told to refuse a change, and hands the test's inputs to a capture.

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/key_bindings.h"
#include "ui/presentation.h"

namespace veldane::testing {

class RecordingPresentation : public ui::Presentation {
public:
    // The usable desktop in pixels; scales up to maxScale are offered where a 440 x 280
    // main window fits.
    explicit RecordingPresentation(int desktopWidth = 1920, int desktopHeight = 1080, int scale = 1)
        : width_(desktopWidth), height_(desktopHeight), scale_(scale) {}

    int Volume() const override { return volume_; }
    bool SetVolume(int volume, std::string& error) override {
        if (Refused("volume", error)) return false;
        volume_ = volume;
        changes.push_back("volume " + std::to_string(volume));
        return true;
    }
    bool Muted() const override { return muted_; }
    bool SetMute(bool mute, std::string& error) override {
        if (Refused("mute", error)) return false;
        muted_ = mute;
        changes.push_back(mute ? "mute on" : "mute off");
        return true;
    }
    std::vector<int> FittingScales() const override {
        std::vector<int> scales;
        for (int s = 1; s <= 8; ++s)
            if (440 * s <= width_ && 300 * s <= height_) scales.push_back(s);
        return scales;
    }
    int Scale() const override { return scale_; }
    bool SetScale(int scale, std::string& error) override {
        if (Refused("scale", error)) return false;
        const std::vector<int> fit = FittingScales();
        if (std::find(fit.begin(), fit.end(), scale) == fit.end()) {
            error = "scale " + std::to_string(scale) + " does not fit the desktop";
            return false;
        }
        scale_ = scale;
        changes.push_back("scale " + std::to_string(scale));
        return true;
    }
    ui::Desktop UsableDesktop() const override {
        return {width_ * ui::kTwipsPerPixel / scale_, height_ * ui::kTwipsPerPixel / scale_};
    }
    bool FullScreen() const override { return fullScreen_; }
    bool SetFullScreen(bool on, std::string& error) override {
        if (Refused("fullScreen", error)) return false;
        fullScreen_ = on;
        changes.push_back(on ? "full screen on" : "full screen off");
        return true;
    }
    void SetKeyBindings(const KeyBindings& keys) override {
        keys_ = keys;
        changes.push_back("keys");
    }
    void CaptureNextInput(std::function<void(const std::string&)> taken) override { capture_ = std::move(taken); }
    void StopCapture() override { capture_ = nullptr; }

    // Whether a capture waits, and the press of an input (by its name) that ends it.
    bool Capturing() const { return static_cast<bool>(capture_); }
    void Press(const std::string& input) {
        auto taken = std::move(capture_);
        capture_ = nullptr;
        if (taken) taken(input);
    }
    // The desktop shrinks (another monitor): scales that fitted may no longer.
    void SetDesktopPixels(int width, int height) { width_ = width, height_ = height; }
    // The next changes of this kind ("volume", "mute", "scale", "fullScreen") fail.
    void Refuse(std::string what) { refuse_ = std::move(what); }
    const std::optional<KeyBindings>& Keys() const { return keys_; }

    std::vector<std::string> changes;

private:
    bool Refused(const std::string& what, std::string& error) const {
        if (refuse_ != what) return false;
        error = what + " refused";
        return true;
    }
    int width_, height_, scale_;
    int volume_ = 100;
    bool muted_ = false;
    bool fullScreen_ = false;
    std::optional<KeyBindings> keys_;
    std::function<void(const std::string&)> capture_;
    std::string refuse_;
};

}  // namespace veldane::testing
