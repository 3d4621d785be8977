// The folder of the last runs' recordings (recording_files.h): names and their removal,
// the same on every system.

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "core/utf8_path.h"
#include "platform/os/recording_files.h"

namespace veldane::platform {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPrefix = "recording-";
constexpr std::string_view kSuffix = ".txt";

// The date of a count of days since 1970-01-01 (the proleptic Gregorian calendar).
void CivilFromDays(int64_t z, int64_t& y, unsigned& m, unsigned& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    if (m <= 2) ++y;
}

bool AllDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string RecordingTooLarge(uintmax_t bytes) {
    return "the file is larger than any recording (" + std::to_string(bytes) + " bytes; a recording holds at most " +
           std::to_string(kRecordingMaxBytes) + ")";
}

std::string RecordingFileName(std::chrono::system_clock::time_point start, int n) {
    using namespace std::chrono;
    const int64_t secs = duration_cast<seconds>(start.time_since_epoch()).count();
    const int64_t days = (secs >= 0 ? secs : secs - 86399) / 86400;
    const int64_t inDay = secs - days * 86400;
    int64_t y = 0;
    unsigned m = 0, d = 0;
    CivilFromDays(days, y, m, d);
    char stamp[48];
    std::snprintf(stamp, sizeof stamp, "%04lld%02u%02u-%02d%02d%02d", static_cast<long long>(y), m, d,
                  static_cast<int>(inDay / 3600), static_cast<int>(inDay / 60 % 60), static_cast<int>(inDay % 60));
    std::string name = std::string(kPrefix) + stamp;
    if (n > 1) name += "-" + std::to_string(n);
    return name + std::string(kSuffix);
}

std::optional<std::pair<std::string, int>> RecordingNameOrder(std::string_view name) {
    if (name.size() < kPrefix.size() + kSuffix.size() || name.substr(0, kPrefix.size()) != kPrefix ||
        name.substr(name.size() - kSuffix.size()) != kSuffix)
        return std::nullopt;
    std::string_view rest = name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
    // YYYYMMDD-HHMMSS, then -N for N of 2 or more.
    if (rest.size() < 15 || !AllDigits(rest.substr(0, 8)) || rest[8] != '-' || !AllDigits(rest.substr(9, 6)))
        return std::nullopt;
    const std::string stamp(rest.substr(0, 15));
    rest.remove_prefix(15);
    int n = 1;
    if (!rest.empty()) {
        if (rest[0] != '-' || !AllDigits(rest.substr(1)) || rest[1] == '0' || rest.size() > 7) return std::nullopt;
        n = std::stoi(std::string(rest.substr(1)));
        if (n < 2) return std::nullopt;
    }
    return std::make_pair(stamp, n);
}

NewRecording StartRecordingIn(const fs::path& folder, std::chrono::system_clock::time_point start, int keep) {
    NewRecording r;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        r.error = PathText(folder) + ": " + ec.message();
        return r;
    }
    // The name for the start time; the next number while it is taken (by a run that
    // started in the same second, or by anything else of that name).
    std::string why;
    std::string name;
    for (int n = 1; n <= 100 && !r.file; ++n) {
        name = RecordingFileName(start, n);
        why.clear();
        r.file = RecordingFile::Open(folder / TextPath(name), RecordingFile::Mode::New, why);
        std::error_code exists;
        if (!r.file && !fs::exists(fs::symlink_status(folder / TextPath(name), exists))) break;
    }
    if (!r.file) {
        r.error = why.empty() ? PathText(folder) + ": no free name for a recording" : why;
        return r;
    }
    // Ours: plain files with our names, the last written first. The new one is always kept
    // (a clock set back could make it look older than the others). A time still to come
    // cannot be a write of this clock's: a clock set ahead, or a file copied in, made it;
    // taken as it is, it would keep its place for good, so it counts as the oldest.
    struct Ours {
        fs::file_time_type written;
        std::pair<std::string, int> order;  // the name's, when two were written at once
        fs::path path;
    };
    std::vector<Ours> ours;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        const std::string entry = PathText(p.filename());
        if (entry == name) continue;
        std::optional<std::pair<std::string, int>> order = RecordingNameOrder(entry);
        std::error_code st;
        if (!order || !fs::is_regular_file(fs::symlink_status(p, st))) continue;
        fs::file_time_type written = fs::last_write_time(p, st);
        if (st) written = fs::file_time_type::min();
        ours.push_back({written, *order, p});
    }
    const fs::file_time_type now = fs::file_time_type::clock::now();
    for (Ours& o : ours)
        if (o.written > now) o.written = fs::file_time_type::min();
    std::sort(ours.begin(), ours.end(), [](const Ours& a, const Ours& b) {
        return a.written != b.written ? a.written > b.written : a.order > b.order;
    });
    // Those another copy is writing stay, and take none of the places.
    int kept = 1;
    for (const Ours& o : ours) {
        if (kept < keep) {
            if (!RecordingInUse(o.path)) ++kept;
            continue;
        }
        std::string why;
        if (RemoveRecordingUnlessInUse(o.path, why) == OldRecording::Failed) r.notRemoved.push_back(why);
    }
    return r;
}

}  // namespace veldane::platform
