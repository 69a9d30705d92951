#pragma once
// A private copy of the generated course in a temporary folder, removed again at the end of the
// test; tests change or remove its screen files to see how the program copes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

namespace testsupport {

class CourseCopy {
public:
    CourseCopy() {
        namespace fs = std::filesystem;
        dir_ = fs::temp_directory_path() / ("playroom-course-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::copy(PLAYROOM_INSTALL_DIR, dir_, fs::copy_options::recursive);
    }
    ~CourseCopy() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    CourseCopy(const CourseCopy&) = delete;
    CourseCopy& operator=(const CourseCopy&) = delete;

    const std::filesystem::path& dir() const { return dir_; }
    std::filesystem::path file(const std::string& requestPath) const { return dir_ / (requestPath + ".json"); }

    // Rewrites a screen file through `change`.
    void edit(const std::string& requestPath, const std::function<void(nlohmann::json&)>& change) const {
        nlohmann::json doc;
        {
            std::ifstream in(file(requestPath));
            doc = nlohmann::json::parse(in);
        }
        change(doc);
        std::ofstream(file(requestPath)) << doc.dump();
    }
    // Takes every placement under these instance names off the screen's top timeline.
    void removePlacements(const std::string& requestPath, const std::vector<std::string>& names) const {
        edit(requestPath, [&](nlohmann::json& doc) {
            auto& places = doc["timeline"]["place"];
            places.erase(std::remove_if(places.begin(), places.end(),
                                        [&](const nlohmann::json& p) {
                                            return std::find(names.begin(), names.end(), p.value("name", "")) != names.end();
                                        }),
                         places.end());
        });
    }
    void remove(const std::string& requestPath) const { std::filesystem::remove(file(requestPath)); }

private:
    std::filesystem::path dir_;
};

}  // namespace testsupport
