// veldane-mapcheck [MAP.TXT]: checks a world map and prints what it found.
// Exit status 0 when the map is sound, 1 when something is wrong.

#include <cstdio>
#include <filesystem>
#include <string>

#include "core/game_state.h"
#include "core/map.h"
#include "mapcheck/map_check.h"

int main(int argc, char** argv) {
    using namespace veldane;
    // More than one argument is a usage error with status 2; -h or --help prints the usage and
    // exits 0.
    if (argc > 2 ||
        (argc == 2 && (std::string(argv[1]) == "-h" || std::string(argv[1]) == "--help"))) {
        std::printf("usage: veldane-mapcheck [MAP.TXT]\n");
        return argc > 2 ? 2 : 0;
    }
    // Without an argument, MAP.TXT is read from the current directory.
    const std::filesystem::path file = argc == 2 ? argv[1] : "MAP.TXT";
    std::printf("map check of %s\n\n", file.string().c_str());

    const std::vector<mapcheck::Finding> findings = mapcheck::CheckMapFile(file);
    // One line per known check, marked OK or FAILED, with its findings listed under it. The
    // matching is by check name.
    for (const mapcheck::CheckInfo& check : mapcheck::kChecks) {
        int found = 0;
        for (const mapcheck::Finding& f : findings)
            if (f.check == check.name) ++found;
        std::printf("  %-7s %-66s %s\n", std::string(check.name).c_str(),
                    std::string(check.what).c_str(), found == 0 ? "OK" : "FAILED");
        for (const mapcheck::Finding& f : findings)
            if (f.check == check.name) std::printf("            - %s\n", f.message.c_str());
    }

    // The map is read again into its own state only to count reachable cells. Those counts are
    // printed whatever the findings were.
    GameState state;
    ReadMapFile(state, file);
    std::printf("\nwalkable cells the hero can reach:");
    for (const mapcheck::FloorCount& count : mapcheck::CountFloorCells(state))
        std::printf(" %s %d", count.name.c_str(), count.cells);
    std::printf("\n\n%s\n", findings.empty()
                                ? "the map is sound"
                                : (std::to_string(findings.size()) + " findings").c_str());
    // Any finding, of any check, makes the exit status 1.
    return findings.empty() ? 0 : 1;
}
