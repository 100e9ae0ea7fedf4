#include "script/Script.h"

#include <cmath>
#include <filesystem>
#include <sstream>
#include <unordered_map>

#include "platform/io/FileSystem.h"

namespace script {

namespace {

using Kind = ScriptCommand::Kind;

struct Syntax {
    Kind kind;
    int numbers;  // how many numeric arguments follow the word
};

const std::unordered_map<std::string, Syntax>& syntaxTable() {
    static const std::unordered_map<std::string, Syntax> table = {
        {"wait", {Kind::Wait, 1}},   {"tap", {Kind::Tap, 2}},   {"down", {Kind::Down, 2}},
        {"move", {Kind::Move, 2}},   {"up", {Kind::Up, 2}},     {"drag", {Kind::Drag, 5}},
        {"key", {Kind::KeyBack, 0}}, {"shot", {Kind::Shot, 0}}, {"quit", {Kind::Quit, 0}},
        {"size", {Kind::Size, 2}},
    };
    return table;
}

std::string resolveAgainst(const std::string& scriptPath, const std::string& file) {
    std::filesystem::path p(file);
    if (p.is_absolute()) return file;
    return (std::filesystem::path(scriptPath).parent_path() / p).string();
}

// An hour of frames for one command is more than any session needs, and its frame count
// stays far inside the counters'. Points far off the window are still taken (a touch
// that misses everything), but not ones whose arithmetic would lose all precision.
constexpr double kLongestSeconds = 3600;
constexpr double kFarthestPoint = 1e7;

std::string text(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

// Why a time argument cannot be played ("" when it can).
std::string badTime(const char* command, double seconds) {
    if (seconds < 0) return std::string(command) + " wants a time of 0 or more seconds";
    if (seconds > kLongestSeconds) {
        return std::string(command) + " wants at most " + text(kLongestSeconds) + " seconds, not " +
               text(seconds);
    }
    return "";
}

std::string badPoints(const double* n, int count) {
    for (int i = 0; i < count; ++i) {
        if (std::fabs(n[i]) > kFarthestPoint) {
            return "coordinate " + text(n[i]) + " is outside -" + text(kFarthestPoint) + ".." +
                   text(kFarthestPoint);
        }
    }
    return "";
}

// Parses the arguments after the command word into `cmd`; returns an error text or "".
std::string parseArguments(std::istringstream& in, const Syntax& syntax, const std::string& path,
                           ScriptCommand& cmd) {
    double n[5] = {};
    for (int i = 0; i < syntax.numbers; ++i) {
        if (!(in >> n[i]) || !std::isfinite(n[i])) {
            return "expected " + std::to_string(syntax.numbers) + " numbers";
        }
    }
    const int points = syntax.kind == Kind::Wait || syntax.kind == Kind::Size ? 0
                       : syntax.kind == Kind::Drag                            ? 4
                                                                              : syntax.numbers;
    if (std::string problem = badPoints(n, points); !problem.empty()) return problem;
    switch (syntax.kind) {
        case Kind::Wait:
            if (std::string problem = badTime("wait", n[0]); !problem.empty()) return problem;
            cmd.seconds = n[0];
            break;
        case Kind::Drag:
            if (std::string problem = badTime("drag", n[4]); !problem.empty()) return problem;
            cmd.x2 = static_cast<float>(n[2]);
            cmd.y2 = static_cast<float>(n[3]);
            cmd.seconds = n[4];
            [[fallthrough]];
        case Kind::Tap:
        case Kind::Down:
        case Kind::Move:
        case Kind::Up:
            cmd.x1 = static_cast<float>(n[0]);
            cmd.y1 = static_cast<float>(n[1]);
            break;
        case Kind::KeyBack: {
            std::string key;
            if (!(in >> key) || key != "back") return "key wants 'back'";
            break;
        }
        case Kind::Shot: {
            std::string file;
            if (!(in >> file) || file.size() < 5 || file.substr(file.size() - 4) != ".png") {
                return "shot wants a FILE.png";
            }
            cmd.file = resolveAgainst(path, file);
            break;
        }
        case Kind::Quit:
            break;
        case Kind::Size:
            for (int i = 0; i < 2; ++i) {
                if (n[i] != std::floor(n[i]) || n[i] < kSmallestSide || n[i] > kLargestSide) {
                    return "size wants WIDTH HEIGHT in whole pixels from " +
                           std::to_string(kSmallestSide) + " to " + std::to_string(kLargestSide);
                }
            }
            cmd.x1 = static_cast<float>(n[0]);
            cmd.y1 = static_cast<float>(n[1]);
            break;
    }
    std::string rest;
    if (in >> rest) return "unexpected '" + rest + "'";
    return "";
}

}  // namespace

std::optional<Script> parseScript(const std::string& text, const std::string& path,
                                  std::string& error) {
    Script script{path, {}};
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream in(line);
        std::string word;
        if (!(in >> word)) continue;
        const auto it = syntaxTable().find(word);
        if (it == syntaxTable().end()) {
            error = path + ":" + std::to_string(number) + ": unknown command '" + word + "'";
            return std::nullopt;
        }
        ScriptCommand cmd;
        cmd.kind = it->second.kind;
        cmd.line = number;
        if (auto problem = parseArguments(in, it->second, path, cmd); !problem.empty()) {
            error = path + ":" + std::to_string(number) + ": " + problem;
            return std::nullopt;
        }
        script.commands.push_back(cmd);
    }
    return script;
}

std::optional<Script> loadScript(const std::string& path, std::string& error) {
    // A folder opens like a file but reads as nothing: it would play as an empty session.
    std::error_code ec;
    bool tooLarge = false;
    const auto bytes = std::filesystem::is_directory(path, ec)
                           ? std::nullopt
                           : pf::readFile(path, kMostScriptBytes, &tooLarge);
    if (!bytes) {
        error = path + (tooLarge ? ": larger than " + std::to_string(kMostScriptBytes) +
                                       " bytes, too large for a script"
                                 : std::string(": cannot read the script"));
        return std::nullopt;
    }
    return parseScript(std::string(bytes->begin(), bytes->end()), path, error);
}

}  // namespace script
