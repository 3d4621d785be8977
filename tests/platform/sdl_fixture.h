#pragma once
// SDL video and fonts for one test, under the driver the test environment names (dummy).

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/sdl/fonts.h"

namespace veldane::platform::testing {

class SdlVideoTest : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        fonts = std::make_unique<FontLibrary>();
    }
    void TearDown() override {
        fonts.reset();
        TTF_Quit();
        SDL_Quit();
    }
    std::unique_ptr<FontLibrary> fonts;
};

}  // namespace veldane::platform::testing
