// The four WAV files in assets/sound: readable 16-bit PCM at a rate the mixer
// takes as it is, of a sensible length, never clipped, and - for the music that
// repeats - with a loop seam that does not click.
//
// The RIFF/WAVE header is read by hand here so the check needs no audio library.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#ifndef VELDANE_ASSET_DIR
#error "VELDANE_ASSET_DIR must name the assets folder"
#endif

namespace {

struct Wav {
    int channels = 0;
    int sampleRate = 0;
    std::vector<std::int16_t> samples;  // interleaved

    std::size_t Frames() const { return channels ? samples.size() / channels : 0; }
    double Seconds() const { return sampleRate ? double(Frames()) / sampleRate : 0.0; }
};

std::uint32_t Le32(const std::vector<unsigned char>& b, std::size_t at) {
    return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
           std::uint32_t(b[at + 3]) << 24;
}

std::uint16_t Le16(const std::vector<unsigned char>& b, std::size_t at) {
    return std::uint16_t(b[at] | b[at + 1] << 8);
}

bool TagAt(const std::vector<unsigned char>& b, std::size_t at, const char* tag) {
    return std::string(b.begin() + at, b.begin() + at + 4) == tag;
}

// Accepts 16-bit PCM only; walks the chunk list, so extra chunks (LIST, fact...)
// before or after "data" are skipped. Returns nothing for anything else.
std::optional<Wav> ParseWav(const std::vector<unsigned char>& b) {
    if (b.size() < 12 || !TagAt(b, 0, "RIFF") || !TagAt(b, 8, "WAVE")) return std::nullopt;
    Wav wav;
    bool haveFormat = false;
    bool haveData = false;
    std::size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::size_t size = Le32(b, at + 4);
        const std::size_t body = at + 8;
        if (size > b.size() - body) return std::nullopt;
        if (TagAt(b, at, "fmt ")) {
            if (size < 16) return std::nullopt;
            const int format = Le16(b, body);
            wav.channels = Le16(b, body + 2);
            wav.sampleRate = int(Le32(b, body + 4));
            const int bits = Le16(b, body + 14);
            if (format != 1 || bits != 16 || wav.channels < 1) return std::nullopt;
            haveFormat = true;
        } else if (TagAt(b, at, "data")) {
            if (!haveFormat) return std::nullopt;
            wav.samples.resize(size / 2);
            for (std::size_t i = 0; i < wav.samples.size(); ++i)
                wav.samples[i] = std::int16_t(Le16(b, body + 2 * i));
            haveData = true;
        }
        at = body + size + (size & 1);  // chunks are padded to an even length
    }
    if (!haveData) return std::nullopt;
    return wav;
}

std::vector<unsigned char> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct SoundCase {
    const char* name;
    bool loops;
    double minSeconds;
    double maxSeconds;
};

void PrintTo(const SoundCase& c, std::ostream* os) { *os << c.name << ".wav"; }

const SoundCase kSounds[] = {
    {"machi", true, 20.0, 60.0},
    {"dungeon", true, 20.0, 60.0},
    {"battle", true, 20.0, 60.0},
    {"LevelUp", false, 1.0, 4.0},
};

class SoundFile : public testing::TestWithParam<SoundCase> {
protected:
    void SetUp() override {
        const auto path = std::filesystem::path(VELDANE_ASSET_DIR) / "sound" / (std::string(GetParam().name) + ".wav");
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        wav_ = ParseWav(ReadFile(path));
        ASSERT_TRUE(wav_.has_value()) << path << " is not a 16-bit PCM WAV file";
    }
    std::optional<Wav> wav_;
};

TEST_P(SoundFile, HasAFormatTheMixerPlaysAsItIs) {
    EXPECT_TRUE(wav_->channels == 1 || wav_->channels == 2) << wav_->channels << " channels";
    EXPECT_TRUE(wav_->sampleRate == 22050 || wav_->sampleRate == 44100) << wav_->sampleRate << " Hz";
    EXPECT_EQ(wav_->samples.size() % wav_->channels, 0u);
}

TEST_P(SoundFile, LastsAsLongAsItsUseNeeds) {
    EXPECT_GE(wav_->Seconds(), GetParam().minSeconds);
    EXPECT_LE(wav_->Seconds(), GetParam().maxSeconds);
}

TEST_P(SoundFile, NeverReachesFullScale) {
    std::size_t clipped = 0;
    for (std::int16_t s : wav_->samples)
        if (s >= 32767 || s <= -32767) ++clipped;
    EXPECT_EQ(clipped, 0u);
}

// A looped piece is played back to back: its last frame must meet its first.
// A jingle starts from and falls back to silence.
TEST_P(SoundFile, JoinsItsNeighbourWithoutAClick) {
    const int limit = 32768 * 2 / 100;  // 2% of full scale
    const int ch = wav_->channels;
    const auto& s = wav_->samples;
    ASSERT_GE(s.size(), std::size_t(2 * ch));
    for (int c = 0; c < ch; ++c) {
        const int first = s[c];
        const int last = s[s.size() - ch + c];
        if (GetParam().loops) {
            EXPECT_LT(std::abs(last - first), limit) << "channel " << c;
        } else {
            EXPECT_LT(std::abs(first), limit) << "channel " << c;
            EXPECT_LT(std::abs(last), limit) << "channel " << c;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sound, SoundFile, testing::ValuesIn(kSounds),
                         [](const testing::TestParamInfo<SoundCase>& info) { return std::string(info.param.name); });

// The reader itself: chunks it does not know are skipped, odd sizes padded,
// and anything but 16-bit PCM is refused.
TEST(SoundFileReader, SkipsUnknownChunksAndRefusesOtherFormats) {
    auto make = [](std::uint16_t format, std::uint16_t bits) {
        std::vector<unsigned char> b;
        auto tag = [&](const char* t) { for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(t[i])); };
        auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back((v >> (8 * i)) & 0xFF); };
        auto u16 = [&](std::uint16_t v) { b.push_back(v & 0xFF); b.push_back(v >> 8); };
        tag("RIFF"); u32(0); tag("WAVE");
        tag("fmt "); u32(16); u16(format); u16(1); u32(22050); u32(44100); u16(2); u16(bits);
        tag("LIST"); u32(3); b.push_back('a'); b.push_back('b'); b.push_back('c'); b.push_back(0);
        tag("data"); u32(6); u16(0x0001); u16(0xFFFF); u16(0x8000);
        return b;
    };
    const auto good = ParseWav(make(1, 16));
    ASSERT_TRUE(good.has_value());
    EXPECT_EQ(good->sampleRate, 22050);
    EXPECT_EQ(good->samples, (std::vector<std::int16_t>{1, -1, -32768}));
    EXPECT_FALSE(ParseWav(make(3, 16)).has_value());  // float
    EXPECT_FALSE(ParseWav(make(1, 8)).has_value());
    EXPECT_FALSE(ParseWav({'R', 'I', 'F', 'F'}).has_value());
}

}  // namespace
