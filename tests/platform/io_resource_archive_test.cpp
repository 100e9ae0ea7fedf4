// The resources archive: what the build writes, a host reads back through a descriptor at
// an offset inside a bigger file (an app's package), through the file system's search, and
// an archive that does not hold together is refused with its reason.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "io_temp_dir.h"
#include "platform/io/FileSystem.h"
#include "platform/io/ResourceArchive.h"

namespace {

constexpr std::size_t kOffset = 1001;  // where the archive starts inside its package

struct Packed {
    iotest::TempDir dir;
    std::string archive;  // the archive's bytes
};

// Three files, one in a sub-folder and one empty.
std::unique_ptr<Packed> packThreeFiles() {
    auto p = std::make_unique<Packed>();
    const std::string path = p->dir / "resources.pack";
    std::string why;
    EXPECT_TRUE(pf::writeResourceArchive(path,
                                         {{"a.png", p->dir.write("in/a.png", "picture bytes")},
                                          {"fx/spark.plist", p->dir.write("in/s", "<plist/>")},
                                          {"empty.mp3", p->dir.write("in/e", "")}},
                                         &why))
        << why;
    std::ifstream in(path, std::ios::binary);
    p->archive.assign(std::istreambuf_iterator<char>(in), {});
    return p;
}

// `archive` at kOffset of a package file, opened as the host opens it.
std::unique_ptr<pf::ResourceArchive> openInPackage(const iotest::TempDir& dir,
                                                   const std::string& archive, std::string* why) {
    const std::string package =
        dir.write("package.apk", std::string(kOffset, 'P') + archive + "more of the package");
    const int fd = ::open(package.c_str(), O_RDONLY);
    auto opened = pf::ResourceArchive::open(fd, kOffset, archive.size(), why);
    ::close(fd);  // the archive keeps a descriptor of its own
    return opened;
}

TEST(ResourceArchive, ReadsBackEveryFileFromInsideAPackage) {
    const auto packed = packThreeFiles();
    std::string why;
    const auto archive = openInPackage(packed->dir, packed->archive, &why);
    ASSERT_TRUE(archive) << why;
    EXPECT_EQ(archive->fileCount(), 3u);
    const std::pair<const char*, const char*> files[] = {
        {"a.png", "picture bytes"}, {"fx/spark.plist", "<plist/>"}, {"empty.mp3", ""}};
    for (const auto& [name, text] : files) {
        SCOPED_TRACE(name);
        const auto bytes = archive->read(name, 100);
        ASSERT_TRUE(bytes);
        EXPECT_EQ(std::string(bytes->begin(), bytes->end()), text);
    }
    EXPECT_FALSE(archive->read("missing.png", 100));
    bool tooLarge = false;
    EXPECT_FALSE(archive->read("a.png", 5, &tooLarge));
    EXPECT_TRUE(tooLarge);
}

// Folders first, then the archive; log lines and caches tell the two apart.
TEST(ResourceArchive, TheFileSystemFindsFilesInItAfterTheFolders) {
    const auto packed = packThreeFiles();
    std::string why;
    std::shared_ptr<const pf::ResourceArchive> archive =
        openInPackage(packed->dir, packed->archive, &why);
    ASSERT_TRUE(archive) << why;
    const std::string loose = packed->dir.write("loose/a.png", "the loose one");
    pf::FileSystem files;
    files.addSearchPath(packed->dir / "loose");
    files.addArchive(archive);
    EXPECT_EQ(files.sourceOf("a.png"), loose);
    const auto a = files.readBytes("a.png");
    ASSERT_TRUE(a);
    EXPECT_EQ(std::string(a->begin(), a->end()), "the loose one");
    EXPECT_EQ(files.sourceOf("fx/spark.plist"), archive->label() + ":fx/spark.plist");
    EXPECT_TRUE(files.exists("empty.mp3"));
    EXPECT_TRUE(files.fullPath("fx/spark.plist").empty()) << "an archived file has no path";
    const auto plist = files.tryReadBytes("fx/spark.plist");
    ASSERT_TRUE(plist);
    EXPECT_EQ(std::string(plist->begin(), plist->end()), "<plist/>");
    EXPECT_FALSE(files.exists("nowhere.png"));
}

// Each fault made in a good archive's bytes; the header is 16 bytes, then the first entry:
// name length (2), "a.png", offset (8), length (8).
TEST(ResourceArchive, AnArchiveThatDoesNotHoldTogetherIsRefusedWithItsReason) {
    const auto packed = packThreeFiles();
    const std::string good = packed->archive;
    constexpr std::size_t firstOffset = 16 + 2 + 5;
    struct Case {
        const char* fault;
        std::string bytes;
        const char* reason;
    };
    auto with = [&good](std::size_t at, const std::string& part) {
        std::string made = good;
        made.replace(at, part.size(), part);
        return made;
    };
    auto twice = [&packed] {
        const std::string file = packed->dir.write("in/twice", "x");
        const std::string path = packed->dir / "twice.pack";
        std::string why;
        pf::writeResourceArchive(path, {{"a.png", file}, {"a.png", file}}, &why);
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const Case cases[] = {
        {"nothing", "", "too short"},
        {"another kind of file", with(0, "PK\3\4"), "not a resource archive"},
        {"cut inside the index", good.substr(0, 30), "runs past its end"},
        {"more entries than the index holds", with(8, std::string("\xff\0\0\0", 4)),
         "runs past its end"},
        {"a file beyond the end", with(firstOffset, std::string("\xff\xff\0\0\0\0\0\0", 8)),
         "'a.png' lies outside the archive"},
        {"a file inside the index", with(firstOffset, std::string("\2\0\0\0\0\0\0\0", 8)),
         "'a.png' lies outside the archive"},
        {"a name twice", twice(), "'a.png' is in it twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        std::string why;
        EXPECT_FALSE(openInPackage(packed->dir, c.bytes, &why));
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    }
}

}  // namespace
