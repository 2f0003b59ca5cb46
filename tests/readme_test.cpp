// The example sessions of the README and of the pages under docs/, run as they stand against the
// built programs, so that no example can drift from what the programs do. Each ```console block
// is one case (see test::shellExample): its "$ " lines are run by the shell, one after the other
// in a fresh working directory, and every other line is what they must write, together. The
// cases are numbered across the files: README.md first, then docs/ in the order of the names.
#include "examples.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::vector<std::filesystem::path> documents() {
    std::vector<std::filesystem::path> pages;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(SOURCE_DIR) + "/docs")) {
        if (entry.path().extension() == ".md") {
            pages.push_back(entry.path());
        }
    }
    std::sort(pages.begin(), pages.end());
    pages.insert(pages.begin(), std::string(SOURCE_DIR) + "/README.md");
    return pages;
}

std::vector<test::Case> examples() {
    std::vector<test::Case> cases;
    for (const auto& path : documents()) {
        std::ifstream document(path);
        std::string line;
        bool inBlock = false;
        std::vector<std::string> block;
        while (std::getline(document, line)) {
            if (!inBlock) {
                inBlock = line == "```console";
                block.clear();
            } else if (line == "```") {
                inBlock = false;
                const std::string name =
                    test::programOf(block) + "_example_" + std::to_string(cases.size() + 1);
                cases.push_back(test::shellExample(name, block, PROGRAM_DIR));
            } else {
                block.push_back(line);
            }
        }
    }
    return cases;
}

const bool registered = (test::registerCases(test::SHELL, "readme", examples()), true);

} // namespace
