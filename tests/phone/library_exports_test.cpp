// What libmakeover.so shows the system loader: the JNI entry points, exactly the natives
// GameLibrary.java declares (a missing one fails only when the activity calls it), and no
// dependence on SDL or on a VM library of its own.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "PhoneHostRun.h"
#include "TempDir.h"

namespace {

constexpr const char* kLibrary = MAKEOVER_PHONE_LIBRARY_DIR "/libmakeover.so";
constexpr const char* kPrefix = "Java_org_makeover_game_GameLibrary_";

desktop_test::ProgramRun readElf(const std::string& option) {
    desktop_test::TempDir home;
    return desktop_test::runCommand({"/usr/bin/readelf", "-W", option, kLibrary}, home.path());
}

std::set<std::string> declaredNatives() {
    std::ifstream in(MAKEOVER_SOURCE_DIR "/host/java/org/makeover/game/GameLibrary.java");
    std::stringstream text;
    text << in.rdbuf();
    const std::string all = text.str();
    const std::regex native(R"(static native \w+ (\w+)\()");
    std::set<std::string> names;
    for (std::sregex_iterator it(all.begin(), all.end(), native), end; it != end; ++it) {
        names.insert(kPrefix + (*it)[1].str());
    }
    return names;
}

// Defined symbols of the dynamic table (readelf's Ndx column is UND for the others).
std::set<std::string> exportedSymbols() {
    const desktop_test::ProgramRun run = readElf("--dyn-syms");
    std::set<std::string> names;
    for (const std::string& line : run.lines()) {
        std::istringstream fields(line);
        std::string num, value, size, type, bind, visibility, ndx, name;
        if (!(fields >> num >> value >> size >> type >> bind >> visibility >> ndx >> name))
            continue;
        if (ndx != "UND" && (bind == "GLOBAL" || bind == "WEAK") && type == "FUNC") {
            names.insert(name);
        }
    }
    return names;
}

TEST(PhoneLibrary, ExportsTheJniEntryPointsGameLibraryDeclaresAndNothingElse) {
    std::set<std::string> expected = declaredNatives();
    ASSERT_EQ(expected.size(), 14u);
    expected.insert("JNI_OnLoad");
    expected.insert("JNI_OnUnload");
    EXPECT_EQ(exportedSymbols(), expected);
}

TEST(PhoneLibrary, NeedsNeitherSdlNorAVmLibrary) {
    const desktop_test::ProgramRun run = readElf("--dynamic");
    ASSERT_EQ(run.exitCode, 0) << run.describe();
    ASSERT_NE(run.out.find("(NEEDED)"), std::string::npos) << run.describe();
    for (const std::string& line : phone_test::linesStartingWith(run, "")) {
        if (line.find("(NEEDED)") == std::string::npos) continue;
        EXPECT_EQ(line.find("SDL"), std::string::npos) << line;
        EXPECT_EQ(line.find("libjvm"), std::string::npos) << line;
    }
}

}  // namespace
