// Holds the source tree to the layout table of README.md: each row names a
// folder and its floor; a folder includes only headers of folders on its own
// floor or below, and every folder that builds a library or a program has its
// row. The table is read from the README itself, so the two cannot drift.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path &Root()
{
    static const fs::path root = fs::path(DORUN_FIXTURES_DIR).parent_path().parent_path();
    return root;
}

std::string ReadText(const fs::path &file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Folder (as "src/core/ui") to floor, from the rows "| N | `folder/` | ... |"
// of the README's "## Layout" section.
std::map<std::string, int> Floors()
{
    const std::string readme = ReadText(Root() / "README.md");
    const size_t start = readme.find("\n## Layout");
    const size_t end = readme.find("\n## ", start + 1);
    const std::string section = readme.substr(start, end - start);
    static const std::regex row(R"(\n\| *([0-9]+) *\| *`((?:src|apps)/[a-z0-9_/]*?)/?` *\|)");
    std::map<std::string, int> floors;
    for (std::sregex_iterator it(section.begin(), section.end(), row), last; it != last; ++it)
        floors[(*it)[2].str()] = std::stoi((*it)[1].str());
    return floors;
}

// The deepest table folder that holds path ("src/core/ui/x.h" -> "src/core/ui").
std::string FolderOf(const std::map<std::string, int> &floors, std::string path)
{
    while (!path.empty()) {
        const size_t slash = path.rfind('/');
        path = slash == std::string::npos ? std::string() : path.substr(0, slash);
        if (floors.count(path))
            return path;
    }
    return {};
}

std::vector<std::string> SourceFiles()
{
    std::vector<std::string> files;
    for (const char *top : {"src", "apps"})
        for (const auto &entry : fs::recursive_directory_iterator(Root() / top)) {
            const std::string extension = entry.path().extension().string();
            if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp"))
                files.push_back(fs::relative(entry.path(), Root()).generic_string());
        }
    return files;
}

TEST(LayersTest, TheTableGivesEveryFolderAFloor)
{
    const auto floors = Floors();
    ASSERT_GT(floors.size(), 10u);
    for (const char *top : {"src", "apps"})
        for (const auto &entry : fs::recursive_directory_iterator(Root() / top))
            if (entry.is_regular_file() && entry.path().filename() == "CMakeLists.txt") {
                const std::string folder = fs::relative(entry.path().parent_path(), Root()).generic_string();
                const bool program = folder.rfind("apps/", 0) == 0;
                EXPECT_TRUE(floors.count(program ? "apps" : folder) || floors.count(folder))
                    << folder << " has no row in the README's layout table";
            }
}

TEST(LayersTest, NoIncludeGoesUpAFloor)
{
    const auto floors = Floors();
    static const std::regex include(R"re(#include\s+"([^"]+)")re");
    for (const std::string &file : SourceFiles()) {
        const std::string from = FolderOf(floors, file);
        ASSERT_FALSE(from.empty()) << file << " lies in no folder of the layout table";
        const std::string text = ReadText(Root() / file);
        for (std::sregex_iterator it(text.begin(), text.end(), include), last; it != last; ++it) {
            const std::string header = "src/" + (*it)[1].str();
            if (!fs::exists(Root() / header))
                continue;  // a header of the same folder or of a library outside the tree
            const std::string to = FolderOf(floors, header);
            EXPECT_LE(floors.at(to), floors.at(from)) << file << " includes " << header << " of a higher floor";
        }
    }
}

}  // namespace
