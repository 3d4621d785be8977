#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/recording_format.h"

namespace veldane {
namespace {

const RecordingHeader kHeader{"1.01", "ja", 12345, false};

std::string Header() { return RecordingHeaderText(kHeader); }

// One line of every kind, as the writer writes them.
std::vector<std::string> EveryKind() {
    // Each line is a time in milliseconds, a kind and what that kind takes; the times never go
    // back, since the reader refuses a line whose time does.
    return {"0 saves ours",
            "0 save text {\\n  \"a\": \"\\\\ \\x01\\t\\r\"\\n}",
            "0 save none",
            "0 save unreadable",
            "12 box yes-no ok",
            "12 box ok-cancel cancel",
            "12 box ok-only ok",
            "20 key 37",
            "20 key 39 repeat",
            "25 key-on how-to-play 86",
            "25 key-on about 32 repeat",
            "30 command how-to-play",
            "30 command menu-bar repeat",
            "30 command about",
            "31 menu field 1",
            "32 button about 0",
            "33 leave-menu",
            "34 close how-to-play",
            "35 full-screen on",
            "35 full-screen off",
            "3000 tick",
            "3000 save-aside kept",
            "3000 save-aside none",
            "3000 save-aside failed",
            "3000 save-write-failed",
            "3001 save-wait-failed",
            "3001 close field",
            "3002 close-all",
            "3010 end"};
}

TEST(RecordingFormat, EveryKindOfLineReadsBackAndIsWrittenAgainTheSame) {
    std::string text = Header();
    for (const std::string& line : EveryKind()) text += line + "\n";
    const RecordingReadResult read = ReadRecording(text);
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_FALSE(read.cutShort);
    EXPECT_EQ(read.recording.header.game, "1.01");
    EXPECT_EQ(read.recording.header.language, "ja");
    EXPECT_EQ(read.recording.header.seed, 12345u);
    EXPECT_FALSE(read.recording.header.newGame);
    ASSERT_EQ(read.recording.inputs.size(), EveryKind().size());
    std::string again = RecordingHeaderText(read.recording.header);
    for (const RecordedInput& in : read.recording.inputs) again += RecordingLineText(in);
    EXPECT_EQ(again, text);
    // The escaped "\\\\" reads back as one backslash, and "\\x01", "\\t", "\\r" and "\\n" read
    // back as those bytes.
    EXPECT_EQ(read.recording.inputs[1].saveText, "{\n  \"a\": \"\\ \x01\t\r\"\n}");
    // line counts lines of the file: five header lines, then this second input, gives 7.
    EXPECT_EQ(read.recording.inputs[1].line, 7);
    EXPECT_EQ(read.recording.ContinuedSave(), read.recording.inputs[1].saveText);
    EXPECT_TRUE(read.recording.KeptSaves());
}

TEST(RecordingFormat, EveryByteOfASaveSurvivesItsLine) {
    std::string all;
    // Every byte value from 0 to 255 in order.
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const std::string escaped = EscapeLine(all);
    // The escaped form holds no newline, so a save of any bytes fits on one recording line.
    EXPECT_EQ(escaped.find('\n'), std::string::npos);
    EXPECT_EQ(UnescapeLine(escaped), all);
    RecordedInput in;
    in.kind = InputKind::Save;
    in.save = RecordedSave::Text;
    in.saveText = all;
    const RecordingReadResult read = ReadRecording(Header() + RecordingLineText(in));
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.recording.ContinuedSave(), all);
}

// A recording cut anywhere: within the header it is refused; after it, every whole line
// stands and a piece of a line is left out and named.
TEST(RecordingFormat, ACutAnywhereKeepsTheWholeLinesAndSaysSo) {
    std::string text = Header();
    std::vector<size_t> ends;  // where each input line ends (after its "\n")
    for (const std::string& line : EveryKind()) {
        text += line + "\n";
        ends.push_back(text.size());
    }
    const size_t headerEnd = Header().size();
    // cut is the number of bytes kept, running from 1 to one short of the whole text.
    for (size_t cut = 1; cut < text.size(); ++cut) {
        const RecordingReadResult read = ReadRecording(std::string_view(text).substr(0, cut));
        SCOPED_TRACE("cut after byte " + std::to_string(cut));
        if (cut < headerEnd) {
            EXPECT_FALSE(read.ok);
            EXPECT_NE(read.error.find("within its header"), std::string::npos) << read.error;
            continue;
        }
        ASSERT_TRUE(read.ok) << read.error;
        size_t whole = 0;
        while (whole < ends.size() && ends[whole] <= cut) ++whole;
        EXPECT_EQ(read.recording.inputs.size(), whole);
        // A cut right after the header or right after a newline leaves no partial line, so
        // cutShort must be false.
        const bool atLineEnd = cut == headerEnd || (whole > 0 && ends[whole - 1] == cut);
        EXPECT_EQ(read.cutShort, !atLineEnd);
        if (!atLineEnd) {
            const std::string line = std::to_string(6 + whole);
            EXPECT_EQ(read.cutShortNote, "the recording is cut short: line " + line +
                                             " is incomplete; it replays up to line " + std::to_string(5 + whole));
        }
    }
}

struct BadCase {
    std::string text;  // after the header, unless it starts with the magic word
    std::string message;
};

TEST(RecordingFormat, BadTextIsRefusedNamingItsLine) {
    // 309 characters before its newline, which the reader refuses as longer than any input line.
    const std::string longKeyLine = "1 key 37 " + std::string(300, 'x') + "\n";
    // A seed of -1 and one of 20 digits both count as missing. "1 key  37" with two spaces and "1
    // key 37 " with a trailing space are not input lines at all. A save text one byte over
    // kSaveMaxBytes is refused as too long for a save, while a longer one is refused earlier as
    // too long for any line. The last case shows that an empty line is refused too.
    const std::vector<BadCase> cases = {
        {"", "the file is empty"},
        {"veldane-recording 2\ngame 9\nlanguage ja\nseed 1\nnew-game no\n",
         "line 1: the recording is of a newer version (2) than this game reads (1): replay it with a newer VELDANE"},
        {"veldane-save 1\n", "line 1: this is not a recording of VELDANE"},
        {"veldane-recording x\n", "line 1: the recording's version is not a number"},
        {"veldane-recording 1\nlanguage ja\n", "line 2: the game's version is missing"},
        {"veldane-recording 1\ngame 1.01\nlanguage x\n", "line 3: the language is missing"},
        {"veldane-recording 1\ngame 1.01\nlanguage ja\nseed -1\n", "line 4: the seed is missing"},
        {"veldane-recording 1\ngame 1.01\nlanguage ja\nseed 99999999999999999999\n", "line 4: the seed is missing"},
        {"veldane-recording 1\ngame 1.01\nlanguage ja\nseed 1\nnew-game maybe\n",
         "line 5: whether the run started afresh is missing"},
        {"veldane-recording 1\ngame 1.01\n", "line 3: the recording ends within its header"},
        {"5 key 37\n3 key 37\n", "line 7: the time goes back"},
        {"5 jump 37\n", "line 6: no input is called \"jump\": \"5 jump 37\""},
        {"x key 37\n", "line 6: the time is not a number of milliseconds: \"x key 37\""},
        {"-1 key 37\n", "line 6: the time is not a number of milliseconds: \"-1 key 37\""},
        {"99999999999999 key 37\n", "line 6: the time is not a number of milliseconds"},
        {"1 key 0\n", "line 6: \"key\" is not followed by what it takes: \"1 key 0\""},
        {"1 key 256\n", "line 6: \"key\" is not followed by what it takes"},
        {"1 key 37 held\n", "line 6: \"key\" is not followed by what it takes"},
        {"1 key  37\n", "line 6: not an input line"},
        {"1 key 37 \n", "line 6: not an input line"},
        {"1 key-on inventory 37\n", "line 6: \"key-on\" is not followed by what it takes"},
        {"1 menu field 256\n", "line 6: \"menu\" is not followed by what it takes"},
        {"1 button about\n", "line 6: \"button\" is not followed by what it takes"},
        {"1 command jump\n", "line 6: \"command\" is not followed by what it takes"},
        {"1 box ok-only cancel\n", "line 6: \"box\" is not followed by what it takes"},
        {"1 box yes-no maybe\n", "line 6: \"box\" is not followed by what it takes"},
        {"1 tick now\n", "line 6: \"tick\" is not followed by what it takes"},
        {"1 full-screen\n", "line 6: \"full-screen\" is not followed by what it takes"},
        {"1 saves mine\n", "line 6: \"saves\" is not followed by what it takes"},
        {"1 save text {\\q}\n", "line 6: the save's text is not written as a recording writes it"},
        {"1 save text \\x4\n", "line 6: the save's text is not written as a recording writes it"},
        {"1 save text \\x41\n", "line 6: the save's text is not written as a recording writes it"},
        {"1 save text a\tb\n", "line 6: the save's text is not written as a recording writes it"},
        {"1 save text " + std::string(kSaveMaxBytes + 1, 'a') + "\n", "line 6: the save's text is longer than any save"},
        {"1 save text " + std::string(kRecordingMaxSaveLineBytes, 'a') + "\n",
         "line 6: the line is longer than any line of a recording"},
        {longKeyLine, "line 6: the line is longer than any input line"},
        {"1 key 37\n\n", "line 7: not an input line"},
    };
    for (const BadCase& c : cases) {
        // The header is put in front unless the text is empty or starts with a header word, so the
        // header cases bring their own.
        const std::string text = c.text.empty() || c.text.rfind("veldane-", 0) == 0 ? c.text : Header() + c.text;
        const RecordingReadResult read = ReadRecording(text);
        EXPECT_FALSE(read.ok) << c.text.substr(0, 80);
        // Only the start of the message is compared, so a case may leave off the quoted line that
        // follows it.
        EXPECT_EQ(read.error.substr(0, c.message.size()), c.message) << c.text.substr(0, 80);
        // A refused recording keeps no inputs, not even those read before its bad line, as "5 key
        // 37" then "3 key 37" shows.
        EXPECT_TRUE(read.recording.inputs.empty());
    }
}

// Whether text is UTF-8 throughout (what a terminal and a box can show).
bool IsUtf8(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Lead bytes 0xc2 to 0xdf, 0xe0 to 0xef and 0xf0 to 0xf4 open sequences of 2, 3 and 4
        // bytes, and any other byte of 0x80 or above fails.
        const size_t n = c < 0x80 ? 1 : c >= 0xc2 && c <= 0xdf ? 2 : c >= 0xe0 && c <= 0xef ? 3 : c >= 0xf0 && c <= 0xf4 ? 4 : 0;
        if (n == 0 || i + n > text.size()) return false;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xc0) != 0x80) return false;
        i += n;
    }
    return true;
}

TEST(RecordingFormat, ABadLineIsShownInTheMessageAsUtf8WithEveryOtherByteEscaped) {
    // Bytes that do not form valid UTF-8, such as an overlong form, a surrogate or a character cut
    // short, are shown as \x escapes. Whole characters are kept, and a control byte such as \x01
    // is escaped even though it is valid UTF-8.
    const std::vector<BadCase> cases = {
        {"5 \xff\xfe 37\n", "line 6: no input is called \"\\xff\\xfe\": \"5 \\xff\\xfe 37\""},
        {"5 \xc0\xaf 37\n", "line 6: no input is called \"\\xc0\\xaf\": \"5 \\xc0\\xaf 37\""},        // overlong "/"
        {"5 \xed\xa0\x80 37\n", "line 6: no input is called \"\\xed\\xa0\\x80\": \"5 \\xed\\xa0\\x80 37\""},  // a surrogate
        {"5 key \xe3\x81\n", "line 6: \"key\" is not followed by what it takes: \"5 key \\xe3\\x81\""},  // cut short
        {"5 ジャンプ\x01 37\n", "line 6: no input is called \"ジャンプ\\x01\": \"5 ジャンプ\\x01 37\""},
    };
    for (const BadCase& c : cases) {
        const RecordingReadResult read = ReadRecording(Header() + c.text);
        EXPECT_FALSE(read.ok);
        EXPECT_EQ(read.error, c.message);
        EXPECT_TRUE(IsUtf8(read.error)) << read.error;
    }
    // A long line is shown in part, never cutting a character in two.
    const std::string name = std::string(57, 'a') + "ああ";
    const RecordingReadResult read = ReadRecording(Header() + "5 " + name + "\n");
    EXPECT_TRUE(IsUtf8(read.error)) << read.error;
    EXPECT_NE(read.error.find("aあ...\""), std::string::npos) << read.error;
}

TEST(RecordingFormat, LineEndsOfAnotherSystemAreRead) {
    std::string text = Header() + "1 key 37\n";
    std::string crlf;
    // Every "\n", the header's included, becomes "\r\n", and the one input line must still be
    // read.
    for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const RecordingReadResult read = ReadRecording(crlf);
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.recording.inputs.size(), 1u);
}

}  // namespace
}  // namespace veldane
