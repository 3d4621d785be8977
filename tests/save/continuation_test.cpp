// A game continued from its save plays on exactly as the game that wrote it: the player
// bot plays a while, the game is saved and continued in a fresh game, and both then
// take the same keys, the same waits, the same box answers and the same random draws.

#include <gtest/gtest.h>

#include <deque>
#include <random>

#include "bot.h"
#include "field/field_screen.h"
#include "harness.h"
#include "save/save_fixture.h"

namespace veldane {
namespace {

using autoplay::Bot;
using autoplay::Harness;

// The bot presses one key at a time until the field takes the keys.
void PlayUntilTheField(Harness& h) {
    for (int i = 0; i < 5000 && h.app().MainScreen() != h.game().Field(); ++i) {
        Bot::Config one;
        one.keyBudget = 1;
        Bot(h, one).Run();
    }
    ASSERT_EQ(h.app().MainScreen(), h.game().Field());
}

void ScriptDraws(Random& random, uint64_t seed, int count) {
    std::mt19937_64 g(seed);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    for (int i = 0; i < count; ++i) {
        double d = u(g);
        if (d >= 1.0) d = 0.0;
        random.Script({d});
    }
}

struct Recorded {
    enum Kind { Key, Wait } kind;
    int vk;
    int64_t ms;
};

class Continuation : public ::testing::TestWithParam<std::pair<uint64_t, long>> {};

TEST_P(Continuation, TheContinuedGameEndsInTheSameState) {
    const auto [seed, keysBefore] = GetParam();
    Harness first(testing::ShippedDataFolder(), seed, /*keepSaves=*/true);
    {
        Bot::Config config;
        config.keyBudget = keysBefore;
        Bot(first, config).Run();
    }
    PlayUntilTheField(first);
    first.game().SaveProgress();
    ASSERT_TRUE(first.Save().text);

    Harness second(testing::ShippedDataFolder(), seed + 1000, /*keepSaves=*/true, first.Save().text);
    ASSERT_EQ(testing::Describe(second.game()), testing::Describe(first.game()));

    constexpr int kDraws = 200'000;
    ScriptDraws(first.game().Rng(), seed, kDraws);
    ScriptDraws(second.game().Rng(), seed, kDraws);

    // The bot plays on in the first game; everything it does is written down.
    std::vector<Recorded> log;
    std::deque<int> answers;
    first.onPress = [&](int vk, int64_t ms) { log.push_back({Recorded::Key, vk, ms}); };
    first.onWait = [&](int64_t ms) { log.push_back({Recorded::Wait, 0, ms}); };
    Bot::Config config;
    config.keyBudget = 2500;
    Bot bot(first, config);
    auto player = first.dialogs().answer;
    first.dialogs().answer = [&](const ui::BoxRequest& box) {
        const int a = player(box);
        answers.push_back(a);
        return a;
    };
    bot.Run();
    ASSERT_GT(first.game().Rng().ScriptedLeft(), 0u) << "the scripted draws ran out";
    ASSERT_GT(log.size(), 2000u) << "the bot hardly played on";

    // The continued game gets the same.
    second.dialogs().answer = [&](const ui::BoxRequest& box) -> int {
        if (answers.empty()) ADD_FAILURE() << "a box the first game did not show: " << box.text;
        if (answers.empty()) return ui::kOk;
        const int a = answers.front();
        answers.pop_front();
        return a;
    };
    for (const Recorded& r : log) {
        if (r.kind == Recorded::Key) second.Press(r.vk, r.ms);
        else second.Wait(r.ms);
    }
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(testing::Describe(second.game()), testing::Describe(first.game()));
    EXPECT_EQ(second.game().Rng().ScriptedLeft(), first.game().Rng().ScriptedLeft());
    ui::Screen* a = first.app().MainScreen();
    ui::Screen* b = second.app().MainScreen();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(typeid(*a), typeid(*b));
}

// Early in the town, in the middle of the dungeon, and deep into the game.
INSTANTIATE_TEST_SUITE_P(BotGames, Continuation,
                         ::testing::Values(std::pair<uint64_t, long>{1, 40}, std::pair<uint64_t, long>{2, 2000},
                                           std::pair<uint64_t, long>{3, 6000}));

}  // namespace
}  // namespace veldane
