#pragma once
// Builds one screen file: its library of symbols and its top timeline, written as JSON in the
// screen-file format (docs/screen-files.md). Every screen writer of the generator uses it.
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace coursegen {

using Json = nlohmann::ordered_json;

// How a shape item is drawn. An empty colour draws no fill or no stroke.
struct Paint {
    std::string fill{};
    double fillAlpha = 1;
    std::string stroke{};
    double strokeWidth = 0;
    double strokeAlpha = 1;
};

// The items of a shape symbol, bottom first.
class Shape {
public:
    Shape& rect(double x, double y, double w, double h, const Paint& paint, double radius = 0);
    Shape& ellipse(double x, double y, double w, double h, const Paint& paint);
    Shape& circle(double cx, double cy, double r, const Paint& paint) { return ellipse(cx - r, cy - r, 2 * r, 2 * r, paint); }
    Shape& polygon(const std::vector<std::pair<double, double>>& points, const Paint& paint);
    // Path data: "M x y L x y Q cx cy x y C c1x c1y c2x c2y x y Z".
    Shape& path(std::string data, const Paint& paint);
    // Appends another shape's items on top of these.
    Shape& add(const Shape& other);
    bool empty() const { return items_.empty(); }
    const Json& json() const { return items_; }

private:
    Json& item(Json item, const Paint& paint);
    Json items_ = Json::array();
};

enum class Align { Left, Center, Right };

struct TextStyle {
    double size = 24;  // pixels
    bool bold = false;
    std::string color = "#000000";
    Align align = Align::Center;
};

// Where and how an element stands at one frame.
struct Pose {
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;  // rotation in degrees
};

struct Place {
    std::string name{};    // instance name; empty for an unnamed element
    Pose pose{};           // at the first frame of the span
    int from = 0, to = 0;  // frame span over the whole timeline; 0 keeps the default (all frames)
    bool visible = true;
    std::vector<std::pair<int, Pose>> keys{};  // later full poses, in frame order; between keys the pose moves linearly
};

enum class Command { Stop, Play, GotoAndStop, GotoAndPlay };

class Timeline {
public:
    explicit Timeline(int frames = 1) : frames_(frames) {}
    Timeline& scene(std::string name, int frames);
    Timeline& label(std::string name, int frame);
    Timeline& place(std::string symbol, Place place = {});
    Timeline& place(std::string symbol, double x, double y, std::string name = {});
    Timeline& command(int frame, Command command, int target = 0);
    Timeline& sound(int frame, std::string soundSymbol);
    int frames() const { return frames_; }
    Json json() const;

private:
    int frames_;
    Json scenes_ = Json::array(), labels_ = Json::array(), places_ = Json::array();
    Json commands_ = Json::array(), sounds_ = Json::array();
};

// Collects a screen's symbols and top timeline. Each symbol call returns the symbol's name, so
// calls nest; a name used twice is a generator bug and throws.
class ScreenBuilder {
public:
    explicit ScreenBuilder(std::string className);

    void setStage(int width, int height, int fps);

    std::string shape(std::string name, const Shape& shape);
    std::string text(std::string name, std::string text, double width, double height, const TextStyle& style);
    std::string picture(std::string name, std::string file, double width, double height);
    std::string sound(std::string name, std::string file);
    std::string clip(std::string name, const Timeline& timeline);
    // Over and down default to up, hit to up.
    std::string button(std::string name, std::string up, std::string over = {}, std::string down = {},
                       std::string hit = {});
    bool has(std::string_view name) const { return library_.contains(name); }

    Timeline& timeline() { return timeline_; }
    const std::string& className() const { return className_; }
    Json json() const;

private:
    std::string add(std::string name, Json symbol);

    std::string className_;
    Json stage_;
    bool hasTexts_ = false;
    Json library_ = Json::object();
    Timeline timeline_;
};

// The font files every screen with texts lists, and the family its texts name.
inline constexpr std::string_view kTextFont = "DejaVu Sans";
const std::vector<std::string>& fontFiles();

}  // namespace coursegen
