#pragma once
// The program's log: each message on a line of its own on stderr, after "veldane: ".

#include "game/log.h"

namespace veldane::platform {

class StderrLog : public Log {
public:
    void Write(std::string_view line) override;
};

}  // namespace veldane::platform
