#pragma once
// The program's messages for whoever started it from a terminal (what went wrong with a
// file of the player's, why the game will not save): a service passed in from outside.
// The program's log writes each line to stderr (platform/os/stderr_log.h); tests keep the
// lines to look at them (tests/support).

#include <string_view>

namespace veldane {

class Log {
public:
    virtual ~Log() = default;
    // One message: a line without the program's name in front and without the line end
    // ("the save /x/save.json could not be read (...)").
    virtual void Write(std::string_view line) = 0;
};

}  // namespace veldane
