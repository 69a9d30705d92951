#pragma once
// The course's pictures: SVG artwork written as text into the install folder's art/ folder.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace coursegen {

struct Artwork {
    std::string_view name;  // the file is art/<name>.svg
    double width = 0, height = 0;
    std::string (*svg)();   // the SVG document, drawn at width x height
};

const std::vector<Artwork>& pictures();

// The picture of that name; throws for a name the table lacks, so a screen cannot name a missing file.
const Artwork& artwork(std::string_view name);
std::string pictureFile(std::string_view name);  // "art/<name>.svg"

void writePictures(const std::filesystem::path& installDir);

}  // namespace coursegen
