#include "desktop/Script.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unordered_map>

namespace desktop {

namespace {

using Kind = ScriptCommand::Kind;

struct Syntax {
    Kind kind;
    int numbers;  // how many numeric arguments follow the word
};

// Built on the first call and shared from then on. A new word whose numbers are not all
// coordinates also needs its own case in the count of points in parseArguments(), and at most five
// numbers fit the array there.
const std::unordered_map<std::string, Syntax>& syntaxTable() {
    static const std::unordered_map<std::string, Syntax> table = {
        {"wait", {Kind::Wait, 1}},   {"tap", {Kind::Tap, 2}},   {"down", {Kind::Down, 2}},
        {"move", {Kind::Move, 2}},   {"up", {Kind::Up, 2}},     {"drag", {Kind::Drag, 5}},
        {"key", {Kind::KeyBack, 0}}, {"shot", {Kind::Shot, 0}}, {"quit", {Kind::Quit, 0}},
    };
    return table;
}

// A relative file lands beside the script, whatever the working directory: "one.png" in
// "runs/a.txt" gives "runs/one.png".
std::string resolveAgainst(const std::string& scriptPath, const std::string& file) {
    std::filesystem::path p(file);
    if (p.is_absolute()) return file;
    return (std::filesystem::path(scriptPath).parent_path() / p).string();
}

// Parses the arguments after the command word into `cmd`; returns an error text or "".
std::string parseArguments(std::istringstream& in, const Syntax& syntax, const std::string& path,
                           ScriptCommand& cmd) {
    double n[5] = {};
    for (int i = 0; i < syntax.numbers; ++i) {
        if (!(in >> n[i])) return "expected " + std::to_string(syntax.numbers) + " numbers";
    }
    switch (syntax.kind) {
        case Kind::Wait:
            if (n[0] < 0) return "wait wants a time of 0 or more seconds";
            cmd.seconds = n[0];
            break;
        case Kind::Drag:
            if (n[4] < 0) return "drag wants a time of 0 or more seconds";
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
        // Blank and comment lines count too, so the number in a message matches the one an editor
        // shows.
        ++number;
        // A '#' cuts the line wherever it stands, so a shot's file name cannot contain one.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream in(line);
        std::string word;
        // Nothing but blanks is left, which includes the carriage return of a Windows line ending.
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
    std::ifstream in(path);
    if (!in || std::filesystem::is_directory(path, ec)) {
        error = path + ": cannot read the script";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return parseScript(text.str(), path, error);
}

}  // namespace desktop
